// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/input_texts.h"

#include "model/input_fields.h"
#include "model/number_text.h"

namespace orlek2 {

void StoreInput(ModelState& s, Input input, std::string_view text) {
    if (double ModelState::*real = InputField(input))
        s.*real = TextToNumber(text);
    else
        s.NC0 = TextToInt16(text);
}

void ConvertedTexts::StoreInput(ModelState& s, Input input, std::string_view text) {
    Converted& c = converted_[static_cast<std::size_t>(input)];
    double ModelState::*real = InputField(input);
    if (!c.known || c.text != text) {
        // Converted first: a bad text throws here and leaves the memo as it was.
        if (real)
            c.real = TextToNumber(text);
        else
            c.count = TextToInt16(text);
        c.text = text;
        c.known = true;
    }
    if (real)
        s.*real = c.real;
    else
        s.NC0 = c.count;
}

}  // namespace orlek2
