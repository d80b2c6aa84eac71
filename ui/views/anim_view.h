// The animation view (Picture1): the grid, and one frame per display drawn
// over the erased previous one.
#pragma once

#include "model/model_state.h"
#include "ui/views/surface.h"

namespace orlek2 {

void DrawAnimGrid(Surface& picture);
// May raise ArithmeticError (a zero Mx, MF or MV).
void DrawFrame(ModelState& s, Surface& picture);

}  // namespace orlek2
