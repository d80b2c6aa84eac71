// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/checked.h"

namespace orlek2 {

void RaiseArithmetic(const char* what) { throw ArithmeticError(what); }

}  // namespace orlek2
