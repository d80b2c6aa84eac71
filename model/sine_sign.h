// SPDX-License-Identifier: GPL-3.0-or-later
// The sign of sin(x), as the law «V0+/-dVl» uses it, mostly without the sine.
#pragma once

#include <cmath>
#include <cstdint>

#include "numerics/cr_math.h"
#include "model/sign.h"

namespace orlek2 {

// Sgn(CrSin(x)), the same value for every x.
//
// Where x/pi is clearly between two whole numbers n and n+1 the sign is that
// of sin on (n*pi, (n+1)*pi): +1 for an even n, -1 for an odd one. With
// p = fl(1/pi) (relative error at most 2^-53) and q = fl(x*p) (again at most
// 2^-53), |q - x/pi| <= |x/pi|*(2^-52 + 2^-106), which is below 2^-21 while
// |q| <= 2^30. n = floor(q) (through a whole number, exact in that range)
// and f = q - n are exact. When f lies within
// [2^-20, 1 - 2^-20], x/pi is within 2^-21 of q and so strictly between n and
// n+1: the true sin(x) has the sign of (-1)^n, and |sin(x)| >= sin(pi*2^-21),
// about 1.5e-6, so the library's sine, accurate to far better than that,
// has the same sign. Everything else (x near a multiple of pi, zero, a tiny
// or huge x, an infinity, a NaN) goes to the sine itself.
inline double SignOfSine(double x) {
    constexpr double kInversePi = 0x1.45f306dc9c883p-2;  // the double nearest 1/pi
    const double q = x * kInversePi;
    if (std::fabs(q) <= 0x1p30) {
        const auto toward0 = static_cast<std::int64_t>(q);
        const std::int64_t n = toward0 - (q < static_cast<double>(toward0) ? 1 : 0);
        const double f = q - static_cast<double>(n);
        if (f >= 0x1p-20 && f <= 1 - 0x1p-20) return (n & 1) ? -1.0 : 1.0;
    }
    return Sgn(CrSin(x));
}

}  // namespace orlek2
