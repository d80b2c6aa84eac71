#include "model/run_steps.h"

#include <cmath>

#include "model/checked.h"
#include "model/diffur1.h"
#include "model/display_values.h"
#include "model/friction.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/sheet_law.h"

namespace orlek2 {
namespace {

// k(i) := h*dy(i) for i = 1 to Neq.
void StageIncrements(ModelState& s, double (&k)[kVectorSize]) {
    for (int i = 1; i <= s.Neq; ++i) Store(At(k, i), s.h * At(s.dy, i));
}

void Bookkeeping(ModelState& s, WindowPort& w) {
    Store(s.tSweep, s.tSweep + s.h);
    if (s.tSweep >= 17.5 * s.Mt) {
        s.tSweep = 0;
        w.RestartSweep();
    }

    s.Xk = At(s.y, 1);
    s.Yk = At(s.y, 2);
    s.fik = At(s.y, 3);
    s.VXk = At(s.y, 4);
    s.VYk = At(s.y, 5);
    s.wk = At(s.y, 6);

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

bool IntegrationStep(ModelState& s, WindowPort& w) {
    s.t = s.tStart;
    s.XlStart = s.Xl;
    s.revDone = 0;
    for (int i = 1; i <= s.Neq; ++i) At(s.y0, i) = At(s.y, i);

    // Stage 1 at the step's start, with the sheet where the last step left it.
    Diffur1(s, w);
    StageIncrements(s, s.k1);
    for (int i = 1; i <= s.Neq; ++i) Store(At(s.y, i), At(s.k1, i) / 2 + At(s.y0, i));

    // The sheet is not integrated: its position is XlStart plus its velocity
    // at that moment times the time since the step's start.
    Store(s.t, s.h / 2 + s.tStart);
    SheetLaw(s, w);
    Store(s.Xl, s.Vl * s.h / 2 + s.XlStart);

    Diffur1(s, w);
    StageIncrements(s, s.k2);
    for (int i = 1; i <= s.Neq; ++i) Store(At(s.y, i), At(s.k2, i) / 2 + At(s.y0, i));

    Diffur1(s, w);
    StageIncrements(s, s.k3);
    for (int i = 1; i <= s.Neq; ++i) Store(At(s.y, i), At(s.y0, i) + At(s.k3, i));

    Store(s.t, s.tStart + s.h);
    SheetLaw(s, w);
    Store(s.Xl, s.Vl * s.h + s.XlStart);

    Diffur1(s, w);
    StageIncrements(s, s.k4);
    for (int i = 1; i <= s.Neq; ++i)
        Store(At(s.y, i),
              (2 * At(s.k2, i) + At(s.k1, i) + 2 * At(s.k3, i) + At(s.k4, i)) / 6 + At(s.y0, i));

    Bookkeeping(s, w);

    if (s.dispCount < s.NC0) return false;
    s.dispCount = 0;
    return true;
}

void DisplayBlock(ModelState& s, WindowPort& w) {
    s.Mt = TextToNumber(w.ReadText(11));
    s.Mx = TextToNumber(w.ReadText(12));
    s.dY = TextToNumber(w.ReadText(14));
    s.NC0 = TextToInt16(w.ReadText(52));
    s.Mw = TextToNumber(w.ReadText(19));
    s.MV = TextToNumber(w.ReadText(15));
    s.MF = TextToNumber(w.ReadText(6));
    s.h = TextToNumber(w.ReadText(18));

    DisplayValues values;
    ComputeDisplayValues(s, values);
    w.WriteDisplay(values);

    w.PlotPoints();
    w.DrawFrame();
}

void RunSteps(ModelState& s, WindowPort& w) {
    try {
        for (;;) {
            if (!IntegrationStep(s, w)) continue;
            DisplayBlock(s, w);
            if (s.stopFlag == 1) return;
            if (!w.ProcessEvents()) return;  // the main window was closed
        }
    } catch (const ArithmeticError&) {
        w.ShowMessage(kRunErrorText);
    } catch (const ConversionError&) {
        w.ShowMessage(kRunErrorText);
    }
}

}  // namespace orlek2
