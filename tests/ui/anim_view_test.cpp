// SPDX-License-Identifier: GPL-3.0-or-later
// The animation view: the grid, the first frame with the default inputs, the
// erase pass of the next frame, and where a zero scale stops a frame.
#include "ui/views/anim_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "model/model_error.h"
#include "tests/ui/recording_surface.h"

namespace orlek2 {
namespace {

using test::RecordingSurface;
using test::SurfaceCall;

constexpr long kBlack = 1;
constexpr long kGrey = Rgb(200, 200, 200);
constexpr long kRed = Rgb(250, 0, 0);
constexpr long kBlue = Rgb(0, 0, 250);
constexpr long kGreen = Rgb(0, 250, 0);
constexpr long kErase = Rgb(250, 250, 250);
constexpr long kWhite = Rgb(255, 255, 255);

SurfaceCall L(double x1, double y1, double x2, double y2, long colour) {
    return {SurfaceCall::kLine, x1, y1, x2, y2, colour};
}
SurfaceCall C(double x, double y, double r, long colour) { return {SurfaceCall::kCircle, x, y, r, 0, colour}; }

void ExpectCalls(const std::vector<SurfaceCall>& actual, const std::vector<SurfaceCall>& expected,
                 double tol = 1e-12) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i));
        const auto& a = actual[i];
        const auto& e = expected[i];
        EXPECT_EQ(a.kind, e.kind) << a;
        EXPECT_EQ(a.colour, e.colour) << a;
        EXPECT_NEAR(a.a, e.a, tol) << a;
        EXPECT_NEAR(a.b, e.b, tol) << a;
        EXPECT_NEAR(a.c, e.c, tol) << a;
        EXPECT_NEAR(a.d, e.d, tol) << a;
    }
}

// The record as Start leaves it with the default inputs, the book resting on
// the sheet with about half its weight on each contact point.
ModelState DefaultModel() {
    ModelState s;
    s.Pi = 3.141592654;
    s.g = 10;
    s.mk = 1;
    s.Lk = 0.2;
    s.Bk = 0.02;
    s.Bl = 0.01;
    s.Mx = 0.05;
    s.MF = 5;
    s.MV = 1;
    s.Mw = 1;
    s.Mt = 0.05;
    s.Xk = -0.1;
    s.Yk = s.Bk / 2 + s.Bl - s.mk * s.g / 6000 / 2;  // 0.0191667
    s.Xl = -0.2;
    s.Lld = 0.3;
    s.Vl = 1;
    s.VXk = 0;
    // Lower corners of the flat book; the left one is the contact with the sheet.
    s.XkL = -0.2;
    s.YkL = s.Yk - s.Bk / 2;
    s.XkP = 0;
    s.YkP = s.Yk - s.Bk / 2;
    s.Xc = s.XkL;
    s.Yc = s.YkL;
    s.NlL = 5;
    s.NlP = 5;
    // Start remembers the initial centre.
    s.XkD = s.Xk / s.Mx;
    s.YkD = s.Yk / s.Mx;
    return s;
}

TEST(DrawAnimGrid, SetsTheScaleThenDrawsTheGridAndTheGreyAxes) {
    RecordingSurface p;
    DrawAnimGrid(p);

    ASSERT_EQ(p.calls.size(), 245u);
    const auto& scale = p.calls[0];
    EXPECT_EQ(scale.kind, SurfaceCall::kSetScale);
    EXPECT_EQ(std::vector<double>({scale.a, scale.b, scale.c, scale.d}), std::vector<double>({-5, 5, 5, -2}));
    EXPECT_EQ(p.Count(SurfaceCall::kLine), 244);

    // The nested passes: i = -5 first with j = -5, then i = 5 with j = 5 last.
    ExpectCalls({p.calls[1], p.calls[2], p.calls[3], p.calls[241], p.calls[242]},
                {L(5, -5, -5, -5, kBlack), L(-5, 5, -5, -5, kBlack), L(5, -4, -5, -4, kBlack),
                 L(-5, 5, 5, 5, kBlack), L(5, -5, 5, 5, kBlack)});
    for (int i = 1; i <= 242; ++i) EXPECT_EQ(p.calls[i].colour, kBlack) << p.calls[i];

    // Together they make the full unit grid from -5 to 5 both ways.
    std::set<int> horizontal, vertical;
    for (int i = 1; i <= 242; ++i) {
        const auto& c = p.calls[i];
        if (c.b == c.d && std::abs(c.a - c.c) == 10) horizontal.insert(static_cast<int>(c.b));
        if (c.a == c.c && std::abs(c.b - c.d) == 10) vertical.insert(static_cast<int>(c.a));
    }
    const std::set<int> all = {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(horizontal, all);
    EXPECT_EQ(vertical, all);

    ExpectCalls({p.calls[243], p.calls[244]}, {L(-5, 0, 5, 0, kGrey), L(0, -5, 0, 5, kGrey)});
}

TEST(DrawFrame, FirstFrameWithTheDefaults) {
    ModelState s = DefaultModel();
    AnimMemory m;
    RecordingSurface p;
    DrawFrame(s, s, m, p);

    const double ykd = s.Yk / 0.05;    // 0.383333
    const double foot = s.YkL / 0.05;  // 0.183333, the lower face
    const std::vector<SurfaceCall> expected = {
        // Erase: the circle and the weight at the start position, everything
        // else from the zero memory at the origin.
        C(-2, ykd, 0.1, kErase), L(0, 0, 0, 0, kErase), L(0, 0, 0, 0, kErase), L(0, 0, 0, 0, kErase),
        L(0, 0, 0, 0, kErase), L(0, 0, 0, 0, kErase), L(0, 0, 0, 0, kErase), L(0, 0, 0, 0, kErase),
        L(0, 0, 0, 0, kErase), L(0, foot, 0, 0, kErase), L(0, foot, 0, 0, kErase), L(0, foot, 0, 0, kErase),
        L(0, foot, 0, 0, kErase), L(-2, ykd, -2, ykd - 2, kErase), L(0, 2, 0, 2, kWhite),
        // The new frame: a book 4 long and 0.4 thick centred at x = -2.
        C(-2, ykd, 0.1, kBlack), L(-4, ykd + 0.2, 0, ykd + 0.2, kBlack),  // 1-2, the top
        L(-4, ykd - 0.2, 0, ykd - 0.2, kBlack),                           // 3-4, the bottom
        L(-4, ykd + 0.2, -4, ykd - 0.2, kBlack),                          // 1-3, the left end
        L(0, ykd + 0.2, 0, ykd - 0.2, kBlack),                            // 2-4, the right end
        L(-5, 0, 5, 0, kBlack),                                           // the table
        // The sheet from -4 to 2, 0.2 high.
        L(-4, 0.2, 2, 0.2, kRed), L(-4, 0, 2, 0, kRed), L(-4, 0, -4, 0.2, kRed), L(2, 0, 2, 0.2, kRed),
        // 5 N on each of the sheet's contact points, 1 unit; none from the table.
        L(-4, foot, -4, foot + 1, kBlue), L(0, foot, 0, foot + 1, kBlue), L(-4, foot, -4, foot, kBlue),
        L(0, foot, 0, foot, kBlue), L(-2, ykd, -2, ykd - 2, kBlue),  // the weight, 10 N
        L(0, 2, 0.1, 2, kGreen),                                     // 1 m/s of slip along x
    };
    ExpectCalls(p.calls, expected);

    EXPECT_DOUBLE_EQ(s.XkD, -2);
    EXPECT_DOUBLE_EQ(s.YkD, ykd);
    EXPECT_DOUBLE_EQ(m.XlD, -4);
    EXPECT_DOUBLE_EQ(m.XlPD, 2);
    EXPECT_DOUBLE_EQ(m.BlD, 0.2);
    EXPECT_DOUBLE_EQ(m.XNlL, -4);
    EXPECT_DOUBLE_EQ(m.YNlL, foot + 1);
    EXPECT_DOUBLE_EQ(m.XNsL, -4);
    EXPECT_DOUBLE_EQ(m.YNsL, foot);
    EXPECT_DOUBLE_EQ(m.XV, 0.1);
    EXPECT_EQ(m.ZV, 0);
}

// The corners follow the book's turn: edge 1-2 is the upper long side, and a
// positive angle raises the right end.
TEST(DrawFrame, TiltedBookKeepsItsShape) {
    ModelState s = DefaultModel();
    AnimMemory m;
    s.fik = 0.5;
    RecordingSurface p;
    DrawFrame(s, s, m, p);

    const double len = s.Lk / s.Mx, thick = s.Bk / s.Mx;
    auto dist = [](double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); };
    EXPECT_NEAR(dist(m.XD1, m.YD1, m.XD2, m.YD2), len, 1e-12);
    EXPECT_NEAR(dist(m.XD3, m.YD3, m.XD4, m.YD4), len, 1e-12);
    EXPECT_NEAR(dist(m.XD1, m.YD1, m.XD3, m.YD3), thick, 1e-12);
    EXPECT_NEAR(dist(m.XD2, m.YD2, m.XD4, m.YD4), thick, 1e-12);
    // Diagonals through the centre.
    EXPECT_NEAR((m.XD1 + m.XD4) / 2, s.XkD, 1e-12);
    EXPECT_NEAR((m.YD1 + m.YD4) / 2, s.YkD, 1e-12);
    EXPECT_NEAR((m.XD2 + m.XD3) / 2, s.XkD, 1e-12);
    EXPECT_NEAR((m.YD2 + m.YD3) / 2, s.YkD, 1e-12);
    // The upper side points along the angle, from 1 to 2; 1 lies above 3.
    EXPECT_NEAR(std::atan2(m.YD2 - m.YD1, m.XD2 - m.XD1), 0.5, 1e-12);
    EXPECT_NEAR(std::atan2(m.YD1 - m.YD3, m.XD1 - m.XD3), 0.5 + std::acos(-1.0) / 2, 1e-12);
}

// The next frame erases at the remembered places, except the feet of the force
// lines and the weight's length, which come from the current model.
TEST(DrawFrame, NextFrameErasesThePreviousAtItsRememberedPlaces) {
    ModelState s = DefaultModel();
    AnimMemory m;
    s.VZk = 0.3;
    s.NsL = 2;
    s.NsP = 3;
    RecordingSurface first;
    DrawFrame(s, s, m, first);
    const ModelState after1 = s;
    const AnimMemory after1m = m;

    // Move everything and change the scales, as a stop, an edit and Continue would.
    s.Xk = 0.05;
    s.Yk = 0.03;
    s.fik = 0.2;
    s.Xl = 0.1;
    s.Xc = 0.07;
    s.Yc = 0.011;
    s.XkL = -0.04;
    s.YkL = 0.004;
    s.XkP = 0.16;
    s.YkP = 0.045;
    s.NlL = 1;
    s.Vl = 0.2;
    s.VXk = 0.5;
    s.Mx = 0.1;
    s.MF = 2;
    s.mk = 3;
    RecordingSurface second;
    DrawFrame(s, s, m, second);

    ASSERT_EQ(second.calls.size(), 31u);
    const std::vector<SurfaceCall>& d1 = first.calls;  // 15 erase + 16 draw
    auto erased = [](SurfaceCall c, long colour) {
        c.colour = colour;
        return c;
    };
    const std::vector<SurfaceCall> expectedErase = {
        erased(d1[15], kErase),                          // circle
        erased(d1[16], kErase), erased(d1[17], kErase),  // edges 1-2, 3-4
        erased(d1[18], kErase), erased(d1[19], kErase),  // edges 1-3, 2-4
        // (the table line, d1[20], is not erased)
        erased(d1[21], kErase), erased(d1[22], kErase),  // sheet top, bottom
        erased(d1[23], kErase), erased(d1[24], kErase),  // sheet left, right
        L(after1m.XNlL, 0.011 / 0.1, after1m.XNlL, after1m.YNlL, kErase),
        L(after1m.XNlP, 0.045 / 0.1, after1m.XNlP, after1m.YNlP, kErase),
        L(after1m.XNsL, 0.004 / 0.1, after1m.XNsL, after1m.YNsL, kErase),
        L(after1m.XNsP, 0.045 / 0.1, after1m.XNsP, after1m.YNsP, kErase),
        L(after1.XkD, after1.YkD, after1.XkD, after1.YkD - 3 * 10 / 2.0, kErase),
        erased(d1[30], kWhite),  // the slip line
    };
    ExpectCalls(std::vector<SurfaceCall>(second.calls.begin(), second.calls.begin() + 15), expectedErase);
    // The previous slip line really went up by VZk.
    EXPECT_NEAR(d1[30].d, 2.03, 1e-12);

    // And the new frame stands at the new scale.
    EXPECT_DOUBLE_EQ(s.XkD, 0.5);
    EXPECT_DOUBLE_EQ(m.XlD, 1);
    EXPECT_DOUBLE_EQ(m.XlPD, 4);
    EXPECT_DOUBLE_EQ(m.YNlL, 0.011 / 0.1 + 0.5);
    EXPECT_DOUBLE_EQ(m.XV, -0.03);
    ExpectCalls({second.calls[25], second.calls[29], second.calls[30]},
                {L(0.7, 0.11, 0.7, 0.11 + 0.5, kBlue), L(0.5, 0.3, 0.5, 0.3 - 15, kBlue),
                 L(0, 2, -0.03, 2.03, kGreen)});
}

// The results are rounded in the order the formulas are written; a different
// grouping of the same divisions gives other last bits for these inputs.
TEST(DrawFrame, QuotientsAreTakenInTheWrittenOrder) {
    ModelState s = DefaultModel();
    AnimMemory m;
    s.Vl = 0.7;
    s.VXk = 0.1;
    s.MV = 0.3;
    s.Yc = 0.013;
    s.NlL = 4.9;
    s.Mx = 0.07;
    s.MF = 3;
    RecordingSurface p;
    DrawFrame(s, s, m, p);
    const double dv = 0.7 - 0.1;
    EXPECT_EQ(m.XV, dv / 10 / 0.3);
    ASSERT_NE(dv / 10 / 0.3, dv / (10 * 0.3));  // the inputs tell the two apart
    EXPECT_EQ(m.YNlL, 0.013 / 0.07 + 4.9 / 3);
    EXPECT_EQ(m.XlPD, (s.Xl + s.Lld) / 0.07);
}

// A zero scale raises at its first division. What was drawn stays drawn,
// nothing of the new frame is drawn, and the memory keeps what was stored
// before the failing division (and that division's own result).
TEST(DrawFrame, ZeroScaleStopsTheFrameAtItsFirstDivision) {
    struct Case {
        const char* name;
        double ModelState::*scale;
        size_t callsMade;
    };
    const Case cases[] = {
        // Circle, edges and sheet erased; the NlL line's foot divides by Mx.
        {"Mx", &ModelState::Mx, 9},
        // Also the force lines erased; the weight line divides by MF.
        {"MF", &ModelState::MF, 13},
        // The whole erase pass; XV divides by MV.
        {"MV", &ModelState::MV, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelState s = DefaultModel();
        AnimMemory m;
        RecordingSurface first;
        DrawFrame(s, s, m, first);
        s.Xk = -0.08;  // a new position, so that storing shows
        s.Xl = -0.15;
        const ModelState before = s;
        const AnimMemory beforem = m;
        s.*c.scale = 0;

        RecordingSurface p;
        EXPECT_THROW(DrawFrame(s, s, m, p), ArithmeticError);
        EXPECT_EQ(p.calls.size(), c.callsMade);
        for (const auto& call : p.calls) EXPECT_TRUE(call.colour == kErase || call.colour == kWhite) << call;

        if (c.scale == &ModelState::MV) {
            // Stored: centre, sheet, corners and force lines, then XV's own result.
            EXPECT_DOUBLE_EQ(s.XkD, -0.08 / 0.05);
            EXPECT_DOUBLE_EQ(m.XlD, -0.15 / 0.05);
            EXPECT_DOUBLE_EQ(m.XD1, -0.08 / 0.05 - 2);
            EXPECT_DOUBLE_EQ(m.YNsP, before.YkP / 0.05);
            EXPECT_FALSE(std::isfinite(m.XV));
            EXPECT_EQ(m.ZV, beforem.ZV);
        } else {
            EXPECT_EQ(s.XkD, before.XkD);
            EXPECT_EQ(m.XlD, beforem.XlD);
            EXPECT_EQ(m.XD1, beforem.XD1);
            EXPECT_EQ(m.YNsP, beforem.YNsP);
            EXPECT_EQ(m.XV, beforem.XV);
        }
    }
}

// Every stored result is tested, not only the divisions by a scale: a result
// that overflows raises where it is stored, and is kept.
TEST(DrawFrame, OverflowRaisesWhereTheResultIsStored) {
    ModelState s;
    AnimMemory m;
    s.g = 10;
    s.mk = 1;
    s.MF = 5;
    s.MV = 1;
    s.Mx = 1e-300;  // tiny but not zero: the erase pass and the centre pass
    s.Lk = 1e10;    // half the book's length over Mx overflows
    RecordingSurface p;
    EXPECT_THROW(DrawFrame(s, s, m, p), ArithmeticError);
    EXPECT_EQ(p.calls.size(), 15u);
    EXPECT_EQ(s.XkD, 0);
    EXPECT_EQ(m.BlD, 0);
    EXPECT_TRUE(std::isinf(m.XD1));
    EXPECT_EQ(m.XD2, 0);  // not reached
}

}  // namespace
}  // namespace orlek2
