// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/diffur1.h"

#include "model/checked.h"
#include "model/diffur1_impl.h"

namespace orlek2 {

void Diffur1(const Constants& constants, const Inputs& in, const Derived& derived, const SheetClock& clock,
             const BookTableContact& bookTable, Integrator& rk, BookState& book, ContactGeometry& geometry,
             ContactForces& forces, BookSheetContact& bookSheet, const RunOptions& options) {
    diffur1_detail::Evaluate<StoreChecks>(constants, in, derived, clock, bookTable, rk, book, geometry, forces,
                                          bookSheet, options);
}

void Diffur1(ModelState& s, const RunOptions& options) {
    diffur1_detail::Evaluate<StoreChecks>(s, s, s, s, s, s, s, s, s, s, options);
}

}  // namespace orlek2
