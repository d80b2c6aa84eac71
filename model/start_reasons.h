// SPDX-License-Identifier: GPL-3.0-or-later
// Why Start refuses a run's inputs, found once for everyone who says it: the
// batch runner words it in English after "Введите правильно данные: " on its
// standard error, the window in its status bar after the message box, in the
// language in use. Both name the same field and the same cause.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "form/inputs.h"
#include "model/run_settings.h"
#include "model/start_run.h"

namespace orlek2 {

enum class RefusalKind : std::uint8_t {
    None,            // Start took the inputs
    NotNumber,       // the text is not a number (for NC0: not a number at all)
    AboveInt16,      // NC0 is a number that rounds to more than 32767
    BelowInt16,      // ... to less than -32768
    DivisionByZero,  // a formula of the preparation divides by an input that is 0
    Overflow,        // a formula's result is too large to hold, or not a number
};

struct StartRefusal {
    RefusalKind kind = RefusalKind::None;
    // The field at fault, the one the window focuses: the text that does not
    // convert; for a failed formula the input it divides by, or else the last
    // input it reads. None when the failed step reads no input.
    std::optional<Input> input;
    // For DivisionByZero and Overflow: the step of the preparation that failed.
    StartStep step = StartStep::None;

    bool operator==(const StartRefusal&) const = default;
};

// The first input, in the order Start converts them, whose text does not
// convert; kind None when every one does.
StartRefusal ConversionRefusal(const InputTexts& texts);

// Why Start's preparation failed with this fault, given the texts it was
// given; kind None for a fault of step None.
StartRefusal PreparationRefusal(const StartFault& fault, const InputTexts& texts);

// The batch runner's words for a refusal: "Введите правильно данные: mk=\"abc\"
// is not a number", "Введите правильно данные: arithmetic error while
// preparing the run in Xk0/Mx (Xk0=\"1e307\", Mx=\"0,05\")". Empty for kind
// None.
std::string RunnerRefusalText(const StartRefusal& refusal, const InputTexts& texts);

}  // namespace orlek2
