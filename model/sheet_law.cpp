// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sheet_law.h"

namespace orlek2 {

void SheetLaw(const Inputs& in, SheetClock& clock, SheetLawKind law) { SheetLaw<StoreChecks>(in, clock, law); }

}  // namespace orlek2
