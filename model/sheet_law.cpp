#include "model/sheet_law.h"

#include <cmath>

#include "model/checked.h"
#include "model/sign.h"

namespace orlek2 {

void SheetLaw(ModelState& s, SheetLawKind law) {
    Store(s.Vl, s.Wl * s.t);
    if (law == SheetLawKind::Sin) Store(s.Vl, std::sin(s.w0 * s.t) * s.dVl + s.V0);
    if (law == SheetLawKind::Pm) Store(s.Vl, Sgn(std::sin(s.w0 * s.t)) * s.dVl + s.V0);
}

}  // namespace orlek2
