// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop's view through a recording surface: the plotted points,
// their colours, the guide lines, the axes, the ticks, the layers.
#include "ui/views/loop_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/ui/recording_plot_surface.h"
#include "ui/views/loop_texts.h"
#include "ui/views/surface.h"

namespace orlek2 {
namespace {

using test::PlotCall;
using test::RecordingPlotSurface;

// The defaults put the S guides at ±1 mm, the static force guides at 0,4 · 10 = ±4 N and the
// kinetic ones at ±3 N. Several tests below work out their expected axes from these numbers, so a
// change here changes those too.
LoopGuides Guides(double S0 = 0.001, double kfP = 0.4, double kfD = 0.3, double Nl = 10) {
    return {S0, kfP, kfD, Nl};
}

// Display i of a small made-up run: each contact on a curved path of its own,
// so that no point lies on the line between its neighbours.
LoopSample Sample(int i) {
    // Each path pairs a linear with a quadratic term, which makes it bend at every display. On a
    // straight path the view would leave points out, and the tests that count one vertex for each
    // display would fail.
    LoopSample p;
    p.s[kBookSheet] = 1e-4 * i;
    p.f[kBookSheet] = 0.1 * i * i - 1;
    p.s[kSheetTable] = -2e-4 * i + 3e-4;
    p.f[kSheetTable] = 0.25 * i * i - 2;
    p.s[kBookTable] = 5e-5 * i * i;
    p.f[kBookTable] = -0.3 * i;
    return p;
}

// Counting from 1 makes Sample(n) the display with serial n, which the tests rely on when they
// compare a drawn point with its source. A view reads the trace it was built on at each call, so
// the returned trace has to be kept in a variable that outlives the view.
LoopTrace MadeUpRun(int displays, std::size_t capacity = LoopTrace::kDefaultCapacity) {
    LoopTrace t(capacity);
    for (int i = 1; i <= displays; ++i) t.Add(Sample(i), Guides());
    return t;
}

// The recorded calls carry a colour but no contact, so the contact is found by looking the colour
// up. That works because the three colours differ, which a test below checks; a colour of no
// contact, such as a guide's, gives -1.
int ContactOf(long colour) {
    for (int c = 0; c < kContacts; ++c)
        if (LoopView::Colour(c) == colour) return c;
    return -1;
}

// A polyline's points back in mm and N.
std::vector<PlotPoint> Unmapped(const LoopLayout& L, const PlotCall& polyline) {
    // SAt and FAt undo L.Map, so L must be the very layout the polyline was drawn with; another
    // size or axis range would give wrong values.
    std::vector<PlotPoint> out;
    for (const PlotPoint& q : polyline.points) out.push_back({L.SAt(q.x), L.FAt(q.y)});
    return out;
}

// DrawBase also draws a dashed line, the sample in the legend. A test that counts guide lines must
// therefore pass a surface on which only DrawOverlay has drawn.
std::vector<PlotCall> Dashed(const RecordingPlotSurface& p) {
    std::vector<PlotCall> out;
    for (const PlotCall& c : p.Of(PlotCall::kLine))
        if (c.stroke == Stroke::kDashed) out.push_back(c);
    return out;
}

// The order of calls matters: Fit sets the axis ranges, Layout turns them and the surface's size
// into a mapping, and the drawing uses that mapping.
TEST(LoopViewTest, ThePlottedPointsAreTheDisplaysPairsInMillimetresAndNewtonsInTheContactsColours) {
    const LoopTrace trace = MadeUpRun(6);
    LoopView view(trace);
    view.Fit();
    RecordingPlotSurface p;
    const LoopLayout L = view.Layout(p);
    view.DrawBase(p, L);

    const std::vector<PlotCall> lines = p.Of(PlotCall::kPolyline);
    // No sample has its jump set, so each contact gives one unbroken polyline.
    ASSERT_EQ(lines.size(), 3u);
    // The book/sheet loop, the one the window is for, is drawn last, on top.
    EXPECT_EQ(ContactOf(lines[0].colour), kBookTable);
    EXPECT_EQ(ContactOf(lines[1].colour), kSheetTable);
    EXPECT_EQ(ContactOf(lines[2].colour), kBookSheet);
    for (const PlotCall& line : lines) {
        const int c = ContactOf(line.colour);
        SCOPED_TRACE("contact " + std::to_string(c));
        const std::vector<PlotPoint> points = Unmapped(L, line);
        ASSERT_EQ(points.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(points[i].x, Sample(i + 1).s[c] * 1000, 1e-9) << "display " << i + 1;
            EXPECT_NEAR(points[i].y, Sample(i + 1).f[c], 1e-9) << "display " << i + 1;
        }
    }
    // Cut to the plot's rectangle.
    bool clipped = false;
    // The calls are recorded in the order they were made, so the flag shows that the clip was set
    // before the first polyline. The clip's last two numbers are a width and a height, not a
    // corner.
    for (const PlotCall& c : p.calls) {
        if (c.kind == PlotCall::kClipTo) {
            clipped = true;
            EXPECT_DOUBLE_EQ(c.a, L.left);
            EXPECT_DOUBLE_EQ(c.b, L.top);
            EXPECT_DOUBLE_EQ(c.c, L.right - L.left);
            EXPECT_DOUBLE_EQ(c.d, L.bottom - L.top);
        }
        if (c.kind == PlotCall::kPolyline) {
            EXPECT_TRUE(clipped);
        }
    }
}

TEST(LoopViewTest, TheBookSheetLoopHasTheOscillogramsFrictionRedAndTheOthersColoursOfTheirOwn) {
    // Beyond the look of the picture, ContactOf needs these colours to be different to tell the
    // traces apart.
    EXPECT_EQ(LoopView::Colour(kBookSheet), Rgb(255, 0, 0));
    EXPECT_NE(LoopView::Colour(kSheetTable), LoopView::Colour(kBookSheet));
    EXPECT_NE(LoopView::Colour(kBookTable), LoopView::Colour(kBookSheet));
    EXPECT_NE(LoopView::Colour(kBookTable), LoopView::Colour(kSheetTable));
}

// The book/sheet trace alone, drawn on a 700 x 500 surface.
std::vector<PlotPoint> DrawnBookSheet(const std::vector<PlotPoint>& displays) {
    // The displays come in mm and N. A sample holds metres, hence the division by 1000, and
    // Unmapped gives mm again, so callers can compare input and output directly.
    LoopTrace trace;
    for (const PlotPoint& d : displays) {
        LoopSample p;
        p.s[kBookSheet] = d.x / 1000;
        p.f[kBookSheet] = d.y;
        trace.Add(p, Guides());
    }
    LoopView view(trace);
    // The other two contacts stay at zero in these samples. Hidden, they add no polyline of their
    // own to the count below.
    view.SetShown(kSheetTable, false);
    view.SetShown(kBookTable, false);
    view.Fit();
    RecordingPlotSurface p;
    const LoopLayout L = view.Layout(p);
    view.DrawBase(p, L);
    const std::vector<PlotCall> lines = p.Of(PlotCall::kPolyline);
    // Anything but a single polyline comes back as an empty list, which then fails the caller's
    // check of the size.
    if (lines.size() != 1) return {};
    return Unmapped(L, lines[0]);
}

TEST(LoopViewTest, PointsOnTheLineBetweenTheirNeighboursAreLeftOutButNotWhereItTurnsBack) {
    // Up a static branch, back down half of it, and resting there.
    std::vector<PlotPoint> displays;
    // These 20 displays come down to three vertices: the start, the turn at (1, 4) and the resting
    // place at (0.5, 2). The turn lies on the straight line through its neighbours but not between
    // them, so leaving it out would cut the tip off the branch.
    for (int i = 0; i <= 10; ++i) displays.push_back({0.1 * i, 0.4 * i});
    for (int i = 9; i >= 5; --i) displays.push_back({0.1 * i, 0.4 * i});
    for (int i = 0; i < 4; ++i) displays.push_back({0.5, 2});
    const std::vector<PlotPoint> drawn = DrawnBookSheet(displays);
    ASSERT_EQ(drawn.size(), 3u);
    const PlotPoint expected[] = {{0, 0}, {1, 4}, {0.5, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(drawn[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(drawn[i].y, expected[i].y, 1e-9) << i;
    }

    // At some 40 pixels to the newton, 0,05 N off the line is two pixels and
    // stays; 0,001 N is a twenty-fifth of one and goes.
    displays = {{0, 0}, {0.5, 2.05}, {1, 4}};
    // The chord from (0, 0) to (1, 4) passes through 2 N at 0,5 mm, so the middle point is 0,05 N
    // off it here and 0,001 N off it below. The fitted force axis spans 9,6 N, from -4,8 to 4,8,
    // which gives the scale in pixels.
    EXPECT_EQ(DrawnBookSheet(displays).size(), 3u);
    displays = {{0, 0}, {0.5, 2.001}, {1, 4}};
    EXPECT_EQ(DrawnBookSheet(displays).size(), 2u);
}

double DistanceToPolyline(const PlotPoint& q, const std::vector<PlotPoint>& line) {
    // A line of fewer than two points has no segment and leaves the distance infinite, so a trace
    // that was hardly drawn cannot pass as close.
    double best = HUGE_VAL;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PlotPoint a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        // t is where the foot of the perpendicular from q falls, 0 at a and 1 at b. Two equal
        // vertices make l2 zero; t = 0 then measures to the point itself instead of dividing zero
        // by zero.
        double t = l2 == 0 ? 0 : ((q.x - a.x) * dx + (q.y - a.y) * dy) / l2;
        // Without the clamp the distance would be to the endless line through a and b. For the
        // segment (0, 0) to (10, 0) and q = (13, 4), t = 1.3 becomes 1 and the distance is 5, not
        // 4.
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy)));
    }
    return best;
}

TEST(LoopViewTest, EveryPointLeftOutLiesWithinHalfAPixelOfTheLineDrawn) {
    // Slow curves, sampled densely: each point is nearly on the line through
    // its neighbours, but the curve bends far away from any one chord.
    LoopTrace trace;
    // The angle runs from 0 to 8, a little over one turn of the book/sheet ellipse.
    for (int i = 0; i <= 4000; ++i) {
        const double a = i * 0.002;
        LoopSample p;
        p.s[kBookSheet] = 0.001 * std::cos(a);
        p.f[kBookSheet] = 4 * std::sin(a);
        // S and F both follow sin(3a), so this trace runs to and fro on one straight line and its
        // turning points must survive. At i = 2000 the sign flips and it goes on along the
        // mirrored line; no jump is set, so it stays one polyline.
        p.s[kSheetTable] = 0.001 * std::sin(3 * a) * (i < 2000 ? 1 : -1);  // turning back along itself
        p.f[kSheetTable] = 3 * std::sin(3 * a);
        p.s[kBookTable] = 0.0002 * a;
        // A fast wave, some 79 displays to a period, whose crests must not be cut off.
        p.f[kBookTable] = 2 * std::sin(40 * a);
        trace.Add(p, Guides());
    }
    LoopView view(trace);
    view.Fit();
    RecordingPlotSurface p(900, 700);
    const LoopLayout L = view.Layout(p);
    view.DrawBase(p, L);
    for (const PlotCall& line : p.Of(PlotCall::kPolyline)) {
        const int c = ContactOf(line.colour);
        SCOPED_TRACE("contact " + std::to_string(c));
        // Without this the distance check would pass trivially for a view that draws every point.
        EXPECT_LT(line.points.size(), trace.Size() / 2);  // it does leave points out
        double worst = 0;
        for (std::size_t i = 0; i < trace.Size(); ++i) {
            // Map takes mm and N and returns surface coordinates, so the distances are in pixels.
            // Every kept point is measured against the finished line, which would show an error
            // that builds up from one omission to the next.
            const PlotPoint q = L.Map(trace.At(i).s[c] * 1000, trace.At(i).f[c]);
            worst = std::max(worst, DistanceToPolyline(q, line.points));
        }
        EXPECT_LE(worst, 0.5);
    }
}

TEST(LoopViewTest, AHiddenContactIsNeitherDrawnNorMarkedNorInTheLegend) {
    const LoopTrace trace = MadeUpRun(4);
    LoopView view(trace);
    view.SetShown(kSheetTable, false);
    view.Fit();
    RecordingPlotSurface p;
    const LoopLayout L = view.Layout(p);
    view.DrawBase(p, L);
    view.DrawOverlay(p, L);
    // Both layers went to the same surface, so this covers the trace, the mark of the current
    // point, its joining line and the sample line in the legend.
    for (const PlotCall& c : p.calls) {
        if (c.kind == PlotCall::kPolyline || c.kind == PlotCall::kDot || c.kind == PlotCall::kLine) {
            EXPECT_NE(c.colour, LoopView::Colour(kSheetTable)) << c;
        }
    }
    EXPECT_EQ(p.Of(PlotCall::kPolyline).size(), 2u);
    EXPECT_EQ(p.Of(PlotCall::kDot).size(), 2u);
    EXPECT_FALSE(p.HasText(loop_text::kContactLegend[kSheetTable]));
    EXPECT_TRUE(p.HasText(loop_text::kContactLegend[kBookSheet]));
    EXPECT_TRUE(p.HasText(loop_text::kContactLegend[kBookTable]));
}

TEST(LoopViewTest, TheAxesAreTitledAndTheLegendNamesTheContactsAndTheGuides) {
    const LoopTrace trace = MadeUpRun(3);
    LoopView view(trace);
    view.Fit();
    RecordingPlotSurface p;
    view.DrawBase(p, view.Layout(p));
    EXPECT_TRUE(p.HasText("S, мм"));
    EXPECT_TRUE(p.HasText("F, Н"));
    for (const char* name : {"книга — лист", "лист — стол", "книга — стол"}) EXPECT_TRUE(p.HasText(name)) << name;
    EXPECT_TRUE(p.HasText(loop_text::kGuideLegend));
    // Each legend entry's sample line in its contact's colour, the guides' dashed.
    std::vector<long> samples;
    // DrawBase alone has drawn here, so the only dashed line is the guides' sample. It is entered
    // as -1 because its colour is not a contact's.
    for (const PlotCall& c : p.Of(PlotCall::kLine))
        if (c.width == 2 || c.stroke == Stroke::kDashed)
            samples.push_back(c.stroke == Stroke::kDashed ? -1 : c.colour);
    // The legend follows the contacts' indices, unlike the traces, which are drawn with book/sheet
    // last.
    EXPECT_EQ(samples, (std::vector<long>{LoopView::Colour(0), LoopView::Colour(1), LoopView::Colour(2), -1}));
}

// The window gives the view its words, in the language in use: it draws the
// texts it is given, none of its own, and lays the legend out by their widths.
TEST(LoopViewTest, ItDrawsTheTextsItIsGivenAndLaysTheLegendOutByThem) {
    const LoopTrace trace = MadeUpRun(3);
    LoopView view(trace);
    view.Fit();
    LoopViewTexts given;
    given.contactLegend[kBookSheet] = "first contact";
    given.contactLegend[kSheetTable] = "second contact";
    given.contactLegend[kBookTable] = "third contact";
    given.guideLegend = "the guides";
    given.axisS = "S, mm";
    given.axisF = "F, N";
    given.noRunYet = "nothing yet";
    // The texts have to be set before Layout, which places the legend's entries by their widths.
    view.SetTexts(given);
    EXPECT_TRUE(view.Texts() == given);
    RecordingPlotSurface p;
    const LoopLayout L = view.Layout(p);
    view.DrawBase(p, L);
    view.DrawOverlay(p, L);
    for (const std::string& text : {given.contactLegend[0], given.contactLegend[1], given.contactLegend[2],
                                    given.guideLegend, given.axisS, given.axisF})
        EXPECT_TRUE(p.HasText(text)) << text;
    // A default LoopViewTexts holds the Russian words the view starts with; none of them may be
    // left once others are given.
    const LoopViewTexts russian;
    for (const std::string& text : {russian.contactLegend[0], russian.contactLegend[1], russian.contactLegend[2],
                                    russian.guideLegend, russian.axisS, russian.axisF})
        EXPECT_FALSE(p.HasText(text)) << text;

    // Longer words need more rows of the legend.
    auto rows = [&view] {
        // Entries of one row share exactly the same y, so the number of different y values is the
        // number of rows. Each call makes a new layout and so follows the texts in force at that
        // moment.
        RecordingPlotSurface surface;
        std::vector<double> tops;
        for (const LegendItem& item : view.Layout(surface).legend)
            if (std::find(tops.begin(), tops.end(), item.y) == tops.end()) tops.push_back(item.y);
        return tops.size();
    };
    const std::size_t shortRows = rows();
    for (std::string& text : given.contactLegend) text = std::string(60, 'x');
    view.SetTexts(given);
    EXPECT_GT(rows(), shortRows);

    // Before the first Start, its hint.
    const LoopTrace none;
    LoopView empty(none);
    empty.SetTexts(given);
    RecordingPlotSurface q;
    empty.DrawOverlay(q, empty.Layout(q));
    EXPECT_TRUE(q.HasText("nothing yet"));
    EXPECT_FALSE(q.HasText(loop_text::kNoRunYet));
}

// S0 is in metres and Nl in newtons; width and height are the surface's size.
struct GuideCase {
    double S0, kfP, kfD, Nl;
    double width, height;
};

TEST(LoopViewTest, TheGuideLinesStandAtPlusMinusS0AndAtTheStaticAndKineticForces) {
    const GuideCase cases[] = {
        {0.001, 0.4, 0.3, 10, 700, 500},    // the defaults, the book resting flat
        {0.0005, 0.6, 0.2, 3.5, 400, 300},  // a small window
        {0.002, 0.3, 0.3, 25, 1200, 800},   // the two forces on one line
        {1e-5, 0.4, 0.45, 0.8, 700, 500},   // kinetic above static, a tiny S0
    };
    for (const GuideCase& g : cases) {
        SCOPED_TRACE("S0 " + std::to_string(g.S0) + ", Nl " + std::to_string(g.Nl));
        LoopTrace trace;
        // A point at the origin adds nothing to the extent, so the guides alone decide the fitted
        // axes.
        trace.Add(LoopSample{}, Guides(g.S0, g.kfP, g.kfD, g.Nl));
        LoopView view(trace);
        view.Fit();
        RecordingPlotSurface p(g.width, g.height);
        const LoopLayout L = view.Layout(p);
        view.DrawOverlay(p, L);

        std::vector<double> vertical, horizontal;
        for (const PlotCall& c : Dashed(p)) {
            // Both ends of a guide have the same mapped coordinate, which allows an exact
            // comparison to sort the vertical lines from the horizontal ones.
            if (c.a == c.c) {
                vertical.push_back(L.SAt(c.a));
                EXPECT_DOUBLE_EQ(c.b, L.top);
                EXPECT_DOUBLE_EQ(c.d, L.bottom);
            } else {
                ASSERT_EQ(c.b, c.d) << c;
                horizontal.push_back(L.FAt(c.b));
                EXPECT_DOUBLE_EQ(c.a, L.left);
                EXPECT_DOUBLE_EQ(c.c, L.right);
            }
        }
        ASSERT_EQ(vertical.size(), 2u);
        // The order of drawing is fixed: minus before plus. The tolerance goes with S0, since a
        // fixed one would say little about the last case, where the guide stands at 0,01 mm.
        EXPECT_NEAR(vertical[0], -g.S0 * 1000, 1e-9 * g.S0 * 1000);
        EXPECT_NEAR(vertical[1], g.S0 * 1000, 1e-9 * g.S0 * 1000);
        ASSERT_EQ(horizontal.size(), 4u);
        // The static pair comes first, then the kinetic one: -4, 4, -3 and 3 N in the first case.
        // In the third case both pairs stand at ±7,5 N, and four lines are still drawn.
        const double expected[] = {-g.kfP * g.Nl, g.kfP * g.Nl, -g.kfD * g.Nl, g.kfD * g.Nl};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(horizontal[i], expected[i], 1e-9 * g.Nl) << i;
        // Every guide lies inside the axes the view fitted.
        EXPECT_TRUE(L.s.Contains(g.S0 * 1000) && L.s.Contains(-g.S0 * 1000));
        EXPECT_TRUE(L.f.Contains(std::max(g.kfP, g.kfD) * g.Nl));
        EXPECT_TRUE(p.HasText("S0") && p.HasText("−S0"));
        // The label asked for is that of the outer pair, with kfP taken on a tie. In the last case
        // the kinetic force, 0,36 N, lies outside the static 0,32 N.
        EXPECT_TRUE(p.HasText(g.kfP >= g.kfD ? "kfP·N" : "kfD·N"));
    }
}

TEST(LoopViewTest, FitCoversTheShownPointsAndTheGuidesWithATenthToSpare) {
    LoopTrace trace;
    LoopSample a, b;
    a.s[kBookSheet] = -0.0012;
    a.f[kBookSheet] = -5;
    b.s[kBookSheet] = 0.0008;
    b.f[kBookSheet] = 3;
    a.s[kBookTable] = 0.5;  // far away, and hidden below
    a.f[kBookTable] = 80;
    trace.Add(a, Guides(0.001, 0.4, 0.3, 10));
    trace.Add(b, Guides(0.001, 0.4, 0.3, 10));
    LoopView view(trace);
    view.SetShown(kBookTable, false);
    view.Fit();
    // S: points -1,2 mm .. 0,8 mm and the guides at +-1 mm; F: -5 .. 3 N and
    // the guides at +-4 N.
    EXPECT_NEAR(view.SRange().lo, -1.2 - 0.22, 1e-12);
    // The span in S is 2,2 mm, so 0,22 is added at each end; in F it is 9 N, so 0,9. An axis end
    // may come from a point on one side and from a guide on the other, as both do here.
    EXPECT_NEAR(view.SRange().hi, 1 + 0.22, 1e-12);
    EXPECT_NEAR(view.FRange().lo, -5 - 0.9, 1e-12);
    EXPECT_NEAR(view.FRange().hi, 4 + 0.9, 1e-12);

    view.SetShown(kBookTable, true);
    view.Fit();
    // With the far point shown, S spans -1,2 .. 500 mm and ends at 550,12, and F spans -5 .. 80 N
    // and ends at 88,5.
    EXPECT_GT(view.SRange().hi, 500);
    EXPECT_GT(view.FRange().hi, 80);
}

TEST(LoopViewTest, WidenGrowsTheAxesOnlyWhenSomethingComesToLieOutsideThem) {
    LoopTrace trace;
    LoopSample p;
    p.s[kBookSheet] = 0.0005;
    p.f[kBookSheet] = 2;
    trace.Add(p, Guides());
    LoopView view(trace);
    view.Fit();
    // The point lies within the guides, so the axes are ±1,2 mm and ±4,8 N.
    const AxisRange s0 = view.SRange(), f0 = view.FRange();
    EXPECT_FALSE(view.Widen());

    p.s[kBookSheet] = 0.0009;                  // inside
    // With Nl = 9 the static guides move in to ±3,6 N. Widen must not follow them: it never
    // shrinks an axis, so the picture does not rescale while a run goes on.
    trace.Add(p, Guides(0.001, 0.4, 0.3, 9));  // the guides come in as well
    EXPECT_FALSE(view.Widen());
    EXPECT_EQ(view.SRange().lo, s0.lo);
    EXPECT_EQ(view.SRange().hi, s0.hi);
    EXPECT_EQ(view.FRange().hi, f0.hi);

    p.s[kBookSheet] = 0.005;  // 5 mm, to the right
    trace.Add(p, Guides());
    EXPECT_TRUE(view.Widen());
    EXPECT_EQ(view.SRange().lo, s0.lo);
    // Only the end that was passed moves, and by a tenth of the new span beyond the point: 5 + (5
    // + 1,2) / 10 = 5,62 mm.
    EXPECT_NEAR(view.SRange().hi, 5 + (5 - s0.lo) / 10, 1e-12);
    EXPECT_EQ(view.FRange().lo, f0.lo);
    EXPECT_EQ(view.FRange().hi, f0.hi);
    // The room added by the first call covers the point, so a second call finds nothing to do.
    EXPECT_FALSE(view.Widen());

    // A larger normal force moves the force guides out.
    trace.Add(p, Guides(0.001, 0.4, 0.3, 20));
    // The static guides now stand at 0,4 · 20 = ±8 N, outside ±4,8 on both sides, so both ends of
    // the force axis move.
    EXPECT_TRUE(view.Widen());
    EXPECT_GT(view.FRange().hi, 8);
    EXPECT_LT(view.FRange().lo, -8);

    // Fit afterwards shrinks them to what is drawn again.
    trace.Clear();
    // Clear keeps the guides of the last display, so it takes this new display to bring the force
    // lines back from ±8 N to ±4 N.
    trace.Add(LoopSample{}, Guides());
    view.Fit();
    EXPECT_NEAR(view.SRange().hi, 1.2, 1e-12);
    EXPECT_NEAR(view.FRange().hi, 4.8, 1e-12);
}

TEST(LoopViewTest, WithNothingToSpanTheAxesReachOneUnitEachWay) {
    LoopTrace trace;
    LoopView view(trace);
    // An axis of no width could not be mapped to pixels, so an empty trace gets -1 .. 1 on both
    // axes.
    view.Fit();  // not even guides
    EXPECT_EQ(view.SRange().lo, -1);
    EXPECT_EQ(view.SRange().hi, 1);
    EXPECT_FALSE(view.Widen());

    // Here there are guides and a point, but all of them at zero. The range falls back to exactly
    // ±1, with no tenth added.
    trace.Add(LoopSample{}, Guides(0, 0.4, 0.3, 0));  // S0 = 0, no load
    view.Fit();
    EXPECT_EQ(view.SRange().lo, -1);
    EXPECT_EQ(view.SRange().hi, 1);
    EXPECT_EQ(view.FRange().lo, -1);
    EXPECT_EQ(view.FRange().hi, 1);
}

struct TickCase {
    double lo, hi;
    int maxCount;
    std::vector<double> ticks;
    std::vector<std::string> texts;
};

TEST(LoopViewTest, TicksAreRoundDecimalsWrittenWithADecimalComma) {
    // The steps expected are the smallest 1, 2 or 5 times a power of ten not below (hi - lo) /
    // maxCount. For -5.9 .. 4.9 and 8 that is 10.8 / 8 = 1.35, hence 2. maxCount bounds the steps,
    // not the ticks: 0 .. 1 with 5 has six ticks.
    const TickCase cases[] = {
        {0, 1, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}, {"0", "0,2", "0,4", "0,6", "0,8", "1"}},
        {-1.2, 2.5, 6, {-1, 0, 1, 2}, {"-1", "0", "1", "2"}},
        {-5.9, 4.9, 8, {-4, -2, 0, 2, 4}, {"-4", "-2", "0", "2", "4"}},
        {-1.25, -0.05, 4, {-1, -0.5}, {"-1", "-0,5"}},
        {0.000111, 0.000189, 4, {0.00012, 0.00014, 0.00016, 0.00018}, {"0,00012", "0,00014", "0,00016", "0,00018"}},
        {-1.3, 1.3, 6, {-1, -0.5, 0, 0.5, 1}, {"-1", "-0,5", "0", "0,5", "1"}},
        {250, 7100, 6, {2000, 4000, 6000}, {"2000", "4000", "6000"}},
        {1, 1, 5, {}, {}},  // nothing to span
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + " .. " + std::to_string(c.hi));
        const std::vector<double> ticks = NiceTicks(c.lo, c.hi, c.maxCount);
        // The comparison is exact, so each tick must be the double nearest to its decimal. Adding
        // up steps would not do: 3 * 0.2 gives 0.6000000000000001, not 0.6.
        EXPECT_EQ(ticks, c.ticks);
        std::vector<std::string> texts;
        for (double v : ticks) texts.push_back(TickText(v));
        // The texts also show what the values cannot: a negative zero equals 0 but must still be
        // written "0".
        EXPECT_EQ(texts, c.texts);
    }
    // An infinite or undefined end gives no usable step, so the list is empty.
    EXPECT_TRUE(NiceTicks(0, HUGE_VAL, 5).empty());
    EXPECT_TRUE(NiceTicks(NAN, 1, 5).empty());
}

TEST(LoopViewTest, TheTickNumbersStandAtTheirTicks) {
    const LoopTrace trace = MadeUpRun(5);
    LoopView view(trace);
    view.Fit();
    RecordingPlotSurface p;
    const LoopLayout L = view.Layout(p);
    view.DrawBase(p, L);
    // Enough ticks on both axes that the two loops below really check something.
    ASSERT_GE(L.sTicks.size(), 3u);
    ASSERT_GE(L.fTicks.size(), 3u);
    // The text alone is not enough, as the same number can stand on both axes. An S number must be
    // centred on its tick and below the plot, where y is larger; an F number must be level with
    // its tick and left of the plot.
    for (double v : L.sTicks) {
        bool found = false;
        for (const PlotCall& c : p.Of(PlotCall::kText))
            found = found || (c.text == TickText(v) && std::fabs(c.a - L.Map(v, 0).x) < 1e-9 && c.b > L.bottom);
        EXPECT_TRUE(found) << "S tick " << v;
    }
    for (double v : L.fTicks) {
        bool found = false;
        for (const PlotCall& c : p.Of(PlotCall::kText))
            found = found || (c.text == TickText(v) && std::fabs(c.b - L.Map(0, v).y) < 1e-9 && c.a < L.left);
        EXPECT_TRUE(found) << "F tick " << v;
    }
}

TEST(LoopViewTest, DrawSinceDrawsThePointsOfLaterDisplaysOnFromTheLastOneDrawn) {
    const LoopTrace trace = MadeUpRun(6);
    LoopView view(trace);
    view.Fit();
    RecordingPlotSurface p;
    const LoopLayout L = view.Layout(p);
    // The last argument is the serial of the last display already drawn. The new part begins at
    // that display, not after it, so that it joins the old part without a gap.
    view.DrawSince(p, L, 4);
    const std::vector<PlotCall> lines = p.Of(PlotCall::kPolyline);
    ASSERT_EQ(lines.size(), 3u);
    for (const PlotCall& line : lines) {
        const int c = ContactOf(line.colour);
        const std::vector<PlotPoint> points = Unmapped(L, line);
        ASSERT_EQ(points.size(), 3u);  // displays 4, 5, 6
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(points[i].y, Sample(4 + i).f[c], 1e-9);
    }

    RecordingPlotSurface none;
    // Nothing is later than display 6, so there is no line to add.
    view.DrawSince(none, L, 6);
    EXPECT_TRUE(none.Of(PlotCall::kPolyline).empty());
}

TEST(LoopViewTest, TheCurrentPointsAreMarkedAndJoinedToTheLastKeptOnes) {
    // The fifth display finds the trace full: 2 and 4 are dropped, the stride becomes 2, and 6 is
    // passed over.
    const LoopTrace trace = MadeUpRun(6, 4);  // kept: 1 3 5; display 6 is the latest only
    ASSERT_FALSE(trace.LatestKept());
    LoopView view(trace);
    view.Fit();
    RecordingPlotSurface p;
    const LoopLayout L = view.Layout(p);
    view.DrawOverlay(p, L);
    const std::vector<PlotCall> dots = p.Of(PlotCall::kDot);
    ASSERT_EQ(dots.size(), 3u);
    for (const PlotCall& dot : dots) {
        const int c = ContactOf(dot.colour);
        ASSERT_GE(c, 0);
        EXPECT_NEAR(L.SAt(dot.a), Sample(6).s[c] * 1000, 1e-9);
        EXPECT_NEAR(L.FAt(dot.b), Sample(6).f[c], 1e-9);
        // Display 6 is not in the trace, so its dot would stand apart from the drawn line. A line
        // in the contact's colour has to run from display 5, the last one kept, and end exactly at
        // the dot.
        bool joined = false;
        for (const PlotCall& line : p.Of(PlotCall::kLine)) {
            if (line.colour != dot.colour) continue;
            joined = joined ||
                     (std::fabs(L.FAt(line.b) - Sample(5).f[c]) < 1e-9 && line.c == dot.a && line.d == dot.b);
        }
        EXPECT_TRUE(joined) << "contact " << c;
    }
}

// A book/sheet contact that sticks, slides and reverses: S climbs to S0
// and stays, then a reversal sets it back to half (a jump), while the
// relative displacement r goes on without one.
LoopTrace StickSlideReverse() {
    LoopTrace trace;
    // s and r are in metres and f in newtons. The serials matter to the tests: 1 to 5 stick, 6 to
    // 8 slide, 9 is the jump and 10 to 12 follow it.
    auto add = [&trace](double s, double f, double r, bool jump) {
        LoopSample p;
        p.s[kBookSheet] = s;
        p.f[kBookSheet] = f;
        p.r[kBookSheet] = r;
        p.jump[kBookSheet] = jump;
        trace.Add(p, Guides());
    };
    for (int i = 0; i <= 4; ++i) add(0.00025 * i, 1.0 * i, 0.00025 * i, false);  // sticking
    for (int i = 1; i <= 3; ++i) add(0.00101, 3, 0.001 + 0.001 * i, false);      // sliding
    add(0.0005, 2, 0.0039, true);                                                // reversed: the jump
    // S and r fall by the same 0,25 mm a display, while F goes 1, 0, -1 N. This is the slope of
    // the first branch, 4 N to the millimetre.
    for (int i = 1; i <= 3; ++i) add(0.0005 - 0.00025 * i, 2 - 1.0 * i, 0.0039 - 0.00025 * i, false);
    return trace;
}

// Hands back the layout through L, so that the caller can turn the points into mm and N. The
// surface should be a fresh one, as everything recorded on it is returned.
std::vector<PlotCall> Traces(const LoopView& view, RecordingPlotSurface& p, LoopLayout& L) {
    L = view.Layout(p);
    view.DrawBase(p, L);
    return p.Of(PlotCall::kPolyline);
}

TEST(LoopViewTest, AgainstSAJumpIsDrawnAsAJumpWithNoLineAcrossIt) {
    const LoopTrace trace = StickSlideReverse();
    LoopView view(trace);
    view.SetShown(kSheetTable, false);
    view.SetShown(kBookTable, false);
    view.Fit();
    RecordingPlotSurface p;
    LoopLayout L;
    const std::vector<PlotCall> lines = Traces(view, p, L);
    // One piece for displays 1 to 8 and one for 9 to 12: the sample with the jump set begins the
    // new piece.
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<PlotPoint> before = Unmapped(L, lines[0]), after = Unmapped(L, lines[1]);
    EXPECT_NEAR(before.back().x, 1.01, 1e-9);  // it ends where the sliding did
    EXPECT_NEAR(after.front().x, 0.5, 1e-9);   // and starts again where S landed
    EXPECT_NEAR(after.front().y, 2, 1e-9);
    // No segment of either runs from the one place to the other.
    for (const PlotCall& line : lines)
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const PlotPoint a{L.SAt(line.points[i - 1].x), L.FAt(line.points[i - 1].y)};
            const PlotPoint b{L.SAt(line.points[i].x), L.FAt(line.points[i].y)};
            EXPECT_FALSE(std::fabs(a.x - 1.01) < 1e-6 && std::fabs(b.x - 0.5) < 1e-6);
        }
    // Drawn on from display 8, the last one drawn: no line from it, the new
    // part starts at the jump.
    RecordingPlotSurface since;
    view.DrawSince(since, L, 8);
    const std::vector<PlotCall> later = since.Of(PlotCall::kPolyline);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_NEAR(L.SAt(later[0].points.front().x), 0.5, 1e-9);
}

TEST(LoopViewTest, AgainstTheRelativeDisplacementTheLoopIsOneLineWithTheForceGuidesOnly) {
    const LoopTrace trace = StickSlideReverse();
    LoopView view(trace);
    view.SetShown(kSheetTable, false);
    view.SetShown(kBookTable, false);
    view.SetAbscissa(LoopAbscissa::kRelative);
    EXPECT_EQ(view.Abscissa(), LoopAbscissa::kRelative);
    // The change of abscissa changes what the horizontal axis measures, so the axes have to be
    // fitted again before the layout is made.
    view.Fit();
    EXPECT_TRUE(view.SRange().Contains(3.9));  // mm, the r of the last points
    RecordingPlotSurface p;
    LoopLayout L;
    const std::vector<PlotCall> lines = Traces(view, p, L);
    // The jump is still set at display 9, but it concerns S alone; r only goes from 4 to 3,9 mm
    // there, and the line runs on.
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<PlotPoint> points = Unmapped(L, lines[0]);
    EXPECT_NEAR(points.back().x, (0.0039 - 0.00075) * 1000, 1e-9);
    EXPECT_TRUE(p.HasText(loop_text::kAxisR));
    EXPECT_FALSE(p.HasText(loop_text::kAxisS));
    EXPECT_TRUE(p.HasText(loop_text::kGuideLegendForces));
    EXPECT_FALSE(p.HasText(loop_text::kGuideLegend));
    // A surface of its own, since the legend's dashed sample on the first one would be counted as
    // a fifth guide.
    RecordingPlotSurface overlay;
    view.DrawOverlay(overlay, L);
    const std::vector<PlotCall> dashed = Dashed(overlay);
    ASSERT_EQ(dashed.size(), 4u);  // ±kfP·N, ±kfD·N; no ±S0
    for (const PlotCall& c : dashed) EXPECT_EQ(c.b, c.d);
    EXPECT_FALSE(overlay.HasText("S0"));
}

// The arrows along a trace: filled triangles in its colour every
// kArrowSpacing pixels of its length, pointing the way it went, the same
// drawn whole or in parts.
TEST(LoopViewTest, ArrowsMarkTheWayEveryStretchOfTheTraceAndTheSameWhenDrawnInParts) {
    LoopTrace trace;
    for (int i = 0; i <= 200; ++i) {
        LoopSample p;
        p.s[kBookSheet] = 1e-5 * i;  // left to right, then back a little higher
        // F climbs to 3 N at i = 150, steps to 3,28 N at the next display and falls to 2,3 N at
        // the end. S rises throughout, from 0 to 2 mm, so every arrow has to point to the right.
        p.f[kBookSheet] = i <= 150 ? 0.02 * i : 3 - 0.02 * (i - 150) + 0.3;
        p.jump[kBookSheet] = false;
        trace.Add(p, Guides());
    }
    LoopView view(trace);
    view.SetShown(kSheetTable, false);
    view.SetShown(kBookTable, false);
    view.Fit();
    RecordingPlotSurface whole(900, 700);
    const LoopLayout L = view.Layout(whole);
    view.DrawBase(whole, L);
    const std::vector<PlotCall> arrows = whole.Of(PlotCall::kPolygon);
    ASSERT_GE(arrows.size(), 3u);
    // Their count follows the trace's length on the picture.
    double length = 0;
    // The length is summed over all displays in pixels, since the spacing of the arrows is
    // measured on the picture and not in mm or N.
    for (std::size_t i = 1; i < trace.Size(); ++i) {
        const PlotPoint a = L.Map(trace.At(i - 1).s[kBookSheet] * 1000, trace.At(i - 1).f[kBookSheet]);
        const PlotPoint b = L.Map(trace.At(i).s[kBookSheet] * 1000, trace.At(i).f[kBookSheet]);
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    // This is the count for a first arrow half a spacing along and one more at each full spacing
    // after it. If the spacing were 100 and the length 380, (380 - 50) / 100 is cut to 3, and 3 +
    // 1 = 4 arrows stand at 50, 150, 250 and 350.
    EXPECT_EQ(arrows.size(),
              static_cast<std::size_t>((length - LoopView::kArrowSpacing / 2) / LoopView::kArrowSpacing) + 1);
    for (const PlotCall& a : arrows) {
        ASSERT_EQ(a.points.size(), 3u);
        EXPECT_EQ(a.colour, LoopView::Colour(kBookSheet));
        // The tip is ahead, to the right, of the back: the trace goes right.
        EXPECT_GT(a.points[0].x, (a.points[1].x + a.points[2].x) / 2);
    }
    // Drawn as displays come: the base of the first 120, then the rest.
    LoopTrace first;
    for (std::size_t i = 0; i < 120; ++i) first.Add(trace.At(i), Guides());
    LoopView early(first);
    early.SetShown(kSheetTable, false);
    early.SetShown(kBookTable, false);
    RecordingPlotSurface parts(900, 700);
    // The layout of the whole trace is used here too, and the early view is never fitted. Under
    // another scale the same trace would have another length in pixels and its arrows would stand
    // elsewhere.
    early.DrawBase(parts, L);
    for (std::size_t i = 120; i < trace.Size(); ++i) first.Add(trace.At(i), Guides());
    // The distance to the next arrow has to carry on from the trace's beginning. Were it counted
    // anew from display 120, the arrows of the second part would be shifted against those drawn
    // whole.
    early.DrawSince(parts, L, 120);
    const std::vector<PlotCall> partArrows = parts.Of(PlotCall::kPolygon);
    ASSERT_EQ(partArrows.size(), arrows.size());
    for (std::size_t i = 0; i < arrows.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(partArrows[i].points[k].x, arrows[i].points[k].x, 1e-9);
            EXPECT_NEAR(partArrows[i].points[k].y, arrows[i].points[k].y, 1e-9);
        }
}

TEST(LoopViewTest, BeforeTheFirstStartItSaysWhereTheLoopWillComeFrom) {
    LoopTrace trace;
    LoopView view(trace);
    RecordingPlotSurface p;
    view.DrawOverlay(p, view.Layout(p));
    // With neither a display nor guides in the trace, the hint is all the overlay has to show of
    // the run.
    EXPECT_TRUE(p.HasText(loop_text::kNoRunYet));
    EXPECT_TRUE(Dashed(p).empty());
    EXPECT_TRUE(p.Of(PlotCall::kDot).empty());
}

TEST(LoopViewTest, OnASurfaceTooSmallForAPlotOnlyTheBackgroundIsDrawn) {
    const LoopTrace trace = MadeUpRun(3);
    LoopView view(trace);
    view.Fit();
    RecordingPlotSurface p(40, 30);
    const LoopLayout L = view.Layout(p);
    // After the axes' margins nothing is left for a plot, and the layout says so; the drawing
    // methods have to heed it.
    EXPECT_FALSE(L.Drawable());
    view.DrawBase(p, L);
    view.DrawSince(p, L, 0);
    view.DrawOverlay(p, L);
    // The one call is DrawBase's background. DrawSince and DrawOverlay must add nothing, not even
    // a clip or a text.
    ASSERT_EQ(p.calls.size(), 1u);
    EXPECT_EQ(p.calls[0].kind, PlotCall::kFillRect);
}

}  // namespace
}  // namespace orlek2
