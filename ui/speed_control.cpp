// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speed_control.h"

#include <iterator>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>

#include "ui/language.h"
#include "ui/run_pacer.h"
#include "ui/tooltips.h"

namespace orlek2 {

// Keeps a menu's exclusive actions, an optional combo box and the pacer on one index into
// kSpeedChoices. Clicks in either place lead to Choose, which updates both controls and then the
// pacer. Retranslate sets the texts of whatever controls exist, so the actions and box items are
// first added empty.
SpeedControl::SpeedControl(RunPacer& pacer, QMenu* menu, QObject* parent) : QObject(parent), pacer_(pacer) {
    group_ = new QActionGroup(this);
    group_->setExclusive(true);
    section_ = menu->addSection(QString());
    for (int i = 0; i < static_cast<int>(std::size(kSpeedChoices)); ++i) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QStringLiteral("Speed%1").arg(i));
        action->setCheckable(true);
        group_->addAction(action);
        actions_.append(action);
        connect(action, &QAction::triggered, this, [this, i] { Choose(i); });
    }
    Retranslate();
    WhenLanguageChanges(menu, [this] { Retranslate(); });
    // choice_ is still -1 here, so the default differs from it and reaches the pacer.
    Choose(kDefaultSpeedChoice);
}

void SpeedControl::Retranslate() {
    section_->setText(tr("Скорость счёта"));
    for (int i = 0; i < static_cast<int>(actions_.size()); ++i)
        actions_[i]->setText(tr(kSpeedChoices[i].menuText));
    if (!box_) return;
    box_->setToolTip(SpeedBoxTooltip());
    for (int i = 0; i < box_->count(); ++i) {
        box_->setItemText(i, tr(kSpeedChoices[i].boxText));
        // For a screen reader, which reads «×1» as a sign and a digit.
        box_->setItemData(i, SpokenChoice(i), Qt::AccessibleTextRole);
    }
    SayChoice();
}

// The menu item's words without the mnemonic: «×1 — реальное время».
QString SpeedControl::SpokenChoice(int index) const { return actions_[index]->text().remove(QLatin1Char('&')); }

// The box says the speed chosen in full words.
void SpeedControl::SayChoice() {
    if (box_) box_->setAccessibleDescription(SpokenChoice(choice_));
}

QComboBox* SpeedControl::MakeBox() {
    if (box_) return box_;
    box_ = new QComboBox;
    box_->setObjectName(QStringLiteral("SpeedBox"));
    // As wide as its longest choice in the language in use.
    box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < static_cast<int>(std::size(kSpeedChoices)); ++i) box_->addItem(QString());
    Retranslate();
    box_->setCurrentIndex(choice_);
    // activated comes from the user's choice and not from setCurrentIndex, so Choose is not called
    // again by its own update.
    connect(box_, &QComboBox::activated, this, &SpeedControl::Choose);
    return box_;
}

void SpeedControl::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kSpeedChoices))) return;
    actions_[index]->setChecked(true);
    if (box_ && box_->currentIndex() != index) box_->setCurrentIndex(index);
    if (index == choice_) return;
    choice_ = index;
    pacer_.SetSpeed(kSpeedChoices[index].speed);
    SayChoice();
    emit Chosen(index);
}

}  // namespace orlek2
