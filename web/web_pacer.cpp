#include "web/web_pacer.h"

#include <algorithm>
#include <cmath>

#include "web/page_bridge.h"

namespace orlek2::web {

void WebPacer::SetSpeed(double speed) {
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

void WebPacer::Pace(double modelTime, const std::function<bool()>& keepWaiting) {
    if (!Paced()) return;
    const double now = NowMs();
    if (!haveReference_) {
        TakeReference(modelTime, now);
        return;
    }
    // The wall time at which this model time is due, from the reference.
    const double dueMs = (modelTime - referenceModel_) / speed_ * 1e3;
    if (!std::isfinite(dueMs)) {
        TakeReference(modelTime, now);
        return;
    }
    double aheadMs = dueMs - (now - referenceWallMs_);
    if (aheadMs < -kMaxLagMs) {
        TakeReference(modelTime, now);
        return;
    }
    const std::uint64_t resets = resets_;
    while (aheadMs > 0) {
        if (waiter_) waiter_(std::min(aheadMs, kMaxSliceMs));
        if (resets_ != resets || !keepWaiting()) return;
        aheadMs = dueMs - (NowMs() - referenceWallMs_);
    }
}

}  // namespace orlek2::web
