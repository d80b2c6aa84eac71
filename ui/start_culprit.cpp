#include "ui/start_culprit.h"

#include <cmath>
#include <string>

#include "model/control_numbers.h"
#include "model/input_fields.h"
#include "model/number_text.h"

namespace orlek2 {

int StartCulprit(const ModelState& s, ControlReader& controls) {
    for (const InputField& field : kInputFields) {
        const std::string text = controls.ReadText(field.textNo);
        const bool converts = field.real ? ParseNumber(text).has_value() : ParseInt16(text).has_value();
        if (!converts) return field.textNo;
    }
    // Jk = (Lk² + Bk²)·mk/12, Yk = Bk/2 + Bl − mk·g/kF/2, XkD = Xk0/Mx,
    // YkD = Yk/Mx, Lld = Xk0 + Lk − Xl0; the axis labels need dY.
    if (!std::isfinite(s.Jk)) return text::mk;
    if (!std::isfinite(s.Yk)) return text::kF;
    if (!std::isfinite(s.XkD) || !std::isfinite(s.YkD)) return text::Mx;
    if (!std::isfinite(s.Lld)) return text::Xk0;
    return text::dY;
}

}  // namespace orlek2
