// SPDX-License-Identifier: GPL-3.0-or-later
// The input texts into the record: each text converted as the window's field
// converts it (a real, or NC0 as a 16-bit integer) and stored into the
// field it feeds (model/input_fields.h). Start stores every input this way,
// the run loop the ones it re-reads at every display.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "form/inputs.h"
#include "model/model_state.h"

namespace orlek2 {

// Converts an input's text and stores it into the record: a real, or NC0 as
// a 16-bit integer. ConversionError on a bad text, with the quantity left as
// it was.
void StoreInput(ModelState& s, Input input, std::string_view text);

// The texts of the inputs as last converted, each with its value: StoreInput
// for a text that is the same as last time stores the value it gave then
// instead of converting it again. The conversion depends on the text alone,
// so the record gets the same value; a text that does not convert is never
// kept and fails again every time.
class ConvertedTexts {
public:
    void StoreInput(ModelState& s, Input input, std::string_view text);

private:
    struct Converted {
        bool known = false;
        std::string text;
        double real = 0;
        std::int16_t count = 0;  // NC0's
    };
    std::array<Converted, kInputCount> converted_;
};

}  // namespace orlek2
