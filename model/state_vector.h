// The state vector y(1..6) and the named quantities it holds.
#pragma once

#include "model/checked.h"
#include "model/model_state.h"

namespace orlek2 {

// Xk, Yk, fik, VXk, VYk, wk := y(1..6): at every evaluation of the derivative
// function (the stage state) and after every step (the new state).
inline void CopyStateToQuantities(ModelState& s) {
    s.Xk = At(s.y, 1);
    s.Yk = At(s.y, 2);
    s.fik = At(s.y, 3);
    s.VXk = At(s.y, 4);
    s.VYk = At(s.y, 5);
    s.wk = At(s.y, 6);
}

}  // namespace orlek2
