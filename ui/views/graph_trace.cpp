// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/graph_trace.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace orlek2 {

// Keeps the displays of the current run and of the run before it, with value ranges counted
// lazily. Add copies a display into latest_ and hands it to the recording; when that thins its
// rows, the ranges are dropped. Bounds and PreviousBounds resume at the first row not yet counted.
// The counters index the rows of one recording, so Start carries ranges, counters and origin over
// together with it.
void ValueBounds::Add(double v) {
    if (!std::isfinite(v)) return;
    if (empty) {
        empty = false;
        lo = hi = v;
        return;
    }
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

void ValueBounds::Add(const ValueBounds& other) {
    if (other.empty) return;
    Add(other.lo);
    Add(other.hi);
}

GraphTrace::GraphTrace() : origin_(std::nan("")), previousOrigin_(std::nan("")) {
    current_.SetLimitBytes(kDefaultLimitBytes);
    previous_.SetLimitBytes(kDefaultLimitBytes);
}

void GraphTrace::SetLimitBytes(std::size_t bytes) {
    current_.SetLimitBytes(bytes);
    previous_.SetLimitBytes(bytes);
}

void GraphTrace::Start(double t0, double sweep) {
    if (current_.Rows() > 0) {
        std::swap(previous_, current_);
        previousBounds_ = bounds_;
        previousCounted_ = counted_;
        previousOrigin_ = origin_;
    }
    // After a swap current_ holds the older run, which Clear drops. Clear resets origin_ and
    // sweep_ too, so both are set after it.
    Clear();
    origin_ = t0;
    sweep_ = std::isfinite(sweep) && sweep > 0 ? sweep : 0;
}

void GraphTrace::Clear() {
    current_.Clear();
    bounds_ = {};
    counted_ = {};
    std::fill(std::begin(latest_), std::end(latest_), 0.0);
    stride_ = 1;
    origin_ = std::nan("");
    sweep_ = 0;
    ++generation_;
}

void GraphTrace::Add(const ModelState& s) {
    for (std::size_t c = 0; c < kTraceColumnCount; ++c) latest_[c] = s.*kTraceColumns[c].field;
    if (std::isnan(origin_)) origin_ = s.t;
    current_.Add(latest_);
    if (current_.Stride() != stride_) {
        // Thinned: the ranges are counted again over what is left.
        stride_ = current_.Stride();
        bounds_ = {};
        counted_ = {};
    }
}

std::size_t GraphTrace::FirstAfter(std::int64_t serial) const {
    if (serial < 0) return 0;
    // With a stride of 4 and serial 9, 9 / 4 = 2: rows 0 and 1 are displays 4 and 8, and row 2
    // will be display 12.
    return std::min(current_.Rows(), static_cast<std::size_t>(serial / current_.Stride()));
}

ValueBounds GraphTrace::PreviousBounds(int quantity) const {
    for (std::size_t& r = previousCounted_[quantity]; r < previous_.Rows(); ++r)
        previousBounds_[quantity].Add(GraphValue(kGraphQuantities[quantity], previous_.Row(r)));
    return previousBounds_[quantity];
}

ValueBounds GraphTrace::Bounds(int quantity) const {
    for (std::size_t& r = counted_[quantity]; r < current_.Rows(); ++r)
        bounds_[quantity].Add(GraphValue(kGraphQuantities[quantity], current_.Row(r)));
    ValueBounds b = bounds_[quantity];
    // Added to the copy only, so that bounds_ covers nothing but kept rows.
    if (HasLatest()) b.Add(GraphValue(kGraphQuantities[quantity], latest_));
    return b;
}

}  // namespace orlek2
