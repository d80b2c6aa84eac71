// SPDX-License-Identifier: GPL-3.0-or-later
// The form's controls as an experiment and back: the input texts as typed,
// the sheet's law, the two friction options and the channel boxes.
#pragma once

#include "io/experiment_file.h"

namespace orlek2 {

class ExperimentForm;

// What the controls hold now; the stop time is not on the form (until stays
// empty).
Experiment ReadControls(ExperimentForm& form);

// Sets every control as if the user had typed and clicked it: the texts are
// not converted, a bad one is reported by Start as a typed one is.
void ApplyControls(ExperimentForm& form, const Experiment& e);

}  // namespace orlek2
