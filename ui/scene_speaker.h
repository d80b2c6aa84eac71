// SPDX-License-Identifier: GPL-3.0-or-later
// The form's drawings in words for assistive technology: the animation and
// the oscillogram named and described (ui/views/scene_words.h), the
// descriptions kept up to date during a run at most every kDescribeMs while
// assistive technology listens, and at every Start and run's end; the
// moments of a run (the book begins to slide, tilts past 3°, touches the
// table) told as they come, for the status line to show and announce.
#pragma once

#include <functional>
#include <vector>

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

    // `tell` gets the moments of each display that reaches some, with the
    // model time: told together, they are said together.
    using Tell = std::function<void(const std::vector<SceneEvent>&, double)>;
    SceneSpeaker(ExperimentForm& form, Tell tell);

    // The animation's and the oscillogram's descriptions as they stand.
    QString AnimationWords() const;
    QString OscillogramWords() const;

private:
    void DescribeAnimation();
    void DescribeOscillogram();
    void NameViews();

    ExperimentForm& form_;
    Tell tell_;
    QWidget* animation_ = nullptr;
    QWidget* oscillogram_ = nullptr;
    QWidget* image_ = nullptr;
    SceneWatch watch_;
    bool started_ = false;
    QElapsedTimer described_;
};

}  // namespace orlek2
