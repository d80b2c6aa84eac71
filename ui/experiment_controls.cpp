#include "ui/experiment_controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/experiment_form.h"

namespace orlek2 {

Experiment ReadControls(ExperimentForm& form) {
    Experiment e;
    for (const int textNo : kExperimentInputs) e.texts[textNo] = form.ReadText(textNo);
    // Of two selected buttons the later one's law counts, as in the run.
    e.law = form.OptionSelected(option::Pm)    ? option::Pm
            : form.OptionSelected(option::Sin) ? option::Sin
                                               : option::Wl;
    e.sleepS0 = form.CheckBoxValue(check::SleepS0) == 1;
    e.kineticOnly = form.CheckBoxValue(check::KineticOnly) == 1;
    for (const ChannelName& c : kChannelNames) e.channels[c.checkNo] = form.CheckBoxValue(c.checkNo) == 1;
    return e;
}

void ApplyControls(ExperimentForm& form, const Experiment& e) {
    for (const int textNo : kExperimentInputs)
        if (auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(textNo)))
            edit->setText(QString::fromStdString(e.texts[textNo]));
    if (auto* option = form.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(e.law)))
        option->setChecked(true);
    auto tick = [&form](int checkNo, bool on) {
        if (auto* box = form.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(checkNo))) box->setChecked(on);
    };
    tick(check::SleepS0, e.sleepS0);
    tick(check::KineticOnly, e.kineticOnly);
    for (const ChannelName& c : kChannelNames) tick(c.checkNo, e.channels[c.checkNo]);
}

}  // namespace orlek2
