// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orlek2 {

// -1, 0 or +1. Sign changes are found by comparing these values, so reaching
// or leaving exactly zero counts as a change of sign.
inline double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

}  // namespace orlek2
