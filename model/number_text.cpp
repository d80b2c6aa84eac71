// Text/number conversions that never consult the C or C++ locale: the window
// code runs under setlocale(LC_ALL, ""), so LC_NUMERIC may well use a decimal
// comma, and strtod, stod and the streams would then read "0.5" as 0. The
// parser checks the syntax itself, rewrites the text into the one form that
// std::from_chars reads (point separator, no '+', no blanks) and lets
// from_chars produce the correctly rounded double. The formatter takes the
// digits of std::to_chars and lays them out itself.
#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

std::optional<double> ParseNormalised(std::string_view text, char* buffer) {
    std::int64_t magnitude = 0;
    bool negative = false;
    const std::ptrdiff_t length = Normalise(text, buffer, magnitude, negative);
    if (length < 0) return std::nullopt;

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

std::optional<double> ParseNumber(std::string_view text) {
    // The normalised copy is never longer than the text; short texts, which
    // are all the window ever holds, stay on the stack.
    constexpr std::size_t kStackSize = 128;
    if (text.size() <= kStackSize) {
        char buffer[kStackSize];
        return ParseNormalised(text, buffer);
    }
    std::string buffer(text.size(), '\0');
    return ParseNormalised(text, buffer.data());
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

std::string FormatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0.0) return "0";

    // "d.ddddddddddddddde+XX": the value rounded to 15 significant digits.
    char sci[40];
    const auto result = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
    const char* const sciEnd = result.ptr;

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
