// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop: fourth-order Runge-Kutta steps of length h with the sheet's
// law, the per-step bookkeeping, and a display every NC0 steps, with the
// hand-over to the window's events after each display.
#pragma once

#include "model/input_texts.h"
#include "model/model_state.h"
#include "model/run_options.h"
#include "model/window_ports.h"

namespace orlek2 {

// How a run ended.
enum class RunEnd {
    Stopped,    // at a display with stopFlag = 1, or the display sink ended it
    HostEnded,  // the host's yield said to end (the main window was closed)
    Failed,     // an error, reported as "Ошибка решения уравнений"
};

// Returns after a display with stopFlag = 1, when the display sink ends the
// run (DisplayDone) or the host's yield returns false, or after an error,
// which it reports as "Ошибка решения уравнений". The options are taken from
// the inputs on entry and after every yield.
RunEnd RunSteps(ModelState& s, const WindowPorts& w);

// One integration step with its bookkeeping (the sink hears of a sweep
// restart); true when a display is due (dispCount has reached NC0 and was
// reset). May raise ArithmeticError.
bool IntegrationStep(ModelState& s, const RunOptions& options, DisplaySink& display);

// The display block up to the stop test: re-read the eight run inputs, write
// the output fields, PlotPoints, DrawFrame. May raise ArithmeticError or
// ConversionError. The run loop passes the texts it converted at the
// displays before.
void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display);
void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display, ConvertedTexts& texts);

}  // namespace orlek2
