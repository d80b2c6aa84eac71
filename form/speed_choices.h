// SPDX-License-Identifier: GPL-3.0-or-later
// The speeds a run can be shown at, as the program window's tool bar and
// «Вид» menu offer them, and the web page's tool bar too.
#pragma once

#include "form/translate_noop.h"

namespace orlek2 {

struct SpeedChoice {
    double speed;  // model seconds per wall second; 0: unpaced
    // The Russian sources, translated in the context "orlek2::SpeedControl".
    const char* boxText;   // in the tool bar's box
    const char* menuText;  // in the menu, with its mnemonic
    const char* fileText;  // the value of an experiment file's key «speed»
};

inline constexpr SpeedChoice kSpeedChoices[] = {
    {0.01, "×0,01", ORLEK2_TRANSLATE_NOOP("orlek2::SpeedControl", "×0,01 — &очень медленно"), "0,01"},
    {0.1, "×0,1", ORLEK2_TRANSLATE_NOOP("orlek2::SpeedControl", "×0,1 — &медленно"), "0,1"},
    {0.25, "×0,25", ORLEK2_TRANSLATE_NOOP("orlek2::SpeedControl", "×0,25 — &замедленно"), "0,25"},
    {1, "×1", ORLEK2_TRANSLATE_NOOP("orlek2::SpeedControl", "×1 — &реальное время"), "1"},
    {4, "×4", ORLEK2_TRANSLATE_NOOP("orlek2::SpeedControl", "×4 — &ускоренно"), "4"},
    {0, ORLEK2_TRANSLATE_NOOP("orlek2::SpeedControl", "Максимальная"),
     ORLEK2_TRANSLATE_NOOP("orlek2::SpeedControl", "Ма&ксимальная"), "max"},
};
// Real time.
inline constexpr int kDefaultSpeedChoice = 3;

}  // namespace orlek2
