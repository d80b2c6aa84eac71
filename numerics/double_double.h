// SPDX-License-Identifier: GPL-3.0-or-later
// Exact building blocks of double-double arithmetic in plain IEEE double
// operations: a sum or a product of two doubles as the rounded result plus
// its exact rounding error. They rely on every operation being rounded to
// double on its own (no wider evaluation, no fused multiply-add: the build
// has -ffp-contract=off), which the asserts below make sure of.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>

namespace orlek2::cr {

static_assert(std::numeric_limits<double>::is_iec559, "IEEE 754 doubles are needed");
static_assert(FLT_EVAL_METHOD == 0, "every double operation must round to double");

// hi + lo with |lo| <= ulp(hi)/2, read as one number.
struct DoubleDouble {
    double hi;
    double lo;
};

// a + b = s + t exactly, when |a| >= |b| (or a is 0).
inline DoubleDouble FastTwoSum(double a, double b) {
    const double s = a + b;
    const double t = b - (s - a);
    return {s, t};
}

// a + b = s + t exactly, any order (Knuth).
inline DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    const double t = (a - (s - bb)) + (b - bb);
    return {s, t};
}

// Veltkamp's split: a = hi + lo, hi with at most 26 significant bits, lo with
// at most 26 (and a sign), for |a| below 2^995.
inline DoubleDouble Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// a * b = p + e exactly (Dekker), when neither underflows nor overflows.
inline DoubleDouble TwoProd(double a, double b) {
    const double p = a * b;
    const DoubleDouble as = Split(a), bs = Split(b);
    const double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, e};
}

// 2^n as a double, for a normal result (-1022 <= n <= 1023).
inline double TwoTo(int n) { return BitCast<double>(static_cast<std::uint64_t>(1023 + n) << 52); }

}  // namespace orlek2::cr
