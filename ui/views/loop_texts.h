// Every text the friction-loop window shows, in one place (UTF-8).
#pragma once

namespace orlek2::loop_text {

// The item of the «Вид» menu and the window's title.
inline constexpr const char* kMenuItem = "&Петля трения";
inline constexpr const char* kWindowTitle = "Петля трения";

// The three contacts, in the order of the Contact numbers (loop_trace.h):
// the show/hide boxes and the legend.
inline constexpr const char* kContactBox[3] = {
    "Книга — лист (FXlk, Slk)",
    "Лист — стол (FXls, Sls)",
    "Книга — стол (FXks, Sks)",
};
inline constexpr const char* kContactLegend[3] = {
    "книга — лист",
    "лист — стол",
    "книга — стол",
};
inline constexpr const char* kGuideLegend = "±S0, ±kfP·N, ±kfD·N (N — давление книги на лист)";

// Axis titles and the labels of the guide lines.
inline constexpr const char* kAxisS = "S, мм";
inline constexpr const char* kAxisF = "F, Н";
inline constexpr const char* kGuideS0 = "S0";
inline constexpr const char* kGuideMinusS0 = "−S0";
inline constexpr const char* kGuideStatic = "kfP·N";
inline constexpr const char* kGuideKinetic = "kfD·N";
// Shown before the first Start.
inline constexpr const char* kNoRunYet = "Петля появится после «Начать»";

// Buttons and the plot's context menu.
inline constexpr const char* kFit = "Вписать";
inline constexpr const char* kClear = "Очистить";
inline constexpr const char* kCopyImage = "Копировать изображение";
inline constexpr const char* kSavePng = "Сохранить как PNG…";
inline constexpr const char* kSaveTitle = "Сохранить петлю трения";
inline constexpr const char* kPngFilter = "Изображение PNG (*.png)";
inline constexpr const char* kDefaultFileName = "петля-трения.png";
// %1: the file's path; %2: what went wrong.
inline constexpr const char* kSaveFailed = "Не удалось сохранить «%1»: %2";
inline constexpr const char* kEncodeFailed = "изображение не записалось";

}  // namespace orlek2::loop_text
