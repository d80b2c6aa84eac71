// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's pace (web/web_pacer.h), as the window's RunPacer keeps it:
// how long a yield waits for the model time to fall due on the wall clock,
// the reference taken afresh after a reset, a new speed or a long lag, and
// no wait at all when unpaced.
#include "web/web_pacer.h"

#include <gtest/gtest.h>

namespace orlek2::web {
namespace {

TEST(WebPacer, WaitsWhileTheModelIsAheadOfTheWallClockTimesTheSpeed) {
    WebPacer pacer;
    EXPECT_EQ(pacer.Begin(0.5, 1000), 0);  // unpaced: never
    pacer.SetSpeed(0.25);
    EXPECT_EQ(pacer.Begin(0.001, 1000), 0);  // the reference
    // 0,009 model seconds later, at ×0,25, falls due 36 ms after it.
    EXPECT_NEAR(pacer.Begin(0.01, 1010), 26, 1e-9);
    EXPECT_NEAR(pacer.AheadMs(1030), 6, 1e-9);
    EXPECT_LT(pacer.AheadMs(1040), 0);
    // Behind, but by less than the largest lag: no wait, the same reference.
    EXPECT_EQ(pacer.Begin(0.011, 1140), 0);
    EXPECT_NEAR(pacer.Begin(0.04, 1140), 16, 1e-9);
}

TEST(WebPacer, ResetSpeedAndLagTakeANewReference) {
    WebPacer pacer;
    pacer.SetSpeed(1);
    pacer.Begin(0, 0);
    const auto resets = pacer.Resets();
    pacer.Reset();
    EXPECT_NE(pacer.Resets(), resets);
    EXPECT_EQ(pacer.Begin(5, 50), 0);  // the new reference: 5 s at 50 ms
    EXPECT_NEAR(pacer.Begin(5.01, 50), 10, 1e-9);
    pacer.SetSpeed(2);
    EXPECT_EQ(pacer.Begin(5.01, 60), 0);
    EXPECT_NEAR(pacer.Begin(5.03, 60), 10, 1e-9);
    // Far behind: a new reference instead of a burst to catch up.
    EXPECT_EQ(pacer.Begin(5.031, 60 + WebPacer::kMaxLagMs + 20), 0);
    EXPECT_NEAR(pacer.Begin(5.041, 60 + WebPacer::kMaxLagMs + 20), 5, 1e-9);
}

}  // namespace
}  // namespace orlek2::web
