// SPDX-License-Identifier: GPL-3.0-or-later
// The animation view (Picture1): the grid, and one frame per display drawn
// over the erased previous one.
#pragma once

#include "model/model_state.h"
#include "ui/views/surface.h"

namespace orlek2 {

// What the animation remembers of its last frame, in picture units, so that
// the next frame can paint it over. Zero before the first frame.
struct AnimMemory {
    double XlD = 0;             // sheet's left edge
    double XlPD = 0;            // sheet's drawn right edge
    double BlD = 0;             // sheet's top
    double XD1 = 0, YD1 = 0;    // book corner 1 (upper left when flat)
    double XD2 = 0, YD2 = 0;    // corner 2 (upper right)
    double XD3 = 0, YD3 = 0;    // corner 3 (lower left)
    double XD4 = 0, YD4 = 0;    // corner 4 (lower right)
    double XNlL = 0, YNlL = 0;  // NlL line: x and upper end
    double XNlP = 0, YNlP = 0;
    double XNsL = 0, YNsL = 0;
    double XNsP = 0, YNsP = 0;
    double XV = 0, ZV = 0;  // slip-velocity line's extent from (0, 2)
};

void DrawAnimGrid(Surface& picture);
// One frame: the previous one painted over at `centre` and `memory`, the new
// coordinates stored there (each stored, then checked), the new frame drawn.
// `centre` is the record's FrameStart, the book's centre that Start places
// and every frame moves; the record is read for everything else. May raise
// ArithmeticError (a zero Mx, MF or MV); what was stored before stays.
void DrawFrame(const ModelState& s, FrameStart& centre, AnimMemory& memory, Surface& picture);

}  // namespace orlek2
