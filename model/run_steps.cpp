#include "model/run_steps.h"

#include <cmath>
#include <string>

#include "model/checked.h"
#include "model/control_numbers.h"
#include "model/diffur1.h"
#include "model/display_values.h"
#include "model/friction.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/sheet_law.h"
#include "model/state_vector.h"

namespace orlek2 {
namespace {

// k(i) := h*dy(i) for i = 1 to Neq.
void StageIncrements(ModelState& s, double (&k)[kVectorSize]) {
    for (int i = 1; i <= s.Neq; ++i) Store(At(k, i), s.h * At(s.dy, i));
}

void Bookkeeping(ModelState& s, DisplaySink& display) {
    Store(s.tSweep, s.tSweep + s.h);
    if (s.tSweep >= kSweepCells * s.Mt) {
        s.tSweep = 0;
        display.RestartSweep();
    }

    CopyStateToQuantities(s);

    AfterStepFriction(s);

    Store(s.EXlk, (s.Vl - s.VXk) * s.FXlk * s.h + s.EXlk);
    Store(s.EZlk, s.FZlk * s.VZk * s.h + s.EZlk);
    Store(s.EXls, s.FXls * s.Vl * s.h + s.EXls);
    Store(s.Ek, s.Jk * s.wk * s.wk / 2 + (s.VXk * s.VXk + s.VYk * s.VYk + s.VZk * s.VZk) * s.mk / 2);

    // The slip paths grow while the book's right end lies beyond the sheet's edge.
    if (s.Lk / 2 + s.Xk > s.Xl) {
        Store(s.LXlk, std::fabs(s.Vl - s.VXk) * s.h + s.LXlk);
        Store(s.LXls, std::fabs(s.Vl) * s.h + s.LXls);
        Store(s.LZlk, s.VZk * s.h + s.LZlk);
    }

    Store(s.tStart, s.tStart + s.h);
    Store(s.revSteps, s.revSteps + 1);
    Increment16(s.dispCount);
}

}  // namespace

bool IntegrationStep(ModelState& s, const RunOptions& options, DisplaySink& display) {
    s.t = s.tStart;
    s.XlStart = s.Xl;
    s.revDone = 0;
    for (int i = 1; i <= s.Neq; ++i) At(s.y0, i) = At(s.y, i);

    // Stage 1 at the step's start, with the sheet where the last step left it.
    Diffur1(s, options);
    StageIncrements(s, s.k1);
    for (int i = 1; i <= s.Neq; ++i) Store(At(s.y, i), At(s.k1, i) / 2 + At(s.y0, i));

    // The sheet is not integrated: its position is XlStart plus its velocity
    // at that moment times the time since the step's start.
    Store(s.t, s.h / 2 + s.tStart);
    SheetLaw(s, options.law);
    Store(s.Xl, s.Vl * s.h / 2 + s.XlStart);

    Diffur1(s, options);
    StageIncrements(s, s.k2);
    for (int i = 1; i <= s.Neq; ++i) Store(At(s.y, i), At(s.k2, i) / 2 + At(s.y0, i));

    Diffur1(s, options);
    StageIncrements(s, s.k3);
    for (int i = 1; i <= s.Neq; ++i) Store(At(s.y, i), At(s.y0, i) + At(s.k3, i));

    Store(s.t, s.tStart + s.h);
    SheetLaw(s, options.law);
    Store(s.Xl, s.Vl * s.h + s.XlStart);

    Diffur1(s, options);
    StageIncrements(s, s.k4);
    for (int i = 1; i <= s.Neq; ++i)
        Store(At(s.y, i),
              (2 * At(s.k2, i) + At(s.k1, i) + 2 * At(s.k3, i) + At(s.k4, i)) / 6 + At(s.y0, i));

    Bookkeeping(s, display);

    if (s.dispCount < s.NC0) return false;
    s.dispCount = 0;
    return true;
}

void StoreInput(ModelState& s, Input input, std::string_view text) {
    if (double ModelState::*real = Row(input).target)
        s.*real = TextToNumber(text);
    else
        s.NC0 = TextToInt16(text);
}

void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display) {
    for (const Input input : kRereadOrder) StoreInput(s, input, inputs.InputText(input));

    DisplayValues values;
    ComputeDisplayValues(s, values);
    display.WriteDisplay(values);

    display.PlotPoints();
    display.DrawFrame();
}

RunEnd RunSteps(ModelState& s, const WindowPorts& w) {
    try {
        // The controls change only while the window processes its events.
        RunOptions options = w.inputs.Options();
        for (;;) {
            if (!IntegrationStep(s, options, w.display)) continue;
            DisplayBlock(s, w.inputs, w.display);
            if (!w.display.DisplayDone()) return RunEnd::Stopped;
            if (s.stopFlag == 1) return RunEnd::Stopped;
            if (!w.host.ProcessEvents()) return RunEnd::HostEnded;
            options = w.inputs.Options();
        }
    } catch (const ModelError&) {
        w.host.ShowMessage(kRunErrorText);
    }
    return RunEnd::Failed;
}

}  // namespace orlek2
