// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "form/inputs.h"
#include "model/model_state.h"
#include "model/run_settings.h"
#include "model/window_ports.h"

namespace orlek2 {

// The steps of Start's preparation that can fail, in their order.
enum class StartStep {
    None,        // nothing failed
    ReadInputs,  // an input text did not convert (StartFault::input names it)
    Jk,          // Jk := (Lk*Lk + Bk*Bk)*mk/12
    Yk,          // Yk := Bk/2 + Bl - mk*g/kF/2
    XkD,         // the animation's book centre, x: Xk/Mx
    YkD,         // the animation's book centre, y: Yk/Mx
    Lld,         // Lld := Xk + Lk - Xl
    AxisLabels,  // the oscillogram's axis labels, i - dY
    Grids,       // both grids drawn
};

// Where Start's preparation failed.
struct StartFault {
    StartStep step = StartStep::None;
    Input input = Input::mk;  // for ReadInputs: the input whose text did not convert
};

// The inputs a fault points to, in the order the failing step uses them: the
// input that did not convert, or every input the failing formula reads, those
// behind the quantities it uses included (YkD reads Yk, made of Bk, Bl, mk and
// kF, and Mx). Empty when nothing failed or the step reads no input.
std::vector<Input> StartFaultInputs(const StartFault& fault);

// The failing step in a few words for a message, e.g. "Xk0/Mx".
std::string_view StartStepText(StartStep step);
// The quantity the step prepares, shorter: "Yk", "Xk0/Mx"; empty for None,
// ReadInputs and Grids.
std::string_view StartStepQuantity(StartStep step);
// The input the step's formula divides by (kF in Yk, Mx in Xk0/Mx), if any.
std::optional<Input> StartStepDivisor(StartStep step);

// The window's load as far as the record goes: Pi and g.
void LoadModel(ModelState& s);

// Start without the run: convert every input text of the settings in its
// order, the derived quantities, the axis labels, both grids, the initial
// state. On a bad text or an arithmetic error shows "Введите правильно данные"
// and returns false; what was stored before the fault stays, nothing after it
// is done.
bool StartPrepare(ModelState& s, const RunSettings& settings, DisplaySink& display, RunHost& host);
// The same, telling where it failed (step None after a success).
bool StartPrepare(ModelState& s, const RunSettings& settings, DisplaySink& display, RunHost& host,
                  StartFault& fault);

// Start: StartPrepare with the settings the inputs hold now, then RunSteps
// when it succeeded.
void StartRun(ModelState& s, const RunSettings& settings, const WindowPorts& w);

}  // namespace orlek2
