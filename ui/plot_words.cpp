// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_words.h"

#include <QWidget>

namespace orlek2 {

PlotWords::PlotWords(QWidget* plot, std::function<QString()> describe)
    : QObject(plot), plot_(plot), describe_(std::move(describe)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &PlotWords::Now);
}

void PlotWords::Now() {
    timer_.stop();
    const QString text = describe_();
    // Set only when it changed: each setting is an event for the reader.
    if (text != plot_->accessibleDescription()) plot_->setAccessibleDescription(text);
}

void PlotWords::Soon() {
    if (!timer_.isActive()) timer_.start();
}

}  // namespace orlek2
