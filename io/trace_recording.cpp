// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/trace_recording.h"

#include <algorithm>
#include <iterator>

namespace orlek2 {
namespace {

constexpr std::size_t kRowBytes = kTraceColumnCount * sizeof(double);

}  // namespace

void TraceRecording::Clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    rows_ = heldRows_ = 0;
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
    if (rows_ == heldRows_) Grow();
    std::copy(std::begin(row), std::end(row), Row(rows_));
    ++rows_;
}

// A new block, or the last one made larger, never beyond the bound: a block
// is cut short to the bound's rows, and once the bound has been raised the
// short block takes the rows of a whole one (or as many as the bound allows).
void TraceRecording::Grow() {
    const std::size_t start = blocks_.empty() ? 0 : (blocks_.size() - 1) * kBlockRows;
    if (!blocks_.empty() && blocks_.back().size() < kBlockRows * kTraceColumnCount) {
        const std::size_t rows = std::min(kBlockRows, MaxRows() - start);
        blocks_.back().resize(rows * kTraceColumnCount);
    } else {
        blocks_.emplace_back(std::min(kBlockRows, MaxRows() - heldRows_) * kTraceColumnCount);
    }
    heldRows_ = 0;
    for (const std::vector<double>& block : blocks_) heldRows_ += block.size() / kTraceColumnCount;
}

// Keeps the rows of displays 2K, 4K, ... (the odd rows, counting from 0) of
// stride K, and doubles the stride.
void TraceRecording::Thin() {
    std::size_t kept = 0;
    for (std::size_t r = 1; r < rows_; r += 2, ++kept) std::copy_n(Row(r), kTraceColumnCount, Row(kept));
    rows_ = kept;
    stride_ *= 2;
    // The blocks beyond the rows kept go back.
    const std::size_t blocks = (rows_ + kBlockRows - 1) / kBlockRows;
    if (blocks < blocks_.size()) {
        blocks_.resize(blocks);
        heldRows_ = 0;
        for (const std::vector<double>& block : blocks_) heldRows_ += block.size() / kTraceColumnCount;
    }
}

std::string TraceRecording::Csv(bool units) const {
    std::string out;
    out.reserve((Rows() + 1) * kTraceColumnCount * 24);
    AppendTraceHeader(out);
    if (units) AppendTraceUnits(out);
    double row[kTraceColumnCount];
    for (std::size_t r = 0; r < Rows(); ++r) {
        std::copy_n(Row(r), kTraceColumnCount, row);
        AppendTraceRow(out, row);
    }
    return out;
}

}  // namespace orlek2
