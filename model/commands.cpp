#include "model/commands.h"

#include "model/run_steps.h"

namespace orlek2 {

void StopCommand(ModelState& s) {
    // With the count already at NC0, the next step brings the display at which the flag ends the
    // run.
    s.dispCount = s.NC0;
    s.stopFlag = 1;
}

void ContinueRun(ModelState& s, WindowPort& w) {
    s.stopFlag = 0;
    RunSteps(s, w);
}

void StepsRun(ModelState& s, WindowPort& w) {
    s.dispCount = 0;
    s.stopFlag = 1;
    RunSteps(s, w);
}

}  // namespace orlek2
