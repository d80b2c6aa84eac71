// SPDX-License-Identifier: GPL-3.0-or-later
// The speed of the runs, chosen in the «Вид» menu or in the tool bar's box:
// the two stay in step, and the choice goes to the form's pacer. Their texts
// follow the language in use.
#pragma once

#include <QList>
#include <QObject>

#include "form/speed_choices.h"

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QWidget;

namespace orlek2 {

class RunPacer;

class SpeedControl : public QObject {
    Q_OBJECT
public:
    // Adds the choices to menu and sets the pacer to the default.
    SpeedControl(RunPacer& pacer, QMenu* menu, QObject* parent);

    // The tool bar's box, made once; its parent is given by the tool bar.
    QComboBox* MakeBox();

    // The index into kSpeedChoices.
    int Choice() const { return choice_; }
    void Choose(int index);

signals:
    // Another speed has been chosen, from the menu, the box or Choose.
    void Chosen(int index);

private:
    QString SpokenChoice(int index) const;
    void SayChoice();
    // The menu's and the box's texts in the language in use.
    void Retranslate();

    RunPacer& pacer_;
    QAction* section_ = nullptr;
    QActionGroup* group_ = nullptr;
    QList<QAction*> actions_;
    QComboBox* box_ = nullptr;
    int choice_ = -1;
};

}  // namespace orlek2
