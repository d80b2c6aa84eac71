// SPDX-License-Identifier: GPL-3.0-or-later
// The state vector y(1..6) and the named quantities it holds.
#pragma once

#include "model/checked.h"
#include "model/model_state.h"

namespace orlek2 {

// Xk, Yk, fik, VXk, VYk, wk := y(1..6): at every evaluation of the derivative
// function (the stage state) and after every step (the new state).
inline void CopyStateToQuantities(const Integrator& rk, BookState& book) {
    book.Xk = rk.y[1];
    book.Yk = rk.y[2];
    book.fik = rk.y[3];
    book.VXk = rk.y[4];
    book.VYk = rk.y[5];
    book.wk = rk.y[6];
}

}  // namespace orlek2
