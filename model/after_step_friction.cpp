// SPDX-License-Identifier: GPL-3.0-or-later
// The after-step friction update (contact_friction.h) for callers outside the
// step.
#include "model/contact_friction.h"

namespace orlek2 {

void AfterStepFriction(const Inputs& in, const SheetClock& clock, const BookState& book, ContactForces& forces,
                       BookSheetContact& bookSheet, SheetTableContact& sheetTable, BookTableContact& bookTable) {
    friction_detail::Update<StoreChecks>(in, clock, book, forces, bookSheet, sheetTable, bookTable);
}

template void AfterStepFriction<StoreChecks>(ModelState& s);
template void AfterStepFriction<FlagChecks>(ModelState& s);

void AfterStepFriction(ModelState& s) { AfterStepFriction<StoreChecks>(s); }

}  // namespace orlek2
