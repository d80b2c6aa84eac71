// SPDX-License-Identifier: GPL-3.0-or-later
// The run commands Stop, Continue and Steps as far as the record goes: each
// command's flag settings are written once here, and the run forms add the
// run loop. The commands' buttons and menu items are the form's
// (form/commands.h).
#pragma once

#include "model/model_state.h"
#include "model/run_steps.h"
#include "model/window_ports.h"

namespace orlek2 {

// Stop: the running loop ends after one more step and its display.
void StopCommand(ModelState& s);
// Continue without its run: clear the stop flag, so a running loop goes on.
void ContinueCommand(ModelState& s);
// Steps without its run: the running loop ends after NC0 more steps and
// their display.
void StepsCommand(ModelState& s);

// Continue: clear the stop flag and run from the current state.
RunEnd ContinueRun(ModelState& s, const WindowPorts& w);
// Steps: NC0 steps (at least one), one display, then the run ends.
RunEnd StepsRun(ModelState& s, const WindowPorts& w);

}  // namespace orlek2
