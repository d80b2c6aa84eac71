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

// The pieces of a step, in their order.

// The step starts at tStart with the sheet where the last step left it; the
// reversal flag is cleared and y0 := y.
inline void BeginStep(const Constants& c, SheetClock& clock, BookSheetContact& bookSheet, Integrator& rk) {
    clock.t = clock.tStart;
    clock.XlStart = clock.Xl;
    bookSheet.revDone = 0;
    for (int i = 1; i <= c.Neq; ++i) At(rk.y0, i) = At(rk.y, i);
}

// k(i) := h*dy(i) for i = 1 to Neq; k is one of rk's k1 to k4.
inline void StageIncrements(const Constants& c, const Inputs& in, Integrator& rk,
                     double (&k)[kVectorSize]) {
    for (int i = 1; i <= c.Neq; ++i) Store(At(k, i), in.h * At(rk.dy, i));
}

// The stage states: y := y0 + k/2 (stages 2 and 3), y := y0 + k3 (stage 4),
// and the new state from the four increments.
inline void HalfStageState(const Constants& c, Integrator& rk, double (&k)[kVectorSize]) {
    for (int i = 1; i <= c.Neq; ++i) Store(At(rk.y, i), At(k, i) / 2 + At(rk.y0, i));
}
inline void FullStageState(const Constants& c, Integrator& rk) {
    for (int i = 1; i <= c.Neq; ++i) Store(At(rk.y, i), At(rk.y0, i) + At(rk.k3, i));
}
inline void NewState(const Constants& c, Integrator& rk) {
    for (int i = 1; i <= c.Neq; ++i)
        Store(At(rk.y, i),
              (2 * At(rk.k2, i) + At(rk.k1, i) + 2 * At(rk.k3, i) + At(rk.k4, i)) / 6 + At(rk.y0, i));
}

// The sheet is not integrated: its position is XlStart plus its velocity at
// that moment times the time since the step's start.
void SheetAtHalfStep(const Inputs& in, SheetClock& clock, SheetLawKind law) {
    Store(clock.t, in.h / 2 + clock.tStart);
    SheetLaw(in, clock, law);
    Store(clock.Xl, clock.Vl * in.h / 2 + clock.XlStart);
}
void SheetAtStepEnd(const Inputs& in, SheetClock& clock, SheetLawKind law) {
    Store(clock.t, clock.tStart + in.h);
    SheetLaw(in, clock, law);
    Store(clock.Xl, clock.Vl * in.h + clock.XlStart);
}

// The oscillogram's sweep: restarted (and the sink told) once it has run the
// width of the grid at the time scale Mt.
void AdvanceSweep(const Inputs& in, SweepClock& sweep, DisplaySink& display) {
    Store(sweep.tSweep, sweep.tSweep + in.h);
    if (sweep.tSweep >= kSweepCells * in.Mt) {
        sweep.tSweep = 0;
        display.RestartSweep();
    }
}

// The energies of the step and the kinetic energy of the new state; the slip
// paths grow while the book's right end lies beyond the sheet's edge.
void AccumulateTotals(const Inputs& in, const Derived& d, const SheetClock& clock,
                      const BookState& b, const ContactForces& f, Totals& totals) {
    Store(totals.EXlk, (clock.Vl - b.VXk) * f.FXlk * in.h + totals.EXlk);
    Store(totals.EZlk, f.FZlk * in.VZk * in.h + totals.EZlk);
    Store(totals.EXls, f.FXls * clock.Vl * in.h + totals.EXls);
    Store(totals.Ek, d.Jk * b.wk * b.wk / 2 + (b.VXk * b.VXk + b.VYk * b.VYk + in.VZk * in.VZk) * in.mk / 2);

    if (in.Lk / 2 + b.Xk > clock.Xl) {
        Store(totals.LXlk, std::fabs(clock.Vl - b.VXk) * in.h + totals.LXlk);
        Store(totals.LXls, std::fabs(clock.Vl) * in.h + totals.LXls);
        Store(totals.LZlk, in.VZk * in.h + totals.LZlk);
    }
}

// The clock and the counters move on by one step.
void EndStep(const Inputs& in, SheetClock& clock, BookSheetContact& bookSheet, RunFlags& flags) {
    Store(clock.tStart, clock.tStart + in.h);
    Store(bookSheet.revSteps, bookSheet.revSteps + 1);
    Increment16(flags.dispCount);
}

void Bookkeeping(ModelState& s, DisplaySink& display) {
    AdvanceSweep(s, s, display);
    CopyStateToQuantities(s, s);
    AfterStepFriction(s);
    AccumulateTotals(s, s, s, s, s, s);
    EndStep(s, s, s, s);
}

}  // namespace

bool IntegrationStep(ModelState& s, const RunOptions& options, DisplaySink& display) {
    BeginStep(s, s, s, s);

    Diffur1(s, options);  // stage 1 at the step's start
    StageIncrements(s, s, s, s.k1);
    HalfStageState(s, s, s.k1);

    SheetAtHalfStep(s, s, options.law);
    Diffur1(s, options);
    StageIncrements(s, s, s, s.k2);
    HalfStageState(s, s, s.k2);

    Diffur1(s, options);
    StageIncrements(s, s, s, s.k3);
    FullStageState(s, s);

    SheetAtStepEnd(s, s, options.law);
    Diffur1(s, options);
    StageIncrements(s, s, s, s.k4);
    NewState(s, s);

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

void ConvertedTexts::StoreInput(ModelState& s, Input input, std::string_view text) {
    Converted& c = converted_[static_cast<std::size_t>(input)];
    double ModelState::*real = Row(input).target;
    if (!c.known || c.text != text) {
        // Converted first: a bad text throws here and leaves the memo as it was.
        if (real)
            c.real = TextToNumber(text);
        else
            c.count = TextToInt16(text);
        c.text = text;
        c.known = true;
    }
    if (real)
        s.*real = c.real;
    else
        s.NC0 = c.count;
}

void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display) {
    ConvertedTexts texts;
    DisplayBlock(s, inputs, display, texts);
}

void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display, ConvertedTexts& texts) {
    for (const Input input : kRereadOrder) texts.StoreInput(s, input, inputs.InputText(input));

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
        ConvertedTexts texts;
        for (;;) {
            if (!IntegrationStep(s, options, w.display)) continue;
            DisplayBlock(s, w.inputs, w.display, texts);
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
