/*
 * Carries one input field's text from the controls into the model record, converted to suit its
 * destination.
 */
#include "model/input_fields.h"

#include <string>

#include "model/number_text.h"

namespace orlek2 {

void ReadInput(ModelState& s, ControlReader& controls, int textNo, double ModelState::*real) {
    const std::string text = controls.ReadText(textNo);
    if (real)
        s.*real = TextToNumber(text);
    else
        s.NC0 = TextToInt16(text);
}

}  // namespace orlek2
