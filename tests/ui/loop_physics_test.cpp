// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop on a real run of the core: the sheet pulled by the sine
// law, VZk = 0, neither friction option ticked. On every static branch the
// plotted book/sheet loop rises with the slope the friction law gives it,
// kfP·Nl over the pre-sliding limit the record holds: S0, or S0/2 after a
// reversal that turned back toward zero. Nl is the record's normal force, the
// one the law uses; the sum NlL + NlP of the two point forces differs from it
// by their damping and would miss by several per cent while the book rocks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "form/control_numbers.h"
#include "model/start_run.h"
#include "tests/model/fake_window.h"
#include "tests/ui/recording_plot_surface.h"
#include "ui/views/loop_view.h"

namespace orlek2 {
namespace {

using test::PlotCall;
using test::RecordingPlotSurface;

// What the record says at a display about the book/sheet contact.
struct BookSheetAtDisplay {
    double S0lk, Nl, revDone;
};

TEST(LoopPhysicsTest, OnEachStaticBranchThePlottedSlopeIsKfPTimesNlOverTheLimitTheRecordHolds) {
    testing::FakeWindow window;
    window.option = option::Sin;
    ASSERT_EQ(window.texts[Input::VZk], "0");
    ASSERT_TRUE(window.checks.empty());  // neither SleepS0 nor VSlk=VX+VZ
    // 0,7 s of model time, 7000 displays: the book is on the sheet throughout,
    // tilting over its edge toward the end.
    window.stopAfterYields = 7000;

    ModelState s;
    LoadModel(s);
    LoopTrace trace(16384);  // room for every display: nothing is thinned
    std::vector<BookSheetAtDisplay> records;
    window.onDisplay = [&] {
        trace.Add(s);
        records.push_back({s.S0lk, s.Nl, s.revDone});
    };
    StartRun(s, window);
    ASSERT_TRUE(window.messages.empty());
    ASSERT_EQ(trace.Size(), records.size());
    ASSERT_EQ(trace.Stride(), 1);

    LoopView view(trace);
    view.SetShown(kSheetTable, false);
    view.SetShown(kBookTable, false);
    view.Fit();
    // Large enough that no point of a static branch lies within a quarter of
    // a pixel of the line through its neighbours and is left out.
    RecordingPlotSurface picture(1e7, 1e7);
    const LoopLayout L = view.Layout(picture);
    view.DrawBase(picture, L);
    // One polyline from each jump of S (a reversal sets it anew) to the next.
    const std::vector<PlotCall> lines = picture.Of(PlotCall::kPolyline);
    ASSERT_GE(lines.size(), 1u);
    std::vector<PlotPoint> vertices;
    for (const PlotCall& line : lines) vertices.insert(vertices.end(), line.points.begin(), line.points.end());

    const double S0 = s.S0, kfP = s.kfP;
    int atS0 = 0, atHalfS0 = 0, noFrictionAfterReversal = 0;
    std::size_t j = 0;  // the display of the vertex; the vertices are a subsequence
    for (const PlotPoint& q : vertices) {
        while (j < trace.Size()) {
            const PlotPoint m = L.Map(trace.At(j).s[kBookSheet] * 1000, trace.At(j).f[kBookSheet]);
            if (m.x == q.x && m.y == q.y) break;
            ++j;
        }
        ASSERT_LT(j, trace.Size()) << "a plotted point that no display had";
        const BookSheetAtDisplay& r = records[j];
        const double S = L.SAt(q.x) / 1000;  // m
        const double F = L.FAt(q.y);         // N
        const double slk = trace.At(j).s[kBookSheet];
        ++j;
        if (r.Nl == 0 || slk == 0 || !(std::fabs(slk) < r.S0lk)) continue;  // not static
        ASSERT_TRUE(r.S0lk == S0 || r.S0lk == S0 / 2) << r.S0lk;
        // A step whose reversal was found before its last stage has no
        // book/sheet friction in the rest of it: its display shows F = 0.
        if (r.revDone == 1 && F == 0) {
            ++noFrictionAfterReversal;
            continue;
        }
        const double slope = kfP * r.Nl / r.S0lk;
        EXPECT_NEAR(F / S, slope, 1e-9 * slope) << "display " << j << ": S " << S << ", F " << F;
        ++(r.S0lk == S0 ? atS0 : atHalfS0);
    }
    // Both limits came up many times over.
    EXPECT_GT(atS0, 500);
    EXPECT_GT(atHalfS0, 500);
    EXPECT_GT(noFrictionAfterReversal, 0);
}

// The sine law of example 4 (V0 = 0, dVl = 0,3, w0 = 20, S0 = 5 mm): the
// book sticks, slides and turns with the sheet. Against S every reversal is a
// jump, and the loop is drawn as pieces between them; against the relative
// displacement Xl − Xk, which moves on, it is one line, and every point stands
// at the sheet's place less the book's since the start.
TEST(LoopPhysicsTest, AgainstSTheReversalsAreJumpsAgainstTheRelativeDisplacementNone) {
    testing::FakeWindow window;
    window.option = option::Sin;
    window.texts[Input::V0] = "0";
    window.texts[Input::dVl] = "0,3";
    window.texts[Input::w0] = "20";
    window.texts[Input::S0] = "0,005";
    window.stopAfterYields = 6000;  // 0,6 s: three reversals or more
    ModelState s;
    LoadModel(s);
    LoopTrace trace(16384);
    bool started = false;
    double start = 0;
    std::vector<double> relative;
    window.onDisplay = [&] {
        if (!started) {
            // The state of the first display stands for the start here.
            started = true;
            start = s.Xl - s.Xk;
        }
        trace.Add(s);
        relative.push_back(s.Xl - s.Xk - start);
    };
    StartRun(s, window);
    ASSERT_TRUE(window.messages.empty());
    int jumps = 0;
    for (std::size_t i = 0; i < trace.Size(); ++i) jumps += trace.At(i).jump[kBookSheet];
    EXPECT_GE(jumps, 3);

    LoopView view(trace);
    view.SetShown(kSheetTable, false);
    view.SetShown(kBookTable, false);
    view.Fit();
    RecordingPlotSurface againstS(1e7, 1e7);
    view.DrawBase(againstS, view.Layout(againstS));
    EXPECT_EQ(static_cast<int>(againstS.Of(PlotCall::kPolyline).size()), jumps + 1);

    view.SetAbscissa(LoopAbscissa::kRelative);
    view.Fit();
    RecordingPlotSurface againstR(1e7, 1e7);
    const LoopLayout L = view.Layout(againstR);
    view.DrawBase(againstR, L);
    const std::vector<PlotCall> lines = againstR.Of(PlotCall::kPolyline);
    ASSERT_EQ(lines.size(), 1u);
    // Each vertex is a display's (r, F), in the order of the displays.
    std::size_t j = 0;
    for (const PlotPoint& q : lines[0].points) {
        while (j < trace.Size() && std::fabs(L.SAt(q.x) - relative[j] * 1000) > 1e-6) ++j;
        ASSERT_LT(j, trace.Size()) << "a vertex no display had";
        EXPECT_NEAR(L.FAt(q.y), trace.At(j).f[kBookSheet], 1e-6);
    }
}

}  // namespace
}  // namespace orlek2
