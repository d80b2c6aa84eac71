// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the graph window shows, in one place (UTF-8): the Russian
// sources. The window translates them in the context kContext where it shows
// them, and hands the view, which has no Qt, the texts it draws as a
// GraphViewTexts (graph_view.h).
#pragma once

#include "form/translate_noop.h"

namespace orlek2::graph_text {

inline constexpr const char* kContext = "orlek2::GraphWindow";

// The item of the «Вид» menu and the window's title.
inline constexpr const char* kMenuItem = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "&Графики");
inline constexpr const char* kWindowTitle = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Графики");

// The units of the axes, by GraphUnit (graph_quantities.h), and millimetres.
inline constexpr const char* kUnit[] = {
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "м"),   ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "°"),
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "м/с"), ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "рад/с"),
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Н"),   ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Дж"),
};
inline constexpr const char* kMillimetres = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "мм");
// The time axis' title and the unit of the cursor's time.
inline constexpr const char* kAxisT = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "t, с");
inline constexpr const char* kSeconds = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "с");
// The legend's entry of the previous run, drawn faintly.
inline constexpr const char* kPreviousRun =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "прошлый запуск (бледнее)");
// Shown instead of the graphs.
inline constexpr const char* kNoRunYet =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Графики появятся после «Начать»");
inline constexpr const char* kNothingChosen =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Отметьте величины в списке слева");

// The two sums of the list, as their tool tips say them.
inline constexpr const char* kSheetLoadTip =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "NlL+NlP — вся нормальная сила листа на книгу, Н.");
inline constexpr const char* kTableLoadTip =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "NsL+NsP — вся нормальная сила стола на книгу, Н.");

// The window's controls.
inline constexpr const char* kCompare =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Сравнить с прошлым запуском");
inline constexpr const char* kCompareTip =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow",
                          "Прошлый запуск — тот, что был до последнего «Начать», — бледными линиями под нынешним");
inline constexpr const char* kFit = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Вписать");
inline constexpr const char* kFitTip = ORLEK2_TRANSLATE_NOOP(
    "orlek2::GraphWindow", "Весь запуск по времени и все значения: снова следить за расчётом");
inline constexpr const char* kClear = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Очистить");
inline constexpr const char* kExport = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Экспорт изображения…");
inline constexpr const char* kCopy = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Копировать");
// Under the plot: what the mouse does there.
inline constexpr const char* kMouseHint = ORLEK2_TRANSLATE_NOOP(
    "orlek2::GraphWindow",
    "Колесо — масштаб времени (с Ctrl — значений), протянуть — увеличить, с Shift — сдвинуть, двойной щелчок — "
    "вписать; под указателем — значения ближайшего отображения.");

// The plot's context menu and files.
inline constexpr const char* kCopyImage = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Копировать изображение");
inline constexpr const char* kSavePng = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Сохранить как PNG…");
inline constexpr const char* kSaveTitle = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Сохранить графики");
inline constexpr const char* kPngFilter = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Изображение PNG (*.png)");
inline constexpr const char* kDefaultFileName = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "графики.png");
// %1: the file's path; %2: what went wrong.
inline constexpr const char* kSaveFailed =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Не удалось сохранить «%1»: %2");
inline constexpr const char* kEncodeFailed =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "изображение не записалось");

}  // namespace orlek2::graph_text
