// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop's trace: what a display leaves in it, the thinning when
// it is full, the latest display, the boxes around the points, emptying.
#include "ui/views/loop_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orlek2 {
namespace {

// A display whose six plotted quantities are all different and tell the
// display n apart.
ModelState Display(int n) {
    ModelState s;
    s.Slk = n * 1e-5;
    s.FXlk = n * 0.1;
    s.Sls = -n * 2e-5;
    s.FXls = -n * 0.2;
    s.Sks = n * 3e-5;
    s.FXks = n * 0.3 + 1;
    s.S0 = 0.001;
    s.kfP = 0.4;
    s.kfD = 0.3;
    s.Nl = 10 + n;
    s.NlL = 1000;  // not the normal force the guides use
    return s;
}

std::vector<std::int64_t> Serials(const LoopTrace& t) {
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < t.Size(); ++i) out.push_back(t.Serial(i));
    return out;
}

TEST(LoopTraceTest, ADisplayLeavesEachContactsDisplacementAndForceAndTheGuides) {
    LoopTrace t;
    const ModelState d = Display(3);
    t.Add(d);
    ASSERT_EQ(t.Size(), 1u);
    const LoopSample& p = t.At(0);
    EXPECT_EQ(p.s[kBookSheet], d.Slk);
    EXPECT_EQ(p.f[kBookSheet], d.FXlk);
    EXPECT_EQ(p.s[kSheetTable], d.Sls);
    EXPECT_EQ(p.f[kSheetTable], d.FXls);
    EXPECT_EQ(p.s[kBookTable], d.Sks);
    EXPECT_EQ(p.f[kBookTable], d.FXks);
    EXPECT_EQ(t.Serial(0), 1);
    EXPECT_TRUE(t.LatestKept());
    ASSERT_TRUE(t.HasGuides());
    EXPECT_EQ(t.Guides().S0, 0.001);
    EXPECT_EQ(t.Guides().kfP, 0.4);
    EXPECT_EQ(t.Guides().kfD, 0.3);
    EXPECT_EQ(t.Guides().Nl, 13);
}

TEST(LoopTraceTest, WhenFullItKeepsEverySecondPointAndTakesEverySecondDisplay) {
    LoopTrace t(8);
    for (int n = 1; n <= 8; ++n) t.Add(Display(n));
    EXPECT_EQ(Serials(t), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(t.Stride(), 1);

    t.Add(Display(9));
    EXPECT_EQ(Serials(t), (std::vector<std::int64_t>{1, 3, 5, 7, 9}));
    EXPECT_EQ(t.Stride(), 2);
    EXPECT_EQ(t.At(2).f[kBookSheet], Display(5).FXlk);

    // Display 10 falls between two kept ones: it is the latest all the same.
    t.Add(Display(10));
    EXPECT_EQ(t.Size(), 5u);
    EXPECT_FALSE(t.LatestKept());
    EXPECT_EQ(t.Latest().f[kBookSheet], Display(10).FXlk);
    EXPECT_EQ(t.Guides().Nl, 20);

    // Long after: never more than the capacity, evenly spaced by the stride.
    for (int n = 11; n <= 1000; ++n) t.Add(Display(n));
    EXPECT_LE(t.Size(), 8u);
    EXPECT_EQ(t.Stride(), 128);
    for (std::size_t i = 0; i < t.Size(); ++i) EXPECT_EQ(t.Serial(i), 1 + static_cast<std::int64_t>(i) * 128);
    EXPECT_EQ(t.Displays(), 1000);
}

TEST(LoopTraceTest, FirstAfterFindsThePointsOfLaterDisplays) {
    LoopTrace t(8);
    for (int n = 1; n <= 11; ++n) t.Add(Display(n));  // kept: 1 3 5 7 9 11
    EXPECT_EQ(t.FirstAfter(0), 0u);
    EXPECT_EQ(t.FirstAfter(4), 2u);
    EXPECT_EQ(t.FirstAfter(5), 3u);
    EXPECT_EQ(t.FirstAfter(11), t.Size());
    EXPECT_EQ(t.LastSerial(), 11);
}

TEST(LoopTraceTest, TheBoxCoversTheKeptPointsAndTheLatestDisplay) {
    LoopTrace t(4);
    ModelState far = Display(1);
    far.Slk = -1;
    far.FXlk = 50;
    t.Add(far);  // the first point survives every thinning
    for (int n = 2; n <= 4; ++n) t.Add(Display(n));
    ModelState odd = Display(5);
    odd.Slk = 2;  // display 5 is kept after the thinning; display 6 is not
    t.Add(odd);
    ModelState latest = Display(6);
    latest.FXlk = -7;
    t.Add(latest);
    ASSERT_FALSE(t.LatestKept());
    const LoopBounds b = t.Bounds(kBookSheet);
    EXPECT_FALSE(b.empty);
    EXPECT_EQ(b.sMin, -1);
    EXPECT_EQ(b.sMax, 2);
    EXPECT_EQ(b.fMin, -7);
    EXPECT_EQ(b.fMax, 50);

    // A point thinned away no longer counts.
    LoopTrace u(4);
    ModelState peak = Display(2);
    peak.FXks = 99;
    u.Add(Display(1));
    u.Add(peak);
    for (int n = 3; n <= 5; ++n) u.Add(Display(n));  // thinned: 1 3 5
    EXPECT_EQ(u.Bounds(kBookTable).fMax, Display(5).FXks);
}

TEST(LoopTraceTest, ClearEmptiesItAndKeepsTheGuidesStartTakesTheRecordsGuides) {
    LoopTrace t(4);
    for (int n = 1; n <= 6; ++n) t.Add(Display(n));
    const auto generation = t.Generation();
    t.Clear();
    EXPECT_EQ(t.Size(), 0u);
    EXPECT_FALSE(t.HasLatest());
    EXPECT_EQ(t.Stride(), 1);
    EXPECT_TRUE(t.Bounds(kBookSheet).empty);
    EXPECT_NE(t.Generation(), generation);
    ASSERT_TRUE(t.HasGuides());
    EXPECT_EQ(t.Guides().Nl, 16);

    ModelState start;
    start.S0 = 0.002;
    start.kfP = 0.5;
    start.kfD = 0.25;
    start.Nl = 0;
    t.Add(Display(1));
    t.Start(start);
    EXPECT_EQ(t.Size(), 0u);
    EXPECT_EQ(t.Guides().S0, 0.002);
    EXPECT_EQ(t.Guides().kfP, 0.5);
    EXPECT_EQ(t.Guides().kfD, 0.25);
    EXPECT_EQ(t.Guides().Nl, 0);
    t.Add(Display(1));
    EXPECT_EQ(t.Serial(0), 1);
}

TEST(LoopTraceTest, TheRelativeDisplacementsCountFromTheStart) {
    ModelState start;
    start.Xl = -0.2;
    start.Xk = -0.1;
    LoopTrace t;
    t.Start(start);
    ModelState d = start;
    d.Xl = -0.15;  // the sheet 5 cm on, the book 1 cm
    d.Xk = -0.09;
    t.Add(d);
    EXPECT_NEAR(t.At(0).r[kBookSheet], 0.04, 1e-15);   // Xl − Xk
    EXPECT_NEAR(t.At(0).r[kSheetTable], 0.05, 1e-15);  // Xl
    EXPECT_NEAR(t.At(0).r[kBookTable], 0.01, 1e-15);   // Xk
    // An emptying keeps the starting places.
    t.Clear();
    t.Add(d);
    EXPECT_NEAR(t.At(0).r[kSheetTable], 0.05, 1e-15);
    const LoopBounds b = t.Bounds(kSheetTable, LoopAbscissa::kRelative);
    EXPECT_NEAR(b.sMin, 0.05, 1e-15);
    EXPECT_EQ(t.Bounds(kSheetTable).sMin, d.Sls);
    // Without a Start, from the first display.
    LoopTrace u;
    u.Add(d);
    EXPECT_EQ(u.At(0).r[kBookSheet], 0);
}

// A made-up contact that sticks while the sheet moves on (S follows Xl − Xk),
// then jumps: S set back to a third while the bodies hardly move.
std::vector<ModelState> StickThenJump() {
    std::vector<ModelState> displays;
    for (int n = 0; n < 12; ++n) {
        ModelState s;
        s.S0 = 0.001;
        s.Xl = 1e-4 * n;
        s.Slk = n < 6 ? 1e-4 * n : 1e-4 * n / 3;
        s.Sls = s.Xl;  // the sheet sticks to the table all along
        displays.push_back(s);
    }
    return displays;
}

TEST(LoopTraceTest, AJumpOfSIsNotedAndPassesToTheNextPointKept) {
    LoopTrace t;
    for (const ModelState& s : StickThenJump()) t.Add(s);
    for (std::size_t i = 0; i < t.Size(); ++i) {
        EXPECT_EQ(t.At(i).jump[kBookSheet], i == 6) << "display " << i + 1;
        EXPECT_FALSE(t.At(i).jump[kSheetTable]);
    }
    // Displays 1, 3, 5, 7, ... kept: the jump at display 7 is its own; with
    // 1, 5, 9 the jump of display 7, not kept, lands on display 9.
    for (const std::size_t capacity : {6u, 4u}) {
        LoopTrace thin(capacity);
        for (const ModelState& s : StickThenJump()) thin.Add(s);
        SCOPED_TRACE("capacity " + std::to_string(capacity));
        int jumps = 0;
        for (std::size_t i = 0; i < thin.Size(); ++i) {
            if (!thin.At(i).jump[kBookSheet]) continue;
            ++jumps;
            EXPECT_GE(thin.Serial(i), 7);
            EXPECT_TRUE(i == 0 || thin.Serial(i - 1) < 7);
        }
        EXPECT_EQ(jumps + (thin.LatestJumped(kBookSheet) ? 1 : 0), 1);
    }
    // A jump of the latest display, not kept, waits for the next point.
    LoopTrace late(2);  // kept: 1, 5; display 7 waits for 9
    const std::vector<ModelState> displays = StickThenJump();
    for (int n = 0; n < 7; ++n) late.Add(displays[n]);
    ASSERT_FALSE(late.LatestKept());
    EXPECT_TRUE(late.LatestJumped(kBookSheet));
}

TEST(LoopTraceTest, TheCapacityIsEvenAndAtLeastTwo) {
    EXPECT_EQ(LoopTrace(7).Capacity(), 6u);
    EXPECT_EQ(LoopTrace(1).Capacity(), 2u);
    EXPECT_EQ(LoopTrace(0).Capacity(), 2u);
    LoopTrace t(2);
    for (int n = 1; n <= 9; ++n) t.Add(Display(n));
    EXPECT_LE(t.Size(), 2u);
    EXPECT_EQ(t.Serial(0), 1);
}

}  // namespace
}  // namespace orlek2
