// SPDX-License-Identifier: GPL-3.0-or-later
// A run's trace kept in memory: the trace columns' values at every display
// since the run's Start, bounded in size. When the bound is reached every
// second row is dropped and from then on only every second display is kept,
// so a long run keeps its whole time span at a coarser step: with a stride of
// K the rows are those of displays K, 2K, 3K, ..., exactly the rows that
// `orlek2-run --every=K` writes for the same run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "io/trace_columns.h"
#include "model/model_state.h"

namespace orlek2 {

class TraceRecording {
public:
    // 64 MiB of values, whatever the run's length.
    static constexpr std::size_t kDefaultLimitBytes = std::size_t{64} << 20;

    // Forgets every row: a new run begins.
    void Clear();
    // After every display; or the display's values in the columns' order.
    void Add(const ModelState& s);
    void Add(const double (&row)[kTraceColumnCount]);

    // The bound on the values kept, at least two rows; a lower bound takes
    // effect at the next row.
    void SetLimitBytes(std::size_t bytes);
    std::size_t LimitBytes() const { return limitBytes_; }

    std::size_t Rows() const { return values_.size() / kTraceColumnCount; }
    // Displays since Clear, kept or not.
    long long Displays() const { return displays_; }
    // The memory the values hold, never more than the bound.
    std::size_t HeldBytes() const { return values_.capacity() * sizeof(double); }
    // Every how many displays a row is kept.
    long long Stride() const { return stride_; }
    // Row r's value in column c; the row's values in the columns' order.
    double Value(std::size_t row, std::size_t column) const { return values_[row * kTraceColumnCount + column]; }
    const double* Row(std::size_t row) const { return values_.data() + row * kTraceColumnCount; }

    // The rows as CSV: the header, with units the line of units under it,
    // then one line a row.
    std::string Csv(bool units = false) const;

private:
    std::size_t MaxRows() const;
    void Thin();

    std::vector<double> values_;
    std::size_t limitBytes_ = kDefaultLimitBytes;
    long long displays_ = 0;
    long long stride_ = 1;
};

}  // namespace orlek2
