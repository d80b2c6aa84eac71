// The run commands as far as the record goes.
#pragma once

#include "model/model_state.h"
#include "model/window_port.h"

namespace orlek2 {

// Stop: the running loop ends after one more step and its display.
void StopCommand(ModelState& s);
// Continue: clear the stop flag and run from the current state.
void ContinueRun(ModelState& s, WindowPort& w);
// Steps: NC0 steps (at least one), one display, then the run ends.
void StepsRun(ModelState& s, WindowPort& w);

}  // namespace orlek2
