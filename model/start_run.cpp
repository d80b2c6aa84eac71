#include "model/start_run.h"

#include "model/checked.h"
#include "model/control_numbers.h"
#include "model/input_fields.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/run_steps.h"

namespace orlek2 {
namespace {

// Every input field into its quantity, in Start's order; each is stored before
// the next is read, so a bad field leaves the earlier ones read.
void ReadInputs(ModelState& s, ControlReader& controls) {
    for (const InputField& field : kInputFields) ReadInput(s, controls, field.textNo, field.real);
}

// The oscillogram's vertical axis: the label at the grid line y = i shows i - dY.
void AxisLabels(const ModelState& s, DisplaySink& display) {
    for (const AxisLabelNo& label : kAxisLabels)
        display.SetLabelCaption(label.labelNo, FormatNumber(Checked(label.line - s.dY)));
}

void Prepare(ModelState& s, const WindowPorts& w) {
    ReadInputs(s, w.controls);
    s.Neq = 6;
    Store(s.Jk, (s.Lk * s.Lk + s.Bk * s.Bk) * s.mk / 12);
    Store(s.Yk, s.Bk / 2 + s.Bl - s.mk * s.g / s.kF / 2);
    s.fik = 0;
    s.VXk = 0;
    s.VYk = 0;
    s.wk = 0;
    Store(s.XkD, s.Xk / s.Mx);
    Store(s.YkD, s.Yk / s.Mx);
    Store(s.Lld, s.Xk + s.Lk - s.Xl);
    AxisLabels(s, w.display);
    w.display.DrawAnimGrid();
    w.display.DrawOscGrid();
}

void ResetState(ModelState& s) {
    s.y[1] = s.Xk;
    s.y[2] = s.Yk;
    s.y[3] = s.fik;
    s.y[4] = s.VXk;
    s.y[5] = s.VYk;
    s.y[6] = s.wk;
    s.tStart = 0;
    s.tSweep = 0;
    s.EXlk = 0;
    s.EZlk = 0;
    s.EXls = 0;
    s.LXlk = 0;
    s.LXls = 0;
    s.LZlk = 0;
    s.NlL = 0;
    s.NsL = 0;
    s.NlP = 0;
    s.NsP = 0;
    s.Slk = 0;
    s.SlkStart = 0;
    s.Sks = 0;
    s.Sls = 0;
    s.S0lk = s.S0;
    s.S0ls = s.S0;
    s.Mz = 0;
    s.Alfa = 0;
    s.stopFlag = 0;
}

}  // namespace

void LoadModel(ModelState& s) {
    s.Pi = 3.141592654;
    s.g = 10;
}

bool StartPrepare(ModelState& s, const WindowPorts& w) {
    try {
        Prepare(s, w);
    } catch (const ModelError&) {
        w.host.ShowMessage(kStartErrorText);
        return false;
    }
    ResetState(s);
    return true;
}

void StartRun(ModelState& s, const WindowPorts& w) {
    if (StartPrepare(s, w)) RunSteps(s, w);
}

}  // namespace orlek2
