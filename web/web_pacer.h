// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of a run on the page, as the window's RunPacer (ui/run_pacer.h)
// keeps it: at speed k a run advances k model seconds per wall second of the
// browser's clock. In the yield after a display the run waits, handing the
// browser the control meanwhile, while the model time advanced since the
// reference point is ahead of the wall time since then times the speed; the
// reference is taken afresh by Reset (Start, Continue, Steps, a message box),
// by a change of speed, and whenever the run has fallen more than kMaxLagMs
// behind. The form does the waiting (WebForm::ProcessEvents), in slices of at
// most kMaxSliceMs, asking AheadMs after each.
#pragma once

#include <cstdint>

namespace orlek2::web {

class WebPacer {
public:
    static constexpr double kMaxLagMs = 100;
    // The longest single wait.
    static constexpr double kMaxSliceMs = 10;

    // Model seconds per wall second; 0 runs unpaced.
    void SetSpeed(double speed);
    double Speed() const { return speed_; }
    bool Paced() const { return speed_ > 0; }

    // The next Begin takes a new reference; a wait going on now ends.
    void Reset();
    // Counts the resets, so that a wait notices one made inside it.
    std::uint64_t Resets() const { return resets_; }

    // At a yield after the display at model time modelTime: how long the run
    // is ahead of the wall clock now, ms; 0 when it need not wait (unpaced,
    // a new reference taken, behind).
    double Begin(double modelTime, double nowMs);
    // Again after a slice of the wait.
    double AheadMs(double nowMs) const { return dueMs_ - (nowMs - referenceWallMs_); }

private:
    void TakeReference(double modelTime, double wallMs);

    double speed_ = 0;
    bool haveReference_ = false;
    double referenceModel_ = 0;
    double referenceWallMs_ = 0;
    double dueMs_ = 0;
    std::uint64_t resets_ = 0;
};

}  // namespace orlek2::web
