// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative function of the book's equations of motion.
#pragma once

#include "model/model_state.h"
#include "model/run_options.h"

namespace orlek2 {

// The right-hand side at the stage state y(1..6), the clock's time t and the
// sheet's Xl and Vl: the named copies of the state, the contact geometry, the
// normal forces, the two friction steps that run inside it (which update the
// book/sheet friction state and read the book/table displacement), the
// moment and dy(1..6).
void Diffur1(const Constants& constants, const Inputs& in, const Derived& derived, const SheetClock& clock,
             const BookTableContact& bookTable, Integrator& rk, BookState& book, ContactGeometry& geometry,
             ContactForces& forces, BookSheetContact& bookSheet, const RunOptions& options);

// The same on the whole record. The run loop's step has the body inlined
// (diffur1_impl.h), with the checks it makes the step with.
void Diffur1(ModelState& s, const RunOptions& options);

}  // namespace orlek2
