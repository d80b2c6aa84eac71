// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_values.h"

#include <cmath>

#include "form/control_numbers.h"
#include "model/checked.h"

namespace orlek2 {
namespace {

// There is no bounds check: the 28 unconditional calls and the three averages fill the 31 items
// exactly, so another field needs a larger array.
void Add(DisplayValues& out, int textNo, double value) { out.items[out.count++] = DisplayValue{textNo, value}; }

// An average friction force: the energy over the path, cut to six decimals,
// with the multiplication by 10^6 made before the division by the path.
double Average(double energy, double path) {
    // Energy 2 over path 3 gives 2000000 / 3 = 666666.67, cut to 666666, hence 0.666666. Callers
    // must pass a nonzero path.
    return Checked(std::trunc(Checked(energy * 1000000 / path)) / 1000000);
}

}  // namespace

// Truncation drops digits without rounding, on both sides of zero: -0.1234567 becomes -123456.7,
// then -123456, then -0.123456.
double Trunc6(double x) { return Checked(std::trunc(Checked(x * 1000000)) / 1000000); }

void ComputeDisplayValues(const Constants& constants, const SheetClock& clock, const Totals& totals,
                          const BookState& book, const ContactForces& forces, const BookSheetContact& bookSheet,
                          const SheetTableContact& sheetTable, const BookTableContact& bookTable,
                          DisplayValues& out) {
    // Resetting the count lets a caller reuse one record for display after display; otherwise Add
    // would append behind the old entries and run past the array.
    out.count = 0;
    Add(out, text::t, clock.t);
    Add(out, text::Vl, clock.Vl);
    Add(out, text::Xl, clock.Xl);
    Add(out, text::LZlk, Trunc6(totals.LZlk));
    Add(out, text::LXlk, Trunc6(totals.LXlk));
    Add(out, text::LXls, Trunc6(totals.LXls));
    // The guard tests the uncut path, so 0.0000001 is shown as 0 yet still yields an average. LZlk
    // is signed, and a negative total gives none, just like zero.
    if (totals.LZlk > 0) Add(out, text::FZlkSR, Average(totals.EZlk, totals.LZlk));
    if (totals.LXlk > 0) Add(out, text::FXlkSR, Average(totals.EXlk, totals.LXlk));
    if (totals.LXls > 0) Add(out, text::FXlsSR, Average(totals.EXls, totals.LXls));
    Add(out, text::Xk, book.Xk);
    Add(out, text::Yk, book.Yk);
    // Degrees use the model's own Pi, so an angle of Pi / 2 in that value shows as 90.
    Add(out, text::fik, Checked(book.fik * 180 / constants.Pi));
    Add(out, text::VXk, book.VXk);
    Add(out, text::VYk, book.VYk);
    Add(out, text::wk, book.wk);
    Add(out, text::Ek, totals.Ek);
    Add(out, text::EZlk, totals.EZlk);
    Add(out, text::EXlk, totals.EXlk);
    Add(out, text::EXls, totals.EXls);
    Add(out, text::Alfa, Checked(forces.Alfa * 180 / constants.Pi));
    Add(out, text::NlL, forces.NlL);
    Add(out, text::NlP, forces.NlP);
    Add(out, text::NsL, forces.NsL);
    Add(out, text::NsP, forces.NsP);
    Add(out, text::FXlk, forces.FXlk);
    Add(out, text::FXls, forces.FXls);
    Add(out, text::FXks, forces.FXks);
    Add(out, text::FZlk, forces.FZlk);
    Add(out, text::Slk, bookSheet.Slk);
    Add(out, text::Sls, sheetTable.Sls);
    Add(out, text::Sks, bookTable.Sks);
}

}  // namespace orlek2
