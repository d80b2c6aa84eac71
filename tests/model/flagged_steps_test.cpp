// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop makes its steps without a test at every store and learns of an
// infinite or NaN result from the floating-point exception flags, making the
// steps again with every store checked when one was raised. Whatever happens,
// it must leave the record, bit for bit, and tell the window exactly what the
// run loop made of IntegrationStep alone (every store checked) leaves and tells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "model/input_fields.h"
#include "model/model_error.h"
#include "model/run_commands.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "model/step_writes.h"
#include "tests/model/fake_window.h"

namespace orlek2 {
namespace {

using testing::FakeWindow;

// The run loop made of IntegrationStep and the display block, as it was
// before the flags.
RunEnd CheckedRun(ModelState& s, FakeWindow& w) {
    try {
        RunOptions options = w.Options();
        for (;;) {
            if (!IntegrationStep(s, options, w)) continue;
            DisplayBlock(s, w, w);
            if (!w.DisplayDone()) return RunEnd::Stopped;
            if (s.stopFlag == 1) return RunEnd::Stopped;
            if (!w.ProcessEvents()) return RunEnd::HostEnded;
            options = w.Options();
        }
    } catch (const ModelError&) {
        w.ShowMessage(kRunErrorText);
    }
    return RunEnd::Failed;
}

template <class Part>
bool SamePart(const ModelState& a, const ModelState& b) {
    return std::memcmp(&static_cast<const Part&>(a), &static_cast<const Part&>(b), sizeof(Part)) == 0;
}

// Every quantity of the two records has the same bits.
void ExpectSameRecord(const ModelState& a, const ModelState& b, const std::string& name) {
    EXPECT_EQ(std::memcmp(&a.Pi, &b.Pi, sizeof a.Pi), 0) << name;
    EXPECT_EQ(std::memcmp(&a.g, &b.g, sizeof a.g), 0) << name;
    EXPECT_EQ(a.Neq, b.Neq) << name;
    for (const InputRow& row : kInputs) {
        double ModelState::*field = InputField(row.input);
        if (!field) continue;
        EXPECT_EQ(std::memcmp(&(a.*field), &(b.*field), sizeof(double)), 0) << name << " " << row.name;
    }
    EXPECT_EQ(a.NC0, b.NC0) << name;
    EXPECT_TRUE(SamePart<Derived>(a, b)) << name;
    EXPECT_TRUE(SamePart<Integrator>(a, b)) << name;
    EXPECT_TRUE(SamePart<BookState>(a, b)) << name;
    EXPECT_TRUE(SamePart<SheetClock>(a, b)) << name;
    EXPECT_TRUE(SamePart<SweepClock>(a, b)) << name;
    EXPECT_TRUE(SamePart<ContactGeometry>(a, b)) << name;
    EXPECT_TRUE(SamePart<ContactForces>(a, b)) << name;
    EXPECT_TRUE(SamePart<BookSheetContact>(a, b)) << name;
    EXPECT_TRUE(SamePart<SheetTableContact>(a, b)) << name;
    EXPECT_TRUE(SamePart<BookTableContact>(a, b)) << name;
    EXPECT_TRUE(SamePart<Totals>(a, b)) << name;
    EXPECT_TRUE(SamePart<FrameStart>(a, b)) << name;
    EXPECT_EQ(a.stopFlag, b.stopFlag) << name;
    EXPECT_EQ(a.dispCount, b.dispCount) << name;
}

void ExpectSameWindow(const FakeWindow& a, const FakeWindow& b, const std::string& name) {
    EXPECT_EQ(a.messages, b.messages) << name;
    EXPECT_EQ(a.written, b.written) << name;
    EXPECT_EQ(a.frames, b.frames) << name;
    EXPECT_EQ(a.plots, b.plots) << name;
    EXPECT_EQ(a.sweepRestarts, b.sweepRestarts) << name;
    EXPECT_EQ(a.yields, b.yields) << name;
}

struct Case {
    const char* name;
    std::map<Input, std::string> texts;
    int option = option::Pm;
    bool kineticOnly = false, sleepS0 = false;
    int yields = 1000000;  // the run ends by a fault before
    bool fails = true;
};

FakeWindow Window(const Case& c) {
    FakeWindow w;
    for (const auto& [input, text] : c.texts) w.texts[input] = text;
    w.option = c.option;
    w.checks[check::KineticOnly] = c.kineticOnly;
    w.checks[check::SleepS0] = c.sleepS0;
    w.stopAfterYields = c.yields;
    return w;
}

const Case kCases[] = {
    // Sound runs, among them runs whose steps raise a flag that no check sees.
    {"defaults", {}, option::Pm, false, false, 60, false},
    {"Wl*t until the book drops", {}, option::Wl, false, false, 8000, false},
    {"sine law, both options", {{Input::VZk, "0,2"}}, option::Sin, true, true, 300, false},
    {"every step a display", {{Input::NC0, "1"}}, option::Sin, false, false, 200, false},
    {"NC0 below one", {{Input::NC0, "-5"}}, option::Pm, false, false, 50, false},
    {"sweeps restarting between displays", {{Input::Mt, "0,00001"}}, option::Pm, false, false, 300, false},
    {"an overflow in the sweep's length", {{Input::Mt, "1e308"}}, option::Pm, false, false, 50, false},
    {"the sign of the sine of an overflow", {{Input::w0, "1e308"}}, option::Pm, false, false, 50, false},
    // Runs that end by a fault, in the first step, within the steps between
    // two displays, in a result that a later store of the same quantity
    // replaces, in the bookkeeping.
    {"the first step", {{Input::mk, "1e-320"}}, option::Pm, false, false},
    {"a rescale by kfD/kfP", {{Input::kfP, "0"}}, option::Pm, false, false},
    {"«Wl*t» under another law", {{Input::Wl, "1e308"}}, option::Pm, false, false},
    {"the kinetic force on the table", {{Input::kfD, "1e306"}}, option::Wl, false, false},
    {"sideways, kinetic only", {{Input::VZk, "1e308"}}, option::Pm, true, false},
    {"the sheet's velocity", {{Input::dVl, "1e308"}, {Input::V0, "1e308"}}, option::Sin, false, false},
    {"the clock", {{Input::h, "1e300"}}, option::Pm, false, false},
    {"the kinetic energy", {{Input::VZk, "1e200"}}, option::Pm, false, false},
};

TEST(FlaggedSteps, LeaveWhatCheckedStepsLeave) {
    for (const Case& c : kCases) {
        FakeWindow flagged = Window(c), checked = Window(c);
        ModelState a, b;
        LoadModel(a);
        LoadModel(b);
        ASSERT_TRUE(testing::StartPrepare(a, flagged)) << c.name;
        ASSERT_TRUE(testing::StartPrepare(b, checked)) << c.name;
        const RunEnd end = RunSteps(a, flagged);
        EXPECT_EQ(end, CheckedRun(b, checked)) << c.name;
        EXPECT_EQ(end == RunEnd::Failed, c.fails) << c.name;
        ExpectSameRecord(a, b, c.name);
        ExpectSameWindow(flagged, checked, c.name);
    }
}

// The bits of every part that steps write (StepWrites), and the display
// counter, folded into one number.
std::uint64_t StepPartsDigest(const ModelState& s) {
    std::uint64_t h = 0xcbf29ce484222325;
    const auto fold = [&h](const void* p, std::size_t n) {
        const auto* bytes = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 0x100000001b3;
    };
    fold(&static_cast<const Integrator&>(s), sizeof(Integrator));
    fold(&static_cast<const BookState&>(s), sizeof(BookState));
    fold(&static_cast<const SheetClock&>(s), sizeof(SheetClock));
    fold(&static_cast<const SweepClock&>(s), sizeof(SweepClock));
    fold(&static_cast<const ContactGeometry&>(s), sizeof(ContactGeometry));
    fold(&static_cast<const ContactForces&>(s), sizeof(ContactForces));
    fold(&static_cast<const BookSheetContact&>(s), sizeof(BookSheetContact));
    fold(&static_cast<const SheetTableContact&>(s), sizeof(SheetTableContact));
    fold(&static_cast<const BookTableContact&>(s), sizeof(BookTableContact));
    fold(&static_cast<const Totals&>(s), sizeof(Totals));
    fold(&s.dispCount, sizeof s.dispCount);
    return h;
}

// The flagged steps keep the values of a step's evaluations in registers and
// write the record once: after every single step (a display at each, NC0 =
// 1) the record must hold what the steps with every store checked leave,
// through every contact case, the table, sideways slip and both options.
TEST(FlaggedSteps, EveryStepLeavesWhatACheckedStepLeaves) {
    const std::map<Input, std::string> tallBlock =
        {{Input::Bk, "0,2"}, {Input::Lk, "0,1"}, {Input::kfP, "0,9"}, {Input::kfD, "0,8"}};
    auto with = [](std::map<Input, std::string> texts, std::map<Input, std::string> more) {
        texts.merge(more);
        texts[Input::NC0] = "1";
        return texts;
    };
    const Case cases[] = {
        {"defaults", with({}, {}), option::Pm, false, false, 3000, false},
        {"Wl*t until the book drops", with({}, {}), option::Wl, false, false, 80000, false},
        {"a tall block rocking", with(tallBlock, {{Input::Xl0, "-0,3"}, {Input::w0, "20"}}), option::Pm, false,
         false, 50000, false},
        {"a tall block at the sheet's edge",
         with(tallBlock, {{Input::Xl0, "-0,12"}, {Input::w0, "30"}, {Input::dVl, "1"}, {Input::V0, "0"}}),
         option::Sin, false, false, 50000, false},
        {"sideways, both options", with({{Input::VZk, "-0,2"}}, {}), option::Sin, true, true, 5000, false},
        {"sideways", with({{Input::VZk, "0,3"}}, {}), option::Pm, false, false, 5000, false},
    };
    for (const Case& c : cases) {
        FakeWindow flagged = Window(c), checked = Window(c);
        std::vector<std::uint64_t> flaggedSteps, checkedSteps;
        ModelState a, b;
        LoadModel(a);
        LoadModel(b);
        ASSERT_TRUE(testing::StartPrepare(a, flagged)) << c.name;
        ASSERT_TRUE(testing::StartPrepare(b, checked)) << c.name;
        flagged.onYield = [&] {
            flaggedSteps.push_back(StepPartsDigest(a));
            return flagged.yields < c.yields;
        };
        checked.onYield = [&] {
            checkedSteps.push_back(StepPartsDigest(b));
            return checked.yields < c.yields;
        };
        EXPECT_EQ(RunSteps(a, flagged), RunEnd::HostEnded) << c.name;
        EXPECT_EQ(CheckedRun(b, checked), RunEnd::HostEnded) << c.name;
        ASSERT_EQ(flaggedSteps.size(), static_cast<std::size_t>(c.yields)) << c.name;
        ASSERT_EQ(checkedSteps.size(), flaggedSteps.size()) << c.name;
        const auto [differs,
                    unused] = std::mismatch(flaggedSteps.begin(), flaggedSteps.end(), checkedSteps.begin());
        EXPECT_EQ(differs - flaggedSteps.begin(), c.yields) << c.name << ": the first step that differs";
        ExpectSameRecord(a, b, c.name);
    }
}

// A record that holds an infinity or a NaN carries it through a step without
// raising a flag: a Continue after the store that ended the run, and a window
// that puts one into the record while it handles its events.
TEST(FlaggedSteps, ARecordWithAnInfinityIsSteppedWithEveryStoreChecked) {
    FakeWindow flagged = Window(kCases[9]), checked = Window(kCases[9]);
    ModelState a, b;
    LoadModel(a);
    LoadModel(b);
    ASSERT_TRUE(testing::StartPrepare(a, flagged));
    ASSERT_TRUE(testing::StartPrepare(b, checked));
    ASSERT_EQ(RunSteps(a, flagged), RunEnd::Failed);
    ASSERT_EQ(CheckedRun(b, checked), RunEnd::Failed);
    ContinueCommand(a);
    ContinueCommand(b);
    EXPECT_EQ(RunSteps(a, flagged), CheckedRun(b, checked));
    ExpectSameRecord(a, b, "Continue");
    ExpectSameWindow(flagged, checked, "Continue");

    for (const double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        FakeWindow flaggedYield, checkedYield;
        ModelState c, d;
        LoadModel(c);
        LoadModel(d);
        ASSERT_TRUE(testing::StartPrepare(c, flaggedYield));
        ASSERT_TRUE(testing::StartPrepare(d, checkedYield));
        // The energy is only added to: with the infinity the next step stores
        // one without any operation raising a flag.
        flaggedYield.onYield = [&] {
            if (flaggedYield.yields == 3) c.EXls = bad;
            return flaggedYield.yields < 10;
        };
        checkedYield.onYield = [&] {
            if (checkedYield.yields == 3) d.EXls = bad;
            return checkedYield.yields < 10;
        };
        EXPECT_EQ(RunSteps(c, flaggedYield), RunEnd::Failed);
        EXPECT_EQ(CheckedRun(d, checkedYield), RunEnd::Failed);
        ExpectSameRecord(c, d, "a yield's infinity");
        ExpectSameWindow(flaggedYield, checkedYield, "a yield's infinity");
    }
}

// A flag left raised by whatever ran before the run, or by the window's events,
// changes nothing.
TEST(FlaggedSteps, FlagsRaisedOutsideTheStepsChangeNothing) {
    FakeWindow flagged, checked;
    ModelState a, b;
    LoadModel(a);
    LoadModel(b);
    ASSERT_TRUE(testing::StartPrepare(a, flagged));
    ASSERT_TRUE(testing::StartPrepare(b, checked));
    flagged.onYield = [&] {
        std::feraiseexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
        return flagged.yields < 20;
    };
    checked.onYield = [&] { return checked.yields < 20; };
    std::feraiseexcept(FE_INVALID);
    EXPECT_EQ(RunSteps(a, flagged), CheckedRun(b, checked));
    ExpectSameRecord(a, b, "raised outside");
    ExpectSameWindow(flagged, checked, "raised outside");
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace orlek2

namespace orlek2 {
namespace {

// The record as steps leave it and as StepWrites gives it back: every byte
// of the record, whatever parts it has, so that a part a step writes and
// StepWrites does not keep fails here.
TEST(FlaggedSteps, UndoneStepsGiveBackTheWholeRecordBitForBit) {
    for (const Case& c : {kCases[1], kCases[2], kCases[5]}) {
        FakeWindow w = Window(c);
        ModelState s;
        LoadModel(s);
        ASSERT_TRUE(testing::StartPrepare(s, w)) << c.name;
        const RunOptions options = w.Options();
        // Into the run, where every part has moved: the book on the sheet,
        // its friction, the sheet's clock, the sweep.
        for (int i = 0; i < 3000; ++i) IntegrationStep(s, options, w);
        ModelState before;
        std::memcpy(static_cast<void*>(&before), &s, sizeof s);
        const StepWrites kept(s);
        for (int i = 0; i < 257; ++i) IntegrationStep(s, options, w);
        EXPECT_NE(std::memcmp(&before, &s, sizeof s), 0) << c.name;
        kept.Restore(s);
        EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0) << c.name;
    }
}

}  // namespace
}  // namespace orlek2
