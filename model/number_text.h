// SPDX-License-Identifier: GPL-3.0-or-later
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
//
// The digits are turned into a double and back either by the standard
// library's std::from_chars and std::to_chars, or, where the standard library
// has no floating-point forms of them (the web page's), by the C library's
// strtod and snprintf in the "C" locale. The two paths give the same bytes;
// the tests hold them against each other.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orlek2 {

enum class NumberPath { Charconv, CLibrary };

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define ORLEK2_FLOAT_CHARCONV 1
inline constexpr NumberPath kNumberPath = NumberPath::Charconv;
#else
// NumberPath::Charconv then takes the C library's path as well.
inline constexpr NumberPath kNumberPath = NumberPath::CLibrary;
#endif

std::optional<double> ParseNumber(std::string_view text, NumberPath path = kNumberPath);
std::optional<std::int16_t> ParseInt16(std::string_view text);
std::string FormatNumber(double value, NumberPath path = kNumberPath);

// A finite or infinite value in the general form of printf's "%.17g" (C
// locale: a decimal point): 17 significant digits, the shortest of fixed and
// exponent form, no trailing zeros. Writes at most kGeneral17Size characters
// to out, no terminating NUL; returns the end.
inline constexpr std::size_t kGeneral17Size = 32;
char* FormatGeneral17(double value, char* out, NumberPath path = kNumberPath);

// The throwing forms used by Start and the run loop: ConversionError on bad text.
double TextToNumber(std::string_view text);
std::int16_t TextToInt16(std::string_view text);

}  // namespace orlek2
