// SPDX-License-Identifier: GPL-3.0-or-later
// The stop time of the tool bar's field «Стоп при T, с»: a run ends after the
// first display at which T reaches it, as if Stop had taken effect there, and
// the fields then show that display. Empty, or nothing but spaces and tabs: no
// stop. Any other text is read as the experiment file reads its «until» (a
// number, spaces and tabs around it allowed), so that what Start takes can be
// saved; one that is not a number (a no-break space before the digits
// included) refuses Start with «Введите правильно данные», like a bad field
// of the form.
//
// The field is read at Start, and again when an edit changed it (finished by
// Enter or by leaving the field) or its text is set from outside. A stop time
// once reached is passed: Continue runs on until Stop.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QWidget;

namespace orlek2 {

class ExperimentForm;
namespace app {
class ExperimentSession;
}

// Whether the text of the field means no stop: empty, or spaces and tabs only.
bool IsNoStopTime(const QString& text);

class StopTime : public QObject {
    Q_OBJECT
public:
    // The field is made with fieldParent (the tool bar); the form's session
    // reads it at every Start and every display.
    StopTime(ExperimentForm& form, QWidget* fieldParent);

    QLineEdit* Field() const { return field_; }
    QString Text() const;
    // As if typed and confirmed: counts at once.
    void SetText(const QString& text);

    // Whether a stop is waiting, and at which time.
    bool Armed() const;
    double Time() const;

signals:
    // A run has reached the stop time and ends at this display.
    void Reached(double time);

private:
    // What the field holds and whether it is armed: the session's, which the
    // window and the page share (app/experiment_session.h).
    app::ExperimentSession& session_;
    QLineEdit* field_ = nullptr;
};

}  // namespace orlek2
