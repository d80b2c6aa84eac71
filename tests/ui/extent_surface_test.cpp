// SPDX-License-Identifier: GPL-3.0-or-later
// The surface that notes where a drawing goes: every call is passed on, and
// each leaves a box around its ink, cut to the clipping rectangle.
#include "ui/views/extent_surface.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui/recording_plot_surface.h"

namespace orlek2 {
namespace {

using test::PlotCall;
using test::RecordingPlotSurface;

// Draws through an ExtentSurface wrapped round a recording target, so one run of calls leaves two
// records to compare: target.calls holds what was forwarded, and Rects() holds the boxes in
// drawing order. ExpectRect checks a box as left, top, width and height, allowing only rounding
// error.
void ExpectRect(const PlotRect& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

TEST(ExtentSurfaceTest, EveryCallIsPassedOnAndLeavesTheBoxAroundItsInk) {
    RecordingPlotSurface target(400, 300);
    ExtentSurface s(target);
    EXPECT_EQ(s.Width(), 400);
    EXPECT_EQ(s.TextHeight(), 14);
    EXPECT_EQ(s.TextWidth("abc"), 21);

    s.FillRect(10, 20, 30, 40, 1);
    s.Line(50, 60, 150, 60, 2, 2, Stroke::kDashed);  // 1 each way for the width, 1 for antialiasing
    // The point at y = -5 lies above the surface. With no clip set its box keeps the negative top.
    const PlotPoint points[] = {{5, 5}, {25, 45}, {15, -5}};
    s.Polyline(points, 3, 3, 1, Stroke::kDashDot);
    s.Dot(100, 100, 4, 4, 5);
    s.Text(200, 50, "abcd", 6, HAlign::kRight, VAlign::kBottom);  // 28 x 14, and 2 for the glyphs
    s.Text(200, 50, "ab", 6, HAlign::kCentre, VAlign::kMiddle);
    s.Polygon(points, 3, 7);  // 1 for antialiasing

    ASSERT_EQ(target.calls.size(), 7u);
    EXPECT_EQ(target.calls[1].stroke, Stroke::kDashed);
    EXPECT_EQ(target.calls[2].points.size(), 3u);
    EXPECT_EQ(target.calls[2].stroke, Stroke::kDashDot);
    EXPECT_EQ(target.calls[4].text, "abcd");
    EXPECT_EQ(target.calls[6].kind, PlotCall::kPolygon);
    EXPECT_EQ(target.calls[6].colour, 7);

    // Worked boxes: the polyline spans x 5 to 25 and grows by 1.5 each way, giving 3.5 and width
    // 23. The right-aligned text spans 172 to 200, and 2 more each way gives 170 and width 32.
    const auto& r = s.Rects();
    ASSERT_EQ(r.size(), 7u);
    ExpectRect(r[0], 10, 20, 30, 40);
    ExpectRect(r[1], 48, 58, 104, 4);
    ExpectRect(r[2], 3.5, -6.5, 23, 53);
    ExpectRect(r[3], 95, 95, 10, 10);
    ExpectRect(r[4], 170, 34, 32, 18);
    ExpectRect(r[5], 191, 41, 18, 18);
    ExpectRect(r[6], 4, -6, 22, 52);
}

TEST(ExtentSurfaceTest, TheBoxesAreCutToTheClipAndWhatFallsOutsideLeavesNone) {
    RecordingPlotSurface target;
    ExtentSurface s(target);
    s.ClipTo(100, 100, 50, 50);
    s.FillRect(0, 0, 120, 130, 1);
    s.Line(300, 300, 400, 300, 1, 1, Stroke::kSolid);  // outside
    s.NoClip();
    // Lies wholly outside the earlier clip, so its uncut box shows that NoClip took effect.
    s.FillRect(0, 0, 10, 10, 1);
    s.Line(NAN, 0, 10, 10, 1, 1, Stroke::kSolid);  // nowhere
    ASSERT_EQ(s.Rects().size(), 2u);
    ExpectRect(s.Rects()[0], 100, 100, 20, 30);
    ExpectRect(s.Rects()[1], 0, 0, 10, 10);
    EXPECT_EQ(target.Of(PlotCall::kClipTo).size(), 1u);
    EXPECT_EQ(target.Of(PlotCall::kNoClip).size(), 1u);
    // Both lines reach the target although neither left a box.
    EXPECT_EQ(target.Of(PlotCall::kLine).size(), 2u);
}

}  // namespace
}  // namespace orlek2
