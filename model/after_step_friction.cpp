// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "model/checked.h"
#include "model/friction.h"
#include "model/presliding_law.h"
#include "model/sign.h"

namespace orlek2 {
namespace {

// The book/table displacement: it grows by the step, and is cleared when the
// book leaves the table or its velocity changes sign.
template <class Checks>
void BookTableDisplacement(const Inputs& in, const BookState& book, const ContactForces& f, BookTableContact& c) {
    constexpr auto Store = Checks::Store;
    Store(c.Sks, book.VXk * in.h + c.Sks);
    if (f.Ns == 0) c.Sks = 0;
    if (Sgn(c.VXkPrev) != Sgn(book.VXk)) c.Sks = 0;
}

// The massless sheet passes the book's load Nl to the table; Vl is the
// sheet's velocity over the resting table, and Sls moves by Vl*h per step.
template <class Checks>
void SheetTableFriction(const Inputs& in, const SheetClock& clock, ContactForces& f, SheetTableContact& c) {
    if (f.Nl == 0) {
        f.FXls = 0;
        c.Sls = 0;
        c.S0ls = in.S0;
        return;
    }
    PreslidingLaw<Checks>(in, kSheetTableRules, {c.Sls, clock.Vl * in.h, clock.Vl, c.VlPrev, f.Nl},
                          {c.Sls, c.S0ls}, nullptr, f.FXls);
}

template <class Checks>
void Update(const Inputs& in, const SheetClock& clock, const BookState& book, ContactForces& forces,
            BookSheetContact& bookSheet, SheetTableContact& sheetTable, BookTableContact& bookTable) {
    constexpr auto Store = Checks::Store;
    BookTableDisplacement<Checks>(in, book, forces, bookTable);

    SheetTableFriction<Checks>(in, clock, forces, sheetTable);

    Store(bookSheet.VXlkPrev, clock.Vl - book.VXk);
    bookTable.VXkPrev = book.VXk;
    sheetTable.VlPrev = clock.Vl;
    bookSheet.SlkStart = bookSheet.Slk;
}

}  // namespace

void AfterStepFriction(const Inputs& in, const SheetClock& clock, const BookState& book, ContactForces& forces,
                       BookSheetContact& bookSheet, SheetTableContact& sheetTable, BookTableContact& bookTable) {
    Update<StoreChecks>(in, clock, book, forces, bookSheet, sheetTable, bookTable);
}

// The run loop's entry, with the update inlined into it so that it addresses
// the parts through the one record.
template <class Checks>
[[gnu::flatten]] void AfterStepFriction(ModelState& s) {
    Update<Checks>(s, s, s, s, s, s, s);
}
template void AfterStepFriction<StoreChecks>(ModelState& s);
template void AfterStepFriction<FlagChecks>(ModelState& s);

void AfterStepFriction(ModelState& s) { AfterStepFriction<StoreChecks>(s); }

}  // namespace orlek2
