// SPDX-License-Identifier: GPL-3.0-or-later
// The slow path of the correctly rounded functions: the same values computed
// in fixed point with 192 bits after the point, then 384, 768 and 1152 until
// the rounding is decided (Ziv's strategy). Internal to numerics/ and its
// tests, which call it directly to test it on its own.
#pragma once

#include <atomic>
#include <cstdint>

namespace orlek2::cr {

// For finite x with |x| >= 2^-27. firstPrecision, for the tests only, starts
// at a higher precision (1, 2, 3: 384, 768, 1152 bits), which no known
// argument needs otherwise.
double SlowSin(double x, int firstPrecision = 0);
double SlowCos(double x, int firstPrecision = 0);
double SlowTan(double x, int firstPrecision = 0);
// For 2^-27 <= |x| < 2^54.
double SlowAtan(double x, int firstPrecision = 0);

// How many calls each of the above has had, how many of those needed more
// than the first precision, and how many the highest left undecided, which
// never happens (counted with ORLEK2_CR_COUNT only).
struct SlowCounters {
    std::atomic<std::uint64_t> sin{0}, cos{0}, tan{0}, atan{0}, higherPrecision{0}, undecided{0};
};
SlowCounters& Counters();

}  // namespace orlek2::cr
