// SPDX-License-Identifier: GPL-3.0-or-later
// What the core shows: the output fields and the axis labels, the views'
// grids, the oscillogram's sweep restart and dots, the animation frame, and a
// hook when a display is complete. Every call has a harmless default (nothing
// is shown), so a double overrides only what it watches.
#pragma once

#include <string_view>

namespace orlek2 {

struct DisplayValues;

class DisplaySink {
public:
    virtual ~DisplaySink() = default;

    virtual void WriteText(int /*textNo*/, std::string_view /*text*/) {}
    virtual void SetLabelCaption(int /*labelNo*/, std::string_view /*text*/) {}

    // The display block's output fields, in their order. The default turns
    // each value into text and writes its field.
    virtual void WriteDisplay(const DisplayValues& values);

    // The views: the animation's grid, the oscillogram's grid, the sweep
    // restart (clear Picture2, then its grid), the oscillogram's dots and the
    // animation frame. They may raise ArithmeticError.
    virtual void DrawAnimGrid() {}
    virtual void DrawOscGrid() {}
    virtual void RestartSweep() {}
    virtual void PlotPoints() {}
    virtual void DrawFrame() {}

    // After every display (fields written, dots plotted, frame drawn), before
    // the run tests its stop flag. False ends the run here, as a closed
    // window does; the default goes on.
    virtual bool DisplayDone() { return true; }
};

}  // namespace orlek2
