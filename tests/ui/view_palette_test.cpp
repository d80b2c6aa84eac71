// SPDX-License-Identifier: GPL-3.0-or-later
// The views' palettes: the usual one holds the colours the pictures have
// always had; the contrast one stands 3 : 1 against the background and
// between the marks and the grid wherever they are told apart, and tells
// the oscillogram's kinds of channel apart by their marks and the charts'
// traces by their strokes.
#include "ui/views/view_palette.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "form/control_numbers.h"
#include "tests/ui/recording_surface.h"
#include "ui/views/osc_view.h"

namespace orlek2 {
namespace {

using test::RecordingSurface;
using test::SurfaceCall;

// The palette chosen for a test, and the usual one again after it.
class PaletteScope {
public:
    explicit PaletteScope(PaletteChoice choice) { UsePalette(choice); }
    ~PaletteScope() { UsePalette(PaletteChoice::kDefault); }
};

TEST(ContrastRatio, WcagRelativeLuminanceAndRatio) {
    struct Case {
        long a, b;
        double ratio;
    };
    // White on black is 21 : 1; the greys as the WCAG formula gives them.
    const Case cases[] = {
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 21.0},       {Rgb(0, 0, 0), Rgb(255, 255, 255), 21.0},
        {Rgb(118, 118, 118), Rgb(255, 255, 255), 4.54}, {Rgb(255, 0, 0), Rgb(255, 255, 255), 4.00},
        {Rgb(0, 0, 255), Rgb(255, 255, 255), 8.59},     {Rgb(0, 255, 0), Rgb(255, 255, 255), 1.37},
        {Rgb(77, 77, 77), Rgb(77, 77, 77), 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(RelativeLuminance(Rgb(255, 255, 255)), 1.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(Rgb(0, 0, 0)), 0.0);
}

TEST(ViewPalette, TheUsualOneIsInUseAtTheStartAndHoldsThePicturesColours) {
    EXPECT_EQ(PaletteInUse(), PaletteChoice::kDefault);
    EXPECT_EQ(&Palette(), &kDefaultPalette);
    const ViewPalette& p = kDefaultPalette;
    struct Case {
        const char* what;
        long colour, expected;
    };
    const Case cases[] = {
        {"anim grid", p.anim.grid, 1},
        {"anim axes", p.anim.axis, Rgb(200, 200, 200)},
        {"book", p.anim.book, 1},
        {"sheet", p.anim.sheet, Rgb(250, 0, 0)},
        {"forces", p.anim.force, Rgb(0, 0, 250)},
        {"slip", p.anim.slip, Rgb(0, 250, 0)},
        {"erase", p.anim.erase, Rgb(250, 250, 250)},
        {"erase slip", p.anim.eraseSlip, Rgb(255, 255, 255)},
        {"osc grid", p.osc.grid, 1},
        {"lengths", p.osc.Pen(OscKind::kLength).colour, 1},
        {"NlL, NlP", p.osc.Pen(OscKind::kSheetNormal).colour, Rgb(0, 0, 255)},
        {"NsL, NsP", p.osc.Pen(OscKind::kTableNormal).colour, Rgb(0, 0, 250)},
        {"friction", p.osc.Pen(OscKind::kFriction).colour, Rgb(255, 0, 0)},
        {"velocities", p.osc.Pen(OscKind::kVelocity).colour, Rgb(0, 250, 0)},
        {"displacements", p.osc.Pen(OscKind::kDisplacement).colour, Rgb(0, 0, 255)},
        {"chart background", p.chart.background, Rgb(255, 255, 255)},
        {"chart grid", p.chart.grid, Rgb(230, 230, 230)},
        {"zero line", p.chart.zeroLine, Rgb(165, 165, 165)},
        {"frame", p.chart.frame, Rgb(110, 110, 110)},
        {"text", p.chart.text, Rgb(40, 40, 40)},
        {"hint", p.chart.hint, Rgb(120, 120, 120)},
        {"graph 0", p.chart.graph[0], Rgb(0, 114, 178)},
        {"graph 1", p.chart.graph[1], Rgb(213, 94, 0)},
        {"graph 2", p.chart.graph[2], Rgb(0, 158, 115)},
        {"graph 3", p.chart.graph[3], Rgb(204, 121, 167)},
        {"graph 4", p.chart.graph[4], Rgb(230, 159, 0)},
        {"graph 5", p.chart.graph[5], Rgb(86, 180, 233)},
        {"graph 6", p.chart.graph[6], Rgb(0, 0, 0)},
        {"previous legend", p.chart.previousLegend, Rgb(170, 170, 170)},
        {"cursor", p.chart.cursorLine, Rgb(90, 90, 90)},
        {"book/sheet", p.chart.contact[0], Rgb(255, 0, 0)},
        {"sheet/table", p.chart.contact[1], Rgb(0, 90, 230)},
        {"book/table", p.chart.contact[2], Rgb(200, 120, 0)},
        {"guides", p.chart.guide, Rgb(80, 80, 80)},
        {"guide texts", p.chart.guideText, Rgb(80, 80, 80)},
        {"mark outline", p.chart.markOutline, Rgb(0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.colour, c.expected) << c.what;
    // Single pixels, solid lines one pixel wide, and the faded previous run.
    for (const OscPen& pen : p.osc.pen) EXPECT_EQ(pen.mark, DotMark::kPixel);
    EXPECT_EQ(p.chart.gridStroke, Stroke::kSolid);
    for (const Stroke s : p.chart.contactStroke) EXPECT_EQ(s, Stroke::kSolid);
    EXPECT_EQ(p.chart.contactWidth, 1);
    EXPECT_EQ(p.chart.graphWidth[0], 1);
    EXPECT_EQ(p.chart.graphWidth[1], 1);
    EXPECT_LT(p.chart.previousRun, 0);
}

TEST(ViewPalette, ContrastPairsStandThreeToOneApart) {
    const ViewPalette& p = kContrastPalette;
    const long white = p.chart.background;
    struct Pair {
        std::string what;
        long a, b;
    };
    std::vector<Pair> pairs = {
        {"anim grid / background", p.anim.grid, white},
        {"anim axes / background", p.anim.axis, white},
        {"book / background", p.anim.book, white},
        {"sheet / background", p.anim.sheet, white},
        {"forces / background", p.anim.force, white},
        {"slip / background", p.anim.slip, white},
        {"axes / anim grid", p.anim.axis, p.anim.grid},
        {"book / anim grid", p.anim.book, p.anim.grid},
        {"sheet / anim grid", p.anim.sheet, p.anim.grid},
        {"forces / anim grid", p.anim.force, p.anim.grid},
        {"slip / anim grid", p.anim.slip, p.anim.grid},
        {"osc grid / background", p.osc.grid, white},
        {"chart grid / background", p.chart.grid, white},
        {"zero line / background", p.chart.zeroLine, white},
        {"frame / background", p.chart.frame, white},
        {"text / background", p.chart.text, white},
        {"hint / background", p.chart.hint, white},
        {"previous run / background", p.chart.previousRun, white},
        {"cursor / background", p.chart.cursorLine, white},
        {"guides / background", p.chart.guide, white},
        {"guide texts / background", p.chart.guideText, white},
        {"frame / chart grid", p.chart.frame, p.chart.grid},
    };
    const char* kinds[] = {"lengths", "NlL, NlP", "NsL, NsP", "friction", "velocities", "displacements"};
    for (std::size_t k = 0; k < kOscKinds; ++k) {
        pairs.push_back({std::string(kinds[k]) + " / background", p.osc.pen[k].colour, white});
        pairs.push_back({std::string(kinds[k]) + " / osc grid", p.osc.pen[k].colour, p.osc.grid});
    }
    for (std::size_t k = 0; k < kGraphSlots; ++k) {
        const std::string slot = "graph " + std::to_string(k);
        pairs.push_back({slot + " / background", p.chart.graph[k], white});
        pairs.push_back({slot + " / chart grid", p.chart.graph[k], p.chart.grid});
        pairs.push_back({slot + " / previous run", p.chart.graph[k], p.chart.previousRun});
    }
    for (int c = 0; c < 3; ++c) {
        const std::string contact = "contact " + std::to_string(c);
        pairs.push_back({contact + " / background", p.chart.contact[c], white});
        pairs.push_back({contact + " / chart grid", p.chart.contact[c], p.chart.grid});
        pairs.push_back({contact + " / guides", p.chart.contact[c], p.chart.guide});
    }
    for (const Pair& pair : pairs) {
        const double ratio = ContrastRatio(pair.a, pair.b);
        std::printf("  %-40s %5.2f : 1\n", pair.what.c_str(), ratio);
        EXPECT_GE(ratio, 3.0) << pair.what;
    }
}

// The channels the contrast palette draws in colours of one lightness are
// told apart by their shapes and strokes.
TEST(ViewPalette, ContrastChartsTellTheirTracesApartByStroke) {
    const ChartColours& c = kContrastPalette.chart;
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) EXPECT_NE(c.contactStroke[a], c.contactStroke[b]) << a << " " << b;
    // The first eight quantities shown differ by stroke or width.
    std::set<std::pair<int, double>> looks;
    for (std::size_t k = 0; k < 8; ++k)
        looks.insert({static_cast<int>(c.graphStroke[k % kGraphStrokes]), c.graphWidth[k / kGraphStrokes % 2]});
    EXPECT_EQ(looks.size(), 8u);
    EXPECT_NE(c.gridStroke, Stroke::kSolid);  // the grid apart from the zero lines
    std::set<DotMark> marks;
    for (const OscPen& pen : kContrastPalette.osc.pen) marks.insert(pen.mark);
    EXPECT_EQ(marks.size(), kOscKinds);
    EXPECT_EQ(marks.count(DotMark::kPixel), 0u);
}

TEST(ViewPalette, UsePaletteChoosesWhatTheViewsDrawWith) {
    {
        PaletteScope contrast(PaletteChoice::kContrast);
        EXPECT_EQ(PaletteInUse(), PaletteChoice::kContrast);
        EXPECT_EQ(&Palette(), &kContrastPalette);
        UsePalette(static_cast<PaletteChoice>(7));  // not a choice: the usual one
        EXPECT_EQ(PaletteInUse(), PaletteChoice::kDefault);
    }
    EXPECT_EQ(&Palette(), &kDefaultPalette);
}

class Boxes : public ChannelBoxes {
public:
    int box = 0;
    int CheckBoxValue(int checkNo) override { return checkNo == box; }
};

// A dot's calls, with their ends as offsets from the dot and the colour.
std::vector<std::vector<double>> Shape(const std::vector<SurfaceCall>& calls, double x, double y) {
    std::vector<std::vector<double>> shape;
    for (const SurfaceCall& c : calls) {
        if (c.kind == SurfaceCall::kLine)
            shape.push_back({1, c.a - x, c.b - y, c.c - x, c.d - y});
        else if (c.kind == SurfaceCall::kCircle)
            shape.push_back({2, c.a - x, c.b - y, c.c});
        else
            shape.push_back({3, c.a - x, c.b - y});
    }
    return shape;
}

TEST(PlotPoints, InContrastEachKindOfChannelHasAMarkOfItsOwnAroundItsDot) {
    PaletteScope contrast(PaletteChoice::kContrast);
    ModelState s;
    s.tSweep = 0.3;
    s.Mt = 0.1;  // x = 3
    s.MF = 2;
    s.Mx = 0.5;
    s.MV = 4;
    s.Mw = 8;
    s.NlL = 1;
    s.NsL = 3;
    s.FXks = 7;
    s.Slk = 0.01;
    s.Xl = 1.5;
    s.Vl = 28;
    struct Case {
        int box;
        double y;
        OscKind kind;
    };
    // Boxes of one dot each, one of every kind; Check1 draws NlL (blue in
    // the usual colours, as the displacements are) beside Xk.
    const Case cases[] = {
        {15, 1.5 / 0.5, OscKind::kLength},
        {7, 7 / 2.0, OscKind::kFriction},
        {9, 20 * 0.01 / 0.5, OscKind::kDisplacement},
        {14, 28 / 4.0, OscKind::kVelocity},
    };
    std::set<std::vector<std::vector<double>>> shapes;
    for (const Case& c : cases) {
        SCOPED_TRACE("Check" + std::to_string(c.box));
        Boxes w;
        w.box = c.box;
        RecordingSurface p;
        PlotPoints(s, p, w);
        ASSERT_FALSE(p.calls.empty());
        EXPECT_GT(p.calls.size(), 1u) << "a mark, not a pixel";
        for (const SurfaceCall& call : p.calls) {
            EXPECT_EQ(call.colour, kContrastPalette.osc.Pen(c.kind).colour) << call;
            // Within a few pixels of the dot.
            if (call.kind == SurfaceCall::kLine || call.kind == SurfaceCall::kSetPoint) {
                EXPECT_NEAR(call.a, 3, 0.2) << call;
                EXPECT_NEAR(call.b, c.y, 0.2) << call;
            }
        }
        shapes.insert(Shape(p.calls, 3, c.y));
    }
    EXPECT_EQ(shapes.size(), std::size(cases));

    // The two dots of a box, and the sheet's and the table's normal forces,
    // whose blues differ by 5 in the usual colours.
    Boxes w;
    w.box = 1;  // NlL, Xk
    RecordingSurface one;
    PlotPoints(s, one, w);
    w.box = 3;  // NsL, fik
    RecordingSurface three;
    PlotPoints(s, three, w);
    std::set<long> colours1, colours3;
    for (const SurfaceCall& c : one.calls) colours1.insert(c.colour);
    for (const SurfaceCall& c : three.calls) colours3.insert(c.colour);
    EXPECT_EQ(colours1.size(), 2u);
    const std::size_t nlLCalls = one.calls.size() / 2;  // both marks hollow: the same number of calls
    const std::vector<SurfaceCall> nlL(one.calls.begin(), one.calls.begin() + static_cast<long>(nlLCalls));
    const std::vector<SurfaceCall> nsL(three.calls.begin(), three.calls.begin() + static_cast<long>(nlLCalls));
    EXPECT_NE(Shape(nlL, 3, 0.5), Shape(nsL, 3, 1.5));
}

TEST(PlotPoints, InTheUsualColoursADotIsOnePixel) {
    ModelState s;
    s.Mt = s.MF = s.Mx = s.MV = s.Mw = 1;
    for (int box : {1, 3, 5, 9, 14, 15}) {
        Boxes w;
        w.box = box;
        RecordingSurface p;
        PlotPoints(s, p, w);
        for (const SurfaceCall& c : p.calls) EXPECT_EQ(c.kind, SurfaceCall::kSetPoint) << box << " " << c;
    }
}

TEST(DrawOscGrid, InContrastTheGridIsTheGuideGrey) {
    PaletteScope contrast(PaletteChoice::kContrast);
    RecordingSurface p;
    DrawOscGrid(p);
    ASSERT_EQ(p.calls.size(), 20u);
    for (std::size_t i = 1; i < p.calls.size(); ++i) EXPECT_EQ(p.calls[i].colour, contrast::kGuideGrey);
}

}  // namespace
}  // namespace orlek2
