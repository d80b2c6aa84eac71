// The dry-friction law with a pre-sliding displacement at the three contacts.
#pragma once

#include "model/model_state.h"
#include "model/run_options.h"

namespace orlek2 {

// Book/sheet: runs inside Diffur1 after the sheet's normal forces; writes Slk,
// S0lk, revDone, revSteps, Alfa, Ftr, FXlk and FZlk. Of the options it uses
// kineticOnly and sleepS0.
void BookSheetFriction(ModelState& s, const RunOptions& options);

// Book/table: runs inside Diffur1 after the table's normal forces; writes FXks.
void BookTableFriction(ModelState& s);

// Once per step after the new state is copied: Sks, the sheet/table contact
// (Sls, S0ls, FXls) and the values kept for the next step.
void AfterStepFriction(ModelState& s);

}  // namespace orlek2
