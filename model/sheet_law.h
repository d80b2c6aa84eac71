// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's law of motion: its velocity at the clock's time t.
#pragma once

#include "model/model_state.h"
#include "model/run_options.h"

namespace orlek2 {

// Vl at time t by the given law. "Wl*t" is computed first whatever the law,
// and then replaced by the selected one.
void SheetLaw(const Inputs& in, SheetClock& clock, SheetLawKind law);
// ... with the given checks of the stored results (model/checked.h), for
// StoreChecks and FlagChecks.
template <class Checks>
void SheetLaw(const Inputs& in, SheetClock& clock, SheetLawKind law);

inline void SheetLaw(ModelState& s, SheetLawKind law) { SheetLaw(s, s, law); }

}  // namespace orlek2
