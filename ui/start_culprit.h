// Which input field a failed Start points to, so that the window can put the
// user there.
#pragma once

#include "model/control_reader.h"
#include "model/model_state.h"

namespace orlek2 {

// The TextN of the first input field, in the order Start reads them, whose
// text does not convert. When every text converts, the fault was arithmetic
// while preparing the run, and the field is the first quantity the batch
// runner names for it: kF for a zero stiffness, Mx for a zero length scale,
// and so on, found from the first derived quantity, in the order Start
// computes them, that is not finite.
int StartCulprit(const ModelState& s, ControlReader& controls);

}  // namespace orlek2
