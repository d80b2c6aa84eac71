// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's record: every display of the run since Start, in the
// trace's columns, thinned as the window's CSV recording is (when full, every
// second row goes and from then on every second display is kept: with a
// stride of K the rows of displays K, 2K, ...), and the run before it, kept
// for comparison. The latest display is kept as well, taken or not, and so is
// the range of every quantity of graph_quantities.h over what is kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "io/trace_recording.h"
#include "model/model_state.h"
#include "ui/views/graph_quantities.h"

namespace orlek2 {

// The least and the greatest of some values; empty until one has been added.
// Values that are not finite are left out.
struct ValueBounds {
    bool empty = true;
    double lo = 0, hi = 0;
    void Add(double v);
    void Add(const ValueBounds& other);
};

class GraphTrace {
public:
    // 16 MiB of values: some 75 000 rows, whatever the run's length.
    static constexpr std::size_t kDefaultLimitBytes = std::size_t{16} << 20;

    GraphTrace();

    // A new run from model time t0 whose oscillogram sweeps `sweep` seconds
    // (17.5 Mt; 0 for none): the one so far, if it has rows, becomes the
    // previous one.
    void Start(double t0, double sweep = 0);
    // The current run emptied («Очистить»); the previous one stays.
    void Clear();
    // A display.
    void Add(const ModelState& s);
    void SetLimitBytes(std::size_t bytes);

    const TraceRecording& Current() const { return current_; }
    const TraceRecording& Previous() const { return previous_; }

    // The latest display, whether kept or not.
    bool HasLatest() const { return current_.Displays() > 0; }
    const double* Latest() const { return latest_; }
    bool LatestKept() const { return HasLatest() && LastSerial() == current_.Displays(); }
    // The display number of the last row kept, 0 when none is; the index of
    // the first row kept after display `serial`.
    std::int64_t LastSerial() const { return static_cast<std::int64_t>(current_.Rows()) * current_.Stride(); }
    std::size_t FirstAfter(std::int64_t serial) const;
    // Changes whenever the current run is emptied or a new one starts.
    std::uint64_t Generation() const { return generation_; }
    // Where the record's time begins: the run's start, or after an emptying
    // the first display since; not a number before either.
    double Origin() const { return origin_; }
    // The time the run's oscillogram sweeps, the span a graph of the run
    // begins with; 0 when there is none (after an emptying too).
    double Sweep() const { return sweep_; }
    double PreviousOrigin() const { return previousOrigin_; }

    // The range of a quantity (graph_quantities.h, its axis' unit) over the
    // rows kept and the latest display; of the previous run's rows.
    ValueBounds Bounds(int quantity) const;
    ValueBounds PreviousBounds(int quantity) const;

private:
    TraceRecording current_, previous_;
    double latest_[kTraceColumnCount] = {};
    // Counted when asked for, over the rows not counted yet: a display costs
    // nothing for the quantities no graph shows.
    mutable std::array<ValueBounds, kGraphQuantityCount> bounds_{};
    mutable std::array<std::size_t, kGraphQuantityCount> counted_{};  // rows counted in bounds_
    mutable std::array<ValueBounds, kGraphQuantityCount> previousBounds_{};
    mutable std::array<std::size_t, kGraphQuantityCount> previousCounted_{};
    long long stride_ = 1;  // the current run's stride when bounds_ were counted
    double origin_, previousOrigin_;
    double sweep_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace orlek2
