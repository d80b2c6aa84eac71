// SPDX-License-Identifier: GPL-3.0-or-later
// The four functions of numerics/cr_math.h side by side with MPFR's correctly
// rounded results: for the tests, the full check (numerics/full/) and the
// fuzz target.
#pragma once

#include <mpfr.h>

#include <bit>
#include <cstdint>

#include "numerics/bit_cast.h"
#include "numerics/cr_math.h"

namespace orlek2::test {

enum class Fn { Sin, Cos, Tan, Atan };
inline constexpr Fn kAllFunctions[] = {Fn::Sin, Fn::Cos, Fn::Tan, Fn::Atan};

inline const char* Name(Fn f) {
    switch (f) {
    case Fn::Sin: return "sin";
    case Fn::Cos: return "cos";
    case Fn::Tan: return "tan";
    case Fn::Atan: return "atan";
    }
    return "?";
}

inline double Ours(Fn f, double x) {
    switch (f) {
    case Fn::Sin: return CrSin(x);
    case Fn::Cos: return CrCos(x);
    case Fn::Tan: return CrTan(x);
    case Fn::Atan: return CrAtan(x);
    }
    return 0;
}

inline int (*MpfrFunction(Fn f))(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t) {
    switch (f) {
    case Fn::Sin: return mpfr_sin;
    case Fn::Cos: return mpfr_cos;
    case Fn::Tan: return mpfr_tan;
    case Fn::Atan: return mpfr_atan;
    }
    return mpfr_sin;
}

// f(x) to `bits` bits, rounded to nearest, into `out` (initialized by the caller).
inline void MpfrExact(Fn f, double x, mpfr_t out) {
    mpfr_t a;
    mpfr_init2(a, 53);
    mpfr_set_d(a, x, MPFR_RNDN);
    MpfrFunction(f)(out, a, MPFR_RNDN);
    mpfr_clear(a);
}

// The double nearest to f(x), ties to even, subnormal results included: MPFR
// with 53 bits in the exponent range of doubles.
inline double Mpfr(Fn f, double x) {
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t a, r;
    mpfr_init2(a, 53);
    mpfr_init2(r, 53);
    mpfr_set_d(a, x, MPFR_RNDN);
    int t = MpfrFunction(f)(r, a, MPFR_RNDN);
    t = mpfr_subnormalize(r, t, MPFR_RNDN);
    const double d = mpfr_get_d(r, MPFR_RNDN);
    mpfr_clear(a);
    mpfr_clear(r);
    return d;
}

// The same double, bit for bit (the sign of a zero counts), or both NaN.
inline bool Same(double a, double b) {
    if (a != a && b != b) return true;
    return BitCast<std::uint64_t>(a) == BitCast<std::uint64_t>(b);
}

}  // namespace orlek2::test
