// SPDX-License-Identifier: GPL-3.0-or-later
// The oscillogram: the grid, the dots of each channel, the order in which the
// boxes are read, and the zero scales.
#include "ui/views/osc_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/model_error.h"
#include "tests/ui/recording_surface.h"

namespace orlek2 {
namespace {

using test::RecordingSurface;
using test::SurfaceCall;

constexpr long kBlack = 1;
constexpr long kBlue255 = Rgb(0, 0, 255);
constexpr long kBlue250 = Rgb(0, 0, 250);
constexpr long kRed = Rgb(255, 0, 0);
constexpr long kGreen = Rgb(0, 250, 0);

// A window whose check boxes answer from a table (absent boxes are 0) and
// which logs the order in which they are read.
class BoxWindow : public ChannelBoxes {
public:
    std::map<int, int> boxes;
    std::vector<int> reads;

    int CheckBoxValue(int checkNo) override {
        reads.push_back(checkNo);
        auto it = boxes.find(checkNo);
        return it == boxes.end() ? 0 : it->second;
    }
};

struct Dot {
    double y;
    long colour;
};

void ExpectDots(const RecordingSurface& p, double x, const std::vector<Dot>& expected) {
    ASSERT_EQ(p.calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("dot " + std::to_string(i));
        EXPECT_EQ(p.calls[i].kind, SurfaceCall::kSetPoint) << p.calls[i];
        EXPECT_DOUBLE_EQ(p.calls[i].a, x) << p.calls[i];
        EXPECT_NEAR(p.calls[i].b, expected[i].y, 1e-12) << p.calls[i];
        EXPECT_EQ(p.calls[i].colour, expected[i].colour) << p.calls[i];
    }
}

// Every plotted quantity distinct, every scale distinct, so that a dot taken
// from the wrong quantity or divided by the wrong scale shows.
ModelState Distinct() {
    ModelState s;
    s.tSweep = 0.3;
    s.Mt = 0.1;  // x = 3
    s.MF = 2;
    s.Mx = 0.5;
    s.MV = 4;
    s.Mw = 8;
    s.NlL = 1;
    s.NlP = 2;
    s.NsL = 3;
    s.NsP = 4;
    s.FXlk = 5;
    s.FXls = 6;
    s.FXks = 7;
    s.FZlk = 8;
    s.Xk = 0.25;
    s.Yk = 0.75;
    s.fik = 4;
    s.VXk = 12;
    s.VYk = 20;
    s.wk = 24;
    s.Slk = 0.01;
    s.Sls = 0.02;
    s.Sks = 0.03;
    s.Xl = 1.5;
    s.Vl = 28;
    return s;
}

TEST(DrawOscGrid, NineHorizontalAndTenVerticalLinesInColour1) {
    RecordingSurface p;
    DrawOscGrid(p);
    ASSERT_EQ(p.calls.size(), 20u);
    const auto& scale = p.calls[0];
    EXPECT_EQ(scale.kind, SurfaceCall::kSetScale);
    EXPECT_EQ(std::vector<double>({scale.a, scale.b, scale.c, scale.d}), std::vector<double>({0, 5, 17.5, -5}));

    std::vector<std::vector<double>> lines;
    for (size_t i = 1; i < p.calls.size(); ++i) {
        EXPECT_EQ(p.calls[i].kind, SurfaceCall::kLine);
        EXPECT_EQ(p.calls[i].colour, kBlack);
        lines.push_back({p.calls[i].a, p.calls[i].b, p.calls[i].c, p.calls[i].d});
    }
    const std::vector<std::vector<double>> expected = {
        {0, 0, 20, 0},   {0, -1, 20, -1}, {0, 1, 20, 1},   {0, -2, 20, -2}, {0, 2, 20, 2},
        {0, -3, 20, -3}, {0, 3, 20, 3},   {0, -4, 20, -4}, {0, 4, 20, 4},   {2, -5, 2, 5},
        {4, -5, 4, 5},   {6, -5, 6, 5},   {8, -5, 8, 5},   {10, -5, 10, 5}, {12, -5, 12, 5},
        {14, -5, 14, 5}, {16, -5, 16, 5}, {18, -5, 18, 5}, {20, -5, 20, 5},
    };
    EXPECT_EQ(lines, expected);
}

// Each box alone: its dots, their values, scales and colours.
TEST(PlotPoints, EachChannelAlone) {
    struct Case {
        int box;
        std::vector<Dot> dots;
    };
    const Case cases[] = {
        {1, {{1 / 2.0, kBlue255}, {0.25 / 0.5, kBlack}}},  // NlL/MF, Xk/Mx
        {2, {{2 / 2.0, kBlue255}, {0.75 / 0.5, kBlack}}},  // NlP/MF, Yk/Mx
        {3, {{3 / 2.0, kBlue250}, {4 / 8.0, kBlack}}},     // NsL/MF, fik/Mw
        {4, {{4 / 2.0, kBlue250}, {12 / 4.0, kGreen}}},    // NsP/MF, VXk/MV
        {5, {{5 / 2.0, kRed}, {20 / 4.0, kGreen}}},        // FXlk/MF, VYk/MV
        {6, {{6 / 2.0, kRed}, {24 / 8.0, kGreen}}},        // FXls/MF, wk/Mw
        {7, {{7 / 2.0, kRed}}},                            // FXks/MF
        {8, {{8 / 2.0, kRed}}},                            // FZlk/MF
        {9, {{20 * 0.01 / 0.5, kBlue255}}},                // 20*Slk/Mx
        {10, {{20 * 0.02 / 0.5, kBlue255}}},               // 20*Sls/Mx
        {12, {{20 * 0.03 / 0.5, kBlue255}}},               // 20*Sks/Mx
        {15, {{1.5 / 0.5, kBlack}}},                       // Xl/Mx
        {14, {{28 / 4.0, kGreen}}},                        // Vl/MV
        {11, {}},                                          // no channel
        {13, {}},                                          // no channel
    };
    const ModelState s = Distinct();
    for (const Case& c : cases) {
        SCOPED_TRACE("Check" + std::to_string(c.box));
        BoxWindow w;
        w.boxes[c.box] = 1;
        RecordingSurface p;
        PlotPoints(s, p, w);
        ExpectDots(p, 3, c.dots);
    }
}

TEST(PlotPoints, ReadsEachBoxOnceInTheFixedOrder) {
    BoxWindow w;
    for (int i = 1; i <= 15; ++i) w.boxes[i] = 1;
    RecordingSurface p;
    PlotPoints(Distinct(), p, w);
    EXPECT_EQ(w.reads, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 14}));
    EXPECT_EQ(p.calls.size(), 19u);
    // Xl's dot comes before Vl's.
    EXPECT_DOUBLE_EQ(p.calls[17].b, 3);
    EXPECT_DOUBLE_EQ(p.calls[18].b, 7);
}

// Only the value 1 counts as ticked (a greyed box reads 2).
TEST(PlotPoints, ValuesOtherThanOneAreNotTicked) {
    BoxWindow w;
    w.boxes = {{1, 2}, {4, -1}, {5, 0}, {15, 255}};
    RecordingSurface p;
    PlotPoints(Distinct(), p, w);
    EXPECT_TRUE(p.calls.empty());
}

// The boxes ticked when the window opens, with the model at its start: seven dots.
TEST(PlotPoints, DefaultBoxesAtTheStart) {
    ModelState s;
    s.Mt = 0.05;
    s.Mx = 0.05;
    s.MF = 5;
    s.MV = 1;
    s.Mw = 1;
    s.tSweep = 0.0125;  // x = 0.25
    s.Xk = -0.1;
    s.Xl = -0.2;
    s.NlL = 5;
    s.NsP = 0;
    s.VXk = 0.5;
    s.FXlk = 2;
    s.VYk = -0.25;
    BoxWindow w;
    w.boxes = {{1, 1}, {4, 1}, {5, 1}, {15, 1}};
    RecordingSurface p;
    PlotPoints(s, p, w);
    ExpectDots(p, 0.25,
               {{1, kBlue255},    // NlL
                {-2, kBlack},     // Xk
                {0, kBlue250},    // NsP
                {0.5, kGreen},    // VXk
                {0.4, kRed},      // FXlk
                {-0.25, kGreen},  // VYk
                {-4, kBlack}});   // Xl
}

TEST(PlotPoints, DisplacementIsDrawnTwentyTimesFiner) {
    ModelState s;
    s.Mt = 0.05;
    s.Mx = 0.05;
    s.Sks = 0.001;
    BoxWindow w;
    w.boxes[12] = 1;
    RecordingSurface p;
    PlotPoints(s, p, w);
    ExpectDots(p, 0, {{0.4, kBlue255}});
    // Multiplied before the division.
    ModelState t = s;
    t.Sks = 0.0007;
    t.Mx = 0.07;
    RecordingSurface q;
    PlotPoints(t, q, w);
    EXPECT_EQ(q.calls.at(0).b, 20 * 0.0007 / 0.07);
}

TEST(PlotPoints, OffsetShiftsEveryDot) {
    BoxWindow w;
    for (int i = 1; i <= 15; ++i) w.boxes[i] = 1;
    ModelState s = Distinct();
    RecordingSurface base;
    PlotPoints(s, base, w);
    s.dY = 1;
    RecordingSurface shifted;
    PlotPoints(s, shifted, w);
    ASSERT_EQ(shifted.calls.size(), base.calls.size());
    for (size_t i = 0; i < base.calls.size(); ++i) {
        EXPECT_DOUBLE_EQ(shifted.calls[i].a, base.calls[i].a);
        EXPECT_DOUBLE_EQ(shifted.calls[i].b, base.calls[i].b + 1);
        EXPECT_EQ(shifted.calls[i].colour, base.calls[i].colour);
    }
}

TEST(PlotPoints, ZeroTimeScale) {
    ModelState s = Distinct();
    s.Mt = 0;
    s.tSweep = 0;  // the sweep restarts at every step with Mt = 0
    {
        BoxWindow w;
        w.boxes[14] = 1;
        RecordingSurface p;
        EXPECT_THROW(PlotPoints(s, p, w), ArithmeticError);
        EXPECT_TRUE(p.calls.empty());
    }
    {
        BoxWindow w;  // nothing ticked: nothing divided
        RecordingSurface p;
        EXPECT_NO_THROW(PlotPoints(s, p, w));
        EXPECT_TRUE(p.calls.empty());
        EXPECT_EQ(w.reads.size(), 13u);
    }
}

// A zero scale raises at the first dot that uses it; the dots before stay and
// the boxes after are not read. A zero scale that no ticked channel uses is
// harmless.
TEST(PlotPoints, ZeroScaleOfATickedChannel) {
    ModelState s = Distinct();
    s.Mx = 0;
    s.Mw = 0;
    BoxWindow w;
    w.boxes = {{1, 1}, {4, 1}};
    RecordingSurface p;
    EXPECT_THROW(PlotPoints(s, p, w), ArithmeticError);
    ExpectDots(p, 3, {{0.5, kBlue255}});  // NlL set, Xk/Mx failed
    EXPECT_EQ(w.reads, std::vector<int>{1});

    BoxWindow unused;
    unused.boxes = {{4, 1}, {5, 1}, {7, 1}};
    RecordingSurface q;
    EXPECT_NO_THROW(PlotPoints(s, q, unused));
    EXPECT_EQ(q.calls.size(), 5u);
}

}  // namespace
}  // namespace orlek2
