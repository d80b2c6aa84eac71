// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the friction-loop window shows, in one place (UTF-8): the Russian
// sources. The window translates them in the context kContext where it shows
// them, and hands the view, which has no Qt, the texts it draws as a
// LoopViewTexts (loop_view.h).
#pragma once

#include "form/translate_noop.h"

namespace orlek2::loop_text {

inline constexpr const char* kContext = "orlek2::LoopWindow";

// The item of the «Вид» menu and the window's title.
inline constexpr const char* kMenuItem = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "&Петля трения");
inline constexpr const char* kWindowTitle = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Петля трения");

// The three contacts, in the order of the Contact numbers (loop_trace.h):
// the show/hide boxes and the legend.
inline constexpr const char* kContactBox[3] = {
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Книга — лист (FXlk, Slk)"),
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Лист — стол (FXls, Sls)"),
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Книга — стол (FXks, Sks)"),
};
inline constexpr const char* kContactLegend[3] = {
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "книга — лист"),
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "лист — стол"),
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "книга — стол"),
};
inline constexpr const char* kGuideLegend =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "±S0, ±kfP·N, ±kfD·N (N — давление книги на лист)");
// Against the relative displacement, which has no S0 to mark.
inline constexpr const char* kGuideLegendForces =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "±kfP·N, ±kfD·N (N — давление книги на лист)");

// Axis titles.
inline constexpr const char* kAxisS = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "S, мм");
inline constexpr const char* kAxisR = ORLEK2_TRANSLATE_NOOP(
    "orlek2::LoopWindow", "перемещение тел контакта друг относительно друга с начала опыта, мм");
// The choice of the abscissa: its caption, its two items and their tips.
inline constexpr const char* kAbscissaCaption = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "По горизонтали:");
inline constexpr const char* kAbscissaS =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "S — смещение в пределах трения покоя");
inline constexpr const char* kAbscissaR =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "перемещение с начала опыта: Xl − Xk, Xl, Xk");
inline constexpr const char* kAbscissaTip = ORLEK2_TRANSLATE_NOOP(
    "orlek2::LoopWindow",
    "S скачет при каждой смене направления; перемещение тел друг относительно друга с начала опыта (книга — лист: "
    "Xl − Xk, лист — стол: Xl, книга — стол: Xk) непрерывно, и покой, скольжение и разворот складываются в петлю. "
    "Если книга смещается, петля смещается вместе с ней.");
inline constexpr const char* kAxisF = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "F, Н");
// The labels of the guide lines: quantity names, the same in every language.
inline constexpr const char* kGuideS0 = "S0";
inline constexpr const char* kGuideMinusS0 = "−S0";
inline constexpr const char* kGuideStatic = "kfP·N";
inline constexpr const char* kGuideKinetic = "kfD·N";
// Shown before the first Start.
inline constexpr const char* kNoRunYet =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Петля появится после «Начать»");

// Buttons and the plot's context menu.
inline constexpr const char* kFit = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Вписать");
inline constexpr const char* kClear = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Очистить");
inline constexpr const char* kCopyImage = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Копировать изображение");
inline constexpr const char* kSavePng = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Сохранить как PNG…");
inline constexpr const char* kSaveTitle = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Сохранить петлю трения");
inline constexpr const char* kPngFilter = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Изображение PNG (*.png)");
inline constexpr const char* kDefaultFileName = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "петля-трения.png");
// %1: the file's path; %2: what went wrong.
inline constexpr const char* kSaveFailed =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Не удалось сохранить «%1»: %2");
inline constexpr const char* kEncodeFailed =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "изображение не записалось");

}  // namespace orlek2::loop_text
