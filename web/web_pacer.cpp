// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_pacer.h"

#include <cmath>

namespace orlek2::web {

void WebPacer::SetSpeed(double speed) {
    // A NaN speed fails this test too and becomes 0, unpaced.
    speed_ = speed > 0 ? speed : 0;
    Reset();
}

void WebPacer::Reset() {
    haveReference_ = false;
    ++resets_;
}

void WebPacer::TakeReference(double modelTime, double wallMs) {
    haveReference_ = true;
    referenceModel_ = modelTime;
    referenceWallMs_ = wallMs;
}

double WebPacer::Begin(double modelTime, double nowMs) {
    if (!Paced()) return 0;
    if (!haveReference_) {
        TakeReference(modelTime, nowMs);
        return 0;
    }
    // The wall time at which this model time is due, from the reference.
    dueMs_ = (modelTime - referenceModel_) / speed_ * 1e3;
    // An infinite due time would give a wait that never runs out.
    if (!std::isfinite(dueMs_)) {
        TakeReference(modelTime, nowMs);
        return 0;
    }
    const double ahead = AheadMs(nowMs);
    // At speed 2, one model second is due 500 ms after the reference: at 450 the wait is 50, at
    // 650 the lag of 150 is dropped.
    if (ahead < -kMaxLagMs) {
        TakeReference(modelTime, nowMs);
        return 0;
    }
    // A smaller lag keeps the reference, so shorter later waits make it up.
    return ahead > 0 ? ahead : 0;
}

}  // namespace orlek2::web
