#include "model/sheet_law.h"

#include <cmath>

#include "model/checked.h"
#include "model/input_fields.h"
#include "model/sign.h"

namespace orlek2 {

void SheetLaw(ModelState& s, WindowPort& w) {
    Store(s.Vl, s.Wl * s.t);
    if (w.OptionSelected(kOptionSin)) Store(s.Vl, std::sin(s.w0 * s.t) * s.dVl + s.V0);
    if (w.OptionSelected(kOptionPm)) Store(s.Vl, Sgn(std::sin(s.w0 * s.t)) * s.dVl + s.V0);
}

}  // namespace orlek2
