// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop: fourth-order Runge-Kutta steps of length h with the sheet's
// law, the per-step bookkeeping, and a display every NC0 steps, with the
// hand-over to the window's events after each display.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/model_state.h"
#include "model/run_options.h"
#include "model/window_ports.h"

namespace orlek2 {

// How a run ended.
enum class RunEnd {
    Stopped,    // at a display with stopFlag = 1, or the display sink ended it
    HostEnded,  // the host's yield said to end (the main window was closed)
    Failed,     // an error, reported as "Ошибка решения уравнений"
};

// Returns after a display with stopFlag = 1, when the display sink ends the
// run (DisplayDone) or the host's yield returns false, or after an error,
// which it reports as "Ошибка решения уравнений". The options are taken from
// the inputs on entry and after every yield.
RunEnd RunSteps(ModelState& s, const WindowPorts& w);

// One integration step with its bookkeeping (the sink hears of a sweep
// restart); true when a display is due (dispCount has reached NC0 and was
// reset). May raise ArithmeticError.
bool IntegrationStep(ModelState& s, const RunOptions& options, DisplaySink& display);

// Converts an input's text and stores it into the record: a real, or NC0 as
// a 16-bit integer. ConversionError on a bad text, with the quantity left as
// it was.
void StoreInput(ModelState& s, Input input, std::string_view text);

// The texts of the inputs as last converted, each with its value: StoreInput
// for a text that is the same as last time stores the value it gave then
// instead of converting it again. The conversion depends on the text alone,
// so the record gets the same value; a text that does not convert is never
// kept and fails again every time.
class ConvertedTexts {
public:
    void StoreInput(ModelState& s, Input input, std::string_view text);

private:
    struct Converted {
        bool known = false;
        std::string text;
        double real = 0;
        std::int16_t count = 0;  // NC0's
    };
    std::array<Converted, kInputCount> converted_;
};

// The display block up to the stop test: re-read the eight run inputs, write
// the output fields, PlotPoints, DrawFrame. May raise ArithmeticError or
// ConversionError. The run loop passes the texts it converted at the
// displays before.
void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display);
void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display, ConvertedTexts& texts);

}  // namespace orlek2
