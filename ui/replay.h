// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of a run: once a run has ended (or been stopped), the displays
// the session recorded since Start (ExperimentSession::Recording(), the rows
// the CSV export writes) can be gone through one by one. Nothing is run
// again: what is shown at a display is that row's values. The demonstration
// draws the row's scene, the graph window puts its cursor at the row's time
// and the friction loop a marker on the row's points; each window that has
// a slider (ReplayBar) keeps it in step with the others. A run that begins
// ends the replay: the windows follow the run again.
#pragma once

#include <QObject>
#include <QWidget>

#include "ui/views/demo_view.h"

class QLabel;
class QSlider;

namespace orlek2 {

class ExperimentForm;

class Replay : public QObject {
    Q_OBJECT
public:
    explicit Replay(ExperimentForm& form, QObject* parent = nullptr);

    // No run is going and the recording has a display.
    bool Available() const;
    // The displays kept (a long run keeps every second one, and so on).
    int Rows() const;
    // The display replayed, or -1 when the windows show the run's latest.
    int At() const { return at_; }
    // Its row, in the trace's columns; null when At() is -1.
    const double* Row() const;
    // Its time, s.
    double Time() const;
    // The run the recording belongs to, as its Start left the record.
    const DemoRun& Run() const { return run_; }

    // To a display (clamped to the recording), when available.
    void MoveTo(int row);
    void Step(int by) { MoveTo((at_ < 0 ? Rows() - 1 : at_) + by); }

signals:
    // At() has changed (to -1 too).
    void Moved();
    // Available() or Rows() may have changed.
    void Changed();

private:
    ExperimentForm& form_;
    DemoRun run_;
    int at_ = -1;
};

// A slider through the recording with its caption, «Повтор: показ 12 из 300»;
// disabled while a run goes (its caption then says so). Its keys are the
// slider's: ← and → a display, Page Up and Page Down a tenth, Home and End.
class ReplayBar : public QWidget {
    Q_OBJECT
public:
    ReplayBar(Replay& replay, QWidget* parent = nullptr);
    QSlider* Slider() const { return slider_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Update();

    Replay& replay_;
    QSlider* slider_ = nullptr;
    QLabel* caption_ = nullptr;
    bool updating_ = false;
};

}  // namespace orlek2
