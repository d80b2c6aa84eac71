// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_commands.h"

#include "model/run_steps.h"

namespace orlek2 {

void StopCommand(ModelState& s) {
    s.dispCount = s.NC0;
    s.stopFlag = 1;
}

void ContinueCommand(ModelState& s) { s.stopFlag = 0; }

void StepsCommand(ModelState& s) {
    s.dispCount = 0;
    s.stopFlag = 1;
}

RunEnd ContinueRun(ModelState& s, const WindowPorts& w) {
    ContinueCommand(s);
    return RunSteps(s, w);
}

RunEnd StepsRun(ModelState& s, const WindowPorts& w) {
    StepsCommand(s);
    return RunSteps(s, w);
}

}  // namespace orlek2
