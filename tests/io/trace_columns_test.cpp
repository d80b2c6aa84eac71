// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's rows written one after the other with the texts of the row
// before kept: every row must read exactly as if it were formatted afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "io/trace_columns.h"

namespace orlek2 {
namespace {

using Row = std::vector<double>;

void Fill(double (&values)[kTraceColumnCount], const Row& row) {
    for (std::size_t i = 0; i < kTraceColumnCount; ++i) values[i] = row[i % row.size()];
}

std::string Afresh(const Row& row) {
    double values[kTraceColumnCount];
    Fill(values, row);
    std::string out;
    AppendTraceRow(out, values);
    return out;
}

TEST(TraceRowWriter, EveryRowReadsAsIfFormattedAfresh) {
    const double inf = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    // The columns cycle through each row's values; from one row to the next
    // some cells keep their value, some change, some change only in the sign
    // of a zero, which is the same value but not the same text.
    const std::vector<Row> rows = {
        {0.0, 1.0, -2.5, 1e-5},
        {0.0, 1.0, -2.5, 1e-5},
        {-0.0, 1.0, -2.5000000000000004, 1e-5},
        {0.0, 0.1 + 0.2, -2.5000000000000004, tiny},
        {0.0, 0.1 + 0.2, -2.2250738585072014e-308, tiny},
        {inf, -inf, std::nan(""), 123456789012345678.0},
        {inf, -inf, std::nan(""), 123456789012345678.0},
        {0.0, 1.0, -2.5, 1e-5},
    };
    TraceRowWriter writer;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double values[kTraceColumnCount];
        Fill(values, rows[r]);
        std::string written;
        writer.AppendRow(written, values);
        EXPECT_EQ(written, Afresh(rows[r])) << "row " << r;
    }
}

TEST(TraceRowWriter, AppendsToWhatTheStringHolds) {
    ModelState s;
    s.t = 0.5;
    s.Xk = -0.1;
    TraceRowWriter writer;
    std::string out = "t,...\n";
    writer.AppendRow(out, s);
    s.t = 0.50001;
    writer.AppendRow(out, s);

    std::string want = "t,...\n";
    ModelState first;
    first.t = 0.5;
    first.Xk = -0.1;
    AppendTraceRow(want, first);
    AppendTraceRow(want, s);
    EXPECT_EQ(out, want);
}

}  // namespace
}  // namespace orlek2
