// SPDX-License-Identifier: GPL-3.0-or-later
// The text conversions on any bytes: ParseNumber and ParseInt16 never fail
// in another way than saying no, their answers agree with each other and
// with the throwing forms, and a number written by FormatNumber reads back.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "model/model_error.h"
#include "model/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orlek2;
    using fuzz::Check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<double> number = ParseNumber(text);
    const std::optional<std::int16_t> whole = ParseInt16(text);

    if (number) {
        Check(std::isfinite(*number), "a parsed number is finite");
        // The written form reads back to the same value within its 15 digits.
        const std::string written = FormatNumber(*number);
        const std::optional<double> again = ParseNumber(written);
        Check(again.has_value(), "FormatNumber's text parses");
        Check(std::fabs(*again - *number) <= 1e-14 * std::fabs(*number), "FormatNumber keeps 15 digits");
        Check(FormatNumber(*again) == written, "FormatNumber is stable");
    }
    if (whole) {
        Check(number.has_value(), "a 16-bit integer is a number");
        Check(std::fabs(*number - *whole) <= 0.5, "rounded to the nearest");
    } else if (number) {
        // Ties go to the even neighbour: -32768,5 is taken, 32767,5 is not.
        Check(*number < -32768.5 || *number >= 32767.5,
              "a number refused as a 16-bit integer lies outside its range");
    }

    bool threw = false;
    try {
        Check(TextToNumber(text) == *number, "TextToNumber agrees");
    } catch (const ConversionError&) {
        threw = true;
    }
    Check(threw == !number, "TextToNumber throws exactly for a bad text");
    threw = false;
    try {
        Check(TextToInt16(text) == *whole, "TextToInt16 agrees");
    } catch (const ConversionError&) {
        threw = true;
    }
    Check(threw == !whole, "TextToInt16 throws exactly for a bad text");
    return 0;
}
