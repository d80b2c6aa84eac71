// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's status bar, for a class watching the screen: whether a
// run is going («Идёт расчёт, ×1», «Остановлено», «Ошибка решения уравнений»,
// «Достигнуто T = 0,85 с»), the model time, and the experiment file. On its
// left, after a Start, what Start made of the inputs: after «Введите
// правильно данные» has closed, which field and why. The texts follow the
// language in use.
#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "model/run_steps.h"
#include "ui/experiment_form.h"

class QLabel;
class QStatusBar;

namespace orlek2 {

class ExperimentMenu;
class SpeedControl;
class StopTime;

class RunStatusBar : public QObject {
    Q_OBJECT
public:
    // How often the model time and the state are shown anew during a run.
    static constexpr int kRefreshMs = 100;

    RunStatusBar(QStatusBar* bar, ExperimentForm& form, const SpeedControl& speed, StopTime& stopTime,
                 const ExperimentMenu& experiments);

    // What the status bar shows now.
    QString StateText() const;
    QString TimeText() const;
    QString FileText() const;
    QString NoticeText() const;

private:
    enum class State { Stopped, Running, Failed, Reached };

    void OnStartNotice(const ExperimentForm::StartNotice& notice);
    void OnRunBegin();
    void OnRunEnd(RunEnd end);
    // The state and the time anew.
    void Refresh();
    // Every text anew in the language in use.
    void Retranslate();
    void ShowFile();

    ExperimentForm& form_;
    const SpeedControl& speed_;
    StopTime& stopTime_;
    const ExperimentMenu& experiments_;
    QLabel* notice_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* file_ = nullptr;
    QTimer refresh_;

    State shown_ = State::Stopped;
    // Within the runs now going: whether one of them failed, and the stop time
    // reached; the outermost run's end shows them.
    bool failed_ = false;
    bool reached_ = false;
    double reachedTime_ = 0;
    // The latest notice in the language in use; empty when there is none.
    std::function<QString()> noticeWords_;
};

}  // namespace orlek2
