// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's status bar, for a class watching the screen: whether a
// run is going («Идёт расчёт, ×1», «Остановлено», «Ошибка решения уравнений»,
// «Достигнуто T = 0,85 с»), the model time, and the experiment file. On its
// left, after a Start, what Start made of the inputs: after «Введите
// правильно данные» has closed, which field and why; during a run, the
// moments it reaches (the book begins to slide on the sheet, tilts past 3°,
// touches the table). Those, a refusal's reason and the end of a run are
// announced to assistive technology as well (by a notification beside the
// notice). The texts follow the language in use.
#pragma once

#include <functional>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "app/run_words.h"
#include "model/run_steps.h"
#include "ui/experiment_form.h"
#include "ui/views/scene_words.h"

class QLabel;
class QStatusBar;

namespace orlek2 {

class ExperimentMenu;
class SceneSpeaker;
class SpeedControl;
class StopTime;

class RunStatusBar : public QObject {
    Q_OBJECT
public:
    // How often the model time and the state are shown anew during a run.
    static constexpr int kRefreshMs = 100;
    // The least time between two announcements.
    static constexpr qint64 kAnnounceGapMs = 500;

    RunStatusBar(QStatusBar* bar, ExperimentForm& form, const SpeedControl& speed, StopTime& stopTime,
                 const ExperimentMenu& experiments);

    // What the status bar shows now.
    QString StateText() const;
    QString TimeText() const;
    QString FileText() const;
    QString NoticeText() const;
    // What was announced last (empty before the first announcement).
    QString LastAnnouncement() const { return lastAnnouncement_; }
    // The words of the form's drawings.
    const SceneSpeaker& Scene() const { return *scene_; }

private:
    void OnStartNotice(const ExperimentForm::StartNotice& notice);
    void OnRunBegin();
    void OnRunEnd(RunEnd end);
    // The state and the time anew.
    void Refresh();
    // Every text anew in the language in use.
    void Retranslate();
    void ShowFile();
    // The notice shown anew; said aloud when `announce`.
    void ShowNotice(bool announce);
    void AnnounceText(const QString& text);
    void SayPending();

    ExperimentForm& form_;
    const SpeedControl& speed_;
    StopTime& stopTime_;
    const ExperimentMenu& experiments_;
    QLabel* notice_ = nullptr;
    QWidget* announcer_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* file_ = nullptr;
    QTimer refresh_;

    RunState shown_ = RunState::Stopped;
    // Within the runs now going: whether one of them failed, and the stop time
    // reached; the outermost run's end shows them.
    bool failed_ = false;
    bool reached_ = false;
    double reachedTime_ = 0;
    // The latest notice in the language in use; empty when there is none.
    std::function<QString()> noticeWords_;
    // The moments the runs since the last Start have reached; shown, the
    // latest first, before the Start's notice.
    struct Moment {
        SceneEvent event;
        double t;
    };
    std::vector<Moment> moments_;
    SceneSpeaker* scene_ = nullptr;
    QString lastAnnouncement_;
    QStringList pendingAnnouncement_;
    QTimer announceTimer_;
    QElapsedTimer announced_;
};

}  // namespace orlek2
