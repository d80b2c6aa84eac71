// SPDX-License-Identifier: GPL-3.0-or-later
// The form's controls as an experiment and back: the input texts as typed,
// the sheet's law, the two friction options and the channel boxes.
#pragma once

#include "app/experiment_document.h"
#include "io/experiment_file.h"

namespace orlek2 {

class ExperimentForm;

// Tells the document what the controls hold now; the stop time and the task
// are not on the form.
void ReadControls(ExperimentForm& form, ExperimentDocument& document);

// Sets every control as if the user had typed and clicked it: the texts are
// not converted, a bad one is reported by Start as a typed one is.
void ApplyControls(ExperimentForm& form, const Experiment& e);

}  // namespace orlek2
