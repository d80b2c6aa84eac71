// SPDX-License-Identifier: GPL-3.0-or-later
// One number as the trace writes it: the text of std::to_chars with
// std::chars_format::general and 17 digits (printf's "%.17g"), worked out
// exactly with whole numbers for the magnitudes a trace mostly holds.
#pragma once

namespace orlek2 {

// Writes the text into [first, last), which has room for the longest text,
// "-2.2250738585072014e-308" (24 characters); returns its end.
char* FormatTraceNumber(char* first, char* last, double value);

}  // namespace orlek2
