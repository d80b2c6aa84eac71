// SPDX-License-Identifier: GPL-3.0-or-later
// The dry-friction law with a pre-sliding displacement at the three contacts
// (the law itself: presliding_law.h).
#pragma once

#include "model/checked.h"
#include "model/model_state.h"
#include "model/run_options.h"

namespace orlek2 {

// Each with the given checks of the stored results (model/checked.h), for
// StoreChecks and FlagChecks; the forms without them check every store.

// Book/sheet, inside the derivative function after the sheet's normal forces.
// Of the options it uses kineticOnly and sleepS0.
template <class Checks>
void BookSheetFriction(const Inputs& in, const SheetClock& clock, const BookState& book, ContactForces& forces,
                       BookSheetContact& contact, const RunOptions& options);

// Book/table, inside the derivative function after the table's normal forces.
template <class Checks>
void BookTableFriction(const Inputs& in, const BookState& book, const BookTableContact& contact,
                       ContactForces& forces);

// Once per step after the new state is copied: the book/table displacement,
// the sheet/table contact and the values kept for the next step.
void AfterStepFriction(const Inputs& in, const SheetClock& clock, const BookState& book, ContactForces& forces,
                       BookSheetContact& bookSheet, SheetTableContact& sheetTable, BookTableContact& bookTable);

// The same on the whole record.
inline void BookSheetFriction(ModelState& s, const RunOptions& options) {
    BookSheetFriction<StoreChecks>(s, s, s, s, s, options);
}
inline void BookTableFriction(ModelState& s) { BookTableFriction<StoreChecks>(s, s, s, s); }
void AfterStepFriction(ModelState& s);
template <class Checks>
void AfterStepFriction(ModelState& s);

}  // namespace orlek2
