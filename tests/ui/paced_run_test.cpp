// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of the experiment form at a speed, on a clock of the test's own: the yields
// wait for the wall clock while the model is ahead, a Stop or a nested run
// during a wait, and the new reference after Start, Continue, a message box, a
// change of speed and a hiccup of the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QPushButton>

#include "tests/ui/qt_app.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"

namespace orlek2 {
namespace {

constexpr std::int64_t kMs = 1'000'000;
// One display of the defaults: 10 steps of 0,00001 s.
constexpr std::int64_t kDisplayNs = 100'000;

class PacedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousHook_ = SetMessageBoxHook([this](const QString&, const QString&) {
            ++messages_;
            if (onMessage_) onMessage_();
        });
        window_ = std::make_unique<ExperimentForm>();
        window_->show();
        QCoreApplication::processEvents();
        RunPacer& pacer = window_->Pacer();
        pacer.SetClock([this] { return now_; });
        pacer.SetWaiter([this](std::int64_t ns) {
            waits_.push_back({yields_ + 1, ns});
            const std::function<void()> act = onWait_;  // may replace itself
            if (act) act();
            now_ += ns;
        });
        pacer.SetSpeed(1);
        // The machine computes a display in a quarter of its model time.
        window_->AddDisplayListener([this](const ModelState&) { now_ += computeNs_; });
        window_->SetYieldHook([this] {
            ++yields_;
            const std::function<void()> act = onYield_;
            if (act) act();
        });
    }
    void TearDown() override {
        window_.reset();
        SetMessageBoxHook(previousHook_);
    }

    void Click(Command command) { window_->CommandButton(command)->click(); }
    ModelState& S() { return window_->State(); }
    void StopAtYield(int n) {
        onYield_ = [this, n] {
            if (yields_ == n) Click(Command::Stop);
        };
    }
    // The time waited in the yields from..to, both included.
    std::int64_t WaitedIn(int from, int to) const {
        std::int64_t sum = 0;
        for (const Wait& w : waits_)
            if (w.yield >= from && w.yield <= to) sum += w.ns;
        return sum;
    }

    struct Wait {
        int yield;  // the yield it happened in, from 1
        std::int64_t ns;
    };

    std::unique_ptr<ExperimentForm> window_;
    std::int64_t now_ = 1'000 * kMs;
    std::int64_t computeNs_ = kDisplayNs / 4;
    std::vector<Wait> waits_;
    int yields_ = 0;
    int messages_ = 0;
    std::function<void()> onWait_;
    std::function<void()> onYield_;
    std::function<void()> onMessage_;
    MessageBoxHook previousHook_;
};

TEST_F(PacedRunTest, EachYieldWaitsForTheRestOfItsDisplayInterval) {
    StopAtYield(40);
    Click(Command::Start);
    EXPECT_EQ(WaitedIn(1, 1), 0);  // the reference
    for (int y = 2; y <= 40; ++y) {
        SCOPED_TRACE(y);
        EXPECT_NEAR(static_cast<double>(WaitedIn(y, y)), kDisplayNs - computeNs_, 2);
    }
    EXPECT_EQ(messages_, 0);
}

TEST_F(PacedRunTest, AMachineSlowerThanTheSpeedNeverWaits) {
    computeNs_ = 2 * kDisplayNs;  // half of real time at x1
    StopAtYield(2000);            // 0,2 s of model time, 0,4 s of wall time
    Click(Command::Start);
    EXPECT_TRUE(waits_.empty());
    // At x0,1 the same machine is five times faster than the speed.
    waits_.clear();
    window_->Pacer().SetSpeed(0.1);
    StopAtYield(yields_ + 5);
    Click(Command::Continue);
    EXPECT_FALSE(waits_.empty());
}

TEST_F(PacedRunTest, StopDuringAWaitEndsTheRunAtOnce) {
    window_->Pacer().SetSpeed(0.001);  // each display is due 100 ms later
    double tAtStop = 0;
    onWait_ = [this, &tAtStop] {
        if (yields_ + 1 != 3) return;
        tAtStop = S().tStart;
        Click(Command::Stop);
        onWait_ = nullptr;
    };
    Click(Command::Start);
    // One slice of the wait, then one more step and its display.
    EXPECT_EQ(std::count_if(waits_.begin(), waits_.end(), [](const Wait& w) { return w.yield == 3; }), 1);
    EXPECT_EQ(S().tStart, tAtStop + S().h);
    EXPECT_EQ(S().stopFlag, 1);
    EXPECT_EQ(yields_, 3);
    EXPECT_EQ(window_->RunDepth(), 0);
}

TEST_F(PacedRunTest, ExitDuringAWaitEndsTheRunWithoutAnotherStep) {
    window_->Pacer().SetSpeed(0.001);
    double tAtExit = 0;
    onWait_ = [this, &tAtExit] {
        tAtExit = S().tStart;
        Click(Command::Exit);
        onWait_ = nullptr;
    };
    Click(Command::Start);
    EXPECT_TRUE(window_->IsClosed());
    EXPECT_EQ(S().tStart, tAtExit);
    EXPECT_EQ(waits_.size(), 1u);
}

TEST_F(PacedRunTest, ARunStartedInsideAWaitIsPacedAndTheOuterRunGoesOn) {
    int deepest = 0;
    onWait_ = [this] {
        if (yields_ + 1 == 3 && window_->RunDepth() == 1) Click(Command::Continue);
    };
    onYield_ = [this, &deepest] {
        deepest = std::max(deepest, window_->RunDepth());
        if (window_->RunDepth() == 2 && yields_ == 10) Click(Command::Stop);
    };
    Click(Command::Start);
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(window_->RunDepth(), 0);
    // The nested run waited too (its second yield on).
    EXPECT_GT(WaitedIn(4, 10), 0);
    EXPECT_EQ(messages_, 0);
}

// After a pause of 50 ms, shorter than the lag that takes a new reference by
// itself, the run goes on at its pace from its second display rather than
// racing through 50 ms of model time to make up.
TEST_F(PacedRunTest, CommandsAMessageAndASpeedChangeTakeANewReference) {
    struct Case {
        const char* what;
        std::function<void()> act;  // after a run stopped at yield 3
    };
    // Each act ends its run at yield 4.
    const Case cases[] = {
        {"Start", [this] { Click(Command::Start); }},
        {"Continue", [this] { Click(Command::Continue); }},
        {"a message box during the run",
         [this] {
             // The box stays open for another pause.
             onMessage_ = [this] { now_ += 50 * kMs; };
             onYield_ = [this] {
                 if (yields_ == 1) window_->ShowMessage("Orlek");
                 if (yields_ == 4) Click(Command::Stop);
             };
             Click(Command::Continue);
         }},
        {"a change of speed during the run",
         [this] {
             onYield_ = [this] {
                 if (yields_ == 1) {
                     now_ += 50 * kMs;
                     window_->Pacer().SetSpeed(1);
                 }
                 if (yields_ == 4) Click(Command::Stop);
             };
             Click(Command::Continue);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StopAtYield(3);
        yields_ = 0;
        Click(Command::Start);
        now_ += 50 * kMs;
        waits_.clear();
        yields_ = 0;
        StopAtYield(4);
        c.act();
        // Waits at the last two yields, each for the rest of its display.
        EXPECT_NEAR(static_cast<double>(WaitedIn(3, 4)), 2 * (kDisplayNs - computeNs_), 4);
        onMessage_ = nullptr;
    }
    // Steps makes no yield of its own: it leaves the reference to be taken by
    // whatever runs next.
    yields_ = 0;
    StopAtYield(3);
    Click(Command::Start);
    ASSERT_TRUE(window_->Pacer().HasReference());
    Click(Command::Steps);
    EXPECT_FALSE(window_->Pacer().HasReference());
}

TEST_F(PacedRunTest, AHiccupLongerThanTheLagLimitDoesNotMakeTheRunRace) {
    onYield_ = [this] {
        if (yields_ == 5) now_ += 300 * kMs;  // the machine stalled
        if (yields_ == 8) Click(Command::Stop);
    };
    Click(Command::Start);
    // Yield 6 finds the run 0,3 s behind and takes a new reference there;
    // from yield 7 on it is paced again.
    EXPECT_EQ(WaitedIn(6, 6), 0);
    EXPECT_NEAR(static_cast<double>(WaitedIn(7, 8)), 2 * (kDisplayNs - computeNs_), 4);
}

}  // namespace
}  // namespace orlek2
