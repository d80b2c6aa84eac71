#pragma once

#include "model/model_state.h"
#include "model/window_port.h"

namespace orlek2 {

// The run loop: fourth-order Runge-Kutta steps of length h with the sheet's
// law, the per-step bookkeeping, and a display every NC0 steps. Returns after
// a display with stopFlag = 1, when the main window was closed during a yield,
// or after an error, which it reports as "Ошибка решения уравнений".
void RunSteps(ModelState& s, WindowPort& w);

// One integration step with its bookkeeping; true when a display is due
// (dispCount has reached NC0 and was reset). May raise ArithmeticError.
bool IntegrationStep(ModelState& s, WindowPort& w);

// The display block up to the stop test: re-read the eight run inputs, write
// the output fields, PlotPoints, DrawFrame. May raise ArithmeticError or
// ConversionError.
void DisplayBlock(ModelState& s, WindowPort& w);

}  // namespace orlek2
