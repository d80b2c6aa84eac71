// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/input_bounds.h"

#include <optional>

#include "model/number_text.h"
#include "model/start_reasons.h"

namespace orlek2 {
namespace {

// The value Start would store for the input: a real, or NC0 as a 16-bit integer.
std::optional<double> Value(Input input, const InputTexts& texts) {
    if (Row(input).type == InputType::Real) return ParseNumber(texts[input]);
    if (const std::optional<std::int16_t> n = ParseInt16(texts[input])) return *n;
    return std::nullopt;
}

bool Holds(const Bound& bound, double value, const InputTexts& texts) {
    switch (bound.kind) {
    case BoundKind::None: return true;
    case BoundKind::Greater: return value > bound.limit;
    case BoundKind::AtLeast: return value >= bound.limit;
    // The limit is another input's current value, parsed anew here. With kfD "0,5" and kfP "0,4"
    // the test is 0.5 <= 0.4, so the bound is broken. The dereference needs the other text to
    // convert.
    case BoundKind::AtMostInput: return value <= *Value(bound.other, texts);
    }
    return true;
}

// Shows the text as typed, not the parsed value, so a decimal comma stays a comma.
std::string Quoted(Input input, const InputTexts& texts) {
    return std::string(Row(input).name) + "=\"" + texts[input] + "\"";
}

}  // namespace

std::vector<BoundWarning> BoundWarnings(const InputTexts& texts) {
    // The unchecked dereferences of Value, below and in Holds, depend on this early return.
    if (ConversionRefusal(texts).kind != RefusalKind::None) return {};
    std::vector<BoundWarning> warnings;
    for (const InputRow& row : kInputs) {
        const double value = *Value(row.input, texts);
        // Each broken bound adds its own warning, so one input can appear more than once; entries
        // of kind None hold and add nothing.
        for (const Bound& bound : row.bounds)
            if (!Holds(bound, value, texts)) warnings.push_back({row.input, bound});
    }
    return warnings;
}

std::string BoundText(const Bound& bound) {
    switch (bound.kind) {
    case BoundKind::None: return {};
    case BoundKind::Greater: return "> " + FormatNumber(bound.limit);
    case BoundKind::AtLeast: return ">= " + FormatNumber(bound.limit);
    case BoundKind::AtMostInput: return "<= " + std::string(Row(bound.other).name);
    }
    return {};
}

std::string RunnerWarningText(const BoundWarning& warning, const InputTexts& texts) {
    std::string text = Quoted(warning.input, texts) + " is implausible: it should be ";
    // BoundText would give just the other input's name; here its typed text is wanted too.
    if (warning.bound.kind == BoundKind::AtMostInput) return text + "<= " + Quoted(warning.bound.other, texts);
    return text + BoundText(warning.bound);
}

}  // namespace orlek2
