// SPDX-License-Identifier: GPL-3.0-or-later
// The oscillogram (Picture2): the grid, and the dots of the ticked channels.
#pragma once

#include "model/model_state.h"
#include "ui/views/surface.h"

namespace orlek2 {

// The oscillogram's channel boxes as the window holds them.
class ChannelBoxes {
public:
    virtual ~ChannelBoxes() = default;
    // CheckN's value: 1 when ticked; anything else counts as not ticked.
    virtual int CheckBoxValue(int /*checkNo*/) { return 0; }
};

void DrawOscGrid(Surface& picture);
// Reads the channel check boxes through the window. May raise ArithmeticError.
void PlotPoints(const ModelState& s, Surface& picture, ChannelBoxes& boxes);

}  // namespace orlek2
