// SPDX-License-Identifier: GPL-3.0-or-later
// Start: reading the inputs in order, the derived quantities, the axis labels,
// the initial state, and what it leaves from the previous run.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/input_fields.h"
#include "model/model_error.h"
#include "model/run_commands.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "tests/model/fake_window.h"

namespace orlek2 {
namespace {

using testing::FakeWindow;

constexpr double kOld = 777;

// A record whose every input quantity holds kOld, to see which ones Start wrote.
ModelState RecordWithOldInputs() {
    ModelState s;
    LoadModel(s);
    for (const InputRow& row : kInputs)
        if (double ModelState::*field = InputField(row.input)) s.*field = kOld;
    s.NC0 = 77;
    s.tStart = kOld;
    s.S0lk = kOld;
    return s;
}

TEST(Load, SetsOnlyTheConstants) {
    ModelState s;
    LoadModel(s);
    EXPECT_EQ(s.Pi, 3.141592654);
    EXPECT_EQ(s.g, 10);
    for (double v : {s.mk, s.kF, s.h, s.Mx, s.Jk, s.y[1], s.Xk, s.tStart, s.Vl, s.FXls, s.S0lk, s.XkD})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.Neq, 0);
    EXPECT_EQ(s.NC0, 0);
    EXPECT_EQ(s.dispCount, 0);
}

TEST(Start, DefaultsGiveTheDerivedQuantitiesAndInitialState) {
    ModelState s;
    LoadModel(s);
    FakeWindow w;
    ASSERT_TRUE(StartPrepare(s, w));
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(s.Neq, 6);
    EXPECT_EQ(s.Jk, (0.2 * 0.2 + 0.02 * 0.02) * 1.0 / 12);
    EXPECT_NEAR(s.Jk, 0.0033667, 1e-7);
    EXPECT_EQ(s.Yk, 0.02 / 2 + 0.01 - 1.0 * 10 / 6000 / 2);
    EXPECT_NEAR(s.Yk, 0.0191667, 1e-7);
    EXPECT_NEAR(s.Lld, 0.3, 1e-15);
    EXPECT_EQ(s.Xk, -0.1);
    EXPECT_EQ(s.Xl, -0.2);
    EXPECT_EQ(s.NC0, 10);
    EXPECT_EQ(s.h, 0.00001);
    const double y[] = {0, s.Xk, s.Yk, 0, 0, 0, 0};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s.y[i], y[i]) << i;
    EXPECT_EQ(s.XkD, -0.1 / 0.05);
    EXPECT_EQ(s.YkD, s.Yk / 0.05);
    EXPECT_EQ(s.S0lk, 0.001);
    EXPECT_EQ(s.S0ls, 0.001);
    EXPECT_EQ(w.animGrids, 1);
    EXPECT_EQ(w.oscGrids, 1);
    // Start converts the settings it is given: nothing is read from the window.
    EXPECT_TRUE(w.reads.empty());
}

TEST(Start, AxisLabelsFollowTheOffset) {
    struct Case {
        const char* dY;
        std::map<int, std::string> labels;
    };
    const Case cases[] = {
        {"0",
         {{57, "0"}, {58, "1"}, {59, "2"}, {60, "3"}, {61, "4"}, {62, "-1"}, {63, "-2"}, {64, "-3"}, {65, "-4"}}},
        {"0,5",
         {{57, "-0,5"},
          {58, "0,5"},
          {59, "1,5"},
          {60, "2,5"},
          {61, "3,5"},
          {62, "-1,5"},
          {63, "-2,5"},
          {64, "-3,5"},
          {65, "-4,5"}}},
        {"1",
         {{57, "-1"}, {58, "0"}, {59, "1"}, {60, "2"}, {61, "3"}, {62, "-2"}, {63, "-3"}, {64, "-4"}, {65, "-5"}}},
    };
    for (const Case& c : cases) {
        ModelState s;
        LoadModel(s);
        FakeWindow w;
        w.texts[Input::dY] = c.dY;
        ASSERT_TRUE(StartPrepare(s, w));
        EXPECT_EQ(w.labels, c.labels) << "dY = " << c.dY;
    }
}

TEST(Start, BadFieldLeavesEarlierQuantitiesReadAndLaterOnesOld) {
    ModelState s = RecordWithOldInputs();
    FakeWindow w;
    w.texts[Input::S0] = "0,00l";  // a letter in S0
    EXPECT_FALSE(StartPrepare(s, w));
    ASSERT_EQ(w.messages, std::vector<std::string>{kStartErrorText});
    EXPECT_EQ(s.mk, 1);
    EXPECT_EQ(s.dVl, 0.5);
    EXPECT_EQ(s.Bl, 0.01);
    EXPECT_EQ(s.Lk, 0.2);
    EXPECT_EQ(s.Bk, 0.02);
    EXPECT_EQ(s.MF, 5);
    EXPECT_EQ(s.Wl, 6);
    EXPECT_EQ(s.V0, 0.5);
    EXPECT_EQ(s.w0, 80);
    EXPECT_EQ(s.Mt, 0.05);
    EXPECT_EQ(s.Mx, 0.05);
    for (double v : {s.S0, s.dY, s.MV, s.Xk, s.kfD, s.h, s.Mw, s.kF, s.kfP, s.kj, s.Xl, s.VZk}) EXPECT_EQ(v, kOld);
    EXPECT_EQ(s.NC0, 77);
    EXPECT_EQ(s.Neq, 0);
    EXPECT_EQ(s.tStart, kOld);  // not reset
    EXPECT_EQ(w.animGrids, 0);
    EXPECT_EQ(w.labels.size(), 0u);
}

TEST(Start, ArithmeticFaultAfterEveryFieldIsRead) {
    struct Case {
        Input input;
        const char* text;
    };
    // kF = 0 fails at the initial Yk; Mx = 0 at the remembered book centre.
    for (const Case c : {Case{Input::kF, "0"}, Case{Input::Mx, "0"}}) {
        ModelState s = RecordWithOldInputs();
        FakeWindow w;
        w.texts[c.input] = c.text;
        EXPECT_FALSE(StartPrepare(s, w));
        ASSERT_EQ(w.messages, std::vector<std::string>{kStartErrorText}) << Row(c.input).name;
        EXPECT_EQ(s.VZk, 0);  // the last field was read
        EXPECT_EQ(s.NC0, 10);
        EXPECT_EQ(s.Neq, 6);
        EXPECT_EQ(s.tStart, kOld);
        EXPECT_EQ(s.S0lk, kOld);
        EXPECT_EQ(w.animGrids, 0);
        if (c.input == Input::kF) {
            EXPECT_TRUE(std::isinf(s.Yk));  // the failing result is kept
            EXPECT_EQ(s.XkD, 0);
        } else {
            EXPECT_TRUE(std::isinf(s.XkD));
        }
    }
}

TEST(Start, NC0OutsideSixteenBitsIsABadField) {
    for (const char* text : {"40000", "-32769", "1e10"}) {
        ModelState s = RecordWithOldInputs();
        FakeWindow w;
        w.texts[Input::NC0] = text;
        EXPECT_FALSE(StartPrepare(s, w)) << text;
        EXPECT_EQ(s.NC0, 77);
        EXPECT_EQ(s.VZk, 0);
    }
}

TEST(Start, SecondStartKeepsTheCarriedOverValues) {
    ModelState s;
    LoadModel(s);
    FakeWindow w;
    w.stopAfterYields = 37;
    w.texts[Input::NC0] = "7";  // the run ends mid-way between two of the next run's displays
    StartRun(s, w);
    ASSERT_TRUE(w.messages.empty());
    // Something to carry: a display counter part-way, a sheet in motion.
    s.dispCount = 3;
    const ModelState before = s;
    ASSERT_NE(before.Vl, 0);
    ASSERT_NE(before.FXls, 0);
    ASSERT_GT(before.revSteps, 10);

    w.texts[Input::NC0] = "10";
    ASSERT_TRUE(StartPrepare(s, w));
    EXPECT_EQ(s.Vl, before.Vl);
    EXPECT_EQ(s.VlPrev, before.VlPrev);
    EXPECT_EQ(s.VXkPrev, before.VXkPrev);
    EXPECT_EQ(s.VXlkPrev, before.VXlkPrev);
    EXPECT_EQ(s.revSteps, before.revSteps);
    EXPECT_EQ(s.dispCount, 3);
    EXPECT_EQ(s.FXls, before.FXls);
    // ... and resets the rest.
    EXPECT_EQ(s.tStart, 0);
    EXPECT_EQ(s.tSweep, 0);
    EXPECT_EQ(s.EXlk, 0);
    EXPECT_EQ(s.LXls, 0);
    EXPECT_EQ(s.Slk, 0);
    EXPECT_EQ(s.Sls, 0);
    EXPECT_EQ(s.S0lk, s.S0);
    EXPECT_EQ(s.Xl, -0.2);

    // The first display of the new run comes NC0 - dispCount steps after Start.
    w.onYield = [] { return false; };
    RunSteps(s, w);
    EXPECT_NEAR(s.tStart, 7 * s.h, 1e-18);
}

// Each step of the preparation that fails is named, with the inputs it reads.
TEST(Start, AFaultNamesItsStepAndTheInputsThatStepReads) {
    struct Case {
        std::vector<std::pair<Input, const char*>> texts;
        StartStep step;
        std::vector<Input> inputs;
    };
    const Case cases[] = {
        {{}, StartStep::None, {}},
        {{{Input::S0, "0,00l"}}, StartStep::ReadInputs, {Input::S0}},
        {{{Input::NC0, "40000"}}, StartStep::ReadInputs, {Input::NC0}},
        {{{Input::Lk, "1e300"}}, StartStep::Jk, {Input::Lk, Input::Bk, Input::mk}},
        {{{Input::kF, "0"}}, StartStep::Yk, {Input::Bk, Input::Bl, Input::mk, Input::kF}},
        // A huge start position, not the default scale, is what fails here;
        // the step names it first.
        {{{Input::Xk0, "1e307"}}, StartStep::XkD, {Input::Xk0, Input::Mx}},
        {{{Input::Mx, "0"}}, StartStep::XkD, {Input::Xk0, Input::Mx}},
        {{{Input::Bl, "1e307"}}, StartStep::YkD, {Input::Bk, Input::Bl, Input::mk, Input::kF, Input::Mx}},
        {{{Input::Xk0, "1e308"}, {Input::Xl0, "-1e308"}, {Input::Mx, "1"}},
         StartStep::Lld,
         {Input::Xk0, Input::Lk, Input::Xl0}},
    };
    for (const Case& c : cases) {
        ModelState s;
        LoadModel(s);
        FakeWindow w;
        for (const auto& [input, text] : c.texts) w.texts[input] = text;
        StartFault fault{StartStep::Grids, Input::VZk};  // overwritten
        EXPECT_EQ(StartPrepare(s, w, fault), c.step == StartStep::None);
        SCOPED_TRACE(StartStepText(c.step));
        EXPECT_EQ(fault.step, c.step);
        EXPECT_EQ(StartFaultInputs(fault), c.inputs);
        EXPECT_EQ(w.messages.size(), c.step == StartStep::None ? 0u : 1u);
    }

    // The last two steps fail only through the window (the conversions give
    // no number that the labels could overflow with).
    struct FailingWindow : FakeWindow {
        bool labels = false;
        void SetLabelCaption(int, std::string_view) override {
            if (labels) throw ArithmeticError("label");
        }
        void DrawOscGrid() override { throw ArithmeticError("grid"); }
    };
    for (const bool labels : {true, false}) {
        ModelState s;
        LoadModel(s);
        FailingWindow w;
        w.labels = labels;
        StartFault fault;
        EXPECT_FALSE(StartPrepare(s, w, fault));
        EXPECT_EQ(fault.step, labels ? StartStep::AxisLabels : StartStep::Grids);
        EXPECT_EQ(StartFaultInputs(fault), labels ? std::vector<Input>{Input::dY} : std::vector<Input>{});
    }
}

TEST(Start, ACounterLeftAtItsLimitStartsAfresh) {
    // NC0 = 32767 and Stop: the step after the display overflows the counter,
    // which stays at 32767.
    ModelState s;
    LoadModel(s);
    FakeWindow w;
    w.texts[Input::NC0] = "32767";
    ASSERT_TRUE(StartPrepare(s, w));
    StopCommand(s);
    RunSteps(s, w);
    ASSERT_EQ(w.messages, std::vector<std::string>{kRunErrorText});
    ASSERT_EQ(s.dispCount, 32767);

    // Start alone, no Stop or Steps in between, runs again: its first display
    // comes a whole NC0 steps later.
    w.onYield = [] { return false; };
    StartRun(s, w);
    EXPECT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.frames, 1);
    EXPECT_EQ(s.dispCount, 0);
    EXPECT_NEAR(s.tStart, 32767 * s.h, 1e-12);

    // Every other value keeps its phase, the one just below the limit too.
    for (const std::int16_t count : {std::int16_t{32766}, std::int16_t{-5}, std::int16_t{3}}) {
        s.dispCount = count;
        ASSERT_TRUE(StartPrepare(s, w));
        EXPECT_EQ(s.dispCount, count);
    }
}

}  // namespace
}  // namespace orlek2
