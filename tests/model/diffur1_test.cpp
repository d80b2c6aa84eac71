// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative function: which points of the book touch the sheet and the
// table, the normal forces of each case, the moment and the derivatives.
#include <gtest/gtest.h>

#include <cmath>

#include "model/diffur1.h"
#include "model/model_error.h"
#include "model/start_run.h"
#include "model/run_options.h"

namespace orlek2 {
namespace {

constexpr double kSentinel = 12345;

// The default book, sheet and contact parameters; the book at (Xk, Yk) turned
// by fik, at rest; the sheet's edge at Xl, the sheet at rest; first stage.
ModelState Book(double Xk, double Yk, double fik, double Xl) {
    ModelState s;
    LoadModel(s);
    s.mk = 1;
    s.Lk = 0.2;
    s.Bk = 0.02;
    s.Bl = 0.01;
    s.kF = 6000;
    s.kj = 20;
    s.kfP = 0.4;
    s.kfD = 0.3;
    s.S0 = 0.001;
    s.S0lk = s.S0;
    s.Neq = 6;
    s.Jk = (s.Lk * s.Lk + s.Bk * s.Bk) * s.mk / 12;
    s.y[1] = Xk;
    s.y[2] = Yk;
    s.y[3] = fik;
    s.Xl = Xl;
    s.Xc = s.Yc = s.VYc = s.YFl = kSentinel;  // to see which case set them
    return s;
}

// The height of the book's centre that puts its lower-left (fik > 0) or
// lower-right (fik < 0) corner at the given height.
double CentreForLowCorner(double fik, double cornerY) {
    return cornerY + std::sin(std::fabs(fik)) * 0.1 + std::cos(fik) * 0.01;
}

TEST(Diffur1, RightCornerLiftedLeftCornerOnTheSheetIsCaseA) {
    const double fik = 0.05;
    ModelState s = Book(0, CentreForLowCorner(fik, 0.009), fik, -0.5);
    const RunOptions options;
    Diffur1(s, options);
    EXPECT_EQ(s.Xc, s.XkL);
    EXPECT_EQ(s.Yc, s.YkL);
    EXPECT_EQ(s.NlL, s.kF * (s.Bl - s.YkL));
    EXPECT_NEAR(s.NlL, 6, 1e-9);
    EXPECT_EQ(s.NlP, 0);
    EXPECT_EQ(s.RXl, std::tan(fik) * s.NlL);
    EXPECT_EQ(s.Nl, s.NlL);
    EXPECT_EQ(s.YFl, s.Yc);
    EXPECT_EQ(s.Mz, (s.Xc - s.Xk) * s.NlL + (s.YkE - s.Yk) * s.RXl);  // friction is 0 at stage 1
    EXPECT_EQ(s.dy[4], (0 - s.RXl - 0) / s.mk);
    EXPECT_EQ(s.dy[5], (s.NlL - s.mk * s.g) / s.mk);
}

TEST(Diffur1, RightCornerLiftedOverTheSheetsEdge) {
    const double fik = 0.05;
    const double Yk = CentreForLowCorner(fik, 0.009);
    {  // case B: the lower face above the edge is below the sheet's top
        ModelState s = Book(0, Yk, fik, -0.09);
        const RunOptions options;
        Diffur1(s, options);
        ASSERT_LT(s.XkL, s.Xl);
        ASSERT_LE(s.YkE, s.Bl);
        EXPECT_EQ(s.Xc, s.Xl);
        EXPECT_EQ(s.Yc, s.YkE);
        EXPECT_EQ(s.NlL, s.kF * (s.Bl - s.YkE));
        EXPECT_EQ(s.RXl, std::tan(fik) * s.NlL);
        EXPECT_EQ(s.Mz, (s.Xc - s.Xk) * s.NlL + (s.YkE - s.Yk) * s.RXl);
    }
    {  // the lower face clears the edge: no sheet contact at all
        ModelState s = Book(0, Yk, fik, 0);
        const RunOptions options;
        Diffur1(s, options);
        ASSERT_GT(s.YkE, s.Bl);
        EXPECT_EQ(s.Xc, kSentinel);
        for (double v : {s.Nl, s.NlL, s.NlP, s.RXl, s.Ftr, s.FXlk, s.Mz}) EXPECT_EQ(v, 0);
        EXPECT_EQ(s.dy[5], -s.g);
    }
}

TEST(Diffur1, FlatBookAtRestDepthIsCaseCInBalance) {
    const double depth = 1.0 * 10 / (2 * 6000);
    const double Yk = 0.01 + 0.01 - depth;
    for (double Xl : {-0.5, 0.0}) {  // left corner, or the point above the edge
        ModelState s = Book(0, Yk, 0, Xl);
        const RunOptions options;
        Diffur1(s, options);
        if (Xl < s.XkL) {
            EXPECT_EQ(s.Xc, s.XkL);
        } else {
            EXPECT_EQ(s.Xc, s.Xl);
            EXPECT_EQ(s.Yc, s.YkE);
        }
        EXPECT_EQ(s.Nl, s.Dsum * s.kF);
        EXPECT_NEAR(s.Nl, 10, 1e-9);
        EXPECT_NEAR(s.NlL, 5, 1e-9);
        EXPECT_NEAR(s.NlP, 5, 1e-9);
        EXPECT_EQ(s.YFl, (s.NlL * s.Yc + s.NlP * s.YkP) / s.Nl);
        EXPECT_NEAR(s.dy[5], 0, 1e-9);
        if (Xl < s.XkL) {
            EXPECT_NEAR(s.Mz, 0, 1e-12);
        }
    }
}

TEST(Diffur1, LeftCornerLifted) {
    const double fik = -0.05;
    const double Yk = CentreForLowCorner(fik, 0.009);
    {  // case D: only the right corner carries
        ModelState s = Book(0, Yk, fik, -0.5);
        const RunOptions options;
        Diffur1(s, options);
        ASSERT_GE(s.YkE, s.Bl);
        EXPECT_EQ(s.Xc, kSentinel);  // the left point is not touched
        EXPECT_EQ(s.NlL, 0);
        EXPECT_EQ(s.NlP, s.kF * (s.Bl - s.YkP));
        EXPECT_EQ(s.Nl, s.NlP);
        EXPECT_EQ(s.YFl, s.YkP);
        EXPECT_EQ(s.Mz, (s.XkP - s.Xk) * s.NlP);
    }
    {  // case E: the sheet's edge and the right corner share half the stiffness
        ModelState s = Book(0, Yk, fik, 0.09);
        s.y[5] = -0.01;  // sinking: the damping terms are not halved
        const RunOptions options;
        Diffur1(s, options);
        ASSERT_LT(s.YkE, s.Bl);
        EXPECT_EQ(s.Xc, s.Xl);
        EXPECT_EQ(s.Yc, s.YkE);
        EXPECT_EQ(s.VYc, kSentinel);
        EXPECT_EQ(s.Nl, s.Dsum * s.kF / 2);
        EXPECT_EQ(s.NlL, (s.Bl - s.YkE) * s.Nl / s.Dsum - s.kj * s.VYkE);
        EXPECT_NEAR(s.NlL, s.kF * (s.Bl - s.YkE) / 2 - s.kj * s.VYkE, 1e-9);
        EXPECT_NEAR(s.NlP, s.kF * (s.Bl - s.YkP) / 2 - s.kj * s.VYkP, 1e-9);
        EXPECT_EQ(s.Mz, (s.Xl - s.Xk) * s.NlL + (s.XkP - s.Xk) * s.NlP);
    }
}

TEST(Diffur1, CornerExactlyAtTheSheetsTopCountsAsDown) {
    const double fik = 0.05;
    ModelState s = Book(0, CentreForLowCorner(fik, 0.01), fik, -0.5);
    const RunOptions options;
    ModelState probe = s;
    Diffur1(probe, options);
    s.Bl = probe.YkL;  // the sheet's top exactly at the left corner
    Diffur1(s, options);
    ASSERT_EQ(s.YkL, s.Bl);
    ASSERT_GT(s.YkP, s.Bl);
    EXPECT_EQ(s.Xc, s.XkL);  // case A with zero elastic force
    EXPECT_EQ(s.NlL, 0);
    EXPECT_EQ(s.Nl, 0);
}

TEST(Diffur1, TableContactAtTheCorners) {
    {  // flat on the table, the sheet gone
        ModelState s = Book(0, 0.01 - 0.0005, 0, 1);
        const RunOptions options;
        Diffur1(s, options);
        EXPECT_EQ(s.Nl, 0);
        EXPECT_EQ(s.Ns, (-s.YkL - s.YkP) * s.kF);
        EXPECT_NEAR(s.NsL, 3, 1e-9);
        EXPECT_NEAR(s.NsP, 3, 1e-9);
        EXPECT_EQ(s.FXks, 0);  // VXk = 0
    }
    {  // only the right corner down
        const double fik = -0.05;
        ModelState s = Book(0, CentreForLowCorner(fik, -0.0005), fik, 1);
        const RunOptions options;
        Diffur1(s, options);
        EXPECT_EQ(s.NsL, 0);
        EXPECT_EQ(s.NsP, s.kF * (-s.YkP));
        EXPECT_EQ(s.Ns, s.NsP);
        EXPECT_EQ(s.Mz, 0 - (s.Xk - s.XkL) * 0 + (s.XkP - s.Xk) * s.NsP - 0 * s.Yk);
    }
    {  // a corner moving up fast enough gets no force; the other is unchanged
        ModelState s = Book(0, 0.01 - 0.0005, 0, 1);
        s.y[6] = 2;  // turning: the right corner rises at 0.2 m/s, the left sinks
        const RunOptions options;
        Diffur1(s, options);
        EXPECT_EQ(s.NsP, 0);
        EXPECT_EQ(s.NsL, (-s.YkL) * s.Ns / (-s.YkL - s.YkP) - s.kj * s.VYkL);
    }
}

TEST(Diffur1, BookInTheAirFallsFreely) {
    ModelState s = Book(0.3, 0.5, 0.2, -0.2);
    s.y[4] = 0.7;
    s.y[5] = -0.3;
    s.y[6] = 2;
    const RunOptions options;
    Diffur1(s, options);
    for (double v : {s.Nl, s.NlL, s.NlP, s.Ns, s.NsL, s.NsP, s.RXl, s.FXks, s.Ftr, s.FXlk, s.FZlk, s.Alfa, s.Mz})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.dy[1], 0.7);
    EXPECT_EQ(s.dy[2], -0.3);
    EXPECT_EQ(s.dy[3], 2);
    EXPECT_EQ(s.dy[4], 0);
    EXPECT_EQ(s.dy[5], -10);
    EXPECT_EQ(s.dy[6], 0);
}

TEST(Diffur1, Faults) {
    const RunOptions options;
    {  // both sheet contact depths exactly zero: 0/0 in the split
        ModelState s = Book(0, 0.02, 0, -0.5);
        EXPECT_THROW(Diffur1(s, options), ArithmeticError);
        EXPECT_EQ(s.YkL, s.Bl);
        EXPECT_EQ(s.Dsum, 0);
        EXPECT_TRUE(std::isnan(s.NlL));  // the failing result stays in the record
    }
    {  // both corners exactly on the table's top
        ModelState s = Book(0, 0.01, 0, 1);
        EXPECT_THROW(Diffur1(s, options), ArithmeticError);
    }
    {  // kF = 0 in a two-point sheet contact: Nl = 0 in YFl
        ModelState s = Book(0, 0.019, 0, -0.5);
        s.kF = 0;
        EXPECT_THROW(Diffur1(s, options), ArithmeticError);
        EXPECT_EQ(s.Nl, 0);
    }
    {  // an empty record (a run before any Start): mk = 0
        ModelState s;
        EXPECT_THROW(Diffur1(s, options), ArithmeticError);
    }
}

}  // namespace
}  // namespace orlek2
