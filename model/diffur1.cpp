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

// The run loop's entry. Everything of this file is inlined into it, so that
// it addresses every part through the one record instead of through ten
// references (a few percent of a step).
template <class Checks>
[[gnu::flatten]] void Diffur1(ModelState& s, const RunOptions& options) {
    diffur1_detail::Evaluate<Checks>(s, s, s, s, s, s, s, s, s, s, options);
}
template void Diffur1<StoreChecks>(ModelState& s, const RunOptions& options);
template void Diffur1<FlagChecks>(ModelState& s, const RunOptions& options);

void Diffur1(ModelState& s, const RunOptions& options) { Diffur1<StoreChecks>(s, options); }

}  // namespace orlek2
