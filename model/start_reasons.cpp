// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/start_reasons.h"

#include "model/model_error.h"
#include "model/number_text.h"

namespace orlek2 {
namespace {

// "name=\"text\"", as the runner quotes an input.
std::string Quoted(Input input, const InputTexts& texts) {
    return std::string(Row(input).name) + "=\"" + texts[input] + "\"";
}

// How an input's text fails to convert; None when it converts.
RefusalKind ConversionKind(const InputRow& row, const std::string& text) {
    if (row.type == InputType::Real) return ParseNumber(text) ? RefusalKind::None : RefusalKind::NotNumber;
    if (ParseInt16(text)) return RefusalKind::None;
    // A number that does not round into 16 bits is too large or too small.
    const std::optional<double> value = ParseNumber(text);
    return !value ? RefusalKind::NotNumber : *value > 0 ? RefusalKind::AboveInt16 : RefusalKind::BelowInt16;
}

}  // namespace

// Stops at the first failing row in kInputs order, so later bad texts go unreported until that one
// is corrected.
StartRefusal ConversionRefusal(const InputTexts& texts) {
    for (const InputRow& row : kInputs)
        if (const RefusalKind kind = ConversionKind(row, texts[row.input]); kind != RefusalKind::None)
            return {kind, row.input, StartStep::None};
    return {};
}

// The texts must be the ones the failed start read, since the cause is worked out again from them.
StartRefusal PreparationRefusal(const StartFault& fault, const InputTexts& texts) {
    if (fault.step == StartStep::None) return {};
    if (fault.step == StartStep::ReadInputs) {
        const RefusalKind kind = ConversionKind(Row(fault.input), texts[fault.input]);
        // A fault while reading inputs must yield a refusal, so NotNumber stands in if the text
        // converts here.
        return {kind == RefusalKind::None ? RefusalKind::NotNumber : kind, fault.input, StartStep::None};
    }
    StartRefusal refusal{RefusalKind::Overflow, std::nullopt, fault.step};
    // A divisor whose text parses to 0 turns Overflow into DivisionByZero and is named as the
    // culprit; a nonzero divisor leaves Overflow.
    if (const std::optional<Input> divisor = StartStepDivisor(fault.step)) {
        const std::optional<double> value = ParseNumber(texts[*divisor]);
        if (value && *value == 0) {
            refusal.kind = RefusalKind::DivisionByZero;
            refusal.input = *divisor;
            return refusal;
        }
    }
    const std::vector<Input> inputs = StartFaultInputs(fault);
    // Of several inputs the last listed is named; with an empty list the input stays unset.
    if (!inputs.empty()) refusal.input = inputs.back();
    return refusal;
}

std::string RunnerRefusalText(const StartRefusal& refusal, const InputTexts& texts) {
    std::string text = kStartErrorText;
    switch (refusal.kind) {
    case RefusalKind::None: return {};
    case RefusalKind::NotNumber:
    case RefusalKind::AboveInt16:
    case RefusalKind::BelowInt16: {
        const Input input = refusal.input.value_or(Input::mk);
        return text + ": " + Quoted(input, texts) + " is not " +
               (Row(input).type == InputType::Real ? "a number" : "a whole number from -32768 to 32767");
    }
    case RefusalKind::DivisionByZero:
    case RefusalKind::Overflow: break;
    }
    // The step and every input it reads, with their texts.
    text += ": arithmetic error while preparing the run in ";
    text += StartStepText(refusal.step);
    const char* separator = " (";
    for (const Input input : StartFaultInputs({refusal.step, Input::mk})) {
        text += separator;
        text += Quoted(input, texts);
        separator = ", ";
    }
    if (*separator == ',') text += ")";
    return text;
}

}  // namespace orlek2
