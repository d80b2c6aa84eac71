// SPDX-License-Identifier: GPL-3.0-or-later
// sin, cos, tan and atan correctly rounded: for every double argument, the
// double nearest to the exact value (ties to even), so that every machine,
// compiler and C library gives the same bits. The model calls only these.
//
// Special values: sin, tan and atan keep the sign of a zero, cos(+-0) = 1;
// sin, cos and tan of an infinity or a NaN are NaN; atan(+-inf) = +-pi/2
// rounded, atan(NaN) = NaN. As IEEE 754 has it, an infinity given to sin,
// cos or tan and a signaling NaN given to any of them raise FE_INVALID, a
// quiet NaN raises nothing (on every compiler: no comparison touches it).
// Huge arguments are reduced exactly (with 2560 bits of 2/pi), so
// sin(1e300) is the true sine of that double.
//
// Plain C++ and IEEE double arithmetic, no C library function: a fast
// double-double evaluation with an error bound, and for the rare arguments
// whose rounding that bound leaves open, a multiprecision evaluation in
// integers that decides it.
#pragma once

#include <cstdint>

// The functions have no side effect: their result depends on the argument
// alone, and the compiler is told so, which lets it keep the caller's values
// in registers across the calls and merge repeated ones. Only the build that
// counts the slow path (orlek2_numerics_counted, ORLEK2_CR_COUNT, for the
// tests and measurements) has one, and there they are ordinary functions.
#if defined(__GNUC__) && !defined(ORLEK2_CR_COUNT)
#define ORLEK2_CR_PURE [[gnu::const]]
#else
#define ORLEK2_CR_PURE
#endif

namespace orlek2 {

ORLEK2_CR_PURE double CrSin(double x);
ORLEK2_CR_PURE double CrCos(double x);
ORLEK2_CR_PURE double CrTan(double x);
ORLEK2_CR_PURE double CrAtan(double x);

// How often each function has taken the slow path since the program began
// (every thread together), how many of those needed more than the slow
// path's first precision, and how many its last precision left undecided
// (returning its best guess; never seen, see cr_slow.cpp). Counted only by
// orlek2_numerics_counted; all zero in the build the program links.
struct CrSlowPathCounts {
    std::uint64_t sin = 0, cos = 0, tan = 0, atan = 0, higherPrecision = 0, undecided = 0;
};
CrSlowPathCounts CrSlowPathCountsSoFar();

}  // namespace orlek2
