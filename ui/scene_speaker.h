// SPDX-License-Identifier: GPL-3.0-or-later
// The form's drawings in words for assistive technology: the animation and
// the oscillogram named and described (ui/views/scene_words.h), the
// descriptions kept up to date during a run at most every kDescribeMs while
// assistive technology listens, and at every Start and run's end; the
// moments of a run (the book begins to slide, tilts past 3°, touches the
// table) told as they come, for the status line to show and announce.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "ui/views/scene_words.h"

class QWidget;

namespace orlek2 {

class ExperimentForm;

// The Qt translation, for the Qt-free words.
std::string QtTranslate(const char* context, const char* source);

class SceneSpeaker : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDescribeMs = 250;

    // `tell` gets each moment as it comes, with the model time.
    SceneSpeaker(ExperimentForm& form, std::function<void(SceneEvent, double)> tell);

    // The animation's and the oscillogram's descriptions as they stand.
    QString AnimationWords() const;
    QString OscillogramWords() const;

private:
    void DescribeAnimation();
    void DescribeOscillogram();
    void NameViews();

    ExperimentForm& form_;
    std::function<void(SceneEvent, double)> tell_;
    QWidget* animation_ = nullptr;
    QWidget* oscillogram_ = nullptr;
    QWidget* image_ = nullptr;
    SceneWatch watch_;
    bool started_ = false;
    QElapsedTimer described_;
};

}  // namespace orlek2
