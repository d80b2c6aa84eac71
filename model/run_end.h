// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a run that is to stop at a time can get there, decided from its
// inputs before it starts: the step h must move t forward, and reach the stop
// time in at most kMaxStepsToStop steps. Found once for whoever refuses such a
// run instead of starting it: the batch runner (exit status 2, in its English
// words) and the page, for a link that asks for a run at once (in the page's
// language). Start itself takes these inputs: the window's Start, and the
// page's pressed by hand, run h = 0 as given, with t standing still.
#pragma once

#include <cstdint>
#include <optional>

#include "model/run_settings.h"

namespace orlek2 {

// The most steps a run may take to its stop time.
inline constexpr double kMaxStepsToStop = 1e9;

enum class EndlessKind : std::uint8_t {
    None,          // the run gets to its stop time, or h does not convert (Start refuses that)
    NotPositive,   // h is 0, negative or not a number: t never moves forward
    TooManySteps,  // the stop time is more than kMaxStepsToStop steps of h away
};

// Why a run of these texts would never end: one that stops at stopTime, or,
// without one, a run that ends only by Stop, whose t must still move forward
// (so that only h's sign counts).
EndlessKind EndlessRun(const InputTexts& texts, std::optional<double> stopTime);

}  // namespace orlek2
