// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerics/bit_cast.h"
#include "numerics/cr_slow.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>

#include "numerics/cr_constants.h"
#include "numerics/double_double.h"
#include "numerics/wide_int.h"

namespace orlek2::cr {
namespace {

constexpr int kMaxFraction = 18;  // fraction limbs at the highest precision
constexpr int kPrecisions[4] = {3, 6, 12, kMaxFraction};
static_assert(kMaxFraction <= kSlowLimbCount);

// A nonnegative fixed-point number: w[0..n-1] the fraction, w[0] the least
// significant limb, w[n] the integer part. Its "ulp" is 2^(-64 n).
struct Fx {
    std::uint64_t w[kMaxFraction + 1] = {};
};

// Arithmetic with N fraction limbs. Every result is truncated (rounded
// down), so each operation adds less than one ulp of error, besides what its
// operands bring. N is fixed at compile time, so that the loops unroll.
template <int N>
class Fixed {
public:
    Fx Int(std::uint64_t v) const {
        Fx r;
        r.w[n_] = v;
        return r;
    }
    Fx Ulps(std::uint64_t v) const {
        Fx r;
        r.w[0] = v;
        return r;
    }
    // The integer part and the leading n limbs of a fraction given most
    // significant limb first (the generated tables).
    Fx Constant(std::uint64_t integer, const std::uint64_t* fraction) const {
        Fx r;
        r.w[n_] = integer;
        for (int i = 0; i < n_; ++i) r.w[n_ - 1 - i] = fraction[i];
        return r;
    }

    bool IsZero(const Fx& a) const {
        for (int i = 0; i <= n_; ++i)
            if (a.w[i] != 0) return false;
        return true;
    }
    bool Less(const Fx& a, const Fx& b) const {
        for (int i = n_; i >= 0; --i)
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
        return false;
    }
    Fx Add(const Fx& a, const Fx& b) const {
        Fx r;
        std::uint64_t carry = 0;
        for (int i = 0; i <= n_; ++i) {
            const std::uint64_t s = a.w[i] + carry;
            const std::uint64_t c1 = s < carry ? 1 : 0;
            r.w[i] = s + b.w[i];
            carry = c1 + (r.w[i] < s ? 1 : 0);
        }
        return r;
    }
    // a - b for a >= b.
    Fx Sub(const Fx& a, const Fx& b) const {
        Fx r;
        std::uint64_t borrow = 0;
        for (int i = 0; i <= n_; ++i) {
            const std::uint64_t d = a.w[i] - b.w[i];
            const std::uint64_t b1 = a.w[i] < b.w[i] ? 1 : 0;
            r.w[i] = d - borrow;
            borrow = b1 + (d < borrow ? 1 : 0);
        }
        return r;
    }
    // a * b, for a product below 2^64.
    Fx Mul(const Fx& a, const Fx& b) const {
        std::uint64_t prod[2 * (kMaxFraction + 1)] = {};
        for (int i = 0; i <= n_; ++i) {
            if (a.w[i] == 0) continue;
            std::uint64_t carry = 0;
            for (int j = 0; j <= n_; ++j) {
                const Wide p = MulAdd64(a.w[i], b.w[j], prod[i + j], carry);
                prod[i + j] = p.lo;
                carry = p.hi;
            }
            prod[i + n_ + 1] = carry;
        }
        Fx r;
        for (int i = 0; i <= n_; ++i) r.w[i] = prod[n_ + i];
        return r;
    }
    Fx MulSmall(const Fx& a, std::uint32_t k) const {
        Fx r;
        std::uint64_t carry = 0;
        for (int i = 0; i <= n_; ++i) {
            const Wide p = MulAdd64(a.w[i], k, carry, 0);
            r.w[i] = p.lo;
            carry = p.hi;
        }
        return r;
    }
    // a / k for 0 < k < 2^32, in 32-bit steps so that 64-bit division does.
    Fx DivSmall(const Fx& a, std::uint32_t k) const {
        Fx r;
        std::uint64_t rem = 0;
        for (int i = n_; i >= 0; --i) {
            std::uint64_t cur = (rem << 32) | (a.w[i] >> 32);
            const std::uint64_t qh = cur / k;
            rem = cur % k;
            cur = (rem << 32) | (a.w[i] & 0xffffffffu);
            r.w[i] = (qh << 32) | (cur / k);
            rem = cur % k;
        }
        return r;
    }
    // a / b for b > 0 and a quotient below 2^64, truncated: long division
    // (Knuth's algorithm D) in 32-bit digits, so that 64-bit integers hold
    // every intermediate: a * 2^(64 n) has 4n + 2 digits, b up to 2n + 2.
    Fx Div(const Fx& a, const Fx& b) const {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        constexpr int kMaxDigits = 4 * kMaxFraction + 2;
        const int m = 4 * n_ + 2;
        std::uint32_t u[kMaxDigits + 1] = {}, v[kMaxDigits] = {}, q[kMaxDigits] = {};
        for (int i = 0; i <= n_; ++i) {
            u[2 * (n_ + i)] = static_cast<std::uint32_t>(a.w[i]);
            u[2 * (n_ + i) + 1] = static_cast<std::uint32_t>(a.w[i] >> 32);
            v[2 * i] = static_cast<std::uint32_t>(b.w[i]);
            v[2 * i + 1] = static_cast<std::uint32_t>(b.w[i] >> 32);
        }
        int nv = 2 * n_ + 2;
        while (nv > 1 && v[nv - 1] == 0) --nv;
        if (nv == 1) {
            std::uint64_t rem = 0;
            for (int j = m - 1; j >= 0; --j) {
                const std::uint64_t cur = (rem << 32) | u[j];
                q[j] = static_cast<std::uint32_t>(cur / v[0]);
                rem = cur % v[0];
            }
        } else {
            // Normalized: the divisor's leading digit has its top bit set, the
            // numerator shifted alike into m + 1 digits.
            const int shift = std::countl_zero(v[nv - 1]);
            auto shifted = [shift](std::uint32_t hi, std::uint32_t lo) {
                return shift == 0 ? hi : static_cast<std::uint32_t>((hi << shift) | (lo >> (32 - shift)));
            };
            for (int i = nv - 1; i > 0; --i) v[i] = shifted(v[i], v[i - 1]);
            v[0] <<= shift;
            u[m] = shift == 0 ? 0 : u[m - 1] >> (32 - shift);
            for (int i = m - 1; i > 0; --i) u[i] = shifted(u[i], u[i - 1]);
            u[0] <<= shift;
            for (int j = m - nv; j >= 0; --j) {
                // The estimate from the leading two digits, too large by at
                // most 2 after this correction, and then by at most 1.
                const std::uint64_t top = (static_cast<std::uint64_t>(u[j + nv]) << 32) | u[j + nv - 1];
                std::uint64_t qhat = top / v[nv - 1], rhat = top % v[nv - 1];
                while (qhat >= kBase || qhat * v[nv - 2] > ((rhat << 32) | u[j + nv - 2])) {
                    --qhat;
                    rhat += v[nv - 1];
                    if (rhat >= kBase) break;
                }
                // u[j .. j + nv] -= qhat * v, with a borrow.
                std::uint64_t borrow = 0, carry = 0;
                for (int i = 0; i < nv; ++i) {
                    const std::uint64_t p = qhat * v[i] + carry;
                    carry = p >> 32;
                    const std::uint64_t sub = static_cast<std::uint64_t>(u[i + j]) - (p & 0xffffffffu) - borrow;
                    u[i + j] = static_cast<std::uint32_t>(sub);
                    borrow = (sub >> 32) & 1;
                }
                const std::uint64_t sub = static_cast<std::uint64_t>(u[j + nv]) - carry - borrow;
                u[j + nv] = static_cast<std::uint32_t>(sub);
                q[j] = static_cast<std::uint32_t>(qhat);
                if ((sub >> 32) & 1) {  // one too many: add v back
                    --q[j];
                    std::uint64_t c = 0;
                    for (int i = 0; i < nv; ++i) {
                        const std::uint64_t t = static_cast<std::uint64_t>(u[i + j]) + v[i] + c;
                        u[i + j] = static_cast<std::uint32_t>(t);
                        c = t >> 32;
                    }
                    u[j + nv] = static_cast<std::uint32_t>(u[j + nv] + c);
                }
            }
        }
        // The quotient's digits beyond the integer limb are 0 (below 2^64).
        Fx r;
        for (int i = 0; i <= n_; ++i) r.w[i] = (static_cast<std::uint64_t>(q[2 * i + 1]) << 32) | q[2 * i];
        return r;
    }
    Fx ShiftRight(const Fx& a, int bits) const {
        Fx r;
        const int limbs = bits / 64, shift = bits % 64;
        for (int i = 0; i + limbs <= n_; ++i) {
            r.w[i] = a.w[i + limbs] >> shift;
            if (shift != 0 && i + limbs + 1 <= n_) r.w[i] |= a.w[i + limbs + 1] << (64 - shift);
        }
        return r;
    }
    // The index of the leading 1 bit (0: the last place), -1 for zero.
    int TopBit(const Fx& a) const {
        for (int i = n_; i >= 0; --i)
            if (a.w[i] != 0) return 64 * i + 63 - std::countl_zero(a.w[i]);
        return -1;
    }
    bool Bit(const Fx& a, int i) const { return i >= 0 && ((a.w[i / 64] >> (i % 64)) & 1) != 0; }
    // The double nearest to a (ties to even), for a in the normal range.
    double Nearest(const Fx& a) const {
        const int top = TopBit(a);
        if (top < 0) return 0.0;
        std::uint64_t mant = 0;
        for (int i = 0; i < 53; ++i) mant = (mant << 1) | (Bit(a, top - i) ? 1 : 0);
        int exponent = top - 52 - 64 * n_;  // of mant's last bit
        bool sticky = false;
        for (int i = top - 54; i >= 0 && !sticky; --i) sticky = Bit(a, i);
        if (Bit(a, top - 53) && (sticky || (mant & 1) != 0)) {
            ++mant;
            if (mant == std::uint64_t{1} << 53) {
                mant >>= 1;
                ++exponent;
            }
        }
        return static_cast<double>(mant) * TwoTo(exponent);
    }
    // The double nearest to v, when every number within e of it rounds to the
    // same double; false otherwise, or when e is not well below v.
    bool Decide(const Fx& v, const Fx& e, double& out) const {
        out = Nearest(v);
        if (Less(v, Add(e, e))) return false;
        return Nearest(Sub(v, e)) == Nearest(Add(v, e));
    }

private:
    static constexpr int n_ = N;
};

// |x| * 2/pi (|x| >= 2^-27) as a quadrant (mod 4) and the fraction f in
// [0, 1): f is below the exact fraction by less than 1.01 ulp.
template <class F>
void ReduceExact(const F& fx, int n, double ax, unsigned& quadrant, Fx& f) {
    const std::uint64_t bits = BitCast<std::uint64_t>(ax);
    const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1075;  // ax = m * 2^e
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // Limbs of 2/pi before i0 give multiples of 4. The window of w limbs from
    // i0 on leaves the fraction's bits from 64 n + 64 below the point on: what
    // it leaves out weighs below 2^53 of the product's last place, 2^-11 ulp.
    const int i0 = e >= 2 ? (e - 2) / 64 : 0;
    const int w = std::max(1, (64 * n + 64 + e + 63) / 64 - i0);
    std::uint64_t p[kMaxFraction + 4] = {};  // m times the window, least significant first
    std::uint64_t carry = 0;
    for (int k = 0; k < w; ++k) {
        const Wide prod = MulAdd64(m, kTwoOverPiLimbs[i0 + w - 1 - k], carry, 0);
        p[k] = prod.lo;
        carry = prod.hi;
    }
    p[w] = carry;
    const int shift = 64 * (i0 + w) - e - 64 * n;  // >= 64: the fraction's last place
    auto bits64 = [&p, w](int at) {
        const int limb = at / 64, s = at % 64;
        if (limb > w) return std::uint64_t{0};
        std::uint64_t v = p[limb] >> s;
        if (s != 0 && limb + 1 <= w) v |= p[limb + 1] << (64 - s);
        return v;
    };
    f = fx.Int(0);
    for (int k = 0; k < n; ++k) f.w[k] = bits64(shift + 64 * k);
    quadrant = static_cast<unsigned>(bits64(shift + 64 * n)) & 3;
}

// sin |y| and cos |y| of the reduced argument of x, each within 2^8 ulps.
struct TrigParts {
    Fx sin, cos;
    unsigned quadrant;
    bool yNegative;
};

// The Taylor series of sin y and cos y for |y| <= pi/4. Errors: f below 1.01
// ulp, y = f pi/2 below 3.1 ulps, y^2 below 5.9; each term of either series
// then within 4.5 ulps (the first of cos) and 2.1 after, about 25 terms at
// 192 bits and 50 more per doubling: below 200 ulps at 1152 bits.
template <class F>
bool TrigExact(const F& fx, int n, double x, TrigParts& out) {
    Fx f;
    ReduceExact(fx, n, x < 0 ? -x : x, out.quadrant, f);
    out.yNegative = fx.Bit(f, 64 * n - 1);  // f >= 1/2: the next quadrant, y = (f - 1) pi/2
    if (out.yNegative) {
        out.quadrant = (out.quadrant + 1) & 3;
        f = fx.Sub(fx.Int(1), f);
    }
    const Fx y = fx.Mul(f, fx.Constant(1, kHalfPiFraction));
    const Fx y2 = fx.Mul(y, y);
    Fx pos = y, neg = fx.Int(0), term = y;
    for (std::uint32_t i = 1;; ++i) {
        term = fx.DivSmall(fx.Mul(term, y2), (2 * i) * (2 * i + 1));
        if (fx.IsZero(term)) break;
        if (i % 2)
            neg = fx.Add(neg, term);
        else
            pos = fx.Add(pos, term);
    }
    if (fx.Less(pos, neg)) return false;  // |y| within the error of 0: never (|y| > 2^-62, see SlowTan)
    out.sin = fx.Sub(pos, neg);
    pos = fx.Int(1);
    neg = fx.Int(0);
    term = pos;
    for (std::uint32_t i = 1;; ++i) {
        term = fx.DivSmall(fx.Mul(term, y2), (2 * i - 1) * (2 * i));
        if (fx.IsZero(term)) break;
        if (i % 2)
            neg = fx.Add(neg, term);
        else
            pos = fx.Add(pos, term);
    }
    out.cos = fx.Sub(pos, neg);
    return true;
}

constexpr std::uint64_t kTrigError = 256;  // ulps

// Counts in the counted build only (see cr_math.h).
void Count([[maybe_unused]] std::atomic<std::uint64_t>& counter) {
#if defined(ORLEK2_CR_COUNT)
    counter.fetch_add(1, std::memory_order_relaxed);
#endif
}

// Tries the precisions in turn until one decides the rounding. `attempt`
// sets the result's magnitude (its best guess even when undecided) and says
// whether it is decided.
//
// The last resort, returning the best guess of 1152 bits undecided, is never
// reached: it would need f(x) within 2^-1143 of a rounding boundary (a
// midpoint between doubles, or a double itself where the tests below need
// e well below v). For a nonzero double x, sin x, cos x, tan x and atan x
// are transcendental (Lindemann-Weierstrass), never such a rational number.
// How close they come: the searches for the hardest cases in double
// precision (Lefevre's, for sin, cos and tan up to pi, and for atan) found
// none closer than 78 identical bits after the rounding bit, 2^-131
// relative (tests/data/cr_hard), which the first precision, 192 bits,
// decides (higherPrecision stays 0 on them and on the full check's
// samples); for the other arguments, about 2^63 doubles with digits that
// behave as random, the closest expected is near 2^-(53 + 63 + a few). The
// results are at least 2^-62 (see SlowTan), so the remaining precisions
// leave a margin of some 900 bits. Reaching it anyway is counted as
// `undecided` and written to stderr in the counted build, on which the tests
// and the full check fail.
template <int N, class Attempt>
bool TryAt(int index, int first, Attempt& attempt, double& out) {
    if (index < first) return false;
    if (index > first) Count(Counters().higherPrecision);
    return attempt(Fixed<N>(), N, out);
}
template <class Attempt>
double Ziv(const char* name, double x, int first, Attempt attempt) {
    double out = 0;
    if (TryAt<kPrecisions[0]>(0, first, attempt, out) || TryAt<kPrecisions[1]>(1, first, attempt, out) ||
        TryAt<kPrecisions[2]>(2, first, attempt, out) || TryAt<kPrecisions[3]>(3, first, attempt, out))
        return out;
    Count(Counters().undecided);
#if defined(ORLEK2_CR_COUNT)
    std::fprintf(stderr, "orlek2: the slow path leaves %s(%a) undecided at %d bits\n", name, x, 64 * kMaxFraction);
#else
    static_cast<void>(name);
    static_cast<void>(x);
#endif
    return out;
}

double Signed(bool negative, double v) { return negative ? -v : v; }

}  // namespace

SlowCounters& Counters() {
    static SlowCounters counters;
    return counters;
}

double SlowSin(double x, int firstPrecision) {
    Count(Counters().sin);
    bool negative = false;
    const double v = Ziv("sin", x, firstPrecision, [&](const auto& fx, int n, double& out) {
        TrigParts t;
        if (!TrigExact(fx, n, x, t)) return false;
        // sin(q pi/2 + y): sin y, cos y, -sin y, -cos y; sin y = sign(y) sin |y|.
        const bool odd = t.quadrant & 1;
        negative = (t.quadrant >= 2) != (!odd && t.yNegative);
        return fx.Decide(odd ? t.cos : t.sin, fx.Ulps(kTrigError), out);
    });
    return Signed(negative != (x < 0), v);
}

double SlowCos(double x, int firstPrecision) {
    Count(Counters().cos);
    bool negative = false;
    const double v = Ziv("cos", x, firstPrecision, [&](const auto& fx, int n, double& out) {
        TrigParts t;
        if (!TrigExact(fx, n, x, t)) return false;
        // cos(q pi/2 + y): cos y, -sin y, -cos y, sin y.
        const bool odd = t.quadrant & 1;
        negative = (t.quadrant == 1 || t.quadrant == 2) != (odd && t.yNegative);
        return fx.Decide(odd ? t.sin : t.cos, fx.Ulps(kTrigError), out);
    });
    return Signed(negative, v);
}

double SlowTan(double x, int firstPrecision) {
    Count(Counters().tan);
    bool negative = false;
    const double v = Ziv("tan", x, firstPrecision, [&](const auto& fx, int n, double& out) {
        TrigParts t;
        if (!TrigExact(fx, n, x, t)) return false;
        // tan y for an even quadrant, -cos y / sin y for an odd one.
        const bool odd = t.quadrant & 1;
        negative = t.yNegative != odd;
        const Fx& num = odd ? t.cos : t.sin;
        const Fx& den = odd ? t.sin : t.cos;
        // Both within 2^8 ulps: relative errors below 2^(8 - top bit) each, so
        // the quotient's error is below q 2^(9.1 - lower top bit) + 1 (the
        // division's own ulp); the shift leaves a margin of 3. It is at least
        // 64 n - 73 >= 119: cos |y| > 0.7 has its top bit at 64 n - 1, and
        // sin |y| >= 2|y|/pi is above 2^-62, for |y| is x itself (>= 2^-27)
        // in the first quadrant and beyond at least 2^-61: no double comes
        // closer to a nonzero multiple of pi/2 than 6381956970095103 * 2^797,
        // 2^-60.9 from it (the convergents of 2^e 2/pi for every exponent,
        // which the tests build, are the closest). So the check below never
        // fails; if it did, the next precision would take over.
        const int shift = std::min(fx.TopBit(num), fx.TopBit(den)) - 11;
        if (shift < 1) return false;
        const Fx q = fx.Div(num, den);
        return fx.Decide(q, fx.Add(fx.ShiftRight(q, shift), fx.Ulps(3)), out);
    });
    return Signed(negative != (x < 0), v);
}

// atan |x| = pi/2 - atan(1/|x|) for |x| > 1; then with c = j/8 the nearest
// eighth to t, atan t = atan c + atan u, u = (t - c)/(1 + t c), |u| <= 1/16,
// and atan u by its Taylor series (each term 2^-8 of the one before). Errors:
// t below 1 ulp, 1 + t c 2, u 2.2, each term 1.5: below 2^8 ulps in all.
double SlowAtan(double x, int firstPrecision) {
    Count(Counters().atan);
    const double ax = x < 0 ? -x : x;
    const double v = Ziv("atan", x, firstPrecision, [&](const auto& fx, int n, double& out) {
        // |x| exactly: its last bit is 2^-79 or above, its integer part below 2^54.
        const std::uint64_t bits = BitCast<std::uint64_t>(ax);
        const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1075;
        const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
        Fx a = fx.Int(0);
        if (e >= 0) {
            a.w[n] = m << e;
        } else {
            const int at = 64 * n + e;  // bit of m's last bit
            a.w[at / 64] = m << (at % 64);
            if (at % 64 != 0 && at / 64 + 1 <= n) a.w[at / 64 + 1] = m >> (64 - at % 64);
        }
        const Fx one = fx.Int(1);
        const bool inverse = fx.Less(one, a);
        const Fx t = inverse ? fx.Div(one, a) : a;
        // j = round(8 t) from the integer part and the leading fraction bits.
        const std::uint32_t j = static_cast<std::uint32_t>((t.w[n] << 3) | (t.w[n - 1] >> 61)) +
                                ((t.w[n - 1] >> 60) & 1);
        const Fx c = fx.ShiftRight(fx.Int(j), 3);
        const bool uNegative = fx.Less(t, c);
        const Fx num = uNegative ? fx.Sub(c, t) : fx.Sub(t, c);
        const Fx den = fx.Add(one, fx.ShiftRight(fx.MulSmall(t, j), 3));
        const Fx u = fx.Div(num, den);
        const Fx u2 = fx.Mul(u, u);
        Fx pos = u, neg = fx.Int(0), power = u;
        for (std::uint32_t k = 1;; ++k) {
            power = fx.Mul(power, u2);
            const Fx term = fx.DivSmall(power, 2 * k + 1);
            if (fx.IsZero(term)) break;
            if (k % 2)
                neg = fx.Add(neg, term);
            else
                pos = fx.Add(pos, term);
        }
        const Fx au = fx.Sub(pos, neg);
        const Fx base = fx.Constant(0, kAtanEighths[j]);
        Fx r = uNegative ? fx.Sub(base, au) : fx.Add(base, au);
        if (inverse) r = fx.Sub(fx.Constant(1, kHalfPiFraction), r);
        return fx.Decide(r, fx.Ulps(256), out);
    });
    return Signed(x < 0, v);
}

}  // namespace orlek2::cr
