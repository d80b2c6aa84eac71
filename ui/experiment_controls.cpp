// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/experiment_controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/experiment_form.h"

namespace orlek2 {

void ReadControls(ExperimentForm& form, ExperimentDocument& document) {
    std::array<bool, check::kMax + 1> channels{};
    for (const ChannelRow& c : kChannels) channels[c.checkNo] = form.CheckBoxValue(c.checkNo) == 1;
    document.SetForm(form.Settings(), channels);
}

void ApplyControls(ExperimentForm& form, const Experiment& e) {
    // A field the form does not have is skipped.
    for (const Input input : kFileOrder)
        if (auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(Row(input).textNo)))
            edit->setText(QString::fromStdString(e.texts[input]));
    // Any law other than Wl and Sin selects Pm.
    const int optionNo = e.law == SheetLawKind::Wl    ? option::Wl
                         : e.law == SheetLawKind::Sin ? option::Sin
                                                      : option::Pm;
    if (auto* option = form.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(optionNo)))
        option->setChecked(true);
    auto tick = [&form](int checkNo, bool on) {
        if (auto* box = form.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(checkNo))) box->setChecked(on);
    };
    tick(check::SleepS0, e.sleepS0);
    tick(check::KineticOnly, e.kineticOnly);
    // checkNo is both the box's number and the index into channels, as in ReadControls.
    for (const ChannelRow& c : kChannels) tick(c.checkNo, e.channels[c.checkNo]);
}

}  // namespace orlek2
