// SPDX-License-Identifier: GPL-3.0-or-later
// The tool tips of the main window, all in one table: what each input field
// asks for (quantity, unit, a sensible range), what each output field shows,
// which trace of the oscillogram each channel box gates and in which colour,
// and the tool bar's controls. The texts are the Russian sources, translated
// (context "orlek2::Tooltips") each time a tip is asked for or set, so that
// setting them again after a language change gives that language's.
#pragma once

#include <span>

#include <QString>

class QWidget;

namespace orlek2 {

struct ControlTip {
    const char* control;  // the control's object name: TextN, CheckN, OptionN, CommandN
    const char* text;     // the Russian source
};

// Every tip of the form, by control.
std::span<const ControlTip> FormTooltips();

// Sets each tip of the table on its control of the form and, for a text field,
// on the label that names it, in the language in use.
void ApplyFormTooltips(QWidget& form);

// The tip of one control of the table, as ApplyFormTooltips sets it; empty for
// a name not in it.
QString FormTooltip(const QString& control);

// The tool bar's speed box and stop-time field.
QString SpeedBoxTooltip();
QString StopTimeTooltip();

}  // namespace orlek2
