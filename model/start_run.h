#pragma once

#include "model/model_state.h"
#include "model/window_ports.h"

namespace orlek2 {

// The window's load as far as the record goes: Pi and g.
void LoadModel(ModelState& s);

// Start without the run: read every input field in its order, the derived
// quantities, the axis labels, both grids, the initial state. On a bad field
// or an arithmetic error shows "Введите правильно данные" and returns false;
// what was stored before the fault stays, nothing after it is done.
bool StartPrepare(ModelState& s, const WindowPorts& w);

// Start: StartPrepare, then RunSteps when it succeeded.
void StartRun(ModelState& s, const WindowPorts& w);

}  // namespace orlek2
