// SPDX-License-Identifier: GPL-3.0-or-later
// The window's recording of a run: every display's row until the bound, then
// every second one, always the rows `orlek2-run --every=K` writes.
#include <gtest/gtest.h>

#include "io/trace_recording.h"

namespace orlek2 {
namespace {

constexpr std::size_t kRowBytes = kTraceColumnCount * sizeof(double);

// Display n of a made-up run: t = n, and the last column's value differs too.
ModelState Display(long long n) {
    ModelState s;
    s.t = static_cast<double>(n);
    s.*kTraceColumns[kTraceColumnCount - 1].field = -0.5 * static_cast<double>(n);
    return s;
}

TEST(TraceRecording, KeepsTheMultiplesOfItsStride) {
    for (const std::size_t maxRows : {2u, 3u, 5u, 8u}) {
        TraceRecording r;
        r.SetLimitBytes(maxRows * kRowBytes);
        for (long long n = 1; n <= 200; ++n) {
            r.Add(Display(n));
            SCOPED_TRACE(testing::Message() << "max " << maxRows << " rows, display " << n);
            ASSERT_EQ(r.Displays(), n);
            const long long k = r.Stride();
            // The rows of displays K, 2K, ..., up to the last multiple so far.
            ASSERT_EQ(static_cast<long long>(r.Rows()), n / k);
            for (std::size_t row = 0; row < r.Rows(); ++row) {
                ASSERT_EQ(r.Value(row, 0), static_cast<double>((row + 1) * k));
                ASSERT_EQ(r.Value(row, kTraceColumnCount - 1), -0.5 * static_cast<double>((row + 1) * k));
            }
            // Never over the bound, never coarser than needed.
            ASSERT_LE(r.Rows(), maxRows);
            if (k > 1) {
                ASSERT_GT(n / (k / 2), static_cast<long long>(maxRows));
            }
        }
    }
}

TEST(TraceRecording, CsvIsTheRunnersFormatAndClearStartsAgain) {
    // The columns as their table names them (the reference traces hold the
    // runner's bytes): the header, and the units' line.
    std::string header, units;
    for (std::size_t i = 0; i < kTraceColumnCount; ++i) {
        header += (i ? "," : "") + std::string(kTraceColumns[i].name);
        units += (i ? "," : "") + std::string(kTraceColumns[i].unit);
    }
    TraceRecording r;
    EXPECT_EQ(r.Csv(), header + "\n");
    ModelState s;
    s.t = 0.0001;
    s.Vl = 1.0 / 3;
    s.Xl = -0.2;
    s.*kTraceColumns[kTraceColumnCount - 1].field = 1e-20;  // the last column
    r.Add(s);
    std::string want;
    AppendTraceHeader(want);
    AppendTraceRow(want, s);
    EXPECT_EQ(r.Csv(), want);
    EXPECT_NE(want.find("\n0.0001,0.33333333333333331,-0.20000000000000001,0,"), std::string::npos) << want;
    EXPECT_NE(want.find(",9.9999999999999995e-21\n"), std::string::npos) << want;
    // With units: the line of units between the header and the rows.
    std::string withUnits;
    AppendTraceHeader(withUnits);
    withUnits += units + "\n";
    AppendTraceRow(withUnits, s);
    EXPECT_EQ(r.Csv(true), withUnits);

    r.SetLimitBytes(2 * kRowBytes);
    for (int n = 0; n < 10; ++n) r.Add(s);
    EXPECT_GT(r.Stride(), 1);
    r.Clear();
    EXPECT_EQ(r.Rows(), 0u);
    EXPECT_EQ(r.Displays(), 0);
    EXPECT_EQ(r.Stride(), 1);
}

// The rows are held in blocks: rows of several blocks thinned into fewer, the
// blocks beyond them given back, and a raised bound filling a block that the
// old bound had cut short.
TEST(TraceRecording, RowsAcrossBlocksKeepTheMultiplesOfTheStride) {
    constexpr std::size_t kBlock = TraceRecording::kBlockRows;
    TraceRecording r;
    auto expectRows = [&r](long long displays) {
        const long long k = r.Stride();
        ASSERT_EQ(static_cast<long long>(r.Rows()), displays / k);
        for (std::size_t row = 0; row < r.Rows(); ++row) {
            ASSERT_EQ(r.Value(row, 0), static_cast<double>((row + 1) * k)) << "row " << row;
            ASSERT_EQ(r.Value(row, kTraceColumnCount - 1), -0.5 * static_cast<double>((row + 1) * k));
        }
    };
    long long n = 0;
    for (const std::size_t maxRows : {2 * kBlock + 5, 3 * kBlock + 1}) {
        SCOPED_TRACE(testing::Message() << "max " << maxRows << " rows");
        r.SetLimitBytes(maxRows * kRowBytes);
        for (const long long until = n + 9 * static_cast<long long>(kBlock); n < until;) {
            r.Add(Display(++n));
            ASSERT_LE(r.HeldBytes(), r.LimitBytes()) << "display " << n;
            ASSERT_LE(r.HeldBytes(), (r.Rows() / kBlock + 1) * kBlock * kRowBytes) << "display " << n;
        }
        expectRows(n);
    }
    EXPECT_GE(r.Stride(), 4);
}

TEST(TraceRecording, NeverHoldsMoreThan64MiB) {
    TraceRecording r;
    EXPECT_EQ(r.LimitBytes(), std::size_t{64} << 20);
    const long long displays = 1'000'000;  // 224 MB if every row were kept
    ModelState s;
    for (long long n = 1; n <= displays; ++n) {
        s.t = static_cast<double>(n);
        r.Add(s);
        if (r.HeldBytes() > r.LimitBytes()) FAIL() << "holds " << r.HeldBytes() << " bytes at display " << n;
    }
    EXPECT_EQ(r.Stride(), 4);
    EXPECT_EQ(static_cast<long long>(r.Rows()), displays / 4);
    // The whole span is kept.
    EXPECT_EQ(r.Value(r.Rows() - 1, 0), static_cast<double>(displays));
}

}  // namespace
}  // namespace orlek2
