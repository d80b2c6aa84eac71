// SPDX-License-Identifier: GPL-3.0-or-later
// The dry-friction law at its three contacts.
#include <gtest/gtest.h>

#include <cmath>

#include "model/friction.h"
#include "model/model_error.h"
#include "model/run_options.h"

namespace orlek2 {
namespace {

// A book/sheet contact under 10 N, sheet at 1 m/s over a book at rest, at the
// second stage (half a step after the step's start).
ModelState Contact() {
    ModelState s;
    s.S0 = 0.001;
    s.S0lk = s.S0;
    s.kfP = 0.4;
    s.kfD = 0.3;
    s.h = 0.00001;
    s.tStart = 0.5;
    s.t = s.tStart + s.h / 2;
    s.Nl = 10;
    s.Vl = 1;
    s.VXk = 0;
    s.VXlkPrev = 1;
    s.revSteps = 100;
    return s;
}

// One situation of the book/sheet contact: the state the step left and the
// options, then what the friction step must leave.
struct SheetCaseRow {
    const char* name;
    double slkStart, s0lk, vxlkPrev, revSteps, revDone, nl, t;
    RunOptions options;
    // expected
    double slk, s0lkAfter, ftr, revDoneAfter, revStepsAfter;
};

TEST(BookSheetFriction, TableOfSituations) {
    const double S0 = 0.001, h = 0.00001, t2 = 0.5 + h / 2, t1 = 0.5;
    const double delta = 1 * (t2 - 0.5);
    const RunOptions none{}, kineticOnly{.kineticOnly = true}, sleepS0{.sleepS0 = true};
    const SheetCaseRow rows[] = {
        {.name = "no load: the displacement and the limit reset",
         .slkStart = 0.0005,
         .s0lk = S0 / 2,
         .vxlkPrev = 1,
         .revSteps = 100,
         .revDone = 0,
         .nl = 0,
         .t = t2,
         .options = none,
         .slk = 0,
         .s0lkAfter = S0,
         .ftr = 0,
         .revDoneAfter = 0,
         .revStepsAfter = 100},
        {.name = "a reversal already handled in this step: nothing acts",
         .slkStart = 0.0005,
         .s0lk = S0 / 2,
         .vxlkPrev = 1,
         .revSteps = 100,
         .revDone = 1,
         .nl = 10,
         .t = t2,
         .options = none,
         .slk = 0.0005,
         .s0lkAfter = S0 / 2,
         .ftr = 0,
         .revDoneAfter = 1,
         .revStepsAfter = 100},
        {.name = "kinetic only: the kinetic force, the state untouched",
         .slkStart = 0.0005,
         .s0lk = S0 / 2,
         .vxlkPrev = -1,
         .revSteps = 100,
         .revDone = 0,
         .nl = 10,
         .t = t2,
         .options = kineticOnly,
         .slk = 0.0005,
         .s0lkAfter = S0 / 2,
         .ftr = 3,
         .revDoneAfter = 0,
         .revStepsAfter = 100},
        {.name = "first stage of a run: the zero-crossing test holds (0 >= 0)",
         .slkStart = 0,
         .s0lk = S0,
         .vxlkPrev = 1,
         .revSteps = 100,
         .revDone = 0,
         .nl = 10,
         .t = t1,
         .options = none,
         .slk = 0,
         .s0lkAfter = S0,
         .ftr = 0,
         .revDoneAfter = 0,
         .revStepsAfter = 100},
        {.name = "reversal with the displacement already pointing the new way: doubled",
         .slkStart = 0.0004,
         .s0lk = S0 / 2,
         .vxlkPrev = -1,
         .revSteps = 10,
         .revDone = 0,
         .nl = 10,
         .t = t2,
         .options = none,
         .slk = 2 * (0.0004 + delta),
         .s0lkAfter = S0,
         .ftr = 0.4 * 10 * (2 * (0.0004 + delta)) / S0,
         .revDoneAfter = 1,
         .revStepsAfter = 0},
        {.name = "reversal turning back from pre-sliding: displacement and limit halved",
         .slkStart = -0.0004,
         .s0lk = S0,
         .vxlkPrev = -1,
         .revSteps = 10,
         .revDone = 0,
         .nl = 10,
         .t = t2,
         .options = none,
         .slk = (-0.0004 + delta) / 2,
         .s0lkAfter = S0 / 2,
         .ftr = 0.4 * 10 * ((-0.0004 + delta) / 2) / (S0 / 2),
         .revDoneAfter = 1,
         .revStepsAfter = 0},
        {.name = "a change of sign fewer than 10 steps after the last reversal is not handled",
         .slkStart = -0.0004,
         .s0lk = S0,
         .vxlkPrev = -1,
         .revSteps = 9,
         .revDone = 0,
         .nl = 10,
         .t = t2,
         .options = none,
         .slk = -0.0004 + delta,
         .s0lkAfter = S0,
         .ftr = 0.4 * 10 * (-0.0004 + delta) / S0,
         .revDoneAfter = 0,
         .revStepsAfter = 9},
        {.name = "sliding on: clamped at 1.01 times the limit, kinetic",
         .slkStart = 0.00101,
         .s0lk = S0,
         .vxlkPrev = 1,
         .revSteps = 100,
         .revDone = 0,
         .nl = 10,
         .t = t2,
         .options = none,
         .slk = 1.01 * S0,
         .s0lkAfter = S0,
         .ftr = 3,
         .revDoneAfter = 0,
         .revStepsAfter = 100},
        {.name = "pre-sliding: proportional to the displacement",
         .slkStart = 0.0005,
         .s0lk = S0,
         .vxlkPrev = 1,
         .revSteps = 100,
         .revDone = 0,
         .nl = 10,
         .t = t2,
         .options = none,
         .slk = 0.0005 + delta,
         .s0lkAfter = S0,
         .ftr = 0.4 * 10 * (0.0005 + delta) / S0,
         .revDoneAfter = 0,
         .revStepsAfter = 100},
        {.name = "pre-sliding with SleepS0: at its maximum",
         .slkStart = 0.0005,
         .s0lk = S0,
         .vxlkPrev = 1,
         .revSteps = 100,
         .revDone = 0,
         .nl = 10,
         .t = t2,
         .options = sleepS0,
         .slk = 0.0005 + delta,
         .s0lkAfter = S0,
         .ftr = 4,
         .revDoneAfter = 0,
         .revStepsAfter = 100},
    };
    for (const SheetCaseRow& r : rows) {
        ModelState s = Contact();
        s.SlkStart = r.slkStart;
        s.Slk = r.slkStart;
        s.S0lk = r.s0lk;
        s.VXlkPrev = r.vxlkPrev;
        s.revSteps = r.revSteps;
        s.revDone = r.revDone;
        s.Nl = r.nl;
        s.t = r.t;
        BookSheetFriction(s, r.options);
        SCOPED_TRACE(r.name);
        EXPECT_DOUBLE_EQ(s.Slk, r.slk);
        EXPECT_EQ(s.S0lk, r.s0lkAfter);
        EXPECT_DOUBLE_EQ(s.Ftr, r.ftr);
        EXPECT_EQ(s.FXlk, s.Ftr);  // VZk = 0: all of it along x
        EXPECT_EQ(s.FZlk, 0);
        EXPECT_EQ(s.revDone, r.revDoneAfter);
        EXPECT_EQ(s.revSteps, r.revStepsAfter);
    }
}

TEST(BookSheetFriction, ReversalFromSlidingKeepsTheKineticForce) {
    ModelState s = Contact();
    s.SlkStart = -0.00101;  // sliding the other way, clamped
    s.VXlkPrev = -1;
    BookSheetFriction(s, RunOptions{});
    EXPECT_EQ(s.S0lk, s.S0 / 2);
    EXPECT_EQ(s.Slk, -1.0 * (s.S0 / 2) * 0.3 / 0.4);
    // The static force of the rescaled displacement equals the kinetic one,
    // in the old direction.
    EXPECT_NEAR(s.Ftr, -0.3 * 10, 1e-12);
}

TEST(BookSheetFriction, SidewaysSlipSplitsTheForce) {
    ModelState s = Contact();
    s.SlkStart = 0.00101;
    s.VZk = -0.5;
    BookSheetFriction(s, RunOptions{});
    EXPECT_EQ(s.Alfa, std::atan(-0.5 / 1.0));
    EXPECT_EQ(s.Ftr, 3);
    EXPECT_EQ(s.FXlk, std::cos(s.Alfa) * 3);
    EXPECT_EQ(s.FZlk, -std::fabs(std::sin(s.Alfa) * 3));  // with the sign of VZk
    EXPECT_GE(s.FZlk * s.VZk, 0);
}

TEST(BookSheetFriction, NoRelativeSlipCountsAsReversal) {
    ModelState s = Contact();
    s.Vl = 0;  // d = 0 exactly
    s.VZk = 0.5;
    s.SlkStart = 0.0005;
    BookSheetFriction(s, RunOptions{});
    EXPECT_EQ(s.Alfa, 0);
    EXPECT_EQ(s.revDone, 1);      // Sgn(1) != Sgn(0)
    EXPECT_EQ(s.S0lk, s.S0 / 2);  // Sgn(Slk) != 0: turning back
    EXPECT_EQ(s.Slk, 0.0005 / 2);
    EXPECT_EQ(s.FZlk, 0);
}

TEST(BookSheetFriction, ZeroStaticCoefficientFailsOnRescale) {
    ModelState s = Contact();
    s.kfP = 0;
    s.SlkStart = -0.00101;
    s.VXlkPrev = -1;
    EXPECT_THROW(BookSheetFriction(s, RunOptions{}), ArithmeticError);
}

TEST(BookTableFriction, StaticTakesItsSignFromTheVelocity) {
    ModelState s;
    s.S0 = 0.001;
    s.kfP = 0.4;
    s.kfD = 0.3;
    s.NsL = 4;
    s.NsP = 6;
    struct Row {
        double sks, vxk, fxks;
    };
    const Row rows[] = {
        {0.0005, 1, 10 * 1.0 * 0.4 * 0.5},    // static: the size from |Sks|
        {0.0005, -1, -10 * 1.0 * 0.4 * 0.5},  // ... the sign from VXk, not Sks
        {-0.0005, 1, 10 * 1.0 * 0.4 * 0.5},
        {0.001, 1, 3},    // at S0: kinetic
        {0.002, -1, -3},  // no clamp: still kinetic
        {0.0005, 0, 0},   // VXk = 0: no force whatever Sks is
    };
    for (const Row& r : rows) {
        s.Sks = r.sks;
        s.VXk = r.vxk;
        BookTableFriction(s);
        EXPECT_DOUBLE_EQ(s.FXks, r.fxks) << r.sks << " " << r.vxk;
    }
}

ModelState Loaded() {
    ModelState s;
    s.S0 = 0.001;
    s.S0ls = s.S0;
    s.kfP = 0.4;
    s.kfD = 0.3;
    s.h = 0.00001;
    s.Nl = 10;
    s.Ns = 0;
    return s;
}

TEST(AfterStepFriction, SheetStoppingAndRestarting) {
    // The sheet switching between 1 m/s and 0 (V0 = dVl), sliding at first.
    ModelState s = Loaded();
    s.Sls = 0.00101;
    s.VlPrev = 1;
    s.Vl = 0;  // the step in which the sheet stops: a change of sign
    AfterStepFriction(s);
    EXPECT_EQ(s.S0ls, s.S0 / 2);
    EXPECT_EQ(s.Sls, 1.0 * (s.S0 / 2) * 0.3 / 0.4);
    EXPECT_NEAR(s.FXls, 3, 1e-12);  // kfD*Nl with its old sign
    const double kept = s.FXls;

    AfterStepFriction(s);  // standing: nothing changes
    EXPECT_EQ(s.Sls, 1.0 * (s.S0 / 2) * 0.3 / 0.4);
    EXPECT_EQ(s.FXls, kept);

    s.Vl = 1;  // moving again: a change of sign pointing the way of Sls
    const double grown = s.Sls + 1 * s.h;
    AfterStepFriction(s);
    EXPECT_EQ(s.S0ls, s.S0);
    EXPECT_EQ(s.Sls, 2 * grown);
    EXPECT_EQ(s.FXls, 0.4 * 10 * s.Sls / s.S0);
}

TEST(AfterStepFriction, SheetTableResetsAndZeroCrossing) {
    {  // unloaded: everything back to rest
        ModelState s = Loaded();
        s.Nl = 0;
        s.FXls = 5;
        s.Sls = 0.0005;
        s.S0ls = s.S0 / 2;
        AfterStepFriction(s);
        EXPECT_EQ(s.FXls, 0);
        EXPECT_EQ(s.Sls, 0);
        EXPECT_EQ(s.S0ls, s.S0);
    }
    {  // zero crossing: FXls keeps the previous step's value
        ModelState s = Loaded();
        s.FXls = 2.5;
        s.Sls = -0.000006;
        s.Vl = 1;
        s.VlPrev = 1;
        AfterStepFriction(s);
        EXPECT_EQ(s.Sls, 0);
        EXPECT_EQ(s.FXls, 2.5);
    }
    {  // S0 = 0: every displacement is clamped to zero, FXls never recomputed
        ModelState s = Loaded();
        s.S0 = 0;
        s.S0ls = 0;
        s.FXls = 1.5;
        s.Vl = 1;
        AfterStepFriction(s);
        EXPECT_EQ(s.Sls, 0);
        EXPECT_EQ(s.FXls, 1.5);
    }
    {  // kfP = 0: turning back from sliding divides by it
        ModelState s = Loaded();
        s.kfP = 0;
        s.Sls = 0.00201;
        s.VlPrev = 1;
        s.Vl = -1;
        EXPECT_THROW(AfterStepFriction(s), ArithmeticError);
    }
}

TEST(AfterStepFriction, BookTableDisplacementAndMemory) {
    ModelState s = Loaded();
    s.Ns = 10;
    s.Vl = 0.7;
    s.VXk = 0.2;
    s.VXkPrev = 0.1;
    s.Sks = 0.0001;
    s.Slk = 0.0003;
    AfterStepFriction(s);
    EXPECT_EQ(s.Sks, 0.2 * s.h + 0.0001);
    EXPECT_EQ(s.VXlkPrev, 0.7 - 0.2);
    EXPECT_EQ(s.VXkPrev, 0.2);
    EXPECT_EQ(s.VlPrev, 0.7);
    EXPECT_EQ(s.SlkStart, 0.0003);

    s.VXk = -0.1;  // the book's velocity changes sign: Sks starts again
    AfterStepFriction(s);
    EXPECT_EQ(s.Sks, 0);
    s.VXk = -0.2;
    s.Ns = 0;  // off the table
    AfterStepFriction(s);
    EXPECT_EQ(s.Sks, 0);
}

}  // namespace
}  // namespace orlek2
