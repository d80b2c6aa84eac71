// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs against time through a recording surface: the quantities and
// their units, the strips that quantities of one unit share, colours and
// strokes, the points drawn (every row, or each pixel column's extremes), the
// record thinned as the CSV recording is, the previous run, the axes that
// follow the run or the user's zoom, and the cursor's readout.
#include "ui/views/graph_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "io/trace_recording.h"
#include "tests/ui/recording_plot_surface.h"

namespace orlek2 {
namespace {

using test::PlotCall;
using test::RecordingPlotSurface;

int Q(const char* name) {
    const int q = GraphQuantityOf(name);
    EXPECT_GE(q, 0) << name;
    return q;
}

// Display n of a made-up run, every 1 ms: the book moves and tilts, the
// table's reactions rise.
ModelState Display(int n) {
    ModelState s;
    s.t = 0.001 * n;
    s.Xk = -0.15 + 0.002 * n;
    s.fik = 0.01 * std::sin(0.1 * n);
    s.NsL = 0.5 * n;
    s.NsP = 0.25 * n;
    s.Slk = 1e-5 * n;
    s.VXk = 0.01 * n * n;
    return s;
}

GraphTrace MadeUpRun(int displays, double t0 = 0) {
    GraphTrace trace;
    trace.Start(t0);
    for (int n = 1; n <= displays; ++n) trace.Add(Display(n));
    return trace;
}

GraphView Showing(const GraphTrace& trace, std::initializer_list<const char*> names) {
    GraphView view(trace);
    for (const char* name : names) view.SetShown(Q(name), true);
    view.Fit();
    return view;
}

TEST(GraphQuantities, EveryTraceColumnButTimeAndTheTwoSumsWithTheirUnits) {
    ASSERT_EQ(kGraphQuantityCount, kTraceColumnCount + 1);
    for (std::size_t i = 1; i < kTraceColumnCount; ++i) {
        const GraphQuantity& q = kGraphQuantities[i - 1];
        EXPECT_EQ(q.name, kTraceColumns[i].name);
        EXPECT_EQ(q.column, static_cast<int>(i));
        EXPECT_EQ(q.plus, -1);
    }
    struct Case {
        const char* name;
        GraphUnit unit;
    };
    const Case cases[] = {{"Xk", GraphUnit::kLength},     {"Slk", GraphUnit::kLength},
                          {"fik", GraphUnit::kAngle},     {"Alfa", GraphUnit::kAngle},
                          {"VXk", GraphUnit::kVelocity},  {"wk", GraphUnit::kAngularVelocity},
                          {"NsP", GraphUnit::kForce},     {"NsL+NsP", GraphUnit::kForce},
                          {"NlL+NlP", GraphUnit::kForce}, {"EXlk", GraphUnit::kEnergy}};
    for (const Case& c : cases) EXPECT_EQ(kGraphQuantities[Q(c.name)].unit, c.unit) << c.name;

    // Angles in degrees as the form's field shows them, sums summed.
    double row[kTraceColumnCount] = {};
    row[TraceColumnOf("fik")] = 0.05;
    row[TraceColumnOf("NsL")] = 3.5;
    row[TraceColumnOf("NsP")] = 6.25;
    EXPECT_EQ(GraphValue(kGraphQuantities[Q("fik")], row), 0.05 * 180 / 3.141592654);
    EXPECT_EQ(GraphValue(kGraphQuantities[Q("NsL+NsP")], row), 9.75);
    EXPECT_EQ(GraphValue(kGraphQuantities[Q("NsP")], row), 6.25);
}

TEST(GraphView, QuantitiesOfOneUnitShareAStripTitledWithTheirNamesAndUnit) {
    const GraphTrace trace = MadeUpRun(50);
    const GraphView view = Showing(trace, {"NsL+NsP", "fik", "Xk", "NsL"});
    RecordingPlotSurface p(800, 600);
    const GraphLayout L = view.Layout(p);
    ASSERT_TRUE(L.Drawable());
    // In the order of the list: Xk (length), fik (angle), then the forces.
    ASSERT_EQ(L.strips.size(), 3u);
    EXPECT_EQ(L.strips[0].title, "Xk, м");
    EXPECT_EQ(L.strips[1].title, "fik, °");
    EXPECT_EQ(L.strips[2].title, "NsL, NsL+NsP, Н");
    for (std::size_t i = 0; i < L.strips.size(); ++i) {
        const GraphStrip& s = L.strips[i];
        EXPECT_EQ(s.frame.left, L.left);  // one time axis
        EXPECT_EQ(s.frame.right, L.right);
        EXPECT_GE(s.yTicks.size(), 2u);
        if (i > 0) {
            EXPECT_GT(s.frame.top, L.strips[i - 1].frame.bottom);
        }
    }
    view.DrawBase(p, L);
    for (const char* text : {"Xk, м", "fik, °", "NsL, NsL+NsP, Н", "t, с"}) EXPECT_TRUE(p.HasText(text)) << text;
    // The legend names each shown quantity with its line's colour and stroke.
    ASSERT_EQ(L.legend.size(), 4u);
    const char* order[] = {"Xk", "fik", "NsL", "NsL+NsP"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(L.legend[k].text, order[k]);
        EXPECT_EQ(L.legend[k].colour, GraphView::Colour(k));
        EXPECT_EQ(L.legend[k].stroke, GraphView::StrokeOf(k));
        EXPECT_TRUE(p.HasText(order[k]));
    }
    // Each trace in its legend entry's colour and stroke, cut to its strip.
    const std::vector<PlotCall> lines = p.Of(PlotCall::kPolyline);
    ASSERT_EQ(lines.size(), 4u);
    for (const PlotCall& line : lines) {
        const auto entry = std::find_if(L.legend.begin(), L.legend.end(), [&](const chart::LegendEntry& e) {
            return e.colour == line.colour && e.stroke == line.stroke;
        });
        EXPECT_NE(entry, L.legend.end());
    }
}

TEST(GraphView, ColoursAndStrokesTellTheFirst28ApartAndThePaletteHasNoTwins) {
    std::set<std::pair<long, int>> looks;
    std::set<long> colours;
    for (int k = 0; k < 28; ++k) {
        looks.insert({GraphView::Colour(k), static_cast<int>(GraphView::StrokeOf(k))});
        colours.insert(GraphView::Colour(k));
        // Neighbours differ in both.
        if (k > 0) {
            EXPECT_NE(GraphView::Colour(k), GraphView::Colour(k - 1));
            EXPECT_NE(GraphView::StrokeOf(k), GraphView::StrokeOf(k - 1));
        }
    }
    EXPECT_EQ(looks.size(), 28u);
    EXPECT_EQ(colours.size(), 7u);
    EXPECT_FALSE(colours.count(Rgb(255, 255, 255)));
    // The previous run's colour is the same hue, lighter.
    const long c = GraphView::Colour(1);
    const long f = GraphView::Faint(c);
    for (int shift : {0, 8, 16}) EXPECT_GE((f >> shift) & 0xFF, (c >> shift) & 0xFF);
    EXPECT_NE(f, c);
}

// The points of a polyline back in t and the strip's values.
std::vector<PlotPoint> Unmapped(const GraphLayout& L, const GraphStrip& s, const PlotCall& line) {
    std::vector<PlotPoint> out;
    for (const PlotPoint& q : line.points) out.push_back({L.TAt(q.x), s.ValueAt(q.y)});
    return out;
}

TEST(GraphView, AFewRowsAreDrawnEachAndSmallLengthsInMillimetres) {
    const GraphTrace trace = MadeUpRun(40);
    const GraphView view = Showing(trace, {"Slk", "fik"});
    RecordingPlotSurface p(900, 500);
    const GraphLayout L = view.Layout(p);
    ASSERT_EQ(L.strips.size(), 2u);  // fik first, as in the list
    const GraphStrip& slk = L.strips[1];
    EXPECT_EQ(slk.scale, 1000);
    EXPECT_EQ(slk.title, "Slk, мм");
    EXPECT_EQ(L.strips[0].scale, 1);
    view.DrawBase(p, L);
    const std::vector<PlotCall> lines = p.Of(PlotCall::kPolyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].colour, GraphView::Colour(1));
    const std::vector<PlotPoint> points = Unmapped(L, slk, lines[1]);
    ASSERT_EQ(points.size(), 40u);  // fewer rows than pixel columns: every one
    for (int n = 1; n <= 40; ++n) {
        EXPECT_NEAR(points[n - 1].x, Display(n).t, 1e-12);
        EXPECT_NEAR(points[n - 1].y, Display(n).Slk, 1e-15);
    }
    const std::vector<PlotPoint> angles = Unmapped(L, L.strips[0], lines[0]);
    ASSERT_EQ(angles.size(), 40u);
    EXPECT_NEAR(angles[9].y, Display(10).fik * 180 / 3.141592654, 1e-9);
    // The ticks are the millimetres' round numbers.
    for (double v : slk.yTicks) EXPECT_TRUE(p.HasText(TickText(v)));
}

TEST(GraphView, ALongRunDrawsEachPixelColumnsExtremesAndNothingOutsideThem) {
    GraphTrace trace;
    trace.Start(0);
    const int n = 60000;
    for (int i = 1; i <= n; ++i) {
        ModelState s;
        s.t = 1e-4 * i;
        s.NsP = std::sin(0.013 * i) + 0.2 * std::sin(1.7 * i);  // fast wiggles on a slow wave
        trace.Add(s);
    }
    ASSERT_EQ(trace.Current().Rows(), static_cast<std::size_t>(n));
    const GraphView view = Showing(trace, {"NsP"});
    RecordingPlotSurface p(700, 400);
    const GraphLayout L = view.Layout(p);
    view.DrawBase(p, L);
    const std::vector<PlotCall> lines = p.Of(PlotCall::kPolyline);
    ASSERT_EQ(lines.size(), 1u);
    const double columns = L.right - L.left + 2;
    EXPECT_LE(static_cast<double>(lines[0].points.size()), 4 * columns);
    // Every row lies within the ink of its pixel column.
    const GraphStrip& s = L.strips[0];
    std::vector<double> lo(static_cast<std::size_t>(L.width) + 2, HUGE_VAL), hi(lo.size(), -HUGE_VAL);
    for (const PlotPoint& q : lines[0].points) {
        const auto c = static_cast<std::size_t>(std::floor(q.x));
        lo[c] = std::min(lo[c], q.y);
        hi[c] = std::max(hi[c], q.y);
    }
    for (std::size_t r = 0; r < trace.Current().Rows(); r += 7) {
        const double* row = trace.Current().Row(r);
        const PlotPoint q = s.Map(row[0], GraphValue(kGraphQuantities[Q("NsP")], row));
        const auto c = static_cast<std::size_t>(std::floor(q.x));
        ASSERT_LE(lo[c], q.y + 1e-9) << "row " << r;
        ASSERT_GE(hi[c], q.y - 1e-9) << "row " << r;
    }
}

TEST(GraphView, TheRecordIsThinnedAsTheCsvRecordingIs) {
    GraphTrace trace;
    const std::size_t rowBytes = kTraceColumnCount * sizeof(double);
    trace.SetLimitBytes(100 * rowBytes);
    TraceRecording csv;
    csv.SetLimitBytes(100 * rowBytes);
    trace.Start(0);
    for (int n = 1; n <= 1000; ++n) {
        trace.Add(Display(n));
        csv.Add(Display(n));
    }
    EXPECT_EQ(trace.Current().Csv(), csv.Csv());
    EXPECT_EQ(trace.Current().Stride(), 16);
    // Display 1000 is not one of the stride's: kept as the latest only.
    EXPECT_FALSE(trace.LatestKept());
    EXPECT_EQ(trace.Latest()[0], Display(1000).t);
    EXPECT_EQ(trace.LastSerial(), 992);
    EXPECT_EQ(trace.FirstAfter(960), 60u);  // the row of display 976
    EXPECT_EQ(trace.Current().Value(60, 0), Display(976).t);
    // The ranges are those of what is left, and the latest display.
    const ValueBounds xk = trace.Bounds(Q("Xk"));
    EXPECT_EQ(xk.lo, Display(16).Xk);
    EXPECT_EQ(xk.hi, Display(1000).Xk);
}

TEST(GraphView, DrawSinceDrawsTheLaterRowsOnFromTheLastOneDrawn) {
    const GraphTrace trace = MadeUpRun(30);
    const GraphView view = Showing(trace, {"Xk"});
    RecordingPlotSurface p;
    const GraphLayout L = view.Layout(p);
    view.DrawSince(p, L, 25);
    const std::vector<PlotCall> lines = p.Of(PlotCall::kPolyline);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<PlotPoint> points = Unmapped(L, L.strips[0], lines[0]);
    ASSERT_EQ(points.size(), 6u);  // displays 25 to 30
    EXPECT_NEAR(points.front().x, Display(25).t, 1e-12);
    RecordingPlotSurface none;
    view.DrawSince(none, L, 30);
    EXPECT_TRUE(none.Of(PlotCall::kPolyline).empty());
}

TEST(GraphView, ThePreviousRunIsKeptAndDrawnFaintlyBeneathWhenCompared) {
    GraphTrace trace = MadeUpRun(20);
    trace.Start(0);  // a second run
    for (int n = 1; n <= 10; ++n) trace.Add(Display(2 * n));
    EXPECT_EQ(trace.Previous().Rows(), 20u);
    EXPECT_EQ(trace.Current().Rows(), 10u);

    GraphView view = Showing(trace, {"Xk"});
    RecordingPlotSurface alone;
    view.DrawBase(alone, view.Layout(alone));
    EXPECT_EQ(alone.Of(PlotCall::kPolyline).size(), 1u);

    view.SetCompare(true);
    view.Fit();
    RecordingPlotSurface both;
    const GraphLayout L = view.Layout(both);
    view.DrawBase(both, L);
    const std::vector<PlotCall> lines = both.Of(PlotCall::kPolyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].colour, GraphView::Faint(GraphView::Colour(0)));  // beneath
    EXPECT_EQ(lines[0].points.size(), 20u);
    EXPECT_EQ(lines[1].colour, GraphView::Colour(0));
    EXPECT_TRUE(both.HasText(graph_text::kPreviousRun));
    // The time axis holds both runs.
    EXPECT_GE(L.t.hi, Display(20).t);

    // An empty run does not push the last one out.
    trace.Start(0);
    trace.Start(0);
    EXPECT_EQ(trace.Previous().Rows(), 10u);
}

TEST(GraphView, TheAxesFollowTheRunUntilZoomedAndFitFollowsAgain) {
    GraphTrace trace;
    trace.Start(0);
    trace.Add(Display(1));
    GraphView view(trace);
    view.SetShown(Q("Xk"), true);
    view.Fit();
    EXPECT_TRUE(view.Following());
    EXPECT_EQ(view.TRange().lo, 0);  // from the run's start
    for (int n = 2; n <= 100; ++n) trace.Add(Display(n));
    EXPECT_TRUE(view.Widen());
    EXPECT_NEAR(view.TRange().hi, 1.5 * Display(100).t, 1e-12);
    EXPECT_TRUE(view.YRange(GraphUnit::kLength).Contains(Display(100).Xk));
    EXPECT_FALSE(view.Widen());

    view.ZoomT(0.05, 0.5);
    EXPECT_FALSE(view.Following());
    const AxisRange zoomed = view.TRange();
    EXPECT_NEAR(zoomed.hi - zoomed.lo, 0.5 * 1.5 * 0.1, 1e-12);
    EXPECT_TRUE(zoomed.Contains(0.05));
    for (int n = 101; n <= 300; ++n) trace.Add(Display(n));
    EXPECT_FALSE(view.Widen());  // the user's axes stay
    EXPECT_EQ(view.TRange(), zoomed);
    view.PanT(0.01);
    EXPECT_NEAR(view.TRange().lo, zoomed.lo + 0.01, 1e-12);
    view.ShowY(GraphUnit::kLength, {-0.1, 0});
    EXPECT_EQ(view.YRange(GraphUnit::kLength), (AxisRange{-0.1, 0}));
    view.ZoomY(GraphUnit::kLength, -0.05, 2);
    EXPECT_NEAR(view.YRange(GraphUnit::kLength).lo, -0.15, 1e-12);
    view.ShowT({1, 1});  // no span: ignored
    EXPECT_NEAR(view.TRange().lo, zoomed.lo + 0.01, 1e-12);

    view.Fit();
    EXPECT_TRUE(view.Following());
    EXPECT_EQ(view.TRange().lo, 0);
    EXPECT_EQ(view.TRange().hi, Display(300).t);

    // A run just begun spans what its oscillogram sweeps, until it runs past it.
    GraphTrace swept;
    swept.Start(0, 0.875);
    swept.Add(Display(1));
    GraphView run(swept);
    run.SetShown(Q("Xk"), true);
    run.FitRun();
    EXPECT_EQ(run.TRange(), (AxisRange{0, 0.875}));
    for (int n = 2; n <= 800; ++n) swept.Add(Display(n));
    run.Widen();  // the values grow, the time stays
    EXPECT_EQ(run.TRange().hi, 0.875);
    for (int n = 801; n <= 1000; ++n) swept.Add(Display(n));
    EXPECT_TRUE(run.Widen());
    EXPECT_NEAR(run.TRange().hi, 1.5, 1e-12);
    run.Fit();  // «Вписать»: the run itself
    EXPECT_EQ(run.TRange().hi, Display(1000).t);
}

TEST(GraphView, TheCursorReadsTheNearestDisplayWithUnits) {
    GraphTrace trace = MadeUpRun(10);
    trace.Start(0);
    for (int n = 1; n <= 20; ++n) trace.Add(Display(n));
    GraphView view = Showing(trace, {"Xk", "fik", "Slk"});
    const auto reading = view.ReadAt(0.00726);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->t, Display(7).t);
    ASSERT_EQ(reading->values.size(), 3u);
    EXPECT_EQ(reading->values[0].first, Q("Xk"));
    EXPECT_EQ(reading->values[0].second, Display(7).Xk);
    EXPECT_TRUE(reading->previous.empty());
    EXPECT_EQ(view.ReadAt(-5)->t, Display(1).t);
    EXPECT_EQ(view.ReadAt(5)->t, Display(20).t);

    view.SetCompare(true);
    view.SetCursor(0.0071);
    RecordingPlotSurface p(900, 600);
    const GraphLayout L = view.Layout(p);
    view.DrawOverlay(p, L);
    EXPECT_TRUE(p.HasText("t = 0,007 с"));
    EXPECT_TRUE(p.HasText(
        "Xk = " + GraphView::ReadoutText(Display(7).Xk) + " м  (" + GraphView::ReadoutText(Display(7).Xk) + ")"));
    // Slk shares the metres of Xk's axis.
    EXPECT_TRUE(p.HasText("Slk = 7E-05 м  (7E-05)"));
    // A mark on each quantity at the cursor, a line across each strip.
    EXPECT_EQ(p.Of(PlotCall::kDot).size(), 3u);
    // Not in a report's picture.
    RecordingPlotSurface report(900, 600);
    view.DrawOverlay(report, view.Layout(report), false);
    EXPECT_TRUE(report.Of(PlotCall::kDot).empty());

    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0.1234567, "0,12346"}, {-17.5, "-17,5"}, {0, "0"}, {-0.0, "0"}, {1.5e-7, "1,5E-07"}};
    for (const Case& c : cases) EXPECT_EQ(GraphView::ReadoutText(c.value), c.text);
}

TEST(GraphView, BeforeARunOrWithNothingTickedItSaysWhatToDo) {
    GraphTrace none;
    GraphView view(none);
    view.SetShown(Q("Xk"), true);
    view.Fit();
    RecordingPlotSurface p;
    view.DrawOverlay(p, view.Layout(p));
    EXPECT_TRUE(p.HasText(graph_text::kNoRunYet));

    const GraphTrace trace = MadeUpRun(5);
    GraphView nothing(trace);
    RecordingPlotSurface q;
    const GraphLayout L = nothing.Layout(q);
    EXPECT_FALSE(L.Drawable());
    nothing.DrawBase(q, L);
    nothing.DrawOverlay(q, L);
    EXPECT_TRUE(q.HasText(graph_text::kNothingChosen));
    EXPECT_TRUE(q.Of(PlotCall::kPolyline).empty());
}

}  // namespace
}  // namespace orlek2
