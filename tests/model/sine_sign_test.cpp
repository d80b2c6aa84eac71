// SPDX-License-Identifier: GPL-3.0-or-later
// The sign of the sine for «V0+/-dVl»: the same as Sgn(std::sin(x)) for every
// x, decided without the sine or not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/sign.h"
#include "model/sine_sign.h"

namespace orlek2 {
namespace {

void ExpectSameSign(double x) { EXPECT_EQ(SignOfSine(x), Sgn(std::sin(x))) << std::hexfloat << x; }

// Each value and the doubles around it.
void ExpectSameSignAround(double x, int neighbours) {
    ExpectSameSign(x);
    double up = x, down = x;
    for (int k = 0; k < neighbours; ++k) {
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        ExpectSameSign(up);
        ExpectSameSign(down);
    }
}

TEST(SignOfSine, AtTheEdgesOfWhatItDecides) {
    const double inf = std::numeric_limits<double>::infinity();
    const double pi = 3.14159265358979323846;
    std::vector<double> values = {0.0,         -0.0,         std::numeric_limits<double>::denorm_min(),
                                  1e-300,      1e-7,         inf,
                                  -inf,        std::nan(""), 1e300,
                                  -1e300,      0x1p30 * pi,  -0x1p30 * pi,
                                  0x1p31 * pi, 1.5 * pi,     -2.5 * pi};
    // The multiples of pi and their neighbourhoods, small and large, both signs.
    for (double k : {1.0, 2.0, 3.0, 7.0, 100.0, 12345.0, 0x1p20, 0x1p29 + 1, 0x1p30 - 1})
        for (double sign : {1.0, -1.0}) values.push_back(sign * k * pi);
    // Where f is at the thresholds: q = n + 2^-20 and n + 1 - 2^-20.
    for (double n : {0.0, 1.0, 5.0, -3.0})
        for (double f : {0x1p-20, 1 - 0x1p-20}) values.push_back((n + f) * pi);
    for (const double x : values) ExpectSameSignAround(x, 64);
}

// The arguments of a run at the defaults (w0 = 80, h = 0,00001, the half and
// whole steps) over 20 s of model time, and a sweep of w0 at a fixed t.
TEST(SignOfSine, OverTheArgumentsOfLongRuns) {
    double t = 0;
    for (int step = 0; step < 2'000'000; ++step) {
        ExpectSameSign(80 * (0.00001 / 2 + t));
        t = t + 0.00001;
        ExpectSameSign(80 * t);
    }
    for (double w0 = -1000; w0 <= 1000; w0 += 0.0137) ExpectSameSign(w0 * 0.731);
}

}  // namespace
}  // namespace orlek2
