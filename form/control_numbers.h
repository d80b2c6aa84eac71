// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the form's controls that the core reads and writes, named
// once: TextN (input and output fields), OptionN (the sheet's law), CheckN
// (the oscillogram's channels and the two friction options) and LabelN (the
// oscillogram's vertical axis), and the oscillogram's grid. The form's design
// (form/layout.h, ui/form_layout.h) places the same controls; the core knows
// them only by these names.
#pragma once

#include <algorithm>

#include "form/inputs.h"
#include "form/outputs.h"

namespace orlek2 {

// The highest text field number and the highest label number of the fields'
// rows (form/inputs.h, form/outputs.h): arrays indexed by TextN have
// kMaxTextNo + 1 entries, those indexed by LabelN kMaxLabelNo + 1.
constexpr int HighestFieldNumber(bool label) {
    int highest = 0;
    for (const InputRow& row : kInputs) highest = std::max(highest, label ? row.place.labelNo : row.textNo);
    for (const OutputRow& row : kOutputs) highest = std::max(highest, label ? row.place.labelNo : row.textNo);
    return highest;
}
inline constexpr int kMaxTextNo = HighestFieldNumber(false);
inline constexpr int kMaxLabelNo = HighestFieldNumber(true);

// The input fields are numbered in their rows of form/inputs.h.
namespace text {
// Output fields, written at every display.
inline constexpr int t = 10, Vl = 25, Xl = 26, LZlk = 28, FZlkSR = 29, Alfa = 30, Xk = 31, Yk = 32, fik = 33,
                     VXk = 34, VYk = 35, wk = 36, Ek = 37, EZlk = 38, EXlk = 39, EXls = 40, NlL = 41, NlP = 42,
                     NsL = 43, NsP = 44, FXlk = 45, FXls = 46, FXks = 47, FZlk = 48, Slk = 49, Sls = 50, Sks = 23,
                     LXlk = 53, FXlkSR = 54, LXls = 55, FXlsSR = 56;
}  // namespace text

// Option buttons of the sheet's law, in Frame1.
namespace option {
inline constexpr int Wl = 1;   // "Wl*t"
inline constexpr int Sin = 2;  // "V0+dVl*sin(w0*t)"
inline constexpr int Pm = 3;   // "V0+/-dVl"
}  // namespace option

// Check boxes: one per oscillogram channel, named by the first quantity it
// plots, and the two book/sheet friction options.
namespace check {
inline constexpr int NlL = 1, NlP = 2, NsL = 3, NsP = 4, FXlk = 5, FXls = 6, FXks = 7, FZlk = 8, Slk = 9, Sls = 10,
                     Sks = 12, Vl = 14, Xl = 15;
inline constexpr int KineticOnly = 11;  // "VSlk=VX+VZ"
inline constexpr int SleepS0 = 13;      // "SleepS0"
// The highest check box number (Check15).
inline constexpr int kMax = 15;
}  // namespace check

// The oscillogram's vertical axis: the label standing at grid line y = line.
struct AxisLabelNo {
    int labelNo;
    double line;
};
inline constexpr AxisLabelNo kAxisLabels[] = {{57, 0},  {58, 1},  {59, 2},  {60, 3}, {61, 4},
                                              {62, -1}, {63, -2}, {64, -3}, {65, -4}};

// The oscillogram's sweep is 17.5 grid cells long: it restarts when its time
// reaches 17.5*Mt, and its user coordinates run from x = 0 to 17.5.
inline constexpr double kSweepCells = 17.5;

}  // namespace orlek2
