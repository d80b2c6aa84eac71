// The dry-friction law with a pre-sliding displacement at the three contacts.
#pragma once

#include "model/model_state.h"
#include "model/window_port.h"

namespace orlek2 {

// Check boxes of the two book/sheet options.
constexpr int kCheckKineticOnly = 11;  // "VSlk=VX+VZ"
constexpr int kCheckSleepS0 = 13;      // "SleepS0"

// Book/sheet: runs inside Diffur1 after the sheet's normal forces; writes Slk,
// S0lk, revDone, revSteps, Alfa, Ftr, FXlk and FZlk.
void BookSheetFriction(ModelState& s, WindowPort& w);

// Book/table: runs inside Diffur1 after the table's normal forces; writes FXks.
void BookTableFriction(ModelState& s);

// Once per step after the new state is copied: Sks, the sheet/table contact
// (Sls, S0ls, FXls) and the values kept for the next step.
void AfterStepFriction(ModelState& s);

}  // namespace orlek2
