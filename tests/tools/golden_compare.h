// SPDX-License-Identifier: GPL-3.0-or-later
// Compares a trace the runner wrote with a reference trace, column by column
// under the names of their header lines: every reference column must be in
// the runner's trace and hold the same doubles, bit for bit (so -0 and 0
// differ), row by row. The values are read back from their text, so 0.5 and
// 5.0000000000000000e-01 are the same; a column the reference lacks is not
// compared, so a new column of the runner breaks nothing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace orlek2::test {

inline std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
            cells.push_back(line.substr(from, comma - from));
        cells.push_back(line.substr(from));
        rows.push_back(cells);
    }
    return rows;
}

// The whole cell as a double, or nothing when it is not one number.
inline std::optional<double> CellValue(std::string_view cell) {
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size() || cell.empty()) return std::nullopt;
    return value;
}

// The reference's first `referenceRows` data rows (all of them by default)
// against every data row of `got`: the numbers of rows must agree.
inline ::testing::AssertionResult MatchesReference(
    const std::string& got, const std::string& reference,
    std::size_t referenceRows = std::numeric_limits<std::size_t>::max()) {
    const auto have = CsvRows(got), want = CsvRows(reference);
    if (want.empty()) return ::testing::AssertionFailure() << "the reference trace is empty";
    if (have.empty()) return ::testing::AssertionFailure() << "the runner wrote nothing";
    const std::size_t rows = std::min(want.size() - 1, referenceRows);
    if (have.size() - 1 != rows)
        return ::testing::AssertionFailure()
               << "the runner wrote " << have.size() - 1 << " rows, the reference has " << rows;
    // For each reference column, the runner's column of the same name.
    std::vector<std::size_t> columnOf;
    for (const std::string& name : want[0]) {
        std::size_t c = 0;
        while (c < have[0].size() && have[0][c] != name) ++c;
        if (c == have[0].size()) return ::testing::AssertionFailure() << "the runner has no column " << name;
        columnOf.push_back(c);
    }
    std::ostringstream faults;
    std::size_t count = 0;
    auto fault = [&](std::size_t row, const std::string& what) {
        if (++count <= 10) faults << "\n  row " << row << ": " << what;
    };
    for (std::size_t r = 1; r <= rows; ++r) {
        if (want[r].size() != want[0].size())
            fault(r, "the reference row has another number of cells than its header");
        if (have[r].size() != have[0].size())
            fault(r, "the runner's row has another number of cells than its header");
        if (want[r].size() != want[0].size() || have[r].size() != have[0].size()) continue;
        for (std::size_t w = 0; w < want[0].size(); ++w) {
            const std::string& name = want[0][w];
            const std::string &a = have[r][columnOf[w]], &b = want[r][w];
            const auto x = CellValue(a), y = CellValue(b);
            if (!x || !y) {
                fault(r, name + ": '" + a + "' vs '" + b + "' is not a pair of numbers");
            } else if (std::memcmp(&*x, &*y, sizeof(double)) != 0) {
                fault(r, name + ": " + a + " vs " + b);
            }
        }
    }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << count << " cells differ from the reference:" << faults.str() << (count > 10 ? "\n  ..." : "");
}

}  // namespace orlek2::test
