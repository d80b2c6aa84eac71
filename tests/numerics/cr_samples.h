// SPDX-License-Identifier: GPL-3.0-or-later
// Arguments to compare the correctly rounded functions with MPFR on: random
// families over the ranges the model uses and over every double, arguments
// next to the points where the algorithms change course, and the doubles
// closest to multiples of pi/2, constructed. The tests draw a small sample of
// each family, orlek2_cr_full_check (tests/numerics/full/) millions.
#pragma once

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numerics/bit_cast.h"
#include "tests/numerics/mpfr_reference.h"

namespace orlek2::test {

inline double Bits(std::uint64_t b) { return BitCast<double>(b); }
inline std::uint64_t BitsOf(double x) { return BitCast<std::uint64_t>(x); }
// The double `steps` places from x (x finite and nonzero, staying in its sign).
inline double Step(double x, std::int64_t steps) { return Bits(BitsOf(x) + static_cast<std::uint64_t>(steps)); }

// Uniform in [0, 1) with 53 random bits, the same on every standard library.
inline double Unit(std::mt19937_64& g) { return static_cast<double>(g() >> 11) * 0x1p-53; }
inline double Uniform(std::mt19937_64& g, double a, double b) { return a + (b - a) * Unit(g); }
inline double RandomSign(std::mt19937_64& g, double x) { return (g() & 1) ? -x : x; }
// Random sign, an exponent uniform in [lo, hi] (unbiased, normal numbers)
// and a random mantissa.
inline double ExponentUniform(std::mt19937_64& g, int lo, int hi) {
    const std::uint64_t e = static_cast<std::uint64_t>(lo + 1023 + static_cast<int>(g() % (hi - lo + 1)));
    return RandomSign(g, Bits((e << 52) | (g() >> 12)));
}

// The double nearest to the multiple of `fraction` * pi next to y, with y
// exponent-uniform up to 2^1023: MPFR at 1200 bits, enough for any double.
inline double NearestMultipleOfPi(std::mt19937_64& g, double fraction) {
    const double y = std::fabs(ExponentUniform(g, -2, 1023));
    mpfr_t p, k;
    mpfr_init2(p, 1200);
    mpfr_init2(k, 1200);
    mpfr_const_pi(p, MPFR_RNDN);
    mpfr_mul_d(p, p, fraction, MPFR_RNDN);
    mpfr_set_d(k, y, MPFR_RNDN);
    mpfr_div(k, k, p, MPFR_RNDN);
    mpfr_rint(k, k, MPFR_RNDN);
    if (mpfr_zero_p(k)) mpfr_set_ui(k, 1, MPFR_RNDN);
    mpfr_mul(k, k, p, MPFR_RNDN);
    const double x = mpfr_get_d(k, MPFR_RNDN);
    mpfr_clear(p);
    mpfr_clear(k);
    return x;
}

struct Family {
    const char* name;
    double (*draw)(std::mt19937_64&);
};

// The families, each drawing one argument.
inline const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"the book's angle fik, |x| <= pi",
         [](std::mt19937_64& g) { return Uniform(g, -3.1415926535897931, 3.1415926535897931); }},
        {"the slip direction Alfa, |x| <= pi/2",
         [](std::mt19937_64& g) { return Uniform(g, -1.5707963267948966, 1.5707963267948966); }},
        {"the sheet's phase w0*t, |x| <= 1e6",
         [](std::mt19937_64& g) { return RandomSign(g, Uniform(g, 0, 1e6)); }},
        {"small angles, exponent-uniform in [2^-40, 2)",
         [](std::mt19937_64& g) { return ExponentUniform(g, -40, 0); }},
        {"moderate, exponent-uniform in [2^-30, 2^30)",
         [](std::mt19937_64& g) { return ExponentUniform(g, -30, 29); }},
        {"every double, exponent-uniform, subnormals too",
         [](std::mt19937_64& g) {
             const std::uint64_t e = g() % 2047;  // 0: subnormal; no infinities
             return Bits((g() & (std::uint64_t{1} << 63)) | (e << 52) | (g() >> 12));
         }},
        {"any 64 bits", [](std::mt19937_64& g) { return Bits(g()); }},
        {"next to a multiple of pi/2",
         [](std::mt19937_64& g) {
             return RandomSign(g, Step(NearestMultipleOfPi(g, 0.5), static_cast<std::int64_t>(g() % 9) - 4));
         }},
        {"next to a multiple of pi/4",
         [](std::mt19937_64& g) {
             return RandomSign(g, Step(NearestMultipleOfPi(g, 0.25), static_cast<std::int64_t>(g() % 9) - 4));
         }},
        {"next to the tables' points and midpoints",
         [](std::mt19937_64& g) {
             // j/256 and (j + 1/2)/256 (the sine's and the arctangent's
             // table), 256/j (the arctangent's beyond 1), a few places off.
             const double j = static_cast<double>(g() % 512) * 0.5;
             const double x = (g() & 1) && j >= 1 ? 256 / j : j / 256;
             return RandomSign(g, Step(x == 0 ? 0x1p-9 : x, static_cast<std::int64_t>(g() % 9) - 4));
         }},
        {"the book's tilt in a run, [2^-27, 2^-4)",
         [](std::mt19937_64& g) { return ExponentUniform(g, -27, -5); }},
    };
    return families;
}

// Arguments around every point where the functions change course: the tiny
// argument cut at 2^-27, the short path's end at 2^-4, pi/4, the reductions'
// 2^21, 1 for atan and its cut at 2^54, a power of two (2^52, 2^53), the
// largest double; the special values and the smallest subnormals.
inline std::vector<double> Boundaries() {
    std::vector<double> out;
    const double points[] = {0x1p-27, 0x1.921fb54442d18p-1, 0x1p21, 1.0,       0x1p52, 0x1p53, 0x1p54,
                             0x1p-26, 0x1.921fb54442d18p+0, 0x1p-9, 0x1p-1022, 0x1p-4};
    for (const double p : points)
        for (std::int64_t d = -300; d <= 300; ++d)
            for (const double s : {1.0, -1.0}) out.push_back(s * Step(p, d));
    const double max = std::numeric_limits<double>::max();
    for (std::int64_t d = 0; d <= 300; ++d) {
        out.push_back(Step(max, -d));
        out.push_back(-Step(max, -d));
        out.push_back(Bits(static_cast<std::uint64_t>(d)));  // 0 and the smallest subnormals
        out.push_back(-Bits(static_cast<std::uint64_t>(d)));
    }
    out.push_back(std::numeric_limits<double>::infinity());
    out.push_back(-std::numeric_limits<double>::infinity());
    out.push_back(std::numeric_limits<double>::quiet_NaN());
    out.push_back(-std::numeric_limits<double>::quiet_NaN());
    out.push_back(std::numeric_limits<double>::signaling_NaN());
    return out;
}

// For every exponent e from -30 to 971, the double q 2^e (q < 2^53) closest
// to a multiple of pi/2: q is the last denominator below 2^53 of the
// continued fraction of frac(2^e 2/pi), which no smaller denominator beats.
// These are the hardest arguments for the argument reduction (sin x or
// cos x as small as 2^-61), with the two doubles on either side.
inline std::vector<double> ClosestToMultiplesOfHalfPi() {
    std::vector<double> out;
    mpfr_t a, f, t;
    mpfr_inits2(1400, a, f, t, static_cast<mpfr_ptr>(nullptr));
    for (int e = -30; e <= 971; ++e) {
        mpfr_const_pi(t, MPFR_RNDN);
        mpfr_ui_div(a, 2, t, MPFR_RNDN);
        mpfr_mul_2si(a, a, e, MPFR_RNDN);
        mpfr_frac(a, a, MPFR_RNDN);
        // Convergents p/q of a: q_{i} = a_i q_{i-1} + q_{i-2}.
        unsigned __int128 q0 = 1, q1 = 0;  // q_{-1}... as (q_{i-1}, q_{i-2})
        std::uint64_t best = 1;
        mpfr_set(f, a, MPFR_RNDN);
        for (int i = 0; i < 200 && !mpfr_zero_p(f); ++i) {
            mpfr_ui_div(f, 1, f, MPFR_RNDN);
            mpfr_floor(t, f);
            if (mpfr_cmp_d(t, 0x1p60) > 0) break;
            const unsigned __int128 ai = mpfr_get_uj(t, MPFR_RNDN);
            const unsigned __int128 q = ai * q0 + q1;
            if (q >= (static_cast<unsigned __int128>(1) << 53)) break;
            best = static_cast<std::uint64_t>(q);
            q1 = q0;
            q0 = q;
            mpfr_sub(f, f, t, MPFR_RNDN);
        }
        const double x = static_cast<double>(best) * std::ldexp(1.0, e);
        for (const std::int64_t d : {-2, -1, 0, 1, 2}) out.push_back(Step(x, d));
    }
    mpfr_clears(a, f, t, static_cast<mpfr_ptr>(nullptr));
    return out;
}

// The hard-to-round arguments of tests/data/cr_hard/<name>.txt, with both signs.
inline std::vector<double> HardCases(const std::string& dataDir, Fn f) {
    std::vector<double> out;
    std::ifstream in(dataDir + "/cr_hard/" + Name(f) + ".txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const double x = std::strtod(line.c_str(), nullptr);
        out.push_back(x);
        out.push_back(-x);
    }
    return out;
}

}  // namespace orlek2::test
