// Conversions between text and numbers, independent of the machine's locale.
//
// Text to number: optional blanks, optional sign, digits with at most one
// decimal separator (a comma or a point), an optional exponent e/E with an
// optional sign, optional blanks. Anything else, the empty text included, is
// an error. Text to 16-bit integer: the same syntax, rounded to nearest with
// ties to even; outside -32768 ... 32767 is an error.
//
// Number to text: at most 15 significant digits, no trailing zeros, a decimal
// comma; plain notation for magnitudes from 1e-4 up to below 1e15, otherwise
// mantissa and exponent ("1E-05", "-2,5E+20"); zero is "0".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orlek2 {

std::optional<double> ParseNumber(std::string_view text);
std::optional<std::int16_t> ParseInt16(std::string_view text);
std::string FormatNumber(double value);

// The throwing forms used by Start and the run loop: ConversionError on bad text.
double TextToNumber(std::string_view text);
std::int16_t TextToInt16(std::string_view text);

}  // namespace orlek2
