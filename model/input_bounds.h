// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs a run is given outside their physical bounds (the bounds column
// of form/inputs.h): implausible, but not refused. Start runs them exactly as
// they are; the window marks their fields and names them in its status bar,
// the batch runner warns of them on its standard error (and refuses them
// with --strict).
#pragma once

#include <string>
#include <vector>

#include "form/inputs.h"
#include "model/run_settings.h"

namespace orlek2 {

// An input whose value breaks one of its bounds.
struct BoundWarning {
    Input input;
    Bound bound;

    bool operator==(const BoundWarning& other) const {
        return input == other.input && bound.kind == other.bound.kind && bound.limit == other.bound.limit &&
               bound.other == other.bound.other;
    }
};

// Every bound the texts' values break, in the order Start reads the inputs
// and each input's bounds in their order; none when a text does not convert
// (Start refuses the inputs then).
std::vector<BoundWarning> BoundWarnings(const InputTexts& texts);

// The bound as the messages write it, without the input: "> 0", ">= 0",
// "<= kfP".
std::string BoundText(const Bound& bound);

// The batch runner's words for a warning: "kF=\"0\" is implausible: it
// should be > 0", "kfD=\"0,5\" is implausible: it should be <= kfP=\"0,4\"".
std::string RunnerWarningText(const BoundWarning& warning, const InputTexts& texts);

}  // namespace orlek2
