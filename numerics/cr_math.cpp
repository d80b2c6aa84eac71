// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerics/cr_math.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "numerics/bit_cast.h"
#include "numerics/cr_fast.h"
#include "numerics/cr_slow.h"

namespace orlek2 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

#if defined(__GNUC__)
#define ORLEK2_CR_NOINLINE __attribute__((noinline))
#else
#define ORLEK2_CR_NOINLINE
#endif

// Infinities and NaNs, told by their exponent field alone: no comparison of
// doubles touches them (x86's comisd, which gcc uses for <, <= and >, raises
// FE_INVALID for a quiet NaN; clang's ucomisd does not).
bool NotFinite(double x) { return (BitCast<std::uint64_t>(x) & 0x7ff0000000000000u) == 0x7ff0000000000000u; }

// sin, cos and tan of an infinity or a NaN, and atan of a NaN: NaN, raising
// FE_INVALID as an invalid operation does (for an infinity and a signaling
// NaN, not for a quiet NaN: IEEE 754 and the C library alike). x - x does exactly that; it
// goes through volatile variables so that the compiler neither folds it nor
// leaves it out. The result is always the same quiet NaN (the hardware's own
// would differ in sign from one machine to another). Out of line: its
// volatile variables need a stack frame the other paths do without.
ORLEK2_CR_NOINLINE double InvalidOperation(double x) {
    volatile double operand = x;
    volatile double raised = operand - operand;
    static_cast<void>(raised);
    return kNaN;
}

// Below 2^-27, sin x and tan x round to x and cos x to 1: x - sin x < x^3/6,
// tan x - x < x^3/3 (1 + x^2) and 1 - cos x < x^2/2 stay below half the gap
// to the neighbouring double (2^-54 |x| at a power of two, 2^-53 |x| else;
// 2^-54 below 1) for every |x| < 2^-27; the same holds for x - atan x.
constexpr double kTiny = 0x1p-27;
// |x|'s high 32 bits, its exponent and first 20 fraction bits: the entry's
// ranges told by one integer comparison each, before any comparison of
// doubles (which would raise FE_INVALID for a quiet NaN, see above). Below
// kHighTiny |x| < 2^-27, below kHighShort |x| < 2^-4 (the short path), from
// kHighNotFinite on x is an infinity or a NaN (the three bounds have no bits
// in their low words).
constexpr std::uint32_t HighWord(double x) {
    return static_cast<std::uint32_t>(BitCast<std::uint64_t>(x) >> 32) & 0x7fffffffu;
}
constexpr std::uint32_t kHighTiny = HighWord(kTiny);
constexpr std::uint32_t kHighShort = HighWord(0x1p-4);
constexpr std::uint32_t kHighNotFinite = HighWord(std::numeric_limits<double>::infinity());

// Below 2^-9 the quick phase is as accurate as the accurate one would be:
// what it leaves open goes to the slow path at once.
constexpr double kQuickSuffices = 0x1p-9;

// The accurate phase, then the slow path, for what the quick phase left open:
// out of line, so that the quick phase stays small.
ORLEK2_CR_NOINLINE double SinAccurateOrSlow(double x, double ax) {
    cr::Approx a;
    if (ax >= kQuickSuffices && cr::SinAccurate(x, ax, a) && cr::Decide(a)) return a.hi;
    return cr::SlowSin(x);
}
ORLEK2_CR_NOINLINE double CosAccurateOrSlow(double x, double ax) {
    cr::Approx a;
    if (ax >= kQuickSuffices && cr::CosAccurate(x, ax, a) && cr::Decide(a)) return a.hi;
    return cr::SlowCos(x);
}
ORLEK2_CR_NOINLINE double TanAccurateOrSlow(double x, double ax) {
    cr::Approx a;
    if (ax >= kQuickSuffices && cr::TanAccurate(x, ax, a) && cr::Decide(a)) return a.hi;
    return cr::SlowTan(x);
}
ORLEK2_CR_NOINLINE double AtanAccurateOrSlow(double x, double ax) {
    if (ax >= kQuickSuffices) {
        const cr::Approx a = cr::AtanAccurate(x);
        if (cr::Decide(a)) return a.hi;
    }
    return cr::SlowAtan(x);
}

}  // namespace

// The short path is the model's common case, yet marked unlikely: that only
// lays out the path of the other arguments straight on (the short path pays
// one taken branch for it), which keeps them as fast as they were.
double CrSin(double x) {
    const std::uint32_t high = HighWord(x);
    if (high < kHighShort) [[unlikely]] {
        if (high < kHighTiny) return x;
        double s;
        if (cr::DecideShort(cr::SinShort(x), s)) return s;
    } else if (high >= kHighNotFinite) {
        return InvalidOperation(x);
    }
    const double ax = std::fabs(x);
    cr::Approx s;
    if (cr::SinQuickApprox(x, ax, s) && cr::Decide(s)) return s.hi;
    return SinAccurateOrSlow(x, ax);
}

double CrCos(double x) {
    const std::uint32_t high = HighWord(x);
    if (high < kHighShort) [[unlikely]] {
        if (high < kHighTiny) return 1.0;
        double c;
        if (cr::DecideShort(cr::CosShort(x), c)) return c;
    } else if (high >= kHighNotFinite) {
        return InvalidOperation(x);
    }
    const double ax = std::fabs(x);
    cr::Approx c;
    if (cr::CosQuickApprox(x, ax, c) && cr::Decide(c)) return c.hi;
    return CosAccurateOrSlow(x, ax);
}

double CrTan(double x) {
    const std::uint32_t high = HighWord(x);
    if (high < kHighShort) [[unlikely]] {
        if (high < kHighTiny) return x;
        double t;
        if (cr::DecideShort(cr::TanShort(x), t)) return t;
    } else if (high >= kHighNotFinite) {
        return InvalidOperation(x);
    }
    const double ax = std::fabs(x);
    cr::Approx a;
    if (ax < 0x1p-4) {
        a = cr::TanPoly(x);
        if (cr::Decide(a)) return a.hi;
    } else {
        // The rounding decided on |tan x|, the sign applied last: it is
        // known early, and a product by +-1 is exact.
        bool negative;
        if (cr::TanQuickMagnitude(x, ax, a, negative) && cr::Decide(a)) return a.hi * (negative ? -1.0 : 1.0);
    }
    return TanAccurateOrSlow(x, ax);
}

double CrAtan(double x) {
    // atan of a NaN is NaN, raising FE_INVALID for a signaling one only;
    // atan(+-inf) = +-pi/2 rounded, as below.
    if (NotFinite(x) && (BitCast<std::uint64_t>(x) << 12) != 0) return InvalidOperation(x);
    const double ax = std::fabs(x);
    if (ax < kTiny) return x;
    // From 2^53 on, pi/2 - atan x < 1/x <= 2^-53 is below half an ulp of
    // pi/2's neighbours above and below (pi/2 rounds down by 2^-53.9).
    if (!(ax < 0x1p54)) return x < 0 ? -cr::kHalfPiHi : cr::kHalfPiHi;
    const cr::Approx a = cr::AtanQuick(x, ax);
    if (cr::Decide(a)) return a.hi;
    return AtanAccurateOrSlow(x, ax);
}

CrSlowPathCounts CrSlowPathCountsSoFar() {
    cr::SlowCounters& c = cr::Counters();
    CrSlowPathCounts out;
    out.sin = c.sin.load(std::memory_order_relaxed);
    out.cos = c.cos.load(std::memory_order_relaxed);
    out.tan = c.tan.load(std::memory_order_relaxed);
    out.atan = c.atan.load(std::memory_order_relaxed);
    out.higherPrecision = c.higherPrecision.load(std::memory_order_relaxed);
    out.undecided = c.undecided.load(std::memory_order_relaxed);
    return out;
}

}  // namespace orlek2
