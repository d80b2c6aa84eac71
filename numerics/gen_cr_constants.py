#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes numerics/cr_constants.h, the constants of the correctly rounded sin,
cos, tan and atan (numerics/cr_math.h).

    numerics/gen_cr_constants.py [OUTPUT]        (default: standard output)
    numerics/gen_cr_constants.py --check FILE    exit 1 unless FILE is what it writes

Everything is computed here in exact integer arithmetic, from nothing but the
integers: pi by Machin's formula, sines and cosines by their Taylor series,
arctangents by Euler's series, each as a fixed-point integer with a bound on
its error. A double (or the low half of a double-double) is written only when
the whole interval that bound leaves rounds to the same double, so every
value below is the correctly rounded one (round to nearest, ties to even).
Doubles are written as hexadecimal literals, which C++ reads exactly.

The header is committed; the test numerics_constants_reproduced runs this
program again with --check. Python floats appear only to print a double whose
bits are already decided (math.ldexp of a 53-bit integer is exact).
"""
import math
import sys
from fractions import Fraction

# ---------------------------------------------------------------------------
# Fixed-point values: an integer v and an error bound err, meaning that the
# true value times 2^P lies within [v - err, v + err].


def atan_inverse(n, prec):
    """atan(1/n) * 2^prec by its Taylor series; returns (value, error bound)."""
    # floor(floor(a / b) / c) == floor(a / (b * c)) for positive integers, so
    # power is exactly floor(2^prec / n^(2k+1)); each term adds < 1 of error.
    power = (1 << prec) // n
    total, k, terms = 0, 0, 0
    while power:
        term = power // (2 * k + 1)
        total += -term if k % 2 else term
        power //= n * n
        k += 1
        terms += 1
    return total, terms + 1


def pi_fixed(prec):
    """pi * 2^prec by Machin's formula: pi = 16 atan(1/5) - 4 atan(1/239)."""
    a, ea = atan_inverse(5, prec)
    b, eb = atan_inverse(239, prec)
    return 16 * a - 4 * b, 16 * ea + 4 * eb


def sin_cos_fixed(p, q, prec):
    """sin(p/q) and cos(p/q) times 2^prec (0 <= p/q < 1) by Taylor series."""
    one = 1 << prec
    if p == 0:
        return (0, 0), (one, 0)
    sin_sum, cos_sum = 0, one
    term, n, err = one, 0, 0
    while term:
        n += 1
        term = term * p // (q * n)  # (p/q)^n / n!, floored again each step
        err += n  # the floors, carried on with factors below 1: < n each
        if n % 4 == 1:
            sin_sum += term
        elif n % 4 == 2:
            cos_sum -= term
        elif n % 4 == 3:
            sin_sum -= term
        else:
            cos_sum += term
    # The first term that came out 0 is below n, and those after it fall
    # by half at least: the tail adds < 2n.
    return (sin_sum, err + 2 * n + 2), (cos_sum, err + 2 * n + 2)


def atan_fixed(p, q, prec):
    """atan(p/q) * 2^prec (0 <= p/q <= 1) by Euler's series

        atan(x) = sum_n 2^(2n) (n!)^2 / (2n+1)! * x^(2n+1) / (1 + x^2)^(n+1),

    whose terms fall by at least half each (x^2 / (1 + x^2) <= 1/2)."""
    if p == 0:
        return 0, 0
    d = p * p + q * q
    term = (p * q << prec) // d
    total, n = term, 0
    while term:
        n += 1
        term = term * (2 * n) * p * p // ((2 * n + 1) * d)
        total += term
    # each floor adds < 1 and halves on the way: < 2 a term, and the tail < 4
    return total, 2 * n + 6


# ---------------------------------------------------------------------------
# Rounding to doubles.


def round_nearest(num, den):
    """The double nearest to num/den (round to nearest, ties to even), as
    (sign, mantissa, exponent) with value sign * mantissa * 2^exponent, the
    mantissa below 2^53. Normal range only (what these constants need), and
    0 for num == 0."""
    if num == 0:
        return (1, 0, 0)
    sign = -1 if num < 0 else 1
    num = abs(num)
    # e such that 2^52 <= num / den * 2^-e < 2^53
    e = num.bit_length() - den.bit_length() - 53
    while True:
        scaled_num, scaled_den = (num, den << e) if e >= 0 else (num << -e, den)
        m, r = divmod(scaled_num, scaled_den)
        if m >= 1 << 53:
            e += 1
        elif m < 1 << 52:
            e -= 1
        else:
            break
    twice = 2 * r
    if twice > scaled_den or (twice == scaled_den and m % 2 == 1):
        m += 1
    if m == 1 << 53:
        m, e = 1 << 52, e + 1
    return (sign, m, e)


def as_fraction(d):
    """A (sign, mantissa, exponent) double as an exact fraction (num, den)."""
    sign, m, e = d
    return (sign * m << e, 1) if e >= 0 else (sign * m, 1 << -e)


def decided(value, err, prec):
    """The double nearest to the real number known as (value, err) / 2^prec,
    after checking that every number in that interval rounds to it."""
    lo = round_nearest(value - err, 1 << prec)
    hi = round_nearest(value + err, 1 << prec)
    if lo != hi:
        raise SystemExit("precision too low to decide a constant; raise prec")
    return lo


def decided_pair(value, err, prec):
    """The double-double (hi, lo) of (value, err) / 2^prec: hi the nearest
    double, lo the double nearest to the rest."""
    hi = decided(value, err, prec)
    num, den = as_fraction(hi)
    # the rest, value / 2^prec - hi, on the same 2^-prec scale (den divides 2^prec)
    rest = value - num * ((1 << prec) // den)
    return hi, decided(rest, err, prec)


def split26(d):
    """Dekker's split of a double: (hi, lo) with hi the double rounded to
    nearest (ties to even) at 26 significant bits and lo = d - hi, which has
    at most 26 bits too; so that hi and lo times the halves of another
    split double are exact."""
    sign, m, e = d
    if m == 0:
        return d, d
    shift = m.bit_length() - 26
    q, r = divmod(m, 1 << shift)
    half = 1 << (shift - 1)
    if r > half or (r == half and q % 2 == 1):
        q += 1
    hi = (sign, q << shift, e)
    rest = m - (q << shift)
    lo = (-sign if rest < 0 else sign, abs(rest), e)
    return hi, lo


def hexfloat(d):
    sign, m, e = d
    if m == 0:
        return "0.0"
    return float(sign * math.ldexp(m, e)).hex()


def truncate_bits(value, prec, bits):
    """value / 2^prec (positive) cut to its leading `bits` bits, as
    (the cut part on the 2^-prec scale, the double it is)."""
    drop = max(value.bit_length() - bits, 0)
    cut = value >> drop << drop
    return cut, round_nearest(cut, 1 << prec)


# ---------------------------------------------------------------------------

TWO_OVER_PI_LIMBS = 40  # 2560 bits after the point: Payne-Hanek for |x| < 2^1024 at the slow path's precisions
SLOW_LIMBS = 20  # fraction limbs of pi/2 and atan(j/8) for the slow path
SIN_TABLE = 405  # j/256 for j = 0..404: |y| <= pi/4 plus rounding, and the sine up to pi/2
TAN_TABLE = 202  # j/256 for j = 0..201 covers |x| < pi/4
COT_FIRST = 16  # the cotangent's table from 1/16 on, its series below
ATAN_TABLE = 257  # j/256 for j = 0..256
ATAN_POLY_FIRST = 16  # the arctangent's Taylor coefficients from 1/16 on


def limbs(value, count):
    """The `count` 64-bit limbs of value (a nonnegative integer), most
    significant first."""
    return [(value >> (64 * (count - 1 - i))) & (2**64 - 1) for i in range(count)]


def limb_lines(values, per_line=3):
    words = ["0x%016xULL" % v for v in values]
    return ["    " + ", ".join(words[i : i + per_line]) + "," for i in range(0, len(words), per_line)]


def main():
    guard = 64
    out = []
    w = out.append
    w("// SPDX-License-Identifier: GPL-3.0-or-later")
    w("// Generated by numerics/gen_cr_constants.py; do not edit. Rerun it to change")
    w("// a constant: the test numerics_constants_reproduced compares this file")
    w("// with what the program writes.")
    w("//")
    w("// Every double is the correctly rounded value (a double-double: the nearest")
    w("// double, then the double nearest to the rest); every limb table is the")
    w("// exact value truncated, 64 bits a limb, most significant first.")
    w("#pragma once")
    w("")
    w("#include <cstdint>")
    w("")
    w("namespace orlek2::cr {")
    w("")

    # pi, precise enough for 2/pi to 2560 bits and everything else.
    prec = 64 * TWO_OVER_PI_LIMBS + 256
    pi, pi_err = pi_fixed(prec)

    # 2/pi: floor(2^(64*L) * 2/pi), bracketed by pi's error bound.
    bits = 64 * TWO_OVER_PI_LIMBS
    top = 1 << (bits + 1 + prec)
    two_over_pi_lo = top // (pi + pi_err)
    two_over_pi_hi = top // (pi - pi_err)
    if two_over_pi_lo != two_over_pi_hi:
        raise SystemExit("2/pi undecided")
    w("// 2/pi, bits 1 to %d after the binary point (Payne-Hanek reduction)." % bits)
    w("inline constexpr int kTwoOverPiLimbCount = %d;" % TWO_OVER_PI_LIMBS)
    w("inline constexpr std::uint64_t kTwoOverPiLimbs[kTwoOverPiLimbCount] = {")
    out.extend(limb_lines(limbs(two_over_pi_lo, TWO_OVER_PI_LIMBS)))
    w("};")
    w("")

    # pi/2 as a fixed-point fraction: 1 + the limbs.
    half_pi = pi >> 1  # pi/2 * 2^prec, error <= pi_err / 2 + 1
    half_pi_err = pi_err // 2 + 1
    frac_bits = 64 * SLOW_LIMBS
    frac = (half_pi - (1 << prec)) >> (prec - frac_bits)
    check = (half_pi + half_pi_err - (1 << prec)) >> (prec - frac_bits)
    check2 = (half_pi - half_pi_err - (1 << prec)) >> (prec - frac_bits)
    if not (frac == check == check2):
        raise SystemExit("pi/2 limbs undecided")
    w("// pi/2 = 1 + these %d bits after the point, truncated." % frac_bits)
    w("inline constexpr int kSlowLimbCount = %d;" % SLOW_LIMBS)
    w("inline constexpr std::uint64_t kHalfPiFraction[kSlowLimbCount] = {")
    out.extend(limb_lines(limbs(frac, SLOW_LIMBS)))
    w("};")
    w("")

    # atan(j/8) as fractions, for the slow path's reduction.
    p2 = frac_bits + guard
    w("// atan(j/8) for j = 0..8, %d bits after the point, truncated." % frac_bits)
    w("inline constexpr std::uint64_t kAtanEighths[9][kSlowLimbCount] = {")
    for j in range(9):
        v, e = atan_fixed(j, 8, p2)
        a = (v - e) >> guard
        if a != (v + e) >> guard:
            raise SystemExit("atan(j/8) undecided")
        w("  {")
        out.extend(["  " + line for line in limb_lines(limbs(a, SLOW_LIMBS))])
        w("  },")
    w("};")
    w("")

    # Doubles of pi/2, 2/pi and pi/2 in 32-bit pieces.
    hp_hi, hp_lo = decided_pair(half_pi, half_pi_err, prec)
    w("// pi/2 as a double-double; its high part is pi/2 rounded to nearest.")
    w("inline constexpr double kHalfPiHi = %s;" % hexfloat(hp_hi))
    w("inline constexpr double kHalfPiLo = %s;" % hexfloat(hp_lo))
    w("inline constexpr double kTwoOverPi = %s;" % hexfloat(decided(two_over_pi_lo, 1, bits)))
    rest = half_pi
    w("// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 + kHalfPi4 + (less than 2^-148):")
    w("// the first three with 32 significant bits each, so that k times each is")
    w("// exact for |k| < 2^21 (Cody-Waite reduction); the fourth rounded.")
    for i in range(1, 4):
        cut, d = truncate_bits(rest, prec, 32)
        if truncate_bits(rest - half_pi_err, prec, 32)[0] != cut or truncate_bits(rest + half_pi_err, prec, 32)[0] != cut:
            raise SystemExit("pi/2 pieces undecided")
        w("inline constexpr double kHalfPi%d = %s;" % (i, hexfloat(d)))
        rest -= cut
    w("inline constexpr double kHalfPi4 = %s;" % hexfloat(decided(rest, half_pi_err, prec)))
    w("// pi/2 - kHalfPi1 - kHalfPi2 rounded, for the quick reduction.")
    w("inline constexpr double kHalfPi3Rounded = %s;" % hexfloat(decided(rest + cut, half_pi_err, prec)))
    w("")

    # sin(j/256), cos(j/256).
    p3 = 256
    w("// sin(j/256) and cos(j/256) for j = 0..%d: {sin hi, sin lo, cos hi, cos lo," % (SIN_TABLE - 1))
    w("// then sin hi and cos hi each split into 26 bits and the rest (Dekker's product).")
    w("inline constexpr int kSinCosTableSize = %d;" % SIN_TABLE)
    w("inline constexpr double kSinCosTable[kSinCosTableSize][8] = {")
    for j in range(SIN_TABLE):
        (s, es), (c, ec) = sin_cos_fixed(j, 256, p3)
        sh, sl = decided_pair(s, es, p3)
        ch, cl = decided_pair(c, ec, p3)
        parts = [sh, sl, ch, cl, *split26(sh), *split26(ch)]
        w("    {%s}," % ", ".join(hexfloat(d) for d in parts))
    w("};")
    w("")

    # tan(j/256) and 1 + tan(j/256)^2, from the same sines and cosines.
    w("// tan(j/256) and 1 + tan(j/256)^2 = 1/cos(j/256)^2 for j = 0..%d:" % (TAN_TABLE - 1))
    w("// {tan hi, tan lo, 1 + tan^2 hi, 1 + tan^2 lo, then the latter's hi split}.")
    w("inline constexpr int kTanTableSize = %d;" % TAN_TABLE)
    w("inline constexpr double kTanTable[kTanTableSize][6] = {")
    for j in range(TAN_TABLE):
        (s, es), (c, ec) = sin_cos_fixed(j, 256, p3)
        # tan = s/c and 1 + tan^2 = 1/c^2 on the 2^-p3 scale; c > 0.7, and the
        # bounds carry the errors of s and c through the quotients.
        one = 1 << p3
        if j == 0:
            w("    {0.0, 0.0, %s, 0.0, %s, 0.0}," % (hexfloat((1, 1 << 52, -52)), hexfloat((1, 1 << 52, -52))))
            continue
        t_lo, t_hi = ((s - es) << p3) // (c + ec), ((s + es) << p3) // (c - ec) + 1
        w_lo, w_hi = (one << (2 * p3)) // ((c + ec) ** 2), (one << (2 * p3)) // ((c - ec) ** 2) + 1
        th, tl = decided_pair((t_lo + t_hi) // 2, (t_hi - t_lo) // 2 + 1, p3)
        wh, wl = decided_pair((w_lo + w_hi) // 2, (w_hi - w_lo) // 2 + 1, p3)
        parts = [th, tl, wh, wl, *split26(wh)]
        w("    {%s}," % ", ".join(hexfloat(d) for d in parts))
    w("};")
    w("")

    # For the tangent beyond pi/4, tan(pi/2 + y) = -cot y: tan(j/256) and -cot(j/256)
    # with their 1 + tan^2 and 1 + cot^2 side by side.
    w("// tan(j/256) and -cot(j/256) for j = 0..%d, with 1 + tan^2 = 1/cos^2 and 1 + cot^2" % (TAN_TABLE - 1))
    w("// = 1/sin^2: [j][0] {tan hi, tan lo, 1 + tan^2 hi, 1 + tan^2 lo}, [j][1] {-cot hi,")
    w("// -cot lo, 1 + cot^2 hi, 1 + cot^2 lo} (from j = %d on, zeros below)." % COT_FIRST)
    w("inline constexpr double kTanCotTable[kTanTableSize][2][4] = {")
    tan_rows, cot_rows = [], []
    one = 1 << p3
    for j in range(TAN_TABLE):
        (s, es), (c, ec) = sin_cos_fixed(j, 256, p3)
        if j == 0:
            tan_rows.append("0.0, 0.0, %s, 0.0" % hexfloat((1, 1 << 52, -52)))
        else:
            t_lo, t_hi = ((s - es) << p3) // (c + ec), ((s + es) << p3) // (c - ec) + 1
            w_lo, w_hi = (one << (2 * p3)) // ((c + ec) ** 2), (one << (2 * p3)) // ((c - ec) ** 2) + 1
            th, tl = decided_pair((t_lo + t_hi) // 2, (t_hi - t_lo) // 2 + 1, p3)
            wh, wl = decided_pair((w_lo + w_hi) // 2, (w_hi - w_lo) // 2 + 1, p3)
            tan_rows.append(", ".join(hexfloat(d) for d in [th, tl, wh, wl]))
        if j < COT_FIRST:
            cot_rows.append("0.0, 0.0, 0.0, 0.0")
            continue
        # s >= sin(1/16) > 2^-5: the quotients' bounds as for the tangent.
        k_lo, k_hi = ((c - ec) << p3) // (s + es), ((c + ec) << p3) // (s - es) + 1
        w_lo, w_hi = (one << (2 * p3)) // ((s + es) ** 2), (one << (2 * p3)) // ((s - es) ** 2) + 1
        kh, kl = decided_pair((k_lo + k_hi) // 2, (k_hi - k_lo) // 2 + 1, p3)
        wh, wl = decided_pair((w_lo + w_hi) // 2, (w_hi - w_lo) // 2 + 1, p3)
        neg = [(-sign, m, e) for (sign, m, e) in (kh, kl)]
        cot_rows.append(", ".join(hexfloat(d) for d in [*neg, wh, wl]))
    for tan_row, cot_row in zip(tan_rows, cot_rows):
        w("    {{%s}, {%s}}," % (tan_row, cot_row))
    w("};")
    w("")

    # atan(j/256) and atan(256/j) = pi/2 - atan(j/256).
    p4 = 256
    hp4 = (half_pi >> (prec - p4), 2)
    w("// atan(j/256) and atan(256/j) = pi/2 - atan(j/256) for j = 0..256 (atan(256/0)")
    w("// meaning pi/2): {atan(j/256) hi, lo, atan(256/j) hi, lo}.")
    w("inline constexpr int kAtanTableSize = %d;" % ATAN_TABLE)
    w("inline constexpr double kAtanTable[kAtanTableSize][4] = {")
    for j in range(ATAN_TABLE):
        a, ea = atan_fixed(j, 256, p4)
        ah, al = decided_pair(a, ea, p4)
        bh, bl = decided_pair(hp4[0] - a, hp4[1] + ea, p4)
        w("    {%s, %s, %s, %s}," % (hexfloat(ah), hexfloat(al), hexfloat(bh), hexfloat(bl)))
    w("};")
    w("")

    # The Taylor coefficients of atan at c = j/256, for j = 16..256: the k-th
    # derivative over k! is (-1)^(k-1) Im((c + i)^k) / (k (1 + c^2)^k), exact
    # rationals.
    w("// atan(c + d) - atan c = a1 d + ... + a7 d^7 + ... at c = j/256 for j = %d..256, at" % ATAN_POLY_FIRST)
    w("// index j - %d: {a1 hi, a1 lo, a2, ..., a7}, a_k = (-1)^(k-1) Im((c + i)^k) / (k (1 + c^2)^k)." % ATAN_POLY_FIRST)
    w("inline constexpr double kAtanTaylor[%d][8] = {" % (ATAN_TABLE - ATAN_POLY_FIRST))
    for j in range(ATAN_POLY_FIRST, ATAN_TABLE):
        c = Fraction(j, 256)
        re_, im_ = Fraction(1), Fraction(0)
        coeffs = []
        for k in range(1, 8):
            re_, im_ = re_ * c - im_, re_ + im_ * c  # times (c + i)
            coeffs.append(Fraction((-1) ** (k - 1)) * im_ / (k * (1 + c * c) ** k))
        a1 = coeffs[0]
        a1h = round_nearest(a1.numerator, a1.denominator)
        num, den = as_fraction(a1h)
        rest = a1 - Fraction(num, den)
        parts = [a1h, round_nearest(rest.numerator, rest.denominator)]
        parts += [round_nearest(v.numerator, v.denominator) for v in coeffs[1:]]
        w("    {%s}," % ", ".join(hexfloat(d) for d in parts))
    w("};")
    w("")

    # atan(j/16) for j = 16..256: atan of 1 to 16, as pi/2 - atan(16/j).
    w("// atan(j/16) for j = 16..256, i.e. of 1 to 16, at index j - 16: {hi, lo}.")
    w("inline constexpr int kAtanSixteenthsSize = 241;")
    w("inline constexpr double kAtanSixteenths[kAtanSixteenthsSize][2] = {")
    for j in range(16, 257):
        a, ea = atan_fixed(16, j, p4)
        hi, lo = decided_pair(hp4[0] - a, hp4[1] + ea, p4)
        w("    {%s, %s}," % (hexfloat(hi), hexfloat(lo)))
    w("};")
    w("")

    # Taylor coefficients, rounded to nearest.
    def coeff(name, value, what):
        w("inline constexpr double %s = %s;  // %s" % (name, hexfloat(round_nearest(value.numerator, value.denominator)), what))

    # tan's series from sin's and cos's by exact division of power series.
    terms = 20
    sin_c = [Fraction(0) if k % 2 == 0 else Fraction((-1) ** (k // 2), math.factorial(k)) for k in range(terms)]
    cos_c = [Fraction(0) if k % 2 else Fraction((-1) ** (k // 2), math.factorial(k)) for k in range(terms)]
    tan_c = []
    for k in range(terms):
        tan_c.append(sin_c[k] - sum(tan_c[i] * cos_c[k - i] for i in range(k)))

    w("// Taylor coefficients, each the double nearest to the fraction.")
    for k in range(3, 14, 2):
        coeff("kSin%d" % k, sin_c[k], "%s/%d!" % ("-1" if sin_c[k] < 0 else "1", k))
    for k in range(4, 13, 2):
        coeff("kCos%d" % k, cos_c[k], "%s/%d!" % ("-1" if cos_c[k] < 0 else "1", k))
    for k in range(3, 18, 2):
        coeff("kTan%d" % k, tan_c[k], "tan: %s" % tan_c[k])
    for k in range(3, 20, 2):
        coeff("kAtan%d" % k, Fraction((-1) ** (k // 2), k), "atan: %s" % Fraction((-1) ** (k // 2), k))
    # 1/y - cot y = y/3 + y^3/45 + ...: y cot y = cos y / (sin y / y), by
    # exact division of power series again.
    sinc = [sin_c[k + 1] for k in range(terms - 1)]
    ycot = []
    for k in range(terms - 1):
        ycot.append(cos_c[k] - sum(ycot[i] * sinc[k - i] for i in range(k)))
    for k in range(1, 12, 2):
        coeff("kCot%d" % k, -ycot[k + 1], "1/y - cot y: %s" % -ycot[k + 1])
    w("")
    w("}  // namespace orlek2::cr")

    text = "\n".join(out) + "\n"
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        with open(sys.argv[2], encoding="ascii", newline="\n") as f:
            if f.read() != text:
                sys.exit("%s differs from what numerics/gen_cr_constants.py writes: rerun it" % sys.argv[2])
        return
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w", encoding="ascii", newline="\n") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
