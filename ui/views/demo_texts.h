// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the demonstration (Вид → Демонстрация), in one place (UTF-8):
// the Russian sources, translated in the context kContext by the window and
// by the page, which hand the view the texts it draws (DemoViewTexts).
#pragma once

#include "form/translate_noop.h"

namespace orlek2::demo_text {

inline constexpr const char* kContext = "orlek2::DemoWindow";

// The item of the «Вид» menu and the window's title.
inline constexpr const char* kMenuItem = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "Демонс&трация");
inline constexpr const char* kWindowTitle = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "Демонстрация");

// The decimal separator of the numbers drawn.
inline constexpr const char* kDecimalSeparator = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", ",");

// The headline; %1: T in seconds; %2: a speed in m/s.
inline constexpr const char* kTime = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "T = %1 с");
inline constexpr const char* kSheetSpeed = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "лист: %1 м/с");
inline constexpr const char* kBookSpeed = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "книга: %1 м/с");
// Shown before the first display of a run.
inline constexpr const char* kNoRunYet =
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "Нажмите «Начать»: здесь появится опыт");

// The contacts, by ContactKind, and their states, by ContactState.
inline constexpr const char* kContact[] = {
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "книга — лист"),
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "лист — стол"),
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "книга — стол"),
};
inline constexpr const char* kState[] = {
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "нет касания"),
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "покой"),
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "предварительное смещение"),
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "скольжение"),
};

// The arrows' labels: "<name> = <value> Н".
inline constexpr const char* kNewton = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "Н");
// The force that pulls the sheet (the sheet is massless: it balances the
// friction of the book and of the table on it).
inline constexpr const char* kPull = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "тяга");

// The replay's slider; %1: the display, %2: how many are recorded.
inline constexpr const char* kReplay = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "Повтор: показ %1 из %2");
inline constexpr const char* kReplayTip = ORLEK2_TRANSLATE_NOOP(
    "orlek2::DemoWindow",
    "Записанные показы запуска: сцена, курсор графиков и метка петли следуют за ползунком; ← и → — на один показ.");
inline constexpr const char* kLive = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "Идёт расчёт");
inline constexpr const char* kFullScreenTip =
    ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "Во весь экран и обратно");
inline constexpr const char* kFullScreen = ORLEK2_TRANSLATE_NOOP("orlek2::DemoWindow", "Во весь экран");

}  // namespace orlek2::demo_text
