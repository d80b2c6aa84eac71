// SPDX-License-Identifier: GPL-3.0-or-later
// The fast path of the correctly rounded functions (cr_math.h), in two
// phases. Each gives an approximation hi + lo and a bound err on its absolute
// error, in plain double arithmetic; the caller rounds hi + lo when the whole
// interval [hi + lo - err, hi + lo + err] rounds to one double (Decide), and
// goes on to the next phase otherwise:
//
//   - the quick phase, within about 2^-58 (the table value exact, the rest
//     rounded), decides all but a few arguments in a hundred;
//   - the accurate phase, double-double with Dekker's exact products, within
//     about 2^-70, leaves about one in 10^5 to the slow path (cr_slow.h).
//
// Internal to numerics/ and its tests. The bounds are derived in the
// comments with u = 2^-53, the unit roundoff, and checked against MPFR by the
// tests (FastPathErrorBoundsHold). The accurate phase's last term, 2^-85
// |hi| (kRest), also covers the reduced argument's error (below 2^-86
// relative), the tables' (2^-106), the truncated series and the rounding of
// lo +- err in the caller's test (2^-104); the quick phase's has 2^-68.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "numerics/bit_cast.h"
#include "numerics/cr_constants.h"
#include "numerics/double_double.h"
#include "numerics/wide_int.h"

namespace orlek2::cr {

// The evaluations are small and each public function is one of them: inlined
// whole, their parts stay in registers.
#if defined(__GNUC__)
#define ORLEK2_CR_INLINE inline __attribute__((always_inline))
#else
#define ORLEK2_CR_INLINE inline
#endif

inline constexpr double kU = 0x1p-53;
inline constexpr double kRest = 0x1p-85;

struct Approx {
    double hi;  // hi + lo normalized: |lo| <= ulp(hi)/2, so hi is the double nearest to hi + lo
    double lo;
    double err;  // |exact - (hi + lo)| <= err
};

// x = quadrant * pi/2 + (hi + lo), |hi + lo| <= pi/4 (1 + 2^-30): after the
// accurate reductions within 2^-86 |hi + lo| of the exact remainder and
// normalized, after the quick one (ReduceQuick) within 2^-93 and |lo| <=
// 2^-53 |hi| + 2^-59.4.
struct Reduced {
    double hi;
    double lo;
    unsigned quadrant;  // mod 4
};

// Below this |x| is its own reduced argument (it is below pi/4).
inline constexpr double kQuarterPiBelow = 0x1.921fb54442d18p-1;
// And for the sine, which stays above 0.7 there, below this (pi/2 rounded
// down): the table reaches that far.
inline constexpr double kHalfPiBelow = 0x1.921fb54442d18p+0;

// x * 2/pi from 2/pi's bits, in integers (Payne-Hanek), for 2^21 <= |x| < 2^1024.
// The product's fraction is taken to 128 bits, within 2^-127.9 of the exact
// one; false when it is below 2^-41, where that would be too little.
inline bool ReduceLarge(double x, Reduced& r) {
    const std::uint64_t bits = BitCast<std::uint64_t>(x);
    const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1075;  // |x| = m * 2^e
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // Limbs of 2/pi before i0 make multiples of 4 of m * 2^e: no part in the
    // quadrant or the fraction. Four limbs from i0 on, times m: p[0..4],
    // least significant first, worth p * 2^(e - 64 (i0 + 4)).
    const int i0 = e >= 2 ? (e - 2) / 64 : 0;
    std::uint64_t p[5];
    std::uint64_t carry = 0;
    for (int k = 0; k < 4; ++k) {
        const Wide prod = MulAdd64(m, kTwoOverPiLimbs[i0 + 3 - k], carry, 0);
        p[k] = prod.lo;
        carry = prod.hi;
    }
    p[4] = carry;
    // The binary point sits `point` bits up from the bottom of p, 191 to 287;
    // the limbs left out of the window change p by less than 2^53.
    const int point = 64 * (i0 + 4) - e;
    auto bits64 = [&p](int at) {  // bits at .. at + 63 of p
        const int limb = at / 64, shift = at % 64;
        const std::uint64_t low = p[limb] >> shift;
        if (shift == 0 || limb == 4) return low;
        return low | (p[limb + 1] << (64 - shift));
    };
    unsigned quadrant = static_cast<unsigned>(bits64(point)) & 3;
    std::uint64_t fhi = bits64(point - 64), flo = bits64(point - 128);
    bool negative = false;
    if (fhi >> 63) {  // fraction >= 1/2: the next quadrant, less the rest
        ++quadrant;
        negative = true;
        flo = ~flo + 1;
        fhi = ~fhi + (flo == 0 ? 1 : 0);
    }
    if (fhi < (std::uint64_t{1} << 23)) return false;  // fraction below 2^-41
    const int lz = std::countl_zero(fhi);
    if (lz > 0) {
        fhi = (fhi << lz) | (flo >> (64 - lz));
        flo <<= lz;
    }
    // The fraction to 106 bits, as two doubles of 53 bits (exact conversions).
    const double fh = static_cast<double>(fhi >> 11) * TwoTo(-53 - lz);
    const double fl = static_cast<double>(((fhi & 0x7ff) << 42) | (flo >> 22)) * TwoTo(-106 - lz);
    // Times pi/2: within 2^-103 relative.
    const DoubleDouble y = TwoProd(fh, kHalfPiHi);
    const DoubleDouble yr = FastTwoSum(y.hi, y.lo + (fh * kHalfPiLo + fl * kHalfPiHi));
    r.hi = negative ? -yr.hi : yr.hi;
    r.lo = negative ? -yr.lo : yr.lo;
    r.quadrant = quadrant;
    if (x < 0) {
        r.hi = -r.hi;
        r.lo = -r.lo;
        r.quadrant = 0u - r.quadrant;
    }
    r.quadrant &= 3;
    return true;
}

// Cody-Waite for pi/4 <= |x| < 2^21 (k below 2^21 times each 32-bit piece of
// pi/2 is exact; x - k * kHalfPi1 is exact by Sterbenz's lemma): the error is
// below 2^-126 + 2^-105 |y|, within 2^-86 |y| once |y| >= 2^-40. False below.
ORLEK2_CR_INLINE bool ReduceMedium(double x, Reduced& r) {
    constexpr double kShift = 0x1.8p52;  // adding and taking it off rounds to an integer
    const double k = (x * kTwoOverPi + kShift) - kShift;
    const double s1 = x - k * kHalfPi1;
    const DoubleDouble s2 = TwoSum(s1, -(k * kHalfPi2));
    const DoubleDouble s3 = TwoSum(s2.hi, -(k * kHalfPi3));
    if (std::fabs(s3.hi) < 0x1p-40) return false;
    const double lo = (s2.lo + s3.lo) - k * kHalfPi4;
    const DoubleDouble y = FastTwoSum(s3.hi, lo);
    r.hi = y.hi;
    r.lo = y.lo;
    r.quadrant = static_cast<unsigned>(static_cast<std::int64_t>(k)) & 3;
    return true;
}

// -a when `negative`, without a branch (the sign of random arguments is
// unpredictable): the sign bits flipped.
inline double FlipIf(bool negative, double v) {
    return BitCast<double>(BitCast<std::uint64_t>(v) ^ (static_cast<std::uint64_t>(negative) << 63));
}
inline void NegateIf(bool negative, Approx& a) {
    a.hi = FlipIf(negative, a.hi);
    a.lo = FlipIf(negative, a.lo);
}

// The polynomials, in a split form with a short dependency chain: for
// |r| <= 2^-9 (r2 = r^2 within 2u, r4 = r2^2), each the leading term plus
// the rest, which is below 2^-20 of it, so that only r2's error, the
// leading product's, its coefficient's (u/2) and the last sum's count.
//
// sin r / r - 1 = -r^2/3! + r^4/5! - r^6/7! (next term below 2^-90 relative): 4.5u.
inline double SinPart(double r2, double r4) { return r2 * kSin3 + r4 * (kSin5 + r2 * kSin7); }
// cos r - 1 = -r^2/2 + r^4/4! - r^6/6! (next below 2^-87): 3u (r2 / 2 is exact).
inline double CosPart(double r2, double r4) { return r2 * -0.5 + r4 * (kCos4 + r2 * kCos6); }
// tan r / r - 1 = r^2/3 + 2r^4/15 + 17r^6/315 + 62r^8/2835 (next below 2^-96): 4.5u.
inline double TanPart(double r2, double r4) { return r2 * kTan3 + r4 * ((kTan5 + r2 * kTan7) + r4 * kTan9); }
// atan u / u - 1 = -u^2/3 + u^4/5 - u^6/7 + u^8/9 (next below 2^-93): 4.5u.
inline double AtanPart(double u2, double u4) { return u2 * kAtan3 + u4 * ((kAtan5 + u2 * kAtan7) + u4 * kAtan9); }

// For |x| < 2^-9, where x is its own r (exact, r2 within u): atan x = x + x
// pa within |x| x^2 / 3 (3.5u + u): err = 3u x^2 |x|, plus kRest |x| (>= kRest |hi|).
ORLEK2_CR_INLINE Approx OddSmall(double x, double part, double x2, double factor) {
    const DoubleDouble v = FastTwoSum(x, x * part);
    return {v.hi, v.lo, std::fabs(x) * (x2 * factor + kRest)};
}
// |y| = a + r with a = j/256 the nearest table point (j = 0..201, the sine's
// to 402), |r| <= 2^-9.
// kLow: y has a low part (a reduced argument); without, y = x exactly.
struct TablePoint {
    int j;
    double rh;        // exact: |y.hi| - j/256
    double rl;        // |y|'s low part (see Reduced); 0 without kLow
    DoubleDouble rs;  // rh's split, for Dekker's products with table values
    double r2;        // r^2 within 2u (u without kLow)
    double r4;
};

inline constexpr double kRoundShift = 0x1.8p52;  // adding it rounds to an integer

// The nearest multiple j/256 of 1/256 to a (0 <= a < 2): a * 256 is exact,
// adding kRoundShift rounds it once to the nearest integer, whose bits are
// then the low bits of the sum. Returns j; c = j/256 exactly.
ORLEK2_CR_INLINE int NearestTablePoint(double a, double& c) {
    const double k = a * 256.0 + kRoundShift;
    c = (k - kRoundShift) * 0x1p-8;
    return static_cast<int>(BitCast<std::uint64_t>(k) & 0x1ff);
}

// a = |y.hi|, al = the low part of |y|; the point is the nearest to `near`
// (a itself, or an estimate known earlier, see ReduceQuick).
template <bool kLow>
ORLEK2_CR_INLINE TablePoint AtTablePoint(double a, double al, double near) {
    TablePoint t;
    double c;
    t.j = NearestTablePoint(near, c);
    t.rh = a - c;  // exact: both multiples of ulp(a), the difference at most 2^-9 (+ 2^-23 from `near`)
    t.rl = kLow ? al : 0.0;
    t.rs = Split(t.rh);
    t.r2 = kLow ? t.rh * (t.rh + 2.0 * al) : t.rh * t.rh;
    t.r4 = t.r2 * t.r2;
    return t;
}
template <bool kLow>
ORLEK2_CR_INLINE TablePoint AtTablePoint(double a, double al) {
    return AtTablePoint<kLow>(a, al, a);
}

// v * rh exactly (Dekker), for a table value vh given with its split v[0], v[1].
ORLEK2_CR_INLINE DoubleDouble TimesR(const double* v, const TablePoint& t, double vh) {
    const double p = vh * t.rh;
    return {p, ((v[0] * t.rs.hi - p) + v[0] * t.rs.lo + v[1] * t.rs.hi) + v[1] * t.rs.lo};
}

// sin |y| = sin(a + r) = S (1 + pc) + C r (1 + ps), ps and pc within 4.5u
// and 3.5u.
//
// j = 0: sin r = r + r ps; the error is below |r| r2 (0.75u from ps, 0.17u
// each from the rounded product, the sum and the left-out rl ps), under
// 1.3u r2 |r|: err = 2u r2 |rh| + kRest |rh|.
//
// j >= 1: C rh exactly (Dekker), S + C rh exactly (FastTwoSum: S >= sin(2^-8)
// is above |C rh| <= 2^-9); the rest in double. Errors: S pc 4.5u |S pc| <=
// 2.25u r2 |S|, its sum with C r ps and that sum with the small terms 0.5u r2
// |S| each, C rh ps 1.6u r2 |rh| at most; the left-out C rl ps, with |rl| <=
// u |y| <= 1.5u |S| (rl is not small beside rh, which cancelled), 0.25u r2
// |S|; the small terms (the sum's error, Sl, the product's, C rl, Cl rh, Sl
// pc, each below 2^-52) 2^-102. So err = r2 (3.6u |Sh| + 1.7u |rh|) + kRest
// (|Sh| + |rh|), below (|Sh| + |rh|) (3.6u r2 + kRest) (the result is at
// least sin(2^-9), and 2^-102 is below 2^-85 of it; |Sh| + |rh| >= |hi|).
template <bool kLow>
ORLEK2_CR_INLINE Approx SinAtPoint(const TablePoint& t) {
    const double ps = SinPart(t.r2, t.r4);
    if (t.j == 0) {
        const DoubleDouble s = FastTwoSum(t.rh, t.rl + t.rh * ps);
        return {s.hi, s.lo, std::fabs(t.rh) * (t.r2 * (2 * kU) + kRest)};
    }
    const double pc = CosPart(t.r2, t.r4);
    const double* e = kSinCosTable[t.j];  // S hi, S lo, C hi, C lo, S hi's split, C hi's split
    const DoubleDouble p = TimesR(e + 6, t, e[2]);
    const DoubleDouble h = FastTwoSum(e[0], p.hi);
    double small = ((h.lo + e[1]) + p.lo) + e[3] * t.rh;
    if (kLow) small += e[2] * t.rl;
    small += e[1] * pc;
    const double big = e[0] * pc + p.hi * ps;
    const DoubleDouble s = FastTwoSum(h.hi, big + small);
    return {s.hi, s.lo, (e[0] + std::fabs(t.rh)) * (t.r2 * (3.6 * kU) + kRest)};
}

// cos |y| = cos(a + r) = C (1 + pc) - S r (1 + ps).
//
// j = 0: cos r = 1 + pc, error 3.5u |pc| <= 1.75u r2: err = 1.8u r2 + kRest.
//
// j >= 1: as for the sine with S and C exchanged (C > 0.7 is above |S rh|;
// the left-out S rl ps below 0.14u r2 <= 0.2u r2 |C|); the result is above
// cos(pi/4 + 2^-30) > 0.7. err = r2 (3.5u |Ch| + 1.7u |S rh|) + kRest (|Ch|
// + |S rh|), below (|Ch| + |S rh|) (3.5u r2 + kRest).
template <bool kLow>
ORLEK2_CR_INLINE Approx CosAtPoint(const TablePoint& t) {
    const double pc = CosPart(t.r2, t.r4);
    if (t.j == 0) {
        const DoubleDouble c = FastTwoSum(1.0, pc);
        return {c.hi, c.lo, t.r2 * (1.8 * kU) + kRest};
    }
    const double ps = SinPart(t.r2, t.r4);
    const double* e = kSinCosTable[t.j];
    const DoubleDouble p = TimesR(e + 4, t, e[0]);
    const DoubleDouble h = FastTwoSum(e[2], -p.hi);
    double small = ((h.lo + e[3]) - p.lo) - e[1] * t.rh;
    if (kLow) small -= e[0] * t.rl;
    small += e[3] * pc;
    const double big = e[2] * pc - p.hi * ps;
    const DoubleDouble c = FastTwoSum(h.hi, big + small);
    return {c.hi, c.lo, (e[2] + std::fabs(p.hi)) * (t.r2 * (3.5 * kU) + kRest)};
}

// Relative bounds of the two above, for the quotient of tan: with |S| at most
// twice the sine (j >= 1 and |r| <= 2^-9) and |C| at most 1.42 times the
// cosine, (7.2 + 1.7)u r2 and (5 + 0.1)u r2.
inline double SinRelative(const TablePoint& t) { return t.r2 * ((t.j == 0 ? 2.0 : 9.0) * kU) + kRest; }
inline double CosRelative(const TablePoint& t) { return t.r2 * ((t.j == 0 ? 1.8 : 5.2) * kU) + kRest; }

// tan r = r + r pt near 0 (j = 0): as sin r at j = 0 with pt's 4.5u, 2.6u r2
// relative in all.
ORLEK2_CR_INLINE Approx TanNearZero(const TablePoint& t) {
    const DoubleDouble v = FastTwoSum(t.rh, t.rl + t.rh * TanPart(t.r2, t.r4));
    return {v.hi, v.lo, std::fabs(t.rh) * (t.r2 * (3 * kU) + kRest)};
}

// tan |x| for 2^-9 <= |x| < pi/4 from the tangent table: with T = tan a and
// W = 1 + T^2, tan(a + r) = T + W r (1 + G), G = (pt + g)/(1 - g), g = T tan r.
// W rh exactly (Dekker) and T + W rh exactly (FastTwoSum: T >= tan(2^-8) is
// above W |rh| <= 2^-8); W r G (at most 2^-8 of T) in double: g within 3u,
// then the sum, the difference, the quotient, the product and the last sums
// within 5u of |W r G| <= W T r2, 2u more for the left-out Wl r G and its
// product's error times G, pt's 4.5u beside that: below 20u T r2 (W <= 2),
// and (|Th| + |p|) (28u r2 + kRest) covers it (the result is at least T/2).
ORLEK2_CR_INLINE Approx TanDirect(double a) {
    const TablePoint t = AtTablePoint<false>(a, 0.0);
    if (t.j == 0) return TanNearZero(t);  // a = 2^-9 exactly
    const double pt = TanPart(t.r2, t.r4);
    const double* e = kTanTable[t.j];  // T hi, T lo, W hi, W lo, W hi's split
    const DoubleDouble p = TimesR(e + 4, t, e[2]);
    const DoubleDouble h = FastTwoSum(e[0], p.hi);
    const double g = e[0] * (t.rh + t.rh * pt);
    const double G = (pt + g) / (1.0 - g);
    const double small = ((h.lo + e[1]) + p.lo) + e[3] * t.rh;
    const DoubleDouble v = FastTwoSum(h.hi, p.hi * G + small);
    return {v.hi, v.lo, (e[0] + std::fabs(p.hi)) * (t.r2 * (28 * kU) + kRest)};
}

// n/d from their approximations, whose relative error bounds add up to rel:
// th, then the remainder n - th d (nh - p exact by Sterbenz's lemma, p
// within 3u of nh), within 2^-103 relative besides rel.
ORLEK2_CR_INLINE Approx Quotient(const Approx& n, const Approx& d, double rel) {
    const double th = n.hi / d.hi;
    const DoubleDouble p = TwoProd(th, d.hi);
    // th is the rounded quotient of the high parts only: renormalize.
    const DoubleDouble v = FastTwoSum(th, ((((n.hi - p.hi) - p.lo) + n.lo) - th * d.lo) / d.hi);
    return {v.hi, v.lo, std::fabs(v.hi) * (rel + 0x1p-100)};
}

// The reduced argument of pi/4 <= |x| < 2^1024 as a table point; false when
// the slow path must do it.
ORLEK2_CR_INLINE bool ReducedPoint(double x, double ax, Reduced& y, TablePoint& t) {
    if (!(ax < 0x1p21 ? ReduceMedium(x, y) : ReduceLarge(x, y))) return false;
    t = AtTablePoint<true>(std::fabs(y.hi), FlipIf(y.hi < 0, y.lo));
    return true;
}

// The quick phase: plain double arithmetic, the leading term exact and the
// rest rounded, so that its rounding error is that of a term 2^-4 or less of
// the result: within about 2^-58 of it, which decides the rounding of all
// but a few arguments in a hundred. The accurate phase below takes those.
//
// For |x| < 2^-4: sin x = x + t, t = x^3 (-1/3! + ...) to the x^11 term, tan
// x and atan x alike to the x^17 and x^19 terms (the next below 2^-80 |x|).
// The terms are grouped in pairs on powers of x computed side by side, so
// that the chain of dependent operations stays short. The leading group x^3
// c3 + x^5 (c5 + ...) holds all but 2^-8 of t: x^2 within u, x^3 within 2u,
// c3 u/2, the product u, the group's sum u and the last sum u, the other
// groups' errors below 2^-8 of theirs: t within 5.5u.
ORLEK2_CR_INLINE Approx OddPoly(double x, double t) {
    const DoubleDouble v = FastTwoSum(x, t);
    return {v.hi, v.lo, std::fabs(t) * (6 * kU) + std::fabs(x) * 0x1p-78};
}
ORLEK2_CR_INLINE double SinPolyPart(double x) {
    const double x2 = x * x, x3 = x * x2, x4 = x2 * x2, x5 = x3 * x2, x9 = x5 * x4;
    return (x3 * kSin3 + x5 * (kSin5 + x2 * kSin7)) + x9 * (kSin9 + x2 * kSin11);
}
ORLEK2_CR_INLINE Approx SinPoly(double x) { return OddPoly(x, SinPolyPart(x)); }
ORLEK2_CR_INLINE Approx TanPoly(double x) {
    const double x2 = x * x, x3 = x * x2, x4 = x2 * x2, x5 = x3 * x2, x9 = x5 * x4, x13 = x9 * x4;
    return OddPoly(x, (x3 * kTan3 + x5 * (kTan5 + x2 * kTan7)) +
                          (x9 * (kTan9 + x2 * kTan11) + x13 * ((kTan13 + x2 * kTan15) + x4 * kTan17)));
}
ORLEK2_CR_INLINE Approx AtanPoly(double x) {
    const double x2 = x * x, x3 = x * x2, x4 = x2 * x2, x5 = x3 * x2, x9 = x5 * x4, x13 = x9 * x4;
    return OddPoly(x, (x3 * kAtan3 + x5 * (kAtan5 + x2 * kAtan7)) +
                          (x9 * (kAtan9 + x2 * kAtan11) +
                           x13 * ((kAtan13 + x2 * kAtan15) + x4 * (kAtan17 + x2 * kAtan19))));
}
// cos x = 1 + t, t = x^2 (-1/2 + x^2/4!) + x^6 (...) to the x^12 term (the
// next below 2^-92): the leading group within 2.5u of it (x^2's u, the sum's
// u/2 and the product's u; -1/2 + x^2/4! is in [-1/2, -1/4]), the rest below
// 2^-10 of t, the last sum u: 3.5u.
ORLEK2_CR_INLINE double CosPolyPart(double x) {
    const double x2 = x * x, x4 = x2 * x2, x6 = x2 * x4, x10 = x6 * x4;
    return x2 * (-0.5 + x2 * kCos4) + (x6 * (kCos6 + x2 * kCos8) + x10 * (kCos10 + x2 * kCos12));
}
ORLEK2_CR_INLINE Approx CosPoly(double x) {
    const double t = CosPolyPart(x);
    const DoubleDouble v = FastTwoSum(1.0, t);
    return {v.hi, v.lo, std::fabs(t) * (4 * kU) + 0x1p-90};
}
// The same for a reduced y = yh + yl, |yh| < 2^-4, |yl| <= 2^-56.7: sin y =
// sin yh + yl (the left-out yl (cos y - 1) below |yl| yh^2 / 2), cos y =
// cos yh - yh yl (yl^2/2 and yl (yh - sin yh) left out, the product and the
// sum rounded).
ORLEK2_CR_INLINE Approx SinPolyLow(double yh, double yl) {
    const double t = SinPolyPart(yh);
    const DoubleDouble v = FastTwoSum(yh, t + yl);
    return {v.hi, v.lo, std::fabs(t) * (7 * kU) + std::fabs(yl) * (yh * yh) + std::fabs(yh) * 0x1p-78};
}
ORLEK2_CR_INLINE Approx CosPolyLow(double yh, double yl) {
    const double t = CosPolyPart(yh);
    const double d = yh * yl;
    const DoubleDouble v = FastTwoSum(1.0, t - d);
    return {v.hi, v.lo, (std::fabs(t) + std::fabs(d)) * (5 * kU) + 0x1p-90};
}

// For the table points j >= 16 (|y| >= 2^-4), with r = rh + rl:
// sin(a + r) = S + t, t = C rh + (Sl + Cl rh) + (C - S rh) rl - S rh^2/2 -
// C rh^3/6 + (the r^4 terms), the terms formed side by side and the small,
// late ones added first, so that C rh joins in one rounding. Errors: C rh's
// rounding u |p|, the last sum's u |t|; the other sums' roundings, the
// products', the left-out terms (rl^2, rl r^2, C rl r^2 among them, with
// |rl| <= 2^-53 |y| + 2^-59.4, C rl r^2 below 2^-71.6 S) and the truncations (r^8 / 8!, r^9 / 9!) below 2^-69 S (S
// >= sin(15.5/256)): (|p| + |t|) u + 2^-68 Sh. The two roundings can both
// come close to u (errors of 0.99 of that are seen): err is 9/8 of it, to
// spare.
template <bool kLow>
ORLEK2_CR_INLINE Approx SinQuick(const TablePoint& t) {
    const double* e = kSinCosTable[t.j];  // S hi, S lo, C hi, C lo
    const double rr = t.rh * t.rh, r4 = rr * rr;
    const double p = e[2] * t.rh;
    double rest = e[1] + e[3] * t.rh;
    if (kLow) rest += (e[2] - e[0] * t.rh) * t.rl;
    const double second = (e[0] * -0.5) * rr + (p * kSin3) * rr;
    const double fourth = (e[0] * r4) * (kCos4 + rr * kCos6) + (p * r4) * (kSin5 + rr * kSin7);
    const double c = p + ((rest + second) + fourth);
    const DoubleDouble v = FastTwoSum(e[0], c);
    return {v.hi, v.lo, (std::fabs(p) + std::fabs(c)) * (1.125 * kU) + e[0] * (1.125 * 0x1p-68)};
}
// cos(a + r) = C + t, t = -S rh + (Cl - Sl rh) - (S + C rh) rl - C rh^2/2 +
// S rh^3/6 + (the r^4 terms); as above, 9/8 of the bound included.
template <bool kLow>
ORLEK2_CR_INLINE Approx CosQuick(const TablePoint& t) {
    const double* e = kSinCosTable[t.j];
    const double rr = t.rh * t.rh, r4 = rr * rr;
    const double p = e[0] * t.rh;
    double rest = e[3] - e[1] * t.rh;
    if (kLow) rest -= (e[0] + e[2] * t.rh) * t.rl;
    const double second = (e[2] * -0.5) * rr - (p * kSin3) * rr;
    const double fourth = (e[2] * r4) * (kCos4 + rr * kCos6) - (p * r4) * (kSin5 + rr * kSin7);
    const double c = ((rest + second) + fourth) - p;
    const DoubleDouble v = FastTwoSum(e[2], c);
    return {v.hi, v.lo, (std::fabs(p) + std::fabs(c)) * (1.125 * kU) + e[2] * (1.125 * 0x1p-68)};
}
// tan(a + r) = T + W r (1 + G) as in TanDirect with W rh rounded: u |p|, the
// sum u |t|, p G within 7u of G, u of the product, u |G| of p's rounding and
// the left-out Wl r G: 10u |p G|; the rest below 2^-69 T (T >= tan(15.5/256)).
// err is 9/8 of that sum, to spare.
ORLEK2_CR_INLINE Approx TanQuick(const TablePoint& t) {
    const double pt = TanPart(t.r2, t.r4);
    const double* e = kTanTable[t.j];
    const double p = e[2] * t.rh;
    const double g = e[0] * (t.rh + t.rh * pt);
    const double pg = p * ((pt + g) / (1.0 - g));
    const double c = p + ((e[1] + e[3] * t.rh) + pg);
    const DoubleDouble v = FastTwoSum(e[0], c);
    return {v.hi, v.lo,
            (std::fabs(p) + std::fabs(c)) * (1.125 * kU) + std::fabs(pg) * (1.125 * 10 * kU) +
                e[0] * (1.125 * 0x1p-68)};
}

// The quick phase's reduction for pi/4 <= |x| < 2^10 (|k| < 2^10): x - k
// kHalfPi1 and k kHalfPi2 exact as in ReduceMedium, their difference exactly
// as a sum of two (FastTwoSum), k times the rest rounded: within 2^-93 (2^-96
// from the rounded product and the rest of pi/2, the difference's rounding). False
// for |y| < 2^-20, where that would be too much; that covers the arguments
// where the difference cancels below |k kHalfPi2| <= 2^-24, for which
// FastTwoSum would not be exact. Between pi/4 and 3pi/4, k = 1 needs no
// products.
//
// `early` is |s1|, within 2^-23 of |y| and known well before y: the table
// point and the choice of the series can be taken from it (the point's r
// then exceeds 2^-9 by as much at most, which the bounds allow).
ORLEK2_CR_INLINE bool ReduceQuick(double x, double ax, Reduced& r, double& early) {
    double s1, t, tail;
    unsigned quadrant;
    if (ax < 0x1.2d97c7f3321d2p+1) {  // 3pi/4 rounded up; the table covers |y| a little past pi/4
        s1 = ax - kHalfPi1;
        t = kHalfPi2;
        tail = kHalfPi3Rounded;
        quadrant = 1;
    } else {
        constexpr double kShift = 0x1.8p52;
        const double shifted = ax * kTwoOverPi + kShift;  // k's bits are its last ones
        const double k = shifted - kShift;
        s1 = ax - k * kHalfPi1;
        t = k * kHalfPi2;
        tail = k * kHalfPi3Rounded;
        quadrant = static_cast<unsigned>(BitCast<std::uint64_t>(shifted)) & 3;
    }
    early = std::fabs(s1);
    const DoubleDouble s2 = FastTwoSum(s1, -t);
    if (!(std::fabs(s2.hi) >= 0x1p-20)) return false;
    // y = s2.hi + (s2.lo - tail), left as it is: the low part is below
    // 2^-53 |y| + 2^-59.4 (ulp(s2.hi)/2 and |tail| <= 652 * 2^-68.7; up to
    // 2^-54 near |y| = pi/4, 2^-56.7 below 2^-4), which the quick phase's
    // bounds allow for, and the high part is known the sooner.
    // |x| = q pi/2 + y; x = -|x| = -q pi/2 - y
    const bool negative = x < 0;
    r = {FlipIf(negative, s2.hi), FlipIf(negative, s2.lo - tail), (negative ? 0u - quadrant : quadrant) & 3};
    return true;
}

// The quick phase of sin x, or of cos x (= sin(x + pi/2)) with kCosine, for
// finite |x| >= 2^-27; false when it leaves x to the slow path.
template <bool kCosine>
ORLEK2_CR_INLINE bool SinCosQuick(double x, double ax, Approx& out) {
    if (ax < 0x1p-4) {
        out = kCosine ? CosPoly(x) : SinPoly(x);
        return true;
    }
    if (ax < (kCosine ? kQuarterPiBelow : kHalfPiBelow)) {
        const TablePoint t = AtTablePoint<false>(ax, 0.0);
        out = kCosine ? CosQuick<false>(t) : SinQuick<false>(t);
        NegateIf(!kCosine && x < 0, out);
        return true;
    }
    Reduced y;
    double early;
    // (likely: the model's phases; the compiler lays their path out straight)
    if (ax < 0x1p10) [[likely]] {
        if (!ReduceQuick(x, ax, y, early)) return false;
    } else {
        if (!(ax < 0x1p21 ? ReduceMedium(x, y) : ReduceLarge(x, y))) return false;
        early = std::fabs(y.hi);
    }
    // sin(q pi/2 + y) for q = 0..3: sin y, cos y, -sin y, -cos y; cos x is
    // sin x a quadrant on.
    const unsigned q = (y.quadrant + (kCosine ? 1u : 0u)) & 3;
    const bool odd = q & 1;
    bool yNegative = false;  // with the table, sin |y| and cos |y|
    if (early < 0x1p-4) {
        if (odd) {
            out = CosPolyLow(y.hi, y.lo);
        } else {
            out = SinPolyLow(y.hi, y.lo);
            out.err += 0x1p-92;  // the reduction's error, |y| >= 2^-20
        }
    } else {
        const TablePoint t = AtTablePoint<true>(std::fabs(y.hi), FlipIf(y.hi < 0, y.lo), early);
        out = odd ? CosQuick<true>(t) : SinQuick<true>(t);
        yNegative = y.hi < 0;
    }
    NegateIf((q >= 2) != (!odd && yNegative), out);
    return true;
}
ORLEK2_CR_INLINE bool SinQuickApprox(double x, double ax, Approx& out) { return SinCosQuick<false>(x, ax, out); }
ORLEK2_CR_INLINE bool CosQuickApprox(double x, double ax, Approx& out) { return SinCosQuick<true>(x, ax, out); }

// tan y and cot y for a reduced y = yh + yl with 2^-40 <= |yh| < 2^-4 (+
// 2^-23, see ReduceQuick) and |yl| <= 2^-53 |yh| + 2^-59.4 (ReduceQuick's
// low part: ulp(yh)/2 and the rounded tail; the other reductions' is
// smaller); the reduced argument within 2^-93 of the exact one (ReduceQuick;
// ReduceMedium and ReduceLarge within 2^-102 for |y| < 1).
//
// tan y = tan yh + yl (1 + yh^2) + (yl (tan^2 yh - yh^2) <= 2/3 |yl| yh^4,
// yl^2 tan yh: below 2^-69 |yh| together): t = tan yh - yh as in TanPoly,
// within 5.5u of it, the truncation 2^-80 |yh|; c = t + yl (1 + yh^2)
// rounded once more (u |c| <= u (|t| + 1.01 |yl|)) and yl (1 + yh^2) within
// 2u |yl|: c within 6.5u |t| + 3.1u |yl|; the reduction's error grows by 1 +
// tan^2 y < 1.01. err = 7u |t| + 3.5u |yl| + 2^-68.9 |yh| + 2^-92.9, times
// 9/8 to spare.
ORLEK2_CR_INLINE Approx TanPolyLow(double yh, double yl) {
    const double x2 = yh * yh, x3 = yh * x2, x4 = x2 * x2, x5 = x3 * x2, x9 = x5 * x4, x13 = x9 * x4;
    const double t = (x3 * kTan3 + x5 * (kTan5 + x2 * kTan7)) +
                     (x9 * (kTan9 + x2 * kTan11) + x13 * ((kTan13 + x2 * kTan15) + x4 * kTan17));
    const DoubleDouble v = FastTwoSum(yh, t + yl * (1.0 + x2));
    return {v.hi, v.lo,
            (std::fabs(t) * (7 * kU) + std::fabs(yl) * (3.5 * kU) + std::fabs(yh) * 0x1p-68 + 0x1p-92) * 1.125};
}
// cot y = 1/y - s, s = y/3 + y^3/45 + ... to the y^11 term (the next below
// 2^-77 of 1/y for |y| <= 2^-4 + 2^-23; s <= 2^-9.5 of 1/y). 1/y: q = 1/yh
// rounded, e = 1 - q yh exactly but for one rounding (q yh = ph + pl by
// Dekker, 1 - ph exact by Sterbenz's lemma, |e| <= u), then 1/y = q (1 + e +
// e^2 ...)(1 - yl/yh + ...) = q + q (e - q yl) within |q| (2^-105 + 2^-77:
// e^2, (yl/yh)^2 with |yl/yh| <= 2^-38.7, the cross term). s from yh, within
// 3u of itself (1/3's and the product's roundings, the sum's; the rest below
// 2^-11 of s), and yl/3 on its own (yl's other terms in s, yl y^2/15, below
// 2^-100 |q|). d = (q (e - q yl) - yl/3) - s within u |d| + 3u |s| + 2^-89
// |q| (the small terms' three roundings, each u of 2^-38.6 |q|), and
// FastTwoSum(q, d) exact (|d| < |q|). The reduction's error grows by 1
// + cot^2 y <= 1.01 q^2. err = u |d| + 3u |s| + 2^-75 |q| + 2^-92.9 q^2,
// times 9/8 to spare.
ORLEK2_CR_INLINE Approx CotPolyLow(double yh, double yl) {
    const double q = 1.0 / yh;
    const DoubleDouble p = TwoProd(q, yh);
    const double e = (1.0 - p.hi) - p.lo;
    const double x2 = yh * yh, x4 = x2 * x2, x6 = x4 * x2;
    const double sp = x2 * (kCot3 + x2 * kCot5) + x6 * ((kCot7 + x2 * kCot9) + x4 * kCot11);
    const double s = yh * kCot1 + yh * sp;
    const double d = (q * (e - q * yl) - yl * kCot1) - s;
    const DoubleDouble v = FastTwoSum(q, d);
    const double aq = std::fabs(q);
    return {v.hi, v.lo, (std::fabs(d) * kU + std::fabs(s) * (3 * kU) + aq * (0x1p-75 + aq * 0x1p-92)) * 1.125};
}

// tan y or -cot y for |y| = a + r from the tables, a = j/256 >= 1/16: F =
// tan(a + r) = A + B tan r / (1 - A tan r) with A = tan a, B = 1 + A^2; and
// -cot(a + r) = -cot a + (1 + cot^2 a) tan r / (1 + cot a tan r) the same
// with A = -cot a. So with rho = tan r = rh + tl, tl = rl + rh pt, pt = tan
// rh / rh - 1 to the r^6 term (r^8 62/2835 and rl tan^2 r left out), and g =
// A rho: F = A + B rho + B rho G, G = g / (1 - g), formed as A + c, c = p +
// (((Al + Bl rh) + B tl) + (p + B tl) G), p = B rh. Bounds, with |r| <=
// 2^-9 + 2^-23: |A| <= 16, B/|A| <= 16.1 and |g| <= 2^-5 for the cotangent
// (a >= 1/16), A <= 1 and |g| <= 2^-8.9 for the tangent; |tl| <= 2^-19.6 |r|
// + |rl|, |rl| <= 2^-53 |y| + 2^-59.4.
//   - p: u |p|; the last sum: u |c|;
//   - (p + B tl) G, pg: g within 3u (Ah for A, the sum, the product), G
//     within 3u / (1 - |g|) + 2u <= 5.1u, p + B tl within 2u, the product
//     u, Bl left out in it u |G|, the inner sum u: 10.1u |pg|, say 11u;
//   - B tl: tl within 7u of itself (pt's 4.5u, two roundings) and pt's r^8
//     term 2^-77.5 |rh|: below 2^-74 |F|; Al, Bl rh and the rounding of
//     their sum, the tables' 2^-106: below 2^-71 |F|; rl tan^2 r times B /
//     (1 - g)^2: below 2^-70 |F| (y cot y <= 1);
//   - the reduction's error, times 1 + F^2: below 2^-84.9 |F|.
// That is (|p| + |c|) u + 11u |pg| + 2^-68.5 |A|. With |G| <= 0.0323, |pg|
// <= 0.0324 (|p| + |B tl|), |B tl| <= 2^-24.4 |A|, the rest of c - p below
// 2^-52 |A|: |c - p| <= 0.0324 |p| + 2^-24 |A|, |p| <= 1.034 |c| + 2^-23.9
// |A|, and the bound is below 2.41u |c| + 2^-68.4 |A|. err = 2.5u |c| +
// 2^-67 |A|, times 9/8 to spare.
ORLEK2_CR_INLINE Approx TanCotQuick(const TablePoint& t, bool cot) {
    const double* e = kTanCotTable[t.j][cot];  // A hi, A lo, B hi, B lo
    const double rh = t.rh, rl = t.rl;
    const double r2 = rh * rh;
    const double pt = r2 * kTan3 + (r2 * r2) * (kTan5 + r2 * kTan7);
    const double tl = rl + rh * pt;
    const double g = e[0] * (rh + tl);
    const double G = g / (1.0 - g);
    const double p = e[2] * rh;
    const double btl = e[2] * tl;
    const double pg = (p + btl) * G;
    const double c = p + (((e[1] + e[3] * rh) + btl) + pg);
    const DoubleDouble v = FastTwoSum(e[0], c);
    return {v.hi, v.lo, std::fabs(c) * (1.125 * 2.5 * kU) + std::fabs(e[0]) * (1.125 * 0x1p-67)};
}

// The quick phase of tan x for finite |x| >= 2^-27, as |tan x| and its
// sign; false when it leaves x to the slow path (a reduced argument below
// 2^-20 or 2^-40, see the reductions). Beyond pi/4, x = q pi/2 + y: tan x =
// tan y for an even q, -cot y for an odd one, tan y = sign(y) tan |y| and
// cot y alike. The caller decides the rounding before it applies the sign,
// which is known early.
ORLEK2_CR_INLINE bool TanQuickMagnitude(double x, double ax, Approx& out, bool& negative) {
    if (ax < 0x1p-4) {
        out = TanPoly(ax);
        negative = x < 0;
        return true;
    }
    if (ax < kQuarterPiBelow) {
        out = TanQuick(AtTablePoint<false>(ax, 0.0));
        negative = x < 0;
        return true;
    }
    // tan x = sign(x) tan |x|: |x| reduced.
    Reduced y;
    double early;
    if (ax < 0x1p10) {
        if (!ReduceQuick(ax, ax, y, early)) return false;
    } else {
        if (!(ax < 0x1p21 ? ReduceMedium(ax, y) : ReduceLarge(ax, y))) return false;
        early = std::fabs(y.hi);
    }
    const bool odd = y.quadrant & 1;
    const bool yNegative = y.hi < 0;
    // tan y = sign(y) tan |y|, -cot y = sign(y) (-cot |y|)
    negative = yNegative != (x < 0);
    if (early < 0x1p-4) {
        const double yh = std::fabs(y.hi), yl = FlipIf(yNegative, y.lo);
        out = odd ? CotPolyLow(yh, yl) : TanPolyLow(yh, yl);
        negative = negative != odd;
        return true;
    }
    out = TanCotQuick(AtTablePoint<true>(std::fabs(y.hi), FlipIf(yNegative, y.lo), early), odd);
    return true;
}
ORLEK2_CR_INLINE bool TanQuickApprox(double x, double ax, Approx& out) {
    bool negative;
    if (!TanQuickMagnitude(x, ax, out, negative)) return false;
    NegateIf(negative, out);
    return true;
}

// The quick phase of atan x for 2^-27 <= |x| < 2^54: below 2^-4 the series;
// up to 1, atan |x| = atan c + atan u with c = j/256 the nearest table point
// (j >= 16) and d = |x| - c, by the Taylor polynomial at c (below); beyond
// 16, pi/2 - atan(1/|x|) by the series (below).
//
// From 1 to 16 (the model's slopes) one division: atan |x| = atan c + atan u
// with c = j/16 (j = 16..256) and u = (|x| - c)/(1 + |x| c), within 3u as
// above (|x| - c exact by Sterbenz's lemma), |u| <= 2^-6: atan u = u + u^3
// (...) to the u^13 term (the next below 2^-80 |u|), within 6u of that part.
ORLEK2_CR_INLINE Approx AtanQuick(double x, double ax) {
    if (ax < 0x1p-4) return AtanPoly(x);
    Approx out;
    if (ax > 1.0 && ax <= 16.0) {
        constexpr double kShift = 0x1.8p52;
        const double k = (ax * 16.0 + kShift) - kShift;  // j, 16 to 256
        const double c = k * 0.0625;
        const double u = (ax - c) / (1.0 + ax * c);
        const double u2 = u * u, u3 = u * u2, u4 = u2 * u2, u5 = u3 * u2, u9 = u5 * u4;
        const double pu = (u3 * kAtan3 + u5 * (kAtan5 + u2 * kAtan7)) +
                          u9 * (kAtan9 + u2 * (kAtan11 + u2 * kAtan13));
        const double* e = kAtanSixteenths[static_cast<int>(k) - 16];
        const double t = u + (e[1] + pu);
        const DoubleDouble v = FastTwoSum(e[0], t);
        out = {v.hi, v.lo,
               std::fabs(u) * (3.2 * kU) + std::fabs(pu) * (6 * kU) + std::fabs(t) * kU + e[0] * 0x1p-68};
    } else if (ax > 1.0) {
        // Beyond 16, atan |x| = pi/2 - atan t, t = 1/|x| <= 2^-4 = th + tl:
        // th rounded, tl = th (1 - th |x|) (th |x| = p + pe by Dekker, 1 - p
        // exact by Sterbenz's lemma), within 2^-104 th. atan t = th + tl (1 -
        // th^2) + th^3 Q(th^2), Q = -1/3 + t^2/5 - ... to the t^17 term (the
        // next below 2^-80; tl's t^4 terms below 2^-113). pi/2 - th = h + hl
        // exactly (FastTwoSum), then c = hl + ((pi/2 lo - tl (1 - th^2)) - th^3
        // Q). Errors: th^3 Q, below 2^-13.5, within 5u of itself (th^2 and
        // th^3, 1/3's, Q's sums, the product); the inner sums' roundings u
        // |th^3 Q| and 2^-106; the last sum u |c|; pi/2's 2^-107 and the rest
        // below 2^-80 (the result is above 1.5). err = u |c| + 6u |th^3 Q| +
        // 2^-79, times 9/8 to spare.
        const double th = 1.0 / ax;
        const DoubleDouble pr = TwoProd(th, ax);
        const double tl = ((1.0 - pr.hi) - pr.lo) * th;
        const double t2 = th * th, t4 = t2 * t2, t8 = t4 * t4;
        const double q = ((kAtan3 + t2 * kAtan5) + t4 * (kAtan7 + t2 * kAtan9)) +
                         t8 * ((kAtan11 + t2 * kAtan13) + t4 * (kAtan15 + t2 * kAtan17));
        const double tq = (th * t2) * q;
        const DoubleDouble h = FastTwoSum(kHalfPiHi, -th);
        const double c = h.lo + ((kHalfPiLo - (tl - tl * t2)) - tq);
        const DoubleDouble v = FastTwoSum(h.hi, c);
        out = {v.hi, v.lo, std::fabs(c) * (1.125 * kU) + std::fabs(tq) * (1.125 * 6 * kU) + 1.125 * 0x1p-79};
    } else {
        // Up to 1, without a division: atan |x| = atan c + a1 d + d^2 (a2 +
        // ... + a7 d^5), c = j/256 the nearest table point (j >= 16), d = |x|
        // - c exact (both multiples of ulp(|x|), |d| <= 2^-9), the a_k the
        // Taylor coefficients at c (|a_k| <= 1/k). Errors: a1h d rounded, u
        // |t1|, and the last sum u |t|; the rest below 2^-68 atan c: the d^2
        // part is at most 2^-18 atan c (|a2| d^2 <= c / (1 + c^2)^2 2^-18,
        // and c / (1 + c^2) <= atan c), within 5.5u of itself (d^2, a2, the
        // three sums and the product), 2^-68.5 atan c; the dropped a8 d^8,
        // 2^-75, and the inner sums' roundings below 2^-71 atan c each (atan
        // c >= atan(15.5/256)). err = (|t1| + |t|) u + 2^-67 atan c, times
        // 9/8 to spare.
        double c;
        const int j = NearestTablePoint(ax, c);
        const double d = ax - c, d2 = d * d, d4 = d2 * d2;
        const double* a = kAtanTaylor[j - 16];  // a1 hi, a1 lo, a2, ..., a7
        const double rest = d2 * (((a[2] + a[3] * d) + d2 * (a[4] + a[5] * d)) + d4 * (a[6] + a[7] * d));
        const double t1 = a[0] * d;
        const double* e = kAtanTable[j];
        const double t = t1 + ((e[1] + a[1] * d) + rest);
        const DoubleDouble v = FastTwoSum(e[0], t);
        out = {v.hi, v.lo, (std::fabs(t1) + std::fabs(t)) * (1.125 * kU) + e[0] * (1.125 * 0x1p-67)};
    }
    NegateIf(x < 0, out);
    return out;
}

// The accurate phase: double-double evaluations accurate to about 2^-70.
//
// sin x for finite |x| >= 2^-9; false when the slow path must do it.
ORLEK2_CR_INLINE bool SinAccurate(double x, double ax, Approx& out) {
    if (ax < kHalfPiBelow) {
        out = SinAtPoint<false>(AtTablePoint<false>(ax, 0.0));
        NegateIf(x < 0, out);
        return true;
    }
    Reduced y;
    TablePoint t;
    if (!ReducedPoint(x, ax, y, t)) return false;
    const bool odd = y.quadrant & 1;
    out = odd ? CosAtPoint<true>(t) : SinAtPoint<true>(t);
    NegateIf((y.quadrant >= 2) != (!odd && y.hi < 0), out);
    return true;
}

// cos x on its own for finite |x| >= 2^-9.
ORLEK2_CR_INLINE bool CosAccurate(double x, double ax, Approx& out) {
    if (ax < kQuarterPiBelow) {
        out = CosAtPoint<false>(AtTablePoint<false>(ax, 0.0));
        return true;
    }
    Reduced y;
    TablePoint t;
    if (!ReducedPoint(x, ax, y, t)) return false;
    const bool odd = y.quadrant & 1;
    out = odd ? SinAtPoint<true>(t) : CosAtPoint<true>(t);
    NegateIf((y.quadrant == 1 || y.quadrant == 2) != (odd && y.hi < 0), out);
    return true;
}

// tan x for finite |x| >= 2^-9: the tangent table below pi/4;
// beyond, tan y for an even quadrant, -1/tan y = -cos y / sin y for an odd
// one, tan y = sign(y) tan |y|. False when the slow path must do it.
ORLEK2_CR_INLINE bool TanAccurate(double x, double ax, Approx& out) {
    if (ax < kQuarterPiBelow) {
        out = TanDirect(ax);
        NegateIf(x < 0, out);
        return true;
    }
    Reduced y;
    TablePoint t;
    if (!ReducedPoint(x, ax, y, t)) return false;
    const bool odd = y.quadrant & 1;
    if (!odd && t.j == 0) {
        out = TanNearZero(t);
    } else {
        const Approx sy = SinAtPoint<true>(t), cy = CosAtPoint<true>(t);
        out = Quotient(odd ? cy : sy, odd ? sy : cy, SinRelative(t) + CosRelative(t));
    }
    NegateIf((y.hi < 0) != odd, out);
    return true;
}

// atan x for 2^-27 <= |x| < 2^54. For |x| > 1, atan |x| = pi/2 - atan t with
// t = 1/|x| (as a double-double, within 2^-104); then with c = j/256 the
// nearest table point to t, atan t = atan c + atan u, u = (t - c)/(1 + t c),
// |u| <= 2^-9, and atan u = u + u pa. Error: u's below 2^-103 relative; pa
// 4.5u relative, its product, the sum with ul and that with the small terms
// together 2.9u u2 |u| at most: err = 3u u2 |uh| + kRest (|A| + |uh|), which
// is at least kRest |hi|.
ORLEK2_CR_INLINE Approx AtanAccurate(double x) {
    const double ax = std::fabs(x);
    if (ax < 0x1p-9) {
        const double x2 = x * x;
        return OddSmall(x, AtanPart(x2, x2 * x2), x2, 3 * kU);
    }
    const bool inverse = ax > 1.0;
    double th = ax, tl = 0.0;
    if (inverse) {
        th = 1.0 / ax;
        const DoubleDouble p = TwoProd(th, ax);
        tl = ((1.0 - p.hi) - p.lo) * th;  // 1 - p.hi exact: p.hi is within 2u of 1
    }
    double c;
    const int j = NearestTablePoint(th, c);
    double uh = th, ul = tl;
    if (j != 0) {
        const double nh = th - c;  // exact, as for the sine's table point
        // 1 + t c: th c = t1 c + t2 c, each exact (26 and 27 bits times 9)
        const DoubleDouble ts = Split(th);
        const DoubleDouble d1 = FastTwoSum(1.0, ts.hi * c);
        const DoubleDouble d2 = FastTwoSum(d1.hi, ts.lo * c);
        const double dh = d2.hi, dl = (d1.lo + d2.lo) + tl * c;
        const double q = nh / dh;
        const DoubleDouble p = TwoProd(q, dh);
        // nh may have cancelled down to below tl: renormalize, so that
        // |ul| <= ulp(uh)/2 and ul pa is negligible.
        const DoubleDouble u = TwoSum(q, ((((nh - p.hi) - p.lo) + tl) - q * dl) / dh);
        uh = u.hi;
        ul = u.lo;
    }
    const double u2 = uh * (uh + 2.0 * ul);
    const double pa = AtanPart(u2, u2 * u2);
    const double* e = kAtanTable[j];  // atan(j/256) hi, lo, atan(256/j) hi, lo
    const double ah = inverse ? e[2] : e[0], al = inverse ? e[3] : e[1];
    const double sh = inverse ? -uh : uh, sl = inverse ? -ul : ul;
    const DoubleDouble h = FastTwoSum(ah, sh);  // atan c (or pi/2 - atan c) >= atan(2^-8) > |u|, or 0
    const double lo = ((h.lo + al) + sl) + sh * pa;
    const DoubleDouble r = FastTwoSum(h.hi, lo);
    const double au = std::fabs(uh);
    Approx out{r.hi, r.lo, u2 * (3 * kU) * au + (ah + au) * kRest};
    NegateIf(x < 0, out);
    return out;
}

// The short path for 2^-27 <= |x| < 2^-4, where the book's tilt stays for
// most of a run: sin x = x + t, tan x = x + t, cos x = 1 + t, t the series
// after its leading term with as few terms as the bound needs, in plain
// double, and no normalized sum: the rounding is decided on base + t
// directly. Each kernel gives a bound e (its sign that of x, or positive)
// such that f(x) = base + T with |T - t| <= |e| - u (|t| + |e|). Then t + e
// and t - e, each rounded (which moves each by at most u (|t| + |e|)), still
// enclose T, base plus each encloses f(x), and when the two sums round
// to the same double, so does every number between them, f(x) included
// (rounding is monotonic). Otherwise the quick phase takes x, as before.
//
// Below, x2 = x^2 (1 + d1), x3 = x^3 (1 + d1)(1 + d2) within 2u + u^2 of
// x^3, x4 = x2^2 and x8 = x4^2; |d| <= u for each rounding. All are normal
// numbers: |x|^3 >= 2^-81.
struct ShortSum {
    double base;  // x or 1
    double t;
    double e;
};

// sin x = x + x^3 P(x^2), P(y) = -1/3! + y/5! - y^2/7! + y^3/9!, the next term
// below |x|^11/11! <= 2^-57.2 |x|^3 = 0.053u |x|^3 (an alternating series,
// its terms decreasing). p: kSin3 within 2^-56 <= 0.75u |P| of -1/6; the sum
// with x2 kSin5 and the last sum each within 2^-56 (|P| in [2^-3, 2^-2));
// x2 kSin5 <= 2^-14.9 within 3u of itself, the x4 group below 2^-28.3 within
// 5u of itself: under 0.002u |P| together. So p within 2.26u |P|, t = x3 p
// within 5.27u of x^3 P, and |x^3 P| <= |x|^3 / 6: 0.88u |x|^3, 0.93u |x|^3
// with the truncation. u (|t| + |e|) <= 0.167u |x|^3.
// That needs |e| >= 1.10u |x|^3; e = x3 1.25u is at least 1.249u |x|^3, 9/8
// of the need and more.
ORLEK2_CR_INLINE ShortSum SinShort(double x) {
    const double x2 = x * x, x3 = x * x2, x4 = x2 * x2;
    const double p = (kSin3 + x2 * kSin5) + x4 * (kSin7 + x2 * kSin9);
    return {x, x3 * p, x3 * (1.25 * kU)};
}
// cos x = 1 - x^2/2 + x^4 R(x^2), R(y) = 1/4! - y/6! + y^2/8! - y^3/10!, the
// next term below x^12/12! <= 2^-68.8 x^2 < 0.0001u x^2. t = h + x4 r with h
// = x2 (-1/2) = -x^2/2 (1 + d1) exact but for x2's rounding: 0.5u x^2; x4 r
// <= x^4/24 <= 2^-12.5 x^2 within 7u of itself (x4 3u, r 3u with kCos4's
// rounding, the product u): 0.0012u x^2; the sum u |t| <= 0.5u x^2. So t
// within 1.002u x^2 of T, and u (|t| + |e|) <= 0.501u x^2: |e| >= 1.503u x^2 is
// needed; e = x2 1.75u is at least 1.749u x^2, 9/8 of the need and more.
ORLEK2_CR_INLINE ShortSum CosShort(double x) {
    const double x2 = x * x, x4 = x2 * x2;
    const double r = (kCos4 + x2 * kCos6) + x4 * (kCos8 + x2 * kCos10);
    return {1.0, x2 * -0.5 + x4 * r, x2 * (1.75 * kU)};
}
// tan x = x + x^3 P(x^2), P(y) = 1/3 + 2y/15 + ... to the y^5 term (21844
// x^13/6081075); the rest, whose coefficients fall by more than half from
// each to the next, below 1.003 (929569/638512875) x^15 <= 2^-57.4 |x|^3 =
// 0.048u |x|^3. p: kTan3 within 2^-55 <= 0.75u P of 1/3, the sum with x2
// kTan5 and the last sum each within 2^-55 (P in [2^-2, 2^-1)); x2 kTan5 <=
// 2^-10.9 within 3u of itself: 0.005u P; the small groups, below 2^-20.2,
// summed first: 2.26u P. t = x3 p within 5.27u of x^3 P <= 0.3339 |x|^3:
// 1.76u |x|^3, 1.81u |x|^3 with the rest; u (|t| + |e|) <= 0.334u |x|^3.
// That needs |e| >= 2.15u |x|^3; e = x3 2.5u is at least 2.499u |x|^3, 9/8 of
// the need and more.
ORLEK2_CR_INLINE ShortSum TanShort(double x) {
    const double x2 = x * x, x3 = x * x2, x4 = x2 * x2, x8 = x4 * x4;
    const double p = (kTan3 + x2 * kTan5) + (x4 * (kTan7 + x2 * kTan9) + x8 * (kTan11 + x2 * kTan13));
    return {x, x3 * p, x3 * (2.5 * kU)};
}
// The rounding of base + t, when e leaves none open: true, with it in out.
// base + t rounded lies between the two bounds' sums (rounding is monotonic
// and t lies between t - e and t + e rounded), so it is their double when
// they agree; taken from t alone, it waits for no bound.
ORLEK2_CR_INLINE bool DecideShort(const ShortSum& s, double& out) {
    out = s.base + s.t;
    return s.base + (s.t + s.e) == s.base + (s.t - s.e);
}

// True when every number within a.err of a.hi + a.lo rounds to the same
// double; that is then a.hi, the double nearest to a.hi + a.lo.
ORLEK2_CR_INLINE bool Decide(const Approx& a) { return a.hi + (a.lo + a.err) == a.hi + (a.lo - a.err); }

}  // namespace orlek2::cr
