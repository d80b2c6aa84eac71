// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/start_run.h"

#include <cstdint>
#include <optional>

#include "form/control_numbers.h"
#include "model/checked.h"
#include "model/input_texts.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/run_steps.h"

namespace orlek2 {
namespace {

// Every input text into its quantity, in Start's order; each is stored before
// the next is converted, so a bad text leaves the earlier ones stored. `at`
// follows the input being converted.
void ReadInputs(ModelState& s, const InputTexts& texts, Input& at) {
    for (const InputRow& row : kInputs) {
        at = row.input;
        StoreInput(s, row.input, texts[row.input]);
    }
}

// The oscillogram's vertical axis: the label at the grid line y = i shows i - dY.
void AxisLabels(const ModelState& s, DisplaySink& display) {
    for (const AxisLabelNo& label : kAxisLabels)
        display.SetLabelCaption(label.labelNo, FormatNumber(Checked(label.line - s.dY)));
}

// Steps 1 to 9 of Start; `at` follows the step being carried out, so that a
// fault leaves it at the failing one.
void Prepare(ModelState& s, const RunSettings& settings, DisplaySink& display, StartFault& at) {
    at.step = StartStep::ReadInputs;
    ReadInputs(s, settings.texts, at.input);
    at.input = Input::mk;
    s.Neq = 6;
    at.step = StartStep::Jk;
    Store(s.Jk, (s.Lk * s.Lk + s.Bk * s.Bk) * s.mk / 12);
    at.step = StartStep::Yk;
    Store(s.Yk, s.Bk / 2 + s.Bl - s.mk * s.g / s.kF / 2);
    s.fik = 0;
    s.VXk = 0;
    s.VYk = 0;
    s.wk = 0;
    at.step = StartStep::XkD;
    Store(s.XkD, s.Xk / s.Mx);
    at.step = StartStep::YkD;
    Store(s.YkD, s.Yk / s.Mx);
    at.step = StartStep::Lld;
    Store(s.Lld, s.Xk + s.Lk - s.Xl);
    at.step = StartStep::AxisLabels;
    AxisLabels(s, display);
    at.step = StartStep::Grids;
    display.DrawAnimGrid();
    display.DrawOscGrid();
    at.step = StartStep::None;
}

// What each step reads, in the order of its formula; the quantity it
// prepares, and the input it divides by, if any.
struct StepInputs {
    StartStep step;
    std::string_view text;
    std::vector<Input> inputs;
    std::string_view quantity;
    std::optional<Input> divisor;
};
const std::vector<StepInputs>& StepTable() {
    static const std::vector<StepInputs> table = {
        {StartStep::Jk, "Jk = (Lk*Lk + Bk*Bk)*mk/12", {Input::Lk, Input::Bk, Input::mk}, "Jk", std::nullopt},
        {StartStep::Yk,
         "Yk = Bk/2 + Bl - mk*g/kF/2",
         {Input::Bk, Input::Bl, Input::mk, Input::kF},
         "Yk",
         Input::kF},
        {StartStep::XkD, "Xk0/Mx", {Input::Xk0, Input::Mx}, "Xk0/Mx", Input::Mx},
        {StartStep::YkD, "Yk/Mx", {Input::Bk, Input::Bl, Input::mk, Input::kF, Input::Mx}, "Yk/Mx", Input::Mx},
        {StartStep::Lld, "Xk0 + Lk - Xl0", {Input::Xk0, Input::Lk, Input::Xl0}, "Lld", std::nullopt},
        {StartStep::AxisLabels, "the axis labels i - dY", {Input::dY}, "i - dY", std::nullopt},
        {StartStep::Grids, "the grids", {}, {}, std::nullopt},
    };
    return table;
}

const StepInputs* FindStep(StartStep step) {
    for (const StepInputs& entry : StepTable())
        if (entry.step == step) return &entry;
    return nullptr;
}

void ResetState(ModelState& s) {
    s.y[1] = s.Xk;
    s.y[2] = s.Yk;
    s.y[3] = s.fik;
    s.y[4] = s.VXk;
    s.y[5] = s.VYk;
    s.y[6] = s.wk;
    s.tStart = 0;
    s.tSweep = 0;
    s.EXlk = 0;
    s.EZlk = 0;
    s.EXls = 0;
    s.LXlk = 0;
    s.LXls = 0;
    s.LZlk = 0;
    s.NlL = 0;
    s.NsL = 0;
    s.NlP = 0;
    s.NsP = 0;
    s.Slk = 0;
    s.SlkStart = 0;
    s.Sks = 0;
    s.Sls = 0;
    s.S0lk = s.S0;
    s.S0ls = s.S0;
    s.Mz = 0;
    s.Alfa = 0;
    s.stopFlag = 0;
    // A run stopped with NC0 = 32767 leaves the display counter at 32767, the
    // one value from which no step can be made (the next one overflows it):
    // Start counts afresh from there. Any other value keeps the counter's
    // phase, so a Start during a run displays where the old count would have.
    if (s.dispCount == INT16_MAX) s.dispCount = 0;
}

}  // namespace

void LoadModel(ModelState& s) {
    s.Pi = 3.141592654;
    s.g = 10;
}

bool StartPrepare(ModelState& s, const RunSettings& settings, DisplaySink& display, RunHost& host) {
    StartFault fault;
    return StartPrepare(s, settings, display, host, fault);
}

bool StartPrepare(ModelState& s, const RunSettings& settings, DisplaySink& display, RunHost& host,
                  StartFault& fault) {
    fault = StartFault{};
    try {
        Prepare(s, settings, display, fault);
    } catch (const ModelError&) {
        host.ShowMessage(kStartErrorText);
        return false;
    }
    ResetState(s);
    return true;
}

std::vector<Input> StartFaultInputs(const StartFault& fault) {
    if (fault.step == StartStep::ReadInputs) return {fault.input};
    const StepInputs* entry = FindStep(fault.step);
    return entry ? entry->inputs : std::vector<Input>{};
}

std::string_view StartStepText(StartStep step) {
    if (step == StartStep::ReadInputs) return "reading the inputs";
    const StepInputs* entry = FindStep(step);
    return entry ? entry->text : std::string_view();
}

std::string_view StartStepQuantity(StartStep step) {
    const StepInputs* entry = FindStep(step);
    return entry ? entry->quantity : std::string_view();
}

std::optional<Input> StartStepDivisor(StartStep step) {
    const StepInputs* entry = FindStep(step);
    return entry ? entry->divisor : std::nullopt;
}

void StartRun(ModelState& s, const RunSettings& settings, const WindowPorts& w) {
    if (StartPrepare(s, settings, w.display, w.host)) RunSteps(s, w);
}

}  // namespace orlek2
