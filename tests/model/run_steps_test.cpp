// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop: the step, the sheet's law, the display block, the stop rules
// and the run errors.
#include <gtest/gtest.h>

#include <cmath>

#include "model/display_values.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/run_commands.h"
#include "model/run_options.h"
#include "model/run_steps.h"
#include "model/sheet_law.h"
#include "model/start_run.h"
#include "tests/model/fake_window.h"

namespace orlek2 {
namespace {

using testing::FakeWindow;

// The record after Start with the window's texts, not yet run.
ModelState Started(FakeWindow& w) {
    ModelState s;
    LoadModel(s);
    EXPECT_TRUE(StartPrepare(s, w));
    return s;
}

// At every display the run loop re-reads the scales, the offset, NC0 and h,
// in this order: a bad text among them leaves the ones before it stored.
TEST(RunSteps, EachDisplayReReadsItsEightInputsInTheirOrder) {
    FakeWindow w;
    ModelState s = Started(w);
    w.onYield = [] { return false; };
    RunSteps(s, w);
    const std::vector<Input> order = {Input::Mt, Input::Mx, Input::dY, Input::NC0,
                                      Input::Mw, Input::MV, Input::MF, Input::h};
    EXPECT_EQ(w.reads, order);

    w.reads.clear();
    w.texts[Input::Mt] = "0,5";
    w.texts[Input::NC0] = "x";
    w.texts[Input::h] = "0,00002";
    RunSteps(s, w);
    EXPECT_EQ(w.messages, std::vector<std::string>{kRunErrorText});
    EXPECT_EQ(s.Mt, 0.5);     // read before NC0
    EXPECT_EQ(s.h, 0.00001);  // after it: not read
}

TEST(RunSteps, FirstDisplayOfTheDefaultsComesAfterNC0Steps) {
    FakeWindow w;
    ModelState s = Started(w);
    w.onYield = [] { return false; };
    RunSteps(s, w);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.frames, 1);
    EXPECT_EQ(w.plots, 1);
    EXPECT_EQ(w.written[text::t], "0,0001");
    EXPECT_NEAR(s.t, 0.0001, 1e-18);
    EXPECT_EQ(s.t, s.tStart);
    EXPECT_EQ(s.dispCount, 0);
    // Mode "V0+/-dVl": the sheet is at V0 + dVl from the first half step on.
    EXPECT_EQ(w.written[text::Vl], "1");
    EXPECT_EQ(s.Vl, 1);
    // The book is dragged by the sheet.
    EXPECT_GT(s.VXk, 0);
    EXPECT_GT(s.FXlk, 0);
    // Every output field was written; the averages only where a path is > 0.
    EXPECT_EQ(w.written.count(text::FZlkSR), 0u);  // VZk = 0: LZlk stays 0
    EXPECT_EQ(w.written.count(text::FXlkSR), 1u);
    EXPECT_EQ(w.written.size(), 30u);
}

TEST(RunSteps, StopEndsAfterExactlyOneMoreStepAndItsDisplay) {
    FakeWindow w;
    ModelState s = Started(w);
    double tAtStop = 0;
    w.onYield = [&] {
        tAtStop = s.tStart;
        StopCommand(s);
        return true;
    };
    RunSteps(s, w);
    EXPECT_EQ(w.frames, 2);
    EXPECT_EQ(w.yields, 1);
    EXPECT_EQ(s.tStart, tAtStop + s.h);
    EXPECT_EQ(s.stopFlag, 1);
}

TEST(RunSteps, StepsMakesNC0StepsAndOneDisplay) {
    FakeWindow w;
    w.texts[Input::NC0] = "7";
    ModelState s = Started(w);
    StepsRun(s, w);
    EXPECT_EQ(w.frames, 1);
    EXPECT_EQ(w.yields, 0);
    EXPECT_NEAR(s.tStart, 7 * s.h, 1e-18);

    // Stop while idle, then Continue: one step, its display, and the run goes on.
    StopCommand(s);
    const double before = s.tStart;
    w.onYield = [] { return false; };
    ContinueRun(s, w);
    EXPECT_EQ(s.tStart, before + s.h);
    EXPECT_EQ(w.frames, 2);
    EXPECT_EQ(w.yields, 1);
}

TEST(RunSteps, NC0BelowOneDisplaysAfterEveryStep) {
    for (const char* nc0 : {"1", "0", "-5"}) {
        FakeWindow w;
        w.texts[Input::NC0] = nc0;
        ModelState s = Started(w);
        w.stopAfterYields = 3;
        RunSteps(s, w);
        EXPECT_EQ(w.frames, 3) << nc0;
        EXPECT_NEAR(s.tStart, 3 * s.h, 1e-18);
    }
}

TEST(RunSteps, StopWithTheLargestNC0OverflowsTheStepCounter) {
    FakeWindow w;
    w.texts[Input::NC0] = "32767";
    ModelState s = Started(w);
    StopCommand(s);
    RunSteps(s, w);
    EXPECT_EQ(w.messages, std::vector<std::string>{kRunErrorText});
    EXPECT_EQ(s.dispCount, 32767);
    EXPECT_EQ(s.tStart, s.h);  // the step itself was made
    EXPECT_EQ(w.frames, 0);
}

TEST(RunSteps, RunBeforeAnyStartFailsAtOnce) {
    ModelState s;
    LoadModel(s);
    FakeWindow w;
    ContinueRun(s, w);
    EXPECT_EQ(w.messages, std::vector<std::string>{kRunErrorText});
    EXPECT_EQ(w.frames, 0);
    EXPECT_EQ(s.tStart, 0);
}

TEST(RunSteps, BadTextInARereadFieldEndsTheRunAtTheNextDisplay) {
    FakeWindow w;
    ModelState s = Started(w);
    w.onYield = [&] {
        w.texts[Input::h] = "0,0000l";
        return true;
    };
    RunSteps(s, w);
    EXPECT_EQ(w.messages, std::vector<std::string>{kRunErrorText});
    EXPECT_EQ(w.frames, 1);
    EXPECT_NEAR(s.tStart, 20 * s.h, 1e-15);
    // The fields before h were re-read; h keeps its value.
    EXPECT_EQ(s.h, 0.00001);
}

TEST(RunSteps, ANewStepLengthCountsFromTheStepAfterTheDisplay) {
    FakeWindow w;
    ModelState s = Started(w);
    w.onYield = [&] {
        w.texts[Input::h] = "0,00002";
        return w.yields < 3;
    };
    RunSteps(s, w);
    EXPECT_EQ(s.h, 0.00002);
    EXPECT_NEAR(s.tStart, 20 * 0.00001 + 10 * 0.00002, 1e-15);
}

TEST(RunSteps, SweepRestartsWhenItReachesItsLength) {
    struct Case {
        double tSweep;
        int restarts;
        double after;
    };
    // h = 0.25 and Mt = 0.5: the sweep is 8.75 s long, every sum is exact.
    for (const Case c : {Case{8.25, 0, 8.5}, Case{8.5, 1, 0}, Case{9.0, 1, 0}}) {
        FakeWindow w;
        ModelState s = Started(w);
        s.h = 0.25;
        s.Mt = 0.5;
        s.y[2] = 1;  // in the air: no contact, finite numbers with the long step
        s.Xl = 10;
        s.tSweep = c.tSweep;
        IntegrationStep(s, w.Options(), w);
        EXPECT_EQ(w.sweepRestarts, c.restarts) << c.tSweep;
        EXPECT_EQ(s.tSweep, c.after) << c.tSweep;
    }
}

TEST(RunSteps, ReversalHandledAtTheSecondStage) {
    FakeWindow w;
    ModelState s = Started(w);
    // The previous step ended with the sheet moving back, and long ago a reversal.
    s.Vl = -1;
    s.VXlkPrev = -1;
    s.revSteps = 50;
    s.SlkStart = -0.0004;
    IntegrationStep(s, w.Options(), w);
    // Stage 1 sees the old direction; stage 2 the sheet at V0 + dVl = 1 m/s.
    EXPECT_EQ(s.revDone, 1);
    EXPECT_EQ(s.revSteps, 1);
    EXPECT_EQ(s.S0lk, s.S0 / 2);  // turning back toward zero displacement
    // Stages 3 and 4 had no book/sheet friction.
    EXPECT_EQ(s.FXlk, 0);
    EXPECT_EQ(s.FZlk, 0);
    EXPECT_EQ(s.Alfa, 0);
    // The step ends with the displacement of the reversal stage.
    EXPECT_EQ(s.SlkStart, s.Slk);
    EXPECT_NEAR(s.Slk, (-0.0004 + 1 * s.h / 2) / 2, 1e-9);
}

TEST(SheetLaw, EachModeAndItsFallback) {
    struct Case {
        int option;
        double w0, t, vl;
    };
    const Case cases[] = {
        {option::Wl, 80, 0.5, 6 * 0.5},
        {0, 80, 0.5, 6 * 0.5},  // no option selected: "Wl*t" stands
        {option::Sin, 80, 0.01, std::sin(80 * 0.01) * 0.5 + 0.5},
        {option::Pm, 80, 0.01, 1},
        {option::Pm, 80, 0.05, 0},   // sin(4) < 0
        {option::Pm, 0, 0.05, 0.5},  // w0 = 0: Sgn(0) = 0, Vl = V0
    };
    for (const Case& c : cases) {
        ModelState s;
        s.Wl = 6;
        s.V0 = 0.5;
        s.dVl = 0.5;
        s.w0 = c.w0;
        s.t = c.t;
        FakeWindow w;
        w.option = c.option;
        SheetLaw(s, w.Options().law);
        EXPECT_EQ(s.Vl, c.vl) << c.option << " " << c.t;
    }
}

TEST(DisplayValues, CutPathsAndAveragesOnlyOverPositivePaths) {
    ModelState s;
    s.Pi = 3.141592654;
    s.LXlk = 0.1234567;
    s.EXlk = 0.05;
    s.LXls = -0.0000019;
    s.LZlk = 0;
    s.fik = 1;
    DisplayValues v;
    ComputeDisplayValues(s, v);
    std::map<int, double> byField;
    std::vector<int> order;
    for (int i = 0; i < v.count; ++i) {
        byField[v.items[i].textNo] = v.items[i].value;
        order.push_back(v.items[i].textNo);
    }
    EXPECT_EQ(v.count, 29);
    EXPECT_EQ(byField[text::LXlk], 0.123456);
    EXPECT_EQ(FormatNumber(byField[text::LXlk]), "0,123456");
    EXPECT_EQ(byField[text::LXls], -0.000001);  // cut toward zero
    EXPECT_EQ(byField[text::FXlkSR], std::trunc(0.05 * 1000000 / 0.1234567) / 1000000);
    EXPECT_EQ(byField.count(text::FZlkSR), 0u);
    EXPECT_EQ(byField.count(text::FXlsSR), 0u);
    // Degrees with Pi = 3.141592654, not the full-precision pi.
    EXPECT_EQ(byField[text::fik], 1 * 180 / 3.141592654);
    EXPECT_NE(byField[text::fik], 180 / M_PI);
    const std::vector<int> expected = {
        text::t,    text::Vl,   text::Xl,  text::LZlk, text::LXlk, text::LXls, text::FXlkSR, text::Xk,
        text::Yk,   text::fik,  text::VXk, text::VYk,  text::wk,   text::Ek,   text::EZlk,   text::EXlk,
        text::EXls, text::Alfa, text::NlL, text::NlP,  text::NsL,  text::NsP,  text::FXlk,   text::FXls,
        text::FXks, text::FZlk, text::Slk, text::Sls,  text::Sks,
    };
    EXPECT_EQ(order, expected);
}

TEST(RunSteps, StaticCoefficientZeroFailsAtTheFirstTurnBack) {
    FakeWindow w;
    w.texts[Input::kfP] = "0";
    ModelState s = Started(w);
    w.stopAfterYields = 1000000;
    RunSteps(s, w);
    ASSERT_EQ(w.messages, std::vector<std::string>{kRunErrorText});
    // The sheet stops for the first time at pi/80 s and slid before: the
    // sheet/table displacement is rescaled by kfD/kfP.
    EXPECT_NEAR(s.t, 3.14159265 / 80, 2e-5);
}

TEST(RunSteps, NoPreSlidingMeansNoFrictionFromTheSheet) {
    FakeWindow w;
    w.texts[Input::S0] = "0";
    ModelState s = Started(w);
    w.stopAfterYields = 200;
    double maxFXlk = 0, maxSlk = 0;
    w.onDisplay = [&] {
        maxFXlk = std::max(maxFXlk, std::fabs(s.FXlk));
        maxSlk = std::max({maxSlk, std::fabs(s.Slk), std::fabs(s.Sls)});
    };
    RunSteps(s, w);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(maxFXlk, 0);
    EXPECT_EQ(maxSlk, 0);
    EXPECT_EQ(s.FXls, 0);  // never recomputed while loaded
    EXPECT_EQ(s.VXk, 0);   // nothing drags the book

    // With kinetic friction only, the sheet drags the book all the same.
    FakeWindow k;
    k.texts[Input::S0] = "0";
    k.checks[check::KineticOnly] = 1;
    ModelState s2 = Started(k);
    k.stopAfterYields = 10;
    RunSteps(s2, k);
    EXPECT_GT(s2.FXlk, 0);
    EXPECT_GT(s2.VXk, 0);
}

// The options are read when the run starts and after every yield: a box ticked
// inside a yield acts from the very next step, exactly as if the loop had
// asked for it at every evaluation.
TEST(RunSteps, BoxTickedInsideAYieldActsFromTheNextStep) {
    FakeWindow w;
    ModelState s = Started(w);
    w.onYield = [&] {
        if (w.yields == 1) w.checks[check::KineticOnly] = 1;
        return w.yields < 2;
    };
    RunSteps(s, w);
    ASSERT_TRUE(w.messages.empty());
    ASSERT_EQ(w.frames, 2);

    // The same two displays made by hand: the first with the box clear, the
    // second with it ticked.
    FakeWindow hand;
    ModelState r = Started(hand);
    RunOptions options = hand.Options();
    ASSERT_FALSE(options.kineticOnly);
    while (!IntegrationStep(r, options, hand)) {
    }
    DisplayBlock(r, hand, hand);
    options.kineticOnly = true;
    while (!IntegrationStep(r, options, hand)) {
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.y[i], r.y[i]) << i;
    EXPECT_EQ(s.FXlk, r.FXlk);
    EXPECT_EQ(s.Slk, r.Slk);
    EXPECT_EQ(s.EXlk, r.EXlk);

    // ... and the tick made a difference: kinetic only, the force is kfD*Nl.
    FakeWindow clear;
    ModelState c = Started(clear);
    clear.stopAfterYields = 2;
    RunSteps(c, clear);
    EXPECT_NE(c.FXlk, s.FXlk);
    EXPECT_EQ(s.FXlk, s.kfD * s.Nl);
}

// A sink that watches only the displays: controls and host are the defaults'.
TEST(RunSteps, DisplayDoneEndsTheRun) {
    FakeWindow controls;
    ModelState s = Started(controls);
    struct CountingSink : DisplaySink {
        int displays = 0;
        bool DisplayDone() override { return ++displays < 3; }
    } sink;
    RunHost host;
    RunSteps(s, WindowPorts(controls, sink, host));
    EXPECT_EQ(sink.displays, 3);
    EXPECT_EQ(controls.yields, 0);
    EXPECT_NEAR(s.t, 3 * 10 * s.h, 1e-15);
}

}  // namespace
}  // namespace orlek2
