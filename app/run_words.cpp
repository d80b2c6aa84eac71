// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_words.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/menu_texts.h"
#include "form/speed_choices.h"
#include "model/model_error.h"
#include "model/number_text.h"

namespace orlek2 {
namespace {

std::string Name(Input input) { return std::string(Row(input).name); }
const std::string& Text(Input input, const InputTexts& texts) { return texts[input]; }

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace

std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string RunStateText(RunState state, int speedChoice, double reachedTime, TranslateFn translate) {
    switch (state) {
    case RunState::Running: {
        const bool known = speedChoice >= 0 && static_cast<std::size_t>(speedChoice) < std::size(kSpeedChoices);
        if (!known || kSpeedChoices[static_cast<std::size_t>(speedChoice)].speed <= 0)
            return translate(run_text::kStatusContext, run_text::kRunningMaximum);
        return FillArgs(translate(run_text::kStatusContext, run_text::kRunning),
                        {translate(menu_text::kSpeedContext,
                                   kSpeedChoices[static_cast<std::size_t>(speedChoice)].boxText)});
    }
    case RunState::Stopped: return translate(run_text::kStatusContext, run_text::kStopped);
    case RunState::Failed: return translate(run_text::kRunMessagesContext, kRunErrorText);
    case RunState::Reached:
        return FillArgs(translate(run_text::kStatusContext, run_text::kReached), {FormatNumber(reachedTime)});
    }
    return {};
}

std::string RunTimeNumber(double t) {
    if (std::isnan(t)) return "nan";
    if (std::isinf(t)) return t > 0 ? "inf" : "-inf";
    char buffer[512];
    // The C library rounds a half to even; a half is t = n/32 with n odd, exact
    // in binary, and the window has always rounded it away from zero.
    const double n = t * 32;
    if (std::fabs(t) < 0x1p48 && n == std::trunc(n) && std::fmod(n, 2.0) != 0) {
        const auto odd = static_cast<long long>(n);
        // t · 10⁴ = odd · 312,5: away from zero is (odd · 625 ± 1) / 2.
        const long long tenThousandths = (odd * 625 + (odd > 0 ? 1 : -1)) / 2;
        const unsigned long long magnitude = static_cast<unsigned long long>(std::llabs(tenThousandths));
        std::snprintf(buffer, sizeof buffer, "%s%llu,%04llu", tenThousandths < 0 ? "-" : "", magnitude / 10000,
                      magnitude % 10000);
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.4f", t);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string RunTimeText(double t, TranslateFn translate) {
    return FillArgs(translate(run_text::kStatusContext, run_text::kTimeNow), {RunTimeNumber(t)});
}

std::string RunEndText(RunState state, double reachedTime, double t, TranslateFn translate) {
    const std::string words = RunStateText(state, 0, reachedTime, translate);
    if (state == RunState::Reached) return words;
    return words + ", " + RunTimeText(t, translate);
}

std::string RefusalText(const StartRefusal& refusal, const InputTexts& texts, TranslateFn translate) {
    auto tr = [translate](const char* source) { return translate(run_text::kNoticesContext, source); };
    const Input input = refusal.input.value_or(Input::mk);
    const std::string step(StartStepQuantity(refusal.step));
    switch (refusal.kind) {
    case RefusalKind::None: return {};
    case RefusalKind::NotNumber: return FillArgs(tr(run_text::kNotNumber), {Name(input), Text(input, texts)});
    case RefusalKind::AboveInt16: return FillArgs(tr(run_text::kAboveInt16), {Name(input), Text(input, texts)});
    case RefusalKind::BelowInt16: return FillArgs(tr(run_text::kBelowInt16), {Name(input), Text(input, texts)});
    case RefusalKind::DivisionByZero:
        return FillArgs(tr(run_text::kDivisionByZero), {Name(input), Text(input, texts), step});
    case RefusalKind::Overflow: break;
    }
    // Which of the inputs the formula reads is too large is not known: all of them.
    std::vector<std::string> read;
    for (const Input each : StartFaultInputs({refusal.step, Input::mk}))
        read.push_back(Name(each) + " = " + Text(each, texts));
    if (read.empty()) return tr(run_text::kPicturesFailed);
    return FillArgs(tr(run_text::kOverflow), {step, Join(read, ", ")});
}

std::string WarningsText(const std::vector<BoundWarning>& warnings, const InputTexts& texts,
                         TranslateFn translate) {
    if (warnings.empty()) return {};
    std::vector<std::string> each;
    for (const BoundWarning& w : warnings) {
        std::string bound;
        switch (w.bound.kind) {
        case BoundKind::None: continue;
        case BoundKind::Greater: bound = "> " + FormatNumber(w.bound.limit); break;
        case BoundKind::AtLeast: bound = "≥ " + FormatNumber(w.bound.limit); break;
        case BoundKind::AtMostInput:
            bound = "≤ " + Name(w.bound.other) + " = " + Text(w.bound.other, texts);
            break;
        }
        each.push_back(FillArgs(translate(run_text::kNoticesContext, run_text::kOutOfBound),
                                {Name(w.input), Text(w.input, texts), bound}));
    }
    return FillArgs(translate(run_text::kNoticesContext, run_text::kImplausible), {Join(each, "; ")});
}

std::string FieldNotNumberText(std::string_view caption, std::string_view text, TranslateFn translate) {
    while (!caption.empty() && (caption.front() == ' ' || caption.front() == '\t')) caption.remove_prefix(1);
    while (!caption.empty() && (caption.back() == ' ' || caption.back() == '\t')) caption.remove_suffix(1);
    if (caption.empty()) return FillArgs(translate(run_text::kNoticesContext, run_text::kFieldNotNumber), {text});
    return FillArgs(translate(run_text::kNoticesContext, run_text::kNotNumber), {caption, text});
}

}  // namespace orlek2
