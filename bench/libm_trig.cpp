// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's sin, cos, tan and atan under the names the model calls, so
// that orlek2_bench_core_libm measures the same core with them in place of
// the program's own, correctly rounded functions: what these cost. Their
// results are the C library's, which differ in the last bit here and there;
// nothing but that benchmark links this.
#include <cmath>

#include "numerics/cr_math.h"

namespace orlek2 {

double CrSin(double x) { return std::sin(x); }
double CrCos(double x) { return std::cos(x); }
double CrTan(double x) { return std::tan(x); }
double CrAtan(double x) { return std::atan(x); }

CrSlowPathCounts CrSlowPathCountsSoFar() { return {}; }

}  // namespace orlek2
