// The pace of a run on the page, as the window's RunPacer (ui/run_pacer.h)
// keeps it: at speed k a run advances k model seconds per wall second of the
// browser's clock. In the yield after a display it waits, handing the browser
// the control meanwhile, while the model time advanced since the reference
// point is ahead of the wall time since then times the speed; the reference
// is taken afresh by Reset (Start, Continue, Steps, a message box), by a
// change of speed, and whenever the run has fallen more than kMaxLagMs
// behind.
#pragma once

#include <cstdint>
#include <functional>

namespace orlek2::web {

class WebPacer {
public:
    // Waits at most the given milliseconds, handing the browser the control
    // and taking the events that came; may return sooner.
    using Waiter = std::function<void(double ms)>;

    static constexpr double kMaxLagMs = 100;
    // The longest single wait.
    static constexpr double kMaxSliceMs = 10;

    void SetWaiter(Waiter waiter) { waiter_ = std::move(waiter); }

    // Model seconds per wall second; 0 runs unpaced.
    void SetSpeed(double speed);
    double Speed() const { return speed_; }
    bool Paced() const { return speed_ > 0; }

    void Reset();

    // At a yield after the display at model time modelTime: waits while the
    // run is ahead of the wall clock. After every slice keepWaiting is asked;
    // false ends the wait, and so does a Reset meanwhile.
    void Pace(double modelTime, const std::function<bool()>& keepWaiting);

private:
    void TakeReference(double modelTime, double wallMs);

    Waiter waiter_;
    double speed_ = 0;
    bool haveReference_ = false;
    double referenceModel_ = 0;
    double referenceWallMs_ = 0;
    std::uint64_t resets_ = 0;
};

}  // namespace orlek2::web
