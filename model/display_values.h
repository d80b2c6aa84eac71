// SPDX-License-Identifier: GPL-3.0-or-later
// The display block's output fields and their values, computed in one place
// for every consumer of a display.
#pragma once

#include "model/model_state.h"

namespace orlek2 {

struct DisplayValue {
    int textNo;    // the output field TextN
    double value;  // the value written into it
};

struct DisplayValues {
    // 28 fields always, and each of the three averages only when its path is > 0.
    DisplayValue items[31];
    int count = 0;
};

// trunc6(x): x cut toward zero to six decimals.
double Trunc6(double x);

// The output fields of a display, in their order: Text10, Text25, Text26,
// the paths, the averages whose path is > 0, then Xk ... Sks. Angles in
// degrees. May raise ArithmeticError.
void ComputeDisplayValues(const Constants& constants, const SheetClock& clock, const Totals& totals,
                          const BookState& book, const ContactForces& forces, const BookSheetContact& bookSheet,
                          const SheetTableContact& sheetTable, const BookTableContact& bookTable,
                          DisplayValues& out);

// The same from the whole record.
inline void ComputeDisplayValues(const ModelState& s, DisplayValues& out) {
    ComputeDisplayValues(s, s, s, s, s, s, s, s, out);
}

}  // namespace orlek2
