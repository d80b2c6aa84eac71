// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/trace_recording.h"

#include <algorithm>
#include <iterator>

namespace orlek2 {
namespace {

constexpr std::size_t kRowBytes = kTraceColumnCount * sizeof(double);

}  // namespace

void TraceRecording::Clear() {
    values_.clear();
    values_.shrink_to_fit();
    displays_ = 0;
    stride_ = 1;
}

void TraceRecording::SetLimitBytes(std::size_t bytes) { limitBytes_ = std::max(bytes, 2 * kRowBytes); }

std::size_t TraceRecording::MaxRows() const { return limitBytes_ / kRowBytes; }

void TraceRecording::Add(const ModelState& s) {
    double row[kTraceColumnCount];
    for (std::size_t c = 0; c < kTraceColumnCount; ++c) row[c] = s.*kTraceColumns[c].field;
    Add(row);
}

void TraceRecording::Add(const double (&row)[kTraceColumnCount]) {
    ++displays_;
    if (displays_ % stride_ != 0) return;
    while (Rows() >= MaxRows()) Thin();
    if (displays_ % stride_ != 0) return;  // thinned past this display
    // Grown by hand, never beyond the bound (a vector's own growth could
    // overshoot it by nearly as much again).
    if (values_.size() == values_.capacity()) {
        const std::size_t rows = std::min(std::max<std::size_t>(Rows() * 2, 1024), MaxRows());
        values_.reserve(rows * kTraceColumnCount);
    }
    values_.insert(values_.end(), std::begin(row), std::end(row));
}

// Keeps the rows of displays 2K, 4K, ... (the odd rows, counting from 0) of
// stride K, and doubles the stride.
void TraceRecording::Thin() {
    const std::size_t rows = Rows();
    std::size_t kept = 0;
    for (std::size_t r = 1; r < rows; r += 2, ++kept)
        std::copy_n(values_.begin() + r * kTraceColumnCount, kTraceColumnCount,
                    values_.begin() + kept * kTraceColumnCount);
    values_.resize(kept * kTraceColumnCount);
    stride_ *= 2;
}

std::string TraceRecording::Csv(bool units) const {
    std::string out;
    out.reserve((Rows() + 1) * kTraceColumnCount * 24);
    AppendTraceHeader(out);
    if (units) AppendTraceUnits(out);
    double row[kTraceColumnCount];
    for (std::size_t r = 0; r < Rows(); ++r) {
        std::copy_n(values_.begin() + r * kTraceColumnCount, kTraceColumnCount, row);
        AppendTraceRow(out, row);
    }
    return out;
}

}  // namespace orlek2
