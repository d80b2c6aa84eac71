// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment session as both faces run it, with a face that records what
// it is asked: the commands and their flags, the nesting of runs and its
// limit, one fault ending every run it interrupted with one message, a
// refused Start focusing its own field, the implausible inputs marked, the
// later option button winning, the stop time, and what ends a paced wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/experiment_session.h"
#include "form/control_numbers.h"
#include "form/inputs.h"
#include "model/display_values.h"
#include "model/model_error.h"
#include "ui/views/surface.h"

namespace orlek2::app {
namespace {

class NullSurface final : public Surface {
public:
    void SetScale(double, double, double, double) override {}
    void Line(double, double, double, double, long) override {}
    void Circle(double, double, double, long) override {}
    void SetPoint(double, double, long) override {}
    void Clear() override { ++clears; }
    int clears = 0;
};

// The face: every call that matters in `log`, in order; the test acts inside
// the yields (onYield) and inside the paced waits (onWait).
class RecordingFace final : public SessionHost, public SessionPacer {
public:
    std::vector<std::string> log;
    std::vector<std::string> messages;
    std::vector<StartNotice> notices;
    std::vector<RunEnd> ends;
    std::vector<double> reached;
    int displays = 0;
    int yields = 0;
    int resets = 0;
    int waits = 0;  // slices of paced waits
    bool open = true;
    // How many slices the run waits at every yield.
    int slicesPerPace = 0;
    std::function<void()> onYield;
    std::function<void()> onWait;
    ExperimentSession* session = nullptr;
    NullSurface pictures[2];

    void ShowRunMessage(std::string_view text) override {
        messages.emplace_back(text);
        log.push_back("message " + std::string(text));
    }
    void FocusInput(Input input) override { log.push_back("focus " + std::string(Row(input).name)); }
    void FocusStopTime() override { log.push_back("focus stop time"); }
    void MarkImplausible(Input input, bool marked) override {
        log.push_back((marked ? "mark " : "unmark ") + std::string(Row(input).name));
    }
    void WriteText(int, std::string_view) override {}
    void WriteDisplay(const DisplayValues&, bool) override {}
    void SetLabelCaption(int, std::string_view) override {}
    Surface& Picture(int pictureNo) override { return pictures[pictureNo == 1 ? 0 : 1]; }
    bool Displayed(const ModelState&) override {
        ++displays;
        return true;
    }
    void StopTimeReached(double time) override { reached.push_back(time); }
    bool YieldToEvents() override {
        ++yields;
        if (onYield) onYield();
        return open;
    }
    void RunScopeBegins(int depth) override { log.push_back("scope " + std::to_string(depth)); }
    void RunScopeEnds(int depth) override { log.push_back("scope end " + std::to_string(depth)); }
    void RunBegins() override { log.push_back("run"); }
    void RunEnds(RunEnd end) override { ends.push_back(end); }
    void Started(const ModelState&) override { log.push_back("started"); }
    void StartNoticed(const StartNotice& notice) override {
        notices.push_back(notice);
        log.push_back("notice");
    }
    void PlotsCleared() override { log.push_back("cleared"); }
    void OpenAbout() override { log.push_back("about"); }
    void Close() override {
        log.push_back("close");
        session->NoteClosed();
    }
    void Reset() override { ++resets; }
    void Pace(double, Wait& wait) override {
        for (int i = 0; i < slicesPerPace; ++i) {
            ++waits;
            if (onWait) onWait();
            if (!wait.GoOn()) return;
        }
    }

    // The entries of the log that start with `prefix`.
    std::vector<std::string> Logged(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& entry : log)
            if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
        return found;
    }
};

class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        face_.session = &session_;
        session_.Load();
    }
    ModelState& S() { return session_.State(); }
    // Acts at the n-th yield from now (counting every yield of every run).
    void AtYield(int n, std::function<void()> act) {
        const int at = face_.yields + n;
        face_.onYield = [this, at, act = std::move(act)] {
            if (face_.yields == at) act();
        };
    }
    void StopAtYield(int n) {
        AtYield(n, [this] { session_.Do(Command::Stop); });
    }

    RecordingFace face_;
    ExperimentSession session_{face_, face_};
};

TEST_F(SessionTest, StopContinueAndStepsSetTheirFlagsAndRunAsTheyShould) {
    StopAtYield(3);
    session_.Do(Command::Start);
    // Stop takes effect after one more step and its display.
    EXPECT_EQ(face_.yields, 3);
    EXPECT_EQ(face_.displays, 4);
    EXPECT_EQ(S().stopFlag, 1);
    EXPECT_EQ(face_.ends, std::vector<RunEnd>{RunEnd::Stopped});

    // Steps: NC0 steps, one display, the run ends there.
    const double t = S().t;
    face_.onYield = nullptr;
    session_.Do(Command::Steps);
    EXPECT_EQ(face_.displays, 5);
    EXPECT_EQ(S().stopFlag, 1);
    EXPECT_GT(S().t, t);

    // Continue runs on from there until a Stop.
    StopAtYield(5);
    session_.Do(Command::Continue);
    EXPECT_EQ(face_.displays, 11);
    EXPECT_EQ(face_.ends.size(), 3u);

    // Stop while idle: the next run displays after one step.
    session_.Do(Command::Stop);
    EXPECT_EQ(S().stopFlag, 1);
    EXPECT_EQ(S().dispCount, S().NC0);
    const double tStopped = S().tStart;
    double tFirst = 0;
    AtYield(1, [&] {
        tFirst = S().tStart;
        session_.Do(Command::Stop);
    });
    session_.Do(Command::Continue);
    EXPECT_EQ(tFirst, tStopped + S().h);
    EXPECT_EQ(face_.displays, 13);
    EXPECT_TRUE(face_.messages.empty());
    EXPECT_EQ(session_.RunDepth(), 0);
    // Every command's run told its scope and its loop, in that order.
    EXPECT_EQ(face_.Logged("scope"),
              (std::vector<std::string>{"scope 1", "scope end 0", "scope 1", "scope end 0", "scope 1",
                                        "scope end 0", "scope 1", "scope end 0"}));
}

TEST_F(SessionTest, BeyondTheNestingLimitCommandsActOnTheRunningLoop) {
    const int limit = ExperimentSession::kMaxNestedRuns;
    int deepest = 0;
    bool checked = false;
    face_.onYield = [&] {
        deepest = std::max(deepest, session_.RunDepth());
        if (session_.RunDepth() < limit) {
            session_.Do(session_.RunDepth() % 2 ? Command::Start : Command::Continue);  // one more
            return;
        }
        if (checked) return;
        checked = true;
        S().stopFlag = 1;
        session_.Do(Command::Continue);
        EXPECT_EQ(S().stopFlag, 0);
        S().dispCount = 5;
        session_.Do(Command::Steps);
        EXPECT_EQ(S().stopFlag, 1);
        EXPECT_EQ(S().dispCount, 0);
        // Start re-reads the inputs and resets the state, without a new run.
        ASSERT_GT(S().tStart, 0);
        session_.Do(Command::Start);
        EXPECT_EQ(S().tStart, 0);
        EXPECT_EQ(S().stopFlag, 0);
        EXPECT_EQ(session_.RunDepth(), limit);
        session_.Do(Command::Stop);
    };
    session_.Do(Command::Start);
    EXPECT_TRUE(checked);
    EXPECT_EQ(deepest, limit);
    EXPECT_EQ(session_.RunDepth(), 0);
    EXPECT_TRUE(face_.messages.empty());
    // Every run of the nest ended, none beyond the limit began.
    EXPECT_EQ(face_.ends.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(face_.Logged("scope end").size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(face_.Logged("scope ").size(), static_cast<std::size_t>(2 * limit));
}

TEST_F(SessionTest, OneFaultInNestedRunsEndsThemAllWithOneMessage) {
    int deepest = 0, yieldsAfterFault = 0;
    face_.onYield = [&] {
        deepest = std::max(deepest, session_.RunDepth());
        if (!face_.messages.empty())
            ++yieldsAfterFault;
        else if (session_.RunDepth() < ExperimentSession::kMaxNestedRuns)
            session_.Do(session_.RunDepth() % 2 ? Command::Start : Command::Continue);
        else
            session_.SetInputText(Input::Mx, "");  // re-read at the next display: it fails there
    };
    session_.Do(Command::Start);
    EXPECT_EQ(deepest, ExperimentSession::kMaxNestedRuns);
    EXPECT_EQ(face_.messages, std::vector<std::string>{kRunErrorText});
    EXPECT_EQ(yieldsAfterFault, 0);
    EXPECT_EQ(session_.Faults(), 1u);
    EXPECT_EQ(session_.RunDepth(), 0);
    // The innermost failed; the runs it interrupted ended at their yields.
    ASSERT_EQ(face_.ends.size(), static_cast<std::size_t>(ExperimentSession::kMaxNestedRuns));
    EXPECT_EQ(face_.ends.front(), RunEnd::Failed);
    EXPECT_TRUE(
        std::all_of(face_.ends.begin() + 1, face_.ends.end(), [](RunEnd e) { return e == RunEnd::HostEnded; }));

    // A run started after the fault in a later yield runs as any other.
    session_.SetInputText(Input::Mx, "0,05");
    face_.messages.clear();
    StopAtYield(3);
    session_.Do(Command::Start);
    EXPECT_TRUE(face_.messages.empty());
    EXPECT_EQ(face_.ends.back(), RunEnd::Stopped);
}

// A refused Start: the message, then the refusal's own field focused, then
// the notice; no run begins.
TEST_F(SessionTest, ARefusedStartFocusesTheFieldAtFault) {
    struct Case {
        std::vector<std::pair<Input, const char*>> texts;
        const char* stopTime;
        const char* focused;  // the log's entry
        RefusedBefore before;
        RefusalKind kind;
    };
    const Case cases[] = {
        // The first text that does not convert, in Start's order: mk before S0.
        {{{Input::S0, "x"}, {Input::mk, "abc"}}, "", "focus mk", RefusedBefore::None, RefusalKind::NotNumber},
        {{{Input::NC0, "40000"}}, "", "focus NC0", RefusedBefore::None, RefusalKind::AboveInt16},
        // A formula's divisor: kF in Yk, Mx in Xk0/Mx.
        {{{Input::kF, "0"}}, "", "focus kF", RefusedBefore::None, RefusalKind::DivisionByZero},
        {{{Input::Mx, "0"}}, "", "focus Mx", RefusedBefore::None, RefusalKind::DivisionByZero},
        // The stop time is read before the form, which is then not read.
        {{{Input::mk, "abc"}}, "1 с", "focus stop time", RefusedBefore::StopTime, RefusalKind::None},
    };
    for (const Case& c : cases) {
        RecordingFace face;
        ExperimentSession session(face, face);
        face.session = &session;
        session.Load();
        for (const auto& [input, text] : c.texts) session.SetInputText(input, text);
        session.SetStopTime(c.stopTime);
        session.Do(Command::Start);
        SCOPED_TRACE(c.focused);
        EXPECT_EQ(face.messages, std::vector<std::string>{kStartErrorText});
        EXPECT_EQ(face.Logged("message").size() + face.Logged("focus").size() + face.Logged("notice").size(), 3u);
        const std::vector<std::string> told = [&] {
            std::vector<std::string> t;
            for (const std::string& entry : face.log)
                if (entry.rfind("message", 0) == 0 || entry.rfind("focus", 0) == 0 || entry == "notice")
                    t.push_back(entry);
            return t;
        }();
        EXPECT_EQ(told,
                  (std::vector<std::string>{"message " + std::string(kStartErrorText), c.focused, "notice"}));
        EXPECT_TRUE(face.Logged("run").empty());
        EXPECT_TRUE(face.Logged("started").empty());
        ASSERT_EQ(face.notices.size(), 1u);
        EXPECT_EQ(face.notices[0].refusedBefore, c.before);
        EXPECT_EQ(face.notices[0].refusal.kind, c.kind);
        EXPECT_EQ(session.RunDepth(), 0);
    }
}

TEST_F(SessionTest, ImplausibleInputsAreMarkedUntilEditedAndTheRunGoesOn) {
    session_.SetInputText(Input::kfD, "0,9");  // more than kfP
    StopAtYield(2);
    session_.Do(Command::Start);
    EXPECT_TRUE(face_.messages.empty());
    EXPECT_EQ(face_.Logged("mark"), std::vector<std::string>{"mark kfD"});
    EXPECT_TRUE(session_.MarkedImplausible(Input::kfD));
    ASSERT_EQ(face_.notices.size(), 1u);
    ASSERT_EQ(face_.notices[0].warnings.size(), 1u);
    EXPECT_EQ(face_.notices[0].warnings[0].input, Input::kfD);
    EXPECT_EQ(face_.ends, std::vector<RunEnd>{RunEnd::Stopped});  // run as given

    // A Start with the same texts marks nothing anew; an edit takes the mark back.
    StopAtYield(2);
    session_.Do(Command::Start);
    EXPECT_EQ(face_.Logged("mark").size(), 1u);
    session_.SetInputText(Input::kfD, "0,3");
    EXPECT_EQ(face_.Logged("unmark"), std::vector<std::string>{"unmark kfD"});
    EXPECT_FALSE(session_.MarkedImplausible(Input::kfD));
    session_.SetInputText(Input::kfD, "0,35");
    EXPECT_EQ(face_.Logged("unmark").size(), 1u);
}

TEST_F(SessionTest, OfTwoSelectedOptionButtonsTheLaterOneWins) {
    struct Case {
        std::array<bool, 4> selected;  // OptionN, 1 to 3
        SheetLawKind law;
    };
    const Case cases[] = {
        {{false, true, false, false}, SheetLawKind::Wl},  {{false, false, true, false}, SheetLawKind::Sin},
        {{false, false, false, true}, SheetLawKind::Pm},  {{false, true, true, false}, SheetLawKind::Sin},
        {{false, true, false, true}, SheetLawKind::Pm},   {{false, false, true, true}, SheetLawKind::Pm},
        {{false, false, false, false}, SheetLawKind::Wl},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 3; ++n) session_.SetOptionSelected(n, c.selected[n]);
        EXPECT_EQ(session_.Settings().options.law, c.law);
        EXPECT_EQ(session_.Options().law, c.law);
    }
    // Choosing a button deselects the others.
    session_.ChooseOption(option::Wl);
    EXPECT_EQ(session_.Options().law, SheetLawKind::Wl);
    EXPECT_FALSE(session_.OptionSelected(option::Sin) || session_.OptionSelected(option::Pm));
    session_.ChooseOption(7);  // no such button: nothing changes
    EXPECT_TRUE(session_.OptionSelected(option::Wl));
}

TEST_F(SessionTest, TheStopTimeIsArmedReachedAndThenPassed) {
    session_.SetStopTime("0,00045");
    EXPECT_TRUE(session_.StopTimeArmed());
    session_.Do(Command::Start);
    // The first display at or past it ends the run, as a Stop would.
    EXPECT_EQ(face_.reached, std::vector<double>{0.00045});
    EXPECT_GE(S().t, 0.00045);
    EXPECT_LT(S().t - S().h * S().NC0, 0.00045);
    EXPECT_EQ(S().stopFlag, 1);
    EXPECT_EQ(face_.ends, std::vector<RunEnd>{RunEnd::Stopped});
    EXPECT_FALSE(session_.StopTimeArmed());
    EXPECT_TRUE(session_.StopTimeReached());

    // Passed: Continue runs on until Stop; a finished edit that changed
    // nothing does not arm it again.
    session_.FinishStopTimeEdit();
    EXPECT_FALSE(session_.StopTimeArmed());
    const int displays = face_.displays;
    StopAtYield(5);
    session_.Do(Command::Continue);
    EXPECT_EQ(face_.displays, displays + 6);
    EXPECT_EQ(face_.reached.size(), 1u);

    // An edit counts once finished; a text that is no time arms nothing.
    session_.EditStopTime("0,002");
    EXPECT_FALSE(session_.StopTimeArmed());
    session_.FinishStopTimeEdit();
    EXPECT_TRUE(session_.StopTimeArmed());
    EXPECT_EQ(session_.StopTime(), 0.002);
    session_.EditStopTime("  ");
    session_.FinishStopTimeEdit();
    EXPECT_FALSE(session_.StopTimeArmed());

    // Start reads the field again: the time is reached once more.
    session_.SetStopTime("0,0003");
    face_.onYield = nullptr;
    session_.Do(Command::Start);
    EXPECT_EQ(face_.reached, (std::vector<double>{0.00045, 0.0003}));
}

TEST_F(SessionTest, APacedWaitEndsAtAStopAndTheCommandsTakeANewReference) {
    face_.slicesPerPace = 4;
    int slicesAtStop = 0;
    face_.onWait = [&] {
        if (face_.yields == 2 && slicesAtStop == 0) {
            slicesAtStop = face_.waits;
            session_.Do(Command::Stop);
        }
    };
    session_.Do(Command::Start);
    // Waits of 4 slices at the first yield; at the second the Stop ends the
    // wait after its slice, and the run after one more step.
    EXPECT_EQ(slicesAtStop, 5);
    EXPECT_EQ(face_.waits, 5);
    EXPECT_EQ(face_.yields, 2);
    EXPECT_EQ(face_.resets, 1);  // Start's

    face_.slicesPerPace = 0;
    face_.onWait = nullptr;
    session_.Do(Command::Steps);
    EXPECT_EQ(face_.resets, 2);
    StopAtYield(1);
    session_.Do(Command::Continue);
    EXPECT_EQ(face_.resets, 3);
    // The time a message box stood open is not made up for.
    session_.ShowMessage("Orlek");
    EXPECT_EQ(face_.resets, 4);
}

TEST_F(SessionTest, ExitClosesTheFaceAndTheCommandsThenDoNothing) {
    double tAtExit = 0;
    AtYield(3, [&] {
        tAtExit = S().tStart;
        session_.Do(Command::Exit);
    });
    session_.Do(Command::Start);
    EXPECT_TRUE(session_.IsClosed());
    EXPECT_EQ(S().tStart, tAtExit);  // not a step more
    EXPECT_EQ(face_.ends, std::vector<RunEnd>{RunEnd::HostEnded});
    const std::size_t logged = face_.log.size();
    const double t = S().t;
    for (const form::CommandDesign& d : form::kCommands) session_.Do(d.command);
    EXPECT_EQ(face_.log.size(), logged);
    EXPECT_EQ(S().tStart, tAtExit);
    EXPECT_EQ(S().t, t);
}

TEST_F(SessionTest, ClearPlotsClearsBothPicturesAndTellsTheFace) {
    session_.Do(Command::ClearPlots);
    EXPECT_EQ(face_.pictures[0].clears, 1);
    EXPECT_EQ(face_.pictures[1].clears, 1);
    EXPECT_EQ(face_.Logged("cleared").size(), 1u);
    session_.Do(Command::About);
    EXPECT_EQ(face_.Logged("about").size(), 1u);
}

}  // namespace
}  // namespace orlek2::app
