// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sheet_law.h"

#include <cmath>

#include "model/checked.h"
#include "numerics/cr_math.h"
#include "model/sign.h"
#include "model/sine_sign.h"

namespace orlek2 {

// Stores Wl*t in Vl, then overwrites it when Sin or Pm is selected. Every store goes through the
// Checks policy, so with StoreChecks an overflowing Wl*t raises an error even under another law.
template <class Checks>
void SheetLaw(const Inputs& in, SheetClock& clock, SheetLawKind law) {
    constexpr auto Store = Checks::Store;
    Store(clock.Vl, in.Wl * clock.t);
    if (law == SheetLawKind::Sin) Store(clock.Vl, CrSin(in.w0 * clock.t) * in.dVl + in.V0);
    // With V0 = 2 and dVl = 0.5 this gives 2.5 or 1.5, but 2 at t = 0, where the sign is 0.
    if (law == SheetLawKind::Pm) Store(clock.Vl, SignOfSine(in.w0 * clock.t) * in.dVl + in.V0);
}
template void SheetLaw<StoreChecks>(const Inputs&, SheetClock&, SheetLawKind);
template void SheetLaw<FlagChecks>(const Inputs&, SheetClock&, SheetLawKind);

void SheetLaw(const Inputs& in, SheetClock& clock, SheetLawKind law) { SheetLaw<StoreChecks>(in, clock, law); }

}  // namespace orlek2
