// SPDX-License-Identifier: GPL-3.0-or-later
// The full 128-bit product of two 64-bit integers, the one wide operation the
// argument reductions need: through the compiler's 128-bit integers where it
// has them, from 32-bit halves elsewhere (the same bits either way).
#pragma once

#include <cstdint>

namespace orlek2::cr {

struct Wide {
    std::uint64_t hi;
    std::uint64_t lo;
};

inline Wide Mul64(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xffffffffu)};
#endif
}

// a * b + c + d, which never overflows 128 bits.
inline Wide MulAdd64(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
    Wide p = Mul64(a, b);
    p.lo += c;
    p.hi += p.lo < c ? 1 : 0;
    p.lo += d;
    p.hi += p.lo < d ? 1 : 0;
    return p;
}

}  // namespace orlek2::cr
