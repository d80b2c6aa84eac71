// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's law of motion: its velocity at the clock's time t.
#pragma once

#include "model/checked.h"
#include "model/model_state.h"
#include "model/run_options.h"
#include "model/sine_sign.h"
#include "numerics/cr_math.h"

namespace orlek2 {

// Vl at time t by the given law. "Wl*t" is computed first whatever the law,
// and then replaced by the selected one.
void SheetLaw(const Inputs& in, SheetClock& clock, SheetLawKind law);
// ... with the given checks of the stored results (model/checked.h), for
// StoreChecks and FlagChecks; inline, for the run loop's step.
template <class Checks>
[[gnu::always_inline]] inline void SheetLaw(const Inputs& in, SheetClock& clock, SheetLawKind law) {
    constexpr auto Store = Checks::Store;
    Store(clock.Vl, in.Wl * clock.t);
    if (law == SheetLawKind::Sin) {
        ReadBackAfterCalls();
        const double sine = CrSin(in.w0 * clock.t);
        ReadBackAfterCalls();
        Store(clock.Vl, sine * in.dVl + in.V0);
    }
    if (law == SheetLawKind::Pm) Store(clock.Vl, SignOfSine(in.w0 * clock.t) * in.dVl + in.V0);
}

inline void SheetLaw(ModelState& s, SheetLawKind law) { SheetLaw(s, s, law); }

}  // namespace orlek2
