// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' and the tool bar's texts that the window and the page both show,
// and the experiment's messages of the file menu, in one table: each in the
// window's context, so that the two faces share one translation. The window
// translates them with tr() in the class of that context, the page through
// its table of the translation files. The commands' own texts are in
// form/commands.h, the speeds' in form/speed_choices.h, the friction loop's
// and the graphs' in ui/views/loop_texts.h and graph_texts.h.
#pragma once

#include "form/translate_noop.h"

namespace orlek2::menu_text {

// The menu bar and the tool bar (the class MainWindow).
inline constexpr const char* kMainWindowContext = "orlek2::MainWindow";
inline constexpr const char* kFileMenu = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Файл");
inline constexpr const char* kRunMenu = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Запуск");
inline constexpr const char* kViewMenu = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Вид");
inline constexpr const char* kHelpMenu = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Справка");
// The tool bar's own name (its window title).
inline constexpr const char* kToolBar = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "Запуск");
// The captions before the speed box and the stop time's field.
inline constexpr const char* kSpeedCaption = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "Скорость ");
inline constexpr const char* kStopTimeCaption = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "Стоп при T, с ");

// The speed box's texts (form/speed_choices.h; the class SpeedControl).
inline constexpr const char* kSpeedContext = "orlek2::SpeedControl";

// The file menu's experiment items and their messages (the class
// ExperimentMenu).
inline constexpr const char* kMenuContext = "orlek2::ExperimentMenu";
inline constexpr const char* kOpen = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "&Открыть эксперимент…");
inline constexpr const char* kRecent = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "&Недавние эксперименты");
inline constexpr const char* kExamples = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "&Примеры");
inline constexpr const char* kSave = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "&Сохранить эксперимент…");
inline constexpr const char* kExportCsv =
    ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "&Экспорт данных (CSV)…");
inline constexpr const char* kSavePictures =
    ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "Сохранить &изображения…");
inline constexpr const char* kResetInputs = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "&Исходные данные");
inline constexpr const char* kNoExamples = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "Примеры не найдены");
inline constexpr const char* kNotOpened =
    ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "Эксперимент не открыт.");
// %1: what is wrong.
inline constexpr const char* kNotSaved =
    ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "Эксперимент не сохранён: %1");
inline constexpr const char* kNotAsItIs =
    ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "его нельзя записать как есть");
inline constexpr const char* kNoData =
    ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "Данных ещё нет: нажмите «Начать».");

// «Вид → Контрастные цвета» and its tip.
inline constexpr const char* kContrastContext = "orlek2::ContrastMenu";
inline constexpr const char* kContrastItem = ORLEK2_TRANSLATE_NOOP("orlek2::ContrastMenu", "Контрастные &цвета");
inline constexpr const char* kContrastTip = ORLEK2_TRANSLATE_NOOP(
    "orlek2::ContrastMenu",
    "Рисунки, петля трения и графики в контрастных цветах, каналы различаются и формой точек или штрихом линий");

}  // namespace orlek2::menu_text
