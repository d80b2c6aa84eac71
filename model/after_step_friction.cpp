#include <cmath>

#include "model/checked.h"
#include "model/friction.h"
#include "model/presliding_law.h"
#include "model/sign.h"

namespace orlek2 {
namespace {

// The book/table displacement: it grows by the step, and is cleared when the
// book leaves the table or its velocity changes sign.
void BookTableDisplacement(const Inputs& in, const BookState& book, const ContactForces& f,
                           BookTableContact& c) {
    Store(c.Sks, book.VXk * in.h + c.Sks);
    if (f.Ns == 0) c.Sks = 0;
    if (Sgn(c.VXkPrev) != Sgn(book.VXk)) c.Sks = 0;
}

// The massless sheet passes the book's load Nl to the table; Vl is the
// sheet's velocity over the resting table, and Sls moves by Vl*h per step.
void SheetTableFriction(const Inputs& in, const SheetClock& clock, ContactForces& f,
                        SheetTableContact& c) {
    if (f.Nl == 0) {
        f.FXls = 0;
        c.Sls = 0;
        c.S0ls = in.S0;
        return;
    }
    PreslidingLaw(in, kSheetTableRules, {c.Sls, clock.Vl * in.h, clock.Vl, c.VlPrev, f.Nl},
                  {c.Sls, c.S0ls}, nullptr, f.FXls);
}

}  // namespace

void AfterStepFriction(const Inputs& in, const SheetClock& clock, const BookState& book,
                       ContactForces& forces, BookSheetContact& bookSheet,
                       SheetTableContact& sheetTable, BookTableContact& bookTable) {
    BookTableDisplacement(in, book, forces, bookTable);

    SheetTableFriction(in, clock, forces, sheetTable);

    Store(bookSheet.VXlkPrev, clock.Vl - book.VXk);
    bookTable.VXkPrev = book.VXk;
    sheetTable.VlPrev = clock.Vl;
    bookSheet.SlkStart = bookSheet.Slk;
}

// The run loop's entry, with the update inlined into it so that it addresses
// the parts through the one record.
[[gnu::flatten]] void AfterStepFriction(ModelState& s) { AfterStepFriction(s, s, s, s, s, s, s); }

}  // namespace orlek2
