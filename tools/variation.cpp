// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/variation.h"

#include <cstdlib>

#include "form/inputs.h"
#include "model/number_text.h"

namespace orlek2 {
namespace {

// A decimal number: mantissa * 10^exponent, the mantissa without trailing
// zeros (zero has exponent 0).
struct Decimal {
    std::int64_t mantissa = 0;
    std::int64_t exponent = 0;
};

// A mantissa keeps at most 18 digits, so that two of them add without
// overflow and every value of a range stays within the same bound.
constexpr std::int64_t kMantissaLimit = 1'000'000'000'000'000'000;  // 10^18
constexpr int kMaxDigits = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Reads a number text of the window's syntax exactly. The syntax, and that the
// value is a finite double, are checked by the window's own conversion first.
std::optional<Decimal> ParseDecimal(std::string_view text, const char* what, std::string* error) {
    if (!ParseNumber(text)) {
        Fail(error, std::string(what) + " \"" + std::string(text) + "\" is not a number");
        return std::nullopt;
    }
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';

    std::string digits;         // the mantissa's digits, leading zeros dropped
    std::int64_t fraction = 0;  // digits after the separator
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (separator) ++fraction;
            if (c != '0' || !digits.empty()) digits.push_back(c);
        } else if (c == ',' || c == '.') {
            separator = true;
        } else {
            break;
        }
    }
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (text[i] == '+' || text[i] == '-') exponentNegative = text[i++] == '-';
        for (; i < text.size() && IsDigit(text[i]); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        if (exponentNegative) exponent = -exponent;
    }

    Decimal d;
    if (digits.empty()) return d;  // zero
    exponent -= fraction;
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.size() > static_cast<std::size_t>(kMaxDigits)) {
        Fail(error, std::string(what) + " \"" + std::string(text) + "\" has more than 18 significant digits");
        return std::nullopt;
    }
    for (const char c : digits) d.mantissa = d.mantissa * 10 + (c - '0');
    if (negative) d.mantissa = -d.mantissa;
    d.exponent = exponent;
    return d;
}

// m * 10^shift, or nothing when its magnitude reaches 10^18.
std::optional<std::int64_t> Scale(std::int64_t m, std::int64_t shift) {
    if (m == 0) return 0;
    for (std::int64_t k = 0; k < shift; ++k) {
        if (m >= kMantissaLimit / 10 || m <= -kMantissaLimit / 10) return std::nullopt;
        m *= 10;
    }
    if (m >= kMantissaLimit || m <= -kMantissaLimit) return std::nullopt;
    return m;
}

// value * 10^exponent in the shortest exact form, with a point; plain
// notation unless that would need more than 20 zeros.
std::string FormatDecimal(std::int64_t value, std::int64_t exponent) {
    if (value == 0) return "0";
    std::string out = value < 0 ? "-" : "";
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        ++exponent;
    }
    const std::string digits = std::to_string(magnitude);
    const std::int64_t length = static_cast<std::int64_t>(digits.size());
    if (exponent >= 0 && exponent <= 20) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent), '0');
    } else if (exponent < 0 && -exponent < length) {
        out += digits.substr(0, static_cast<std::size_t>(length + exponent));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(length + exponent));
    } else if (exponent < 0 && -exponent - length <= 20) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - length), '0');
        out += digits;
    } else {
        out += digits;
        out += 'e';
        out += std::to_string(exponent);
    }
    return out;
}

bool IsInputName(std::string_view name) { return FindInput(name).has_value(); }

bool ParseRange(std::string_view text, Variation& variation, std::string* error) {
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
        Fail(error, "a range needs FROM:TO:STEP, three numbers");
        return false;
    }
    const auto from = ParseDecimal(text.substr(0, first), "FROM", error);
    if (!from) return false;
    const auto to = ParseDecimal(text.substr(first + 1, second - first - 1), "TO", error);
    if (!to) return false;
    const auto step = ParseDecimal(text.substr(second + 1), "STEP", error);
    if (!step) return false;
    if (step->mantissa == 0) {
        Fail(error, "STEP is zero");
        return false;
    }

    // One decimal scale for the three: the finest of their exponents. A zero
    // is zero at any scale and takes no digits.
    std::int64_t exponent = step->exponent;
    for (const Decimal* d : {&*from, &*to})
        if (d->mantissa != 0 && d->exponent < exponent) exponent = d->exponent;
    std::optional<std::int64_t> scaled[3];
    const Decimal* parts[3] = {&*from, &*to, &*step};
    for (int k = 0; k < 3; ++k) {
        const std::int64_t shift = parts[k]->exponent - exponent;
        if (parts[k]->mantissa == 0)
            scaled[k] = 0;
        else
            scaled[k] = shift > kMaxDigits ? std::nullopt : Scale(parts[k]->mantissa, shift);
        if (!scaled[k]) {
            Fail(error, "FROM, TO and STEP together span more than 18 decimal digits");
            return false;
        }
    }
    const std::int64_t span = *scaled[1] - *scaled[0];
    if (span != 0 && (span < 0) != (*scaled[2] < 0)) {
        Fail(error, "STEP leads away from TO");
        return false;
    }
    const std::uint64_t count = static_cast<std::uint64_t>(span / *scaled[2]) + 1;
    if (count > kMaxStudyPoints) {
        Fail(error, "the range has more than " + std::to_string(kMaxStudyPoints) + " values");
        return false;
    }
    variation.range = true;
    variation.from = *scaled[0];
    variation.step = *scaled[2];
    variation.exponent = exponent;
    variation.count = count;
    return true;
}

bool ParseList(std::string_view text, Variation& variation, std::string* error) {
    for (;;) {
        const std::size_t end = text.find(';');
        const std::string_view item = text.substr(0, end);
        if (item.empty()) {
            Fail(error, "an empty value in the list");
            return false;
        }
        if (variation.list.size() >= kMaxStudyPoints) {
            Fail(error, "the list has more than " + std::to_string(kMaxStudyPoints) + " values");
            return false;
        }
        variation.list.emplace_back(item);
        if (end == std::string_view::npos) return true;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::string Variation::Text(std::uint64_t i) const {
    if (!range) return list[i];
    return FormatDecimal(from + static_cast<std::int64_t>(i) * step, exponent);
}

std::string Variation::Cell(std::uint64_t i) const {
    if (range) return Text(i);
    std::string text = list[i];
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos &&
        text.find('.') == std::string::npos)
        text[comma] = '.';
    return CsvCell(text);
}

std::optional<std::uint64_t> Variation::ValueOfCell(std::string_view cell) const {
    if (!range) {
        for (std::uint64_t i = 0; i < list.size(); ++i)
            if (Cell(i) == cell) return i;
        return std::nullopt;
    }
    // A range's cell is its value's shortest exact form: back to the value's
    // place on the range's decimal scale, then to its index.
    const std::optional<Decimal> d = ParseDecimal(cell, "", nullptr);
    if (!d || (d->mantissa != 0 && d->exponent < exponent)) return std::nullopt;
    const std::optional<std::int64_t> scaled =
        d->mantissa == 0
            ? std::optional<std::int64_t>(0)
            : (d->exponent - exponent > kMaxDigits ? std::nullopt : Scale(d->mantissa, d->exponent - exponent));
    if (!scaled) return std::nullopt;
    const std::int64_t offset = *scaled - from;
    if (offset % step != 0 || offset / step < 0 || static_cast<std::uint64_t>(offset / step) >= count)
        return std::nullopt;
    const auto i = static_cast<std::uint64_t>(offset / step);
    if (Cell(i) != cell) return std::nullopt;
    return i;
}

std::optional<Variation> ParseVary(std::string_view text, std::string* error) {
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
        Fail(error, "needs NAME=FROM:TO:STEP or NAME=v1;v2;...");
        return std::nullopt;
    }
    Variation variation;
    variation.name = std::string(text.substr(0, eq));
    if (!IsInputName(variation.name)) {
        Fail(error, "'" + variation.name + "' is not an input's name");
        return std::nullopt;
    }
    const std::string_view values = text.substr(eq + 1);
    const bool ok = values.find(':') != std::string_view::npos ? ParseRange(values, variation, error)
                                                               : ParseList(values, variation, error);
    if (!ok) return std::nullopt;
    return variation;
}

std::optional<std::uint64_t> GridSize(const std::vector<Variation>& variations, std::string* error) {
    std::uint64_t size = 1;
    for (const Variation& variation : variations) {
        // Each count is at most kMaxStudyPoints, so the product cannot wrap
        // before it is found too large.
        size *= variation.Count();
        if (size > kMaxStudyPoints) {
            Fail(error, "the study has more than " + std::to_string(kMaxStudyPoints) + " points");
            return std::nullopt;
        }
    }
    return size;
}

std::string CsvCell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace orlek2
