// SPDX-License-Identifier: GPL-3.0-or-later
// Text/number conversions that never consult the C or C++ locale: the window
// code runs under setlocale(LC_ALL, ""), so LC_NUMERIC may well use a decimal
// comma, and strtod, stod and the streams would then read "0.5" as 0. The
// parser checks the syntax itself, rewrites the text into the one form that
// std::from_chars reads (point separator, no '+', no blanks) and lets
// from_chars produce the correctly rounded double. The formatter takes the
// digits of std::to_chars and lays them out itself.
//
// The C library's path does the same with strtod and snprintf, each run in
// the "C" locale of this thread alone (uselocale), so that the locale the
// program has set does not count either. Both are correctly rounded, as
// from_chars and to_chars are, and so give the same doubles and digits.
#include "model/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <system_error>

#include "model/model_error.h"

namespace orlek2 {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies the accepted characters of a number text into `out` in from_chars
// form. Returns the number of characters written, or -1 when the text is not
// a number. `out` must hold at least text.size() characters. `magnitude`
// receives a rough decimal order of the value (the position of the first
// nonzero digit relative to the separator, plus the exponent), enough to tell
// an overflow from an underflow when from_chars reports a value out of range.
std::ptrdiff_t Normalise(std::string_view text, char* out, std::int64_t& magnitude, bool& negative) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::ptrdiff_t w = 0;
    while (i < n && IsBlank(text[i])) ++i;

    negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        if (negative) out[w++] = '-';
        ++i;
    }

    // Mantissa: digits with at most one separator, at least one digit.
    std::size_t digits = 0;
    bool separator = false;
    bool nonzeroSeen = false;
    std::int64_t order = 0;  // digits before the separator after the leading zeros,
                             // or minus the zeros after the separator before the first nonzero digit
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            if (c != '0') nonzeroSeen = true;
            if (!separator) {
                if (nonzeroSeen) ++order;
            } else if (!nonzeroSeen) {
                --order;
            }
            out[w++] = c;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
            out[w++] = '.';
        } else {
            break;
        }
    }
    if (digits == 0) return -1;

    // Exponent: e or E, optional sign, at least one digit.
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        out[w++] = 'e';
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            if (exponentNegative) out[w++] = '-';
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i) {
            ++exponentDigits;
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
            out[w++] = text[i];
        }
        if (exponentDigits == 0) return -1;
        if (exponentNegative) exponent = -exponent;
    }

    while (i < n && IsBlank(text[i])) ++i;
    if (i != n) return -1;

    magnitude = order + exponent;
    return w;
}

// The "C" locale for the calls of the C library's path, made once; while it
// is in use on this thread, LC_NUMERIC is "C" whatever setlocale set.
class CLocaleScope {
public:
    CLocaleScope() : previous_(Locale() ? uselocale(Locale()) : locale_t(nullptr)) {}
    ~CLocaleScope() {
        if (previous_) uselocale(previous_);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t Locale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return c;
    }
    locale_t previous_;
};

// The C library's path of ParseNormalised. A text of at most 15 significant
// digits whose decimal exponent (after the digits are taken as a whole
// number) lies within 22 of zero is converted by one multiplication or
// division of two doubles that hold their values exactly, which IEEE
// arithmetic rounds correctly (Clinger's fast path); every other text goes
// to strtod. `text` is the normalised form of `length` characters, followed
// by a NUL.
std::optional<double> ParseNormalisedByCLibrary(const char* text, std::ptrdiff_t length) {
    const char* p = text;
    const char* const end = text + length;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int significant = 0;
    int scale = 0;  // the decimal exponent of the last digit taken
    bool afterPoint = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        if (digits == 0 && *p == '0') {
            if (afterPoint) --scale;
            continue;
        }
        if (++significant > 15) break;
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (afterPoint) --scale;
    }
    if (significant <= 15) {
        long exponent = 0;
        bool exponentSmall = true;
        if (p < end) {  // 'e'
            ++p;
            const bool exponentNegative = *p == '-';
            if (exponentNegative) ++p;
            for (; p < end; ++p) {
                exponent = exponent * 10 + (*p - '0');
                if (exponent > 1000) {
                    exponentSmall = false;
                    break;
                }
            }
            if (exponentNegative) exponent = -exponent;
        }
        const long total = exponent + scale;
        if (digits == 0 && exponentSmall) return negative ? -0.0 : 0.0;
        if (exponentSmall && total >= -22 && total <= 22) {
            static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const double m = static_cast<double>(digits);
            double value = total >= 0 ? m * kPowers[total] : m / kPowers[-total];
            return negative ? -value : value;
        }
    }
    const CLocaleScope c;
    char* stop = nullptr;
    const double value = std::strtod(text, &stop);
    // Too large for a double is an error; too small gives the nearest double,
    // zero (with its sign) or a subnormal, as from_chars does.
    if (stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ParseNormalised(std::string_view text, char* buffer, NumberPath path) {
    std::int64_t magnitude = 0;
    bool negative = false;
    const std::ptrdiff_t length = Normalise(text, buffer, magnitude, negative);
    if (length < 0) return std::nullopt;
    buffer[length] = '\0';
#if defined(ORLEK2_FLOAT_CHARCONV)
    if (path == NumberPath::Charconv) {
        double value = 0.0;
        const char* end = buffer + length;
        const auto [ptr, ec] = std::from_chars(buffer, end, value, std::chars_format::general);
        if (ec == std::errc::result_out_of_range) {
            // Too large for a double: an error. Too small: the nearest double is zero.
            if (magnitude > 0) return std::nullopt;
            return negative ? -0.0 : 0.0;
        }
        if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
        return value;
    }
#else
    (void)path;
#endif
    return ParseNormalisedByCLibrary(buffer, length);
}

// The value rounded to 15 significant digits, "d.ddddddddddddddde+XX" or with
// the sign before it, as to_chars's scientific form with precision 14 and
// printf's "%.14e" write it; returns the end.
char* Scientific15(double value, char* out, std::size_t size, NumberPath path) {
#if defined(ORLEK2_FLOAT_CHARCONV)
    if (path == NumberPath::Charconv)
        return std::to_chars(out, out + size, value, std::chars_format::scientific, 14).ptr;
#else
    (void)path;
#endif
    const CLocaleScope c;
    const int n = std::snprintf(out, size, "%.14e", value);
    return out + (n < 0 ? 0 : n);
}

// Appends `count` copies of `c` at `p`.
char* Fill(char* p, std::ptrdiff_t count, char c) {
    for (std::ptrdiff_t k = 0; k < count; ++k) *p++ = c;
    return p;
}

char* Copy(char* p, const char* from, std::ptrdiff_t count) {
    for (std::ptrdiff_t k = 0; k < count; ++k) *p++ = from[k];
    return p;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, NumberPath path) {
    // The normalised copy is never longer than the text, and a NUL follows
    // it; short texts, which are all the window ever holds, stay on the stack.
    constexpr std::size_t kStackSize = 128;
    if (text.size() < kStackSize) {
        char buffer[kStackSize];
        return ParseNormalised(text, buffer, path);
    }
    std::string buffer(text.size() + 1, '\0');
    return ParseNormalised(text, buffer.data(), path);
}

std::optional<std::int16_t> ParseInt16(std::string_view text) {
    const std::optional<double> parsed = ParseNumber(text);
    if (!parsed) return std::nullopt;
    const double x = *parsed;

    // Round to nearest, ties to even, whatever the floating-point rounding
    // mode. std::round rounds ties away from zero; x - r is exact here.
    double r = std::round(x);
    if (std::fabs(x - r) == 0.5 && std::fmod(r, 2.0) != 0.0) {
        r -= std::copysign(1.0, x);
    }
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::string FormatNumber(double value, NumberPath path) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0.0) return "0";

    // "d.ddddddddddddddde+XX": the value rounded to 15 significant digits.
    char sci[40];
    const char* const sciEnd = Scientific15(value, sci, sizeof sci, path);

    const char* p = sci;
    const bool negative = *p == '-';
    if (negative) ++p;

    // The 15 digits without the point.
    char digits[16];
    std::ptrdiff_t count = 0;
    for (; p < sciEnd && *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    // Decimal exponent.
    ++p;  // 'e'
    const bool exponentNegative = *p == '-';
    ++p;  // sign
    int exponent = 0;
    for (; p < sciEnd; ++p) exponent = exponent * 10 + (*p - '0');
    if (exponentNegative) exponent = -exponent;

    while (count > 1 && digits[count - 1] == '0') --count;

    char out[48];
    char* o = out;
    if (negative) *o++ = '-';

    if (exponent >= 15 || exponent < -4) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = ',';
            o = Copy(o, digits + 1, count - 1);
        }
        *o++ = 'E';
        *o++ = exponentNegative ? '-' : '+';
        int magnitude = exponentNegative ? -exponent : exponent;
        char e[4];
        int ne = 0;
        do {
            e[ne++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (ne < 2) e[ne++] = '0';
        while (ne > 0) *o++ = e[--ne];
    } else if (exponent >= 0) {
        const std::ptrdiff_t integerDigits = exponent + 1;
        if (count <= integerDigits) {
            o = Copy(o, digits, count);
            o = Fill(o, integerDigits - count, '0');
        } else {
            o = Copy(o, digits, integerDigits);
            *o++ = ',';
            o = Copy(o, digits + integerDigits, count - integerDigits);
        }
    } else {
        *o++ = '0';
        *o++ = ',';
        o = Fill(o, -exponent - 1, '0');
        o = Copy(o, digits, count);
    }
    return std::string(out, static_cast<std::size_t>(o - out));
}

char* FormatGeneral17(double value, char* out, NumberPath path) {
#if defined(ORLEK2_FLOAT_CHARCONV)
    if (path == NumberPath::Charconv)
        return std::to_chars(out, out + kGeneral17Size, value, std::chars_format::general, 17).ptr;
#else
    (void)path;
#endif
    // snprintf needs room for its NUL, which is not part of the text.
    char buffer[kGeneral17Size + 1];
    int n = 0;
    {
        const CLocaleScope c;
        n = std::snprintf(buffer, sizeof buffer, "%.17g", value);
    }
    if (n < 0) n = 0;
    if (n > static_cast<int>(kGeneral17Size)) n = static_cast<int>(kGeneral17Size);
    // to_chars writes "inf", "-inf", "nan" and "-nan" as printf does.
    return Copy(out, buffer, n);
}

double TextToNumber(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value) throw ConversionError("not a number: \"" + std::string(text) + "\"");
    return *value;
}

std::int16_t TextToInt16(std::string_view text) {
    const std::optional<std::int16_t> value = ParseInt16(text);
    if (!value) throw ConversionError("not a 16-bit integer: \"" + std::string(text) + "\"");
    return *value;
}

}  // namespace orlek2
