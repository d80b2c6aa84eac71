// The oscillogram (Picture2): the grid, and the dots of the ticked channels.
#pragma once

#include "model/model_state.h"
#include "model/control_reader.h"
#include "ui/views/surface.h"

namespace orlek2 {

void DrawOscGrid(Surface& picture);
// Reads the channel check boxes through the window. May raise ArithmeticError.
void PlotPoints(const ModelState& s, Surface& picture, ControlReader& controls);

}  // namespace orlek2
