// SPDX-License-Identifier: GPL-3.0-or-later
// "%.17g" by whole numbers. A finite normal double is v = m*2^q with m a
// 53-bit whole number. Its 17 significant digits are n = round(v*10^k),
// half to even, with k = 16 - E and E = floor(log10(v)), so that
// 10^16 <= n < 10^17 (a v*10^k that rounds up to 10^17 takes E + 1). With
// 10^k = 5^k*2^k, v*10^k = (m*5^k)*2^(q+k): for 0 <= k <= 27, 5^k is below
// 2^63 and m*5^k below 2^116, so n and the bits shifted out below it are
// exact in 128 bits. That is E from -11 to 16, v from 1e-11 to below 1e17,
// where nearly every number of a trace lies; zero, the numbers outside,
// subnormals, infinities and NaNs are left to std::to_chars itself.
#include "numerics/bit_cast.h"
#include "io/trace_number.h"

#include "model/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orlek2 {
namespace {

using std::uint64_t;

constexpr uint64_t kSixteenDigits = 10000000000000000;    // 10^16
constexpr uint64_t kEighteenDigits = 100000000000000000;  // 10^17
constexpr uint64_t kTooLarge = UINT64_MAX;

constexpr auto kPowersOfFive = [] {
    std::array<uint64_t, 28> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 5;
    return p;
}();

// The doubles nearest 10^-12 ... 10^18, for the first guess of E.
constexpr int kFirstPower = -12;
constexpr std::array<double, 31> kPowersOfTen = {
    1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2, 1e3,
    1e4,   1e5,   1e6,   1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// "00" to "99".
constexpr auto kPairs = [] {
    std::array<char, 200> p{};
    for (int i = 0; i < 100; ++i) {
        p[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        p[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return p;
}();

// The conversions' own "%.17g", by the platform's path (model/number_text.h).
char* Library(char* first, char* /*last*/, double value) { return FormatGeneral17(value, first); }

// A 128-bit whole number.
struct Wide {
    uint64_t hi, lo;
};

Wide Multiply(uint64_t a, uint64_t b) {
    const uint64_t aLo = a & 0xffffffff, aHi = a >> 32, bLo = b & 0xffffffff, bHi = b >> 32;
    const uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const uint64_t middle = (ll >> 32) + (lh & 0xffffffff) + (hl & 0xffffffff);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xffffffff)};
}

// round(m*5^k*2^s), half to even; kTooLarge when that is 2^63 or more.
// roundedUp: the exact value was below the result.
uint64_t Scaled(uint64_t m, int k, int s, bool& roundedUp) {
    roundedUp = false;
    const Wide p = Multiply(m, kPowersOfFive[static_cast<std::size_t>(k)]);
    if (s >= 0) {
        if (p.hi != 0 || s >= 63 || (p.lo >> (63 - s)) != 0) return kTooLarge;
        return p.lo << s;
    }
    // q = p >> (t - 1) keeps the half's bit below n; sticky: anything below it.
    const int u = -s - 1;
    uint64_t q;
    bool sticky;
    if (u == 0) {
        if (p.hi != 0) return kTooLarge;
        q = p.lo;
        sticky = false;
    } else if (u < 64) {
        if ((p.hi >> u) != 0) return kTooLarge;
        q = (p.hi << (64 - u)) | (p.lo >> u);
        sticky = (p.lo & ((uint64_t{1} << u) - 1)) != 0;
    } else if (u < 128) {
        q = p.hi >> (u - 64);
        sticky = p.lo != 0 || (p.hi & ((uint64_t{1} << (u - 64)) - 1)) != 0;
    } else {
        q = 0;
        sticky = true;
    }
    uint64_t n = q >> 1;
    if ((q & 1) != 0 && (sticky || (n & 1) != 0)) {
        ++n;
        roundedUp = true;
    }
    return n >= (uint64_t{1} << 63) ? kTooLarge : n;
}

char* Copy(char* p, const char* from, int count) {
    for (int i = 0; i < count; ++i) *p++ = from[i];
    return p;
}

}  // namespace

char* FormatTraceNumber(char* first, char* last, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);  // the value's bits (no std::bit_cast in every library)
    const int biased = static_cast<int>(bits >> 52) & 0x7ff;
    if (biased == 0 || biased == 0x7ff) return Library(first, last, value);
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int q = biased - 1075;

    // floor((q + 52)*log10(2)), 1262611/2^22 being a little below log10(2):
    // E itself or one less, since v >= 2^(q + 52); the one more when v is at
    // least the double nearest 10^(e + 1). A guess either way: n's range
    // below decides.
    int e = ((q + 52) * 1262611) >> 22;
    if (e + 1 >= kFirstPower && e + 1 < kFirstPower + static_cast<int>(kPowersOfTen.size()) &&
        std::fabs(value) >= kPowersOfTen[static_cast<std::size_t>(e + 1 - kFirstPower)])
        ++e;
    uint64_t n = 0;
    for (int tries = 0;; ++tries) {
        const int k = 16 - e;
        if (k < 0 || k > 27 || tries == 3) return Library(first, last, value);
        bool roundedUp;
        n = Scaled(m, k, q + k, roundedUp);
        if (n == kEighteenDigits && roundedUp) {  // just below 10^17: 17 digits round up to 10^(E + 1)
            n = kSixteenDigits;
            ++e;
            break;
        }
        if (n < kSixteenDigits || (n == kSixteenDigits && roundedUp))  // below 10^16 before rounding
            --e;
        else if (n >= kEighteenDigits)
            ++e;
        else
            break;
    }

    // The 17 digits, two at a time: nine of n / 10^8, then eight.
    char digits[17];
    {
        uint64_t high = n / 100000000, low = n % 100000000;
        for (int i = 16; i > 8; i -= 2) {
            const uint64_t pair = low % 100;
            low /= 100;
            digits[i - 1] = kPairs[2 * pair];
            digits[i] = kPairs[2 * pair + 1];
        }
        for (int i = 8; i > 0; i -= 2) {
            const uint64_t pair = high % 100;
            high /= 100;
            digits[i - 1] = kPairs[2 * pair];
            digits[i] = kPairs[2 * pair + 1];
        }
        digits[0] = static_cast<char>('0' + high);
    }
    int count = 17;
    while (count > 1 && digits[count - 1] == '0') --count;

    char* p = first;
    if (bits >> 63) *p++ = '-';
    if (e < -4 || e >= 17) {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            p = Copy(p, digits + 1, count - 1);
        }
        *p++ = 'e';
        *p++ = e < 0 ? '-' : '+';
        int magnitude = e < 0 ? -e : e;
        if (magnitude >= 100) {
            *p++ = static_cast<char>('0' + magnitude / 100);
            magnitude %= 100;
        }
        *p++ = static_cast<char>('0' + magnitude / 10);
        *p++ = static_cast<char>('0' + magnitude % 10);
    } else if (e >= 0) {
        p = Copy(p, digits, e + 1);
        if (count > e + 1) {
            *p++ = '.';
            p = Copy(p, digits + e + 1, count - e - 1);
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -e - 1; ++i) *p++ = '0';
        p = Copy(p, digits, count);
    }
    (void)last;
    return p;
}

}  // namespace orlek2
