// SPDX-License-Identifier: GPL-3.0-or-later
// A run's trace kept in memory: the trace columns' values at every display
// since the run's Start, bounded in size. When the bound is reached every
// second row is dropped and from then on only every second display is kept,
// so a long run keeps its whole time span at a coarser step: with a stride of
// K the rows are those of displays K, 2K, 3K, ..., exactly the rows that
// `orlek2-run --every=K` writes for the same run.
//
// The rows are held in blocks of kBlockRows, each made when the first of its
// rows comes and never moved: the recording grows without copying what it
// holds and without holding an old copy beside a new one, and the memory it
// gives back when it thins or is cleared is whole blocks, which the system can
// take back.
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

    std::size_t Rows() const { return rows_; }
    // Displays since Clear, kept or not.
    long long Displays() const { return displays_; }
    // The memory the values hold, never more than the bound.
    std::size_t HeldBytes() const { return heldRows_ * kTraceColumnCount * sizeof(double); }
    // Every how many displays a row is kept.
    long long Stride() const { return stride_; }
    // Row r's value in column c; the row's values in the columns' order.
    double Value(std::size_t row, std::size_t column) const { return Row(row)[column]; }
    const double* Row(std::size_t row) const {
        return blocks_[row / kBlockRows].data() + row % kBlockRows * kTraceColumnCount;
    }

    // The rows of a block; every block but the last holds this many.
    static constexpr std::size_t kBlockRows = 2048;

    // The rows as CSV: the header, with units the line of units under it,
    // then one line a row.
    std::string Csv(bool units = false) const;

private:
    std::size_t MaxRows() const;
    void Thin();
    double* Row(std::size_t row) {
        return blocks_[row / kBlockRows].data() + row % kBlockRows * kTraceColumnCount;
    }
    // Room for one more row.
    void Grow();

    std::vector<std::vector<double>> blocks_;
    std::size_t rows_ = 0;
    std::size_t heldRows_ = 0;  // the rows the blocks have room for
    std::size_t limitBytes_ = kDefaultLimitBytes;
    long long displays_ = 0;
    long long stride_ = 1;
};

}  // namespace orlek2
