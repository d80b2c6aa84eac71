// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's description for a screen reader, kept up to date: a change of
// what is shown tells it at once, a display at most a few times a second
// (displays come thousands of times a second in a run), so that the last
// display of a run is told too, a moment later.
#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace orlek2 {

class PlotWords : public QObject {
public:
    // Between two descriptions of displays, at least:
    static constexpr int kIntervalMs = 400;

    PlotWords(QWidget* plot, std::function<QString()> describe);

    // What is shown changed: the description now.
    void Now();
    // A display: the description once the interval has passed.
    void Soon();

private:
    QWidget* plot_;
    std::function<QString()> describe_;
    QTimer timer_;
};

}  // namespace orlek2
