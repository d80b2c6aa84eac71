// The derivative function of the book's equations of motion.
#pragma once

#include "model/model_state.h"
#include "model/run_options.h"

namespace orlek2 {

// The right-hand side at the stage state y(1..6), time t and the sheet's Xl
// and Vl: contact geometry, normal forces, the two friction steps that run
// inside it, the moment and dy(1..6).
void Diffur1(ModelState& s, const RunOptions& options);

}  // namespace orlek2
