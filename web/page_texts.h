// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the page shows beyond the tables of form/ and ui/views/, marked
// for the translation tools (scripts/update_translations.sh reads web/ too).
// Where the window shows the same text, it stands here in the window's
// context with the window's words, so that the two share its translation;
// the page's own texts have the context kPageContext.
#pragma once

#include "form/translate_noop.h"

namespace orlek2::web {

inline constexpr const char* kMainWindowContext = "orlek2::MainWindow";
inline constexpr const char* kSpeedContext = "orlek2::SpeedControl";
inline constexpr const char* kMenuContext = "orlek2::ExperimentMenu";
inline constexpr const char* kRunMessagesContext = "orlek2::RunMessages";
inline constexpr const char* kRunStatusContext = "orlek2::RunStatusBar";
inline constexpr const char* kContrastContext = "orlek2::ContrastMenu";
inline constexpr const char* kPageContext = "orlek2::WebPage";

namespace text {

// The menus and the tool bar, as the program window has them.
inline constexpr const char* kFileMenu = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Файл");
inline constexpr const char* kRunMenu = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Запуск");
inline constexpr const char* kViewMenu = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Вид");
inline constexpr const char* kHelpMenu = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Справка");
inline constexpr const char* kSpeedCaption = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "Скорость ");
inline constexpr const char* kStopTimeCaption = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "Стоп при T, с ");

// The experiment's items and messages, as the window's file menu has them.
inline constexpr const char* kOpen = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentMenu", "&Открыть эксперимент…");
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

// «Вид → Контрастные цвета», as the window has it.
inline constexpr const char* kContrastItem = ORLEK2_TRANSLATE_NOOP("orlek2::ContrastMenu", "Контрастные &цвета");
inline constexpr const char* kContrastTip = ORLEK2_TRANSLATE_NOOP(
    "orlek2::ContrastMenu",
    "Рисунки, петля трения и графики в контрастных цветах, каналы различаются и формой точек или штрихом линий");

// How a run ended, as the window's status bar tells it; the page's status
// region says it to a screen reader.
inline constexpr const char* kStopped = ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "Остановлено");
// %1: the stop time reached.
inline constexpr const char* kReached = ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "Достигнуто T = %1 с");
// %1: T where the run ended, said after the way it ended but for a stop time
// reached.
inline constexpr const char* kTimeNow = ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "T = %1 с");

// The page's own.
inline constexpr const char* kLinkItem = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Ссылка на эксперимент");
inline constexpr const char* kLinkCopied =
    ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Ссылка на эксперимент скопирована; её можно и выделить здесь:");
inline constexpr const char* kLinkNotOpened =
    ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Эксперимент из ссылки не открыт.");
// Where a problem of the link is, as the file's name is for a file.
inline constexpr const char* kLinkPlace = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "ссылка");
inline constexpr const char* kLanguage = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Язык");
inline constexpr const char* kClosed =
    ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Программа закрыта. Чтобы начать снова, обновите страницу.");
inline constexpr const char* kReload = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Обновить страницу");
inline constexpr const char* kClose = ORLEK2_TRANSLATE_NOOP("orlek2::WebPage", "Закрыть");
inline constexpr const char* kDropHint = ORLEK2_TRANSLATE_NOOP(
    "orlek2::WebPage", "Файл эксперимента (.orlek2) можно открыть и перетащив его на страницу.");

}  // namespace text
}  // namespace orlek2::web
