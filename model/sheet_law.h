#pragma once

#include "model/model_state.h"
#include "model/window_port.h"

namespace orlek2 {

// The sheet's velocity Vl at time t by the law selected with the option
// buttons. "Wl*t" is the law that stands when neither of the other two is
// selected; the selection is read afresh at every call.
void SheetLaw(ModelState& s, WindowPort& w);

}  // namespace orlek2
