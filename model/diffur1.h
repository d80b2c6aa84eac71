#pragma once

#include "model/model_state.h"
#include "model/window_port.h"

namespace orlek2 {

// The right-hand side of the book's equations of motion at the stage state
// y(1..6), time t and the sheet's Xl and Vl: contact geometry, normal forces,
// the two friction steps that run inside it, the moment and dy(1..6). The
// window is read only for the two friction options (Check11, Check13).
void Diffur1(ModelState& s, WindowPort& w);

}  // namespace orlek2
