// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of a run on a clock of the test's own: when the yield waits and for
// how long, the slices of a long wait, and the new references.
#include "ui/run_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace orlek2 {
namespace {

constexpr std::int64_t kMs = 1'000'000;

// A pacer on a clock that moves only when the test or a wait moves it.
class PacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pacer_.SetClock([this] { return now_; });
        pacer_.SetWaiter([this](std::int64_t ns) {
            slices_.push_back(ns);
            if (onWait_) onWait_();
            now_ += ns;
        });
    }

    // One yield at model time t; the total time waited in it.
    std::int64_t Pace(double t) {
        const std::int64_t before = Waited();
        pacer_.Pace(t, [this] {
            ++asked_;
            return keepWaiting_;
        });
        return Waited() - before;
    }
    std::int64_t Waited() const {
        std::int64_t sum = 0;
        for (std::int64_t s : slices_) sum += s;
        return sum;
    }

    RunPacer pacer_;
    std::int64_t now_ = 5'000 * kMs;  // any origin
    std::vector<std::int64_t> slices_;
    std::function<void()> onWait_;
    bool keepWaiting_ = true;
    int asked_ = 0;
};

struct PaceCase {
    const char* what;
    double speed;
    std::int64_t wallAfterNs;  // since the reference, when the second display comes
    double modelAfter;         // model seconds since the reference at that display
    std::int64_t waitNs;       // how long the yield waits
};

// Model times in binary fractions of a second, so the due times are exact.
const PaceCase kCases[] = {
    {"ahead at x1: waits until the wall clock catches up", 1, 0, 1.0 / 256, 3'906'250},
    {"partly caught up: waits the rest", 1, 2 * kMs, 1.0 / 256, 1'906'250},
    {"on time: no wait", 1, 3'906'250, 1.0 / 256, 0},
    {"behind: no wait", 1, 50 * kMs, 1.0 / 256, 0},
    {"x4: a quarter of the model time", 4, 0, 1.0 / 64, 3'906'250},
    {"x0,25: four times the model time", 0.25, 0, 1.0 / 1024, 3'906'250},
    {"x0,01 over a long stretch", 0.01, 0, 1.0 / 1024, 97'656'250},
    {"unpaced: never waits", 0, 0, 1.0, 0},
};

TEST_F(PacerTest, WaitsWhileTheModelIsAheadOfTheWallClockTimesTheSpeed) {
    for (const PaceCase& c : kCases) {
        SCOPED_TRACE(c.what);
        pacer_.SetSpeed(c.speed);
        const double t0 = 0.125;
        EXPECT_EQ(Pace(t0), 0);  // the reference: no wait
        now_ += c.wallAfterNs;
        const std::int64_t before = now_;
        EXPECT_NEAR(static_cast<double>(Pace(t0 + c.modelAfter)), static_cast<double>(c.waitNs), 1.0);
        // The clock has reached the due time, not passed it.
        EXPECT_NEAR(static_cast<double>(now_ - before), static_cast<double>(c.waitNs), 1.0);
    }
}

TEST_F(PacerTest, ALongWaitComesInSlicesEachFollowedByTheQuestion) {
    pacer_.SetSpeed(0.1);
    Pace(0);
    slices_.clear();
    Pace(0.00390625);  // due 39,0625 ms later
    ASSERT_EQ(slices_.size(), 4u);
    for (std::size_t i = 0; i + 1 < slices_.size(); ++i) EXPECT_EQ(slices_[i], RunPacer::kMaxSliceNs);
    EXPECT_NEAR(static_cast<double>(slices_.back()), 9'062'500, 1);
    EXPECT_EQ(asked_, 4);
}

TEST_F(PacerTest, TheWaitEndsWhenTheWindowSaysSoOrTheReferenceIsReset) {
    pacer_.SetSpeed(0.01);
    Pace(0);
    // A Stop (or a close) during the wait: one slice and no more.
    keepWaiting_ = false;
    slices_.clear();
    Pace(0.001);
    EXPECT_EQ(slices_.size(), 1u);

    // A command inside the wait takes a new reference: the wait ends.
    keepWaiting_ = true;
    pacer_.Reset();
    Pace(0.001);
    slices_.clear();
    onWait_ = [this] { pacer_.Reset(); };
    Pace(0.002);
    EXPECT_EQ(slices_.size(), 1u);
    onWait_ = nullptr;
    // The next yield starts from a fresh reference.
    EXPECT_EQ(Pace(0.5), 0);
}

TEST_F(PacerTest, ResetAndSpeedChangeTakeTheReferenceAtTheNextYield) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Reset" : "SetSpeed");
        pacer_.SetSpeed(1);
        Pace(0);
        // The user stopped for 50 ms; the next run must not race to make up.
        now_ += 50 * kMs;
        if (way == 0)
            pacer_.Reset();
        else
            pacer_.SetSpeed(1);
        EXPECT_FALSE(pacer_.HasReference());
        EXPECT_EQ(Pace(0.0078125), 0);
        EXPECT_TRUE(pacer_.HasReference());
        EXPECT_NEAR(static_cast<double>(Pace(0.01171875)), 3'906'250, 1);
    }
}

TEST_F(PacerTest, FarBehindTheRunTakesANewReferenceInsteadOfRacing) {
    pacer_.SetSpeed(1);
    Pace(0);
    // Just under the limit the run keeps its reference and runs free.
    now_ += RunPacer::kMaxLagNs - kMs;
    EXPECT_EQ(Pace(0.00390625), 0);
    EXPECT_EQ(Pace(0.0078125), 0);  // still behind the old reference
    // Beyond it (a hiccup of the machine) the reference moves here.
    now_ += 2 * RunPacer::kMaxLagNs;
    EXPECT_EQ(Pace(0.01171875), 0);
    EXPECT_NEAR(static_cast<double>(Pace(0.015625)), 3'906'250, 1);
}

}  // namespace
}  // namespace orlek2
