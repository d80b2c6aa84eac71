// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of a run on the screen. Unpaced, the model runs as fast as the
// machine allows, several times faster than real time with the defaults; a
// speed ties the model time to the wall clock: at speed k a run advances k
// model seconds per wall second.
//
// The run loop hands over to the window after every display; there Pace waits,
// answering the window's events meanwhile, while the model time advanced since
// the reference point is ahead of the wall time since then times the speed. The
// reference is taken afresh by Reset (Start, Continue, Steps, a message box),
// by a change of speed, and whenever the run has fallen more than kMaxLagNs
// behind: a slow machine then simply runs at its own speed, with no burst to
// catch up.
//
// The clock and the wait are replaceable, so that tests run on a clock of
// their own and never sleep.
#pragma once

#include <cstdint>
#include <functional>

#include <QTimer>

namespace orlek2 {

class RunPacer {
public:
    // Nanoseconds of a steady clock.
    using Clock = std::function<std::int64_t()>;
    // Waits at most the given nanoseconds, answering the window's events, and
    // may return sooner (when an event came).
    using Waiter = std::function<void(std::int64_t ns)>;

    // Further behind than this, the run takes a new reference instead of racing.
    static constexpr std::int64_t kMaxLagNs = 100'000'000;
    // The longest single wait: whatever happens meanwhile is looked at least
    // this often, even if no event wakes the wait.
    static constexpr std::int64_t kMaxSliceNs = 10'000'000;

    // The steady clock and the window's wait: blocked in the event loop until
    // an event comes or the time is up (at least a millisecond: the timers
    // count in milliseconds), then the posted events delivered as well.
    // Unpaced.
    RunPacer();

    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetWaiter(Waiter waiter) { waiter_ = std::move(waiter); }

    // Model seconds per wall second; 0 (or less) runs unpaced. A change takes
    // a new reference.
    void SetSpeed(double speed);
    double Speed() const { return speed_; }
    bool Paced() const { return speed_ > 0; }

    // The next Pace takes a new reference and does not wait; a Pace waiting
    // now returns.
    void Reset();
    bool HasReference() const { return haveReference_; }

    // At a yield after the display at model time modelTime: waits while the
    // run is ahead of the wall clock, in slices of at most kMaxSliceNs. After
    // every slice keepWaiting is asked (it may do some work of its own, such as
    // a screen frame); false ends the wait, and so does a Reset meanwhile.
    void Pace(double modelTime, const std::function<bool()>& keepWaiting);

    // The timer that ends the window's waits: its events are for no handler
    // of the window.
    const QObject* WakeUpTimer() const { return &wakeUp_; }

private:
    void TakeReference(double modelTime, std::int64_t wallNs);
    void WaitAnsweringEvents(std::int64_t ns);

    Clock clock_;
    Waiter waiter_;
    double speed_ = 0;
    bool haveReference_ = false;
    double referenceModel_ = 0;
    std::int64_t referenceWall_ = 0;
    // Counts the resets, so that a wait notices one made inside it.
    std::uint64_t resets_ = 0;
    QTimer wakeUp_;
};

}  // namespace orlek2
