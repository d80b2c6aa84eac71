// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_pacer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace orlek2 {

namespace {

std::int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

RunPacer::RunPacer() : clock_(SteadyNs), waiter_([this](std::int64_t ns) { WaitAnsweringEvents(ns); }) {
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
}

void RunPacer::SetSpeed(double speed) {
    speed_ = speed > 0 ? speed : 0;
    Reset();
}

void RunPacer::Reset() {
    haveReference_ = false;
    ++resets_;
}

void RunPacer::TakeReference(double modelTime, std::int64_t wallNs) {
    haveReference_ = true;
    referenceModel_ = modelTime;
    referenceWall_ = wallNs;
}

void RunPacer::Pace(double modelTime, const std::function<bool()>& keepWaiting) {
    if (!Paced()) return;
    const std::int64_t now = clock_();
    if (!haveReference_) {
        TakeReference(modelTime, now);
        return;
    }
    // The wall time at which this model time is due, from the reference.
    const double dueNs = (modelTime - referenceModel_) / speed_ * 1e9;
    if (!std::isfinite(dueNs)) {
        TakeReference(modelTime, now);
        return;
    }
    double aheadNs = dueNs - static_cast<double>(now - referenceWall_);
    if (aheadNs < -static_cast<double>(kMaxLagNs)) {
        TakeReference(modelTime, now);
        return;
    }
    const std::uint64_t resets = resets_;
    while (aheadNs > 0) {
        const double slice = std::min(std::ceil(aheadNs), static_cast<double>(kMaxSliceNs));
        waiter_(static_cast<std::int64_t>(slice));
        if (resets_ != resets || !keepWaiting()) return;
        aheadNs = dueNs - static_cast<double>(clock_() - referenceWall_);
    }
}

void RunPacer::WaitAnsweringEvents(std::int64_t ns) {
    const std::int64_t ms = std::clamp<std::int64_t>((ns + 999'999) / 1'000'000, 1, kMaxSliceNs / 1'000'000);
    // A wait inside a wait (a run started in it) takes the timer over; the
    // outer one then wakes up early and simply waits on.
    wakeUp_.start(static_cast<int>(ms));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // As at every yield: the posted events too, which the event loop does not
    // hand out while it is delivering one.
    QCoreApplication::sendPostedEvents();
}

}  // namespace orlek2
