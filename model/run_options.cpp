#include "model/run_options.h"

#include "model/control_numbers.h"

namespace orlek2 {

RunOptions ReadRunOptions(ControlReader& controls) {
    RunOptions o;
    // Of two selected buttons the later one's law wins, as the law is written.
    if (controls.OptionSelected(option::Sin)) o.law = SheetLawKind::Sin;
    if (controls.OptionSelected(option::Pm)) o.law = SheetLawKind::Pm;
    o.kineticOnly = controls.CheckBoxValue(check::KineticOnly) == 1;
    o.sleepS0 = controls.CheckBoxValue(check::SleepS0) == 1;
    return o;
}

}  // namespace orlek2
