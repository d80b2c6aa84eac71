// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a control's caption fits the room its style gives the text, and the
// choice of the main window's font by that measure.
#pragma once

#include <QFont>
#include <QList>

class QLabel;
class QWidget;

namespace orlek2 {

// The width left over when the caption of a label, a push button, a check box,
// an option button or a group box is drawn in the control's font at its size:
// negative when the caption would be cut off. For labels the height counts as
// well. Other widgets have no caption and give 0.
int CaptionSpare(const QWidget* control);

// Gives form the largest font, among a few narrow sans-serif families that are
// installed, at which every control of captioned has room for its caption.
// Falls back to the smallest size tried. Returns the font set.
QFont FitFormFont(QWidget* form, const QList<QWidget*>& captioned);

// A label whose caption changes: gives it the form's font and its design
// alignment, or a smaller size of the font when the caption would not fit
// otherwise. A caption too long even for the smallest size shows its
// beginning, and the whole of it as the label's tool tip.
void FitLabelCaption(QLabel* label, Qt::Alignment designAlignment);

}  // namespace orlek2
