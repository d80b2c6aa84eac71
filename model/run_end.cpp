// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_end.h"

#include "model/number_text.h"

namespace orlek2 {

EndlessKind EndlessRun(const InputTexts& texts, std::optional<double> stopTime) {
    // h as Start converts it; a text that does not convert is Start's refusal.
    const std::optional<double> h = ParseNumber(texts[Input::h]);
    if (!h) return EndlessKind::None;
    if (!(*h > 0)) return EndlessKind::NotPositive;
    if (stopTime && *stopTime / *h > kMaxStepsToStop) return EndlessKind::TooManySteps;
    return EndlessKind::None;
}

}  // namespace orlek2
