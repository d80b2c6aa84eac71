// SPDX-License-Identifier: GPL-3.0-or-later
// A study in parts: the grid cut into --shard=I/N blocks, and the rows of a
// summary file read back and checked against the grid they claim to come
// from (for --resume and --merge).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/variation.h"

namespace orlek2 {

// Points first, first + 1, ..., end - 1 of a grid (0-based, in grid order).
struct PointRange {
    std::uint64_t first = 0, end = 0;
    std::uint64_t Size() const { return end - first; }
    bool operator==(const PointRange&) const = default;
};

// Part `part` (1 <= part <= parts) of a grid of `points` points: contiguous
// blocks in grid order, the first points % parts of them one point longer,
// so that the parts in order are the whole grid and their sizes differ by at
// most one. With more parts than points the last parts are empty.
PointRange ShardRange(std::uint64_t points, std::uint64_t part, std::uint64_t parts);
// The part (1-based) of `parts` that holds point `index` (< points).
std::uint64_t ShardOf(std::uint64_t points, std::uint64_t parts, std::uint64_t index);

// The outcome columns of a summary row, after the varied inputs.
inline constexpr const char* kOutcomeHeader =
    "status,reason,t_end,t_slip,t_table,fik_max_deg,Ek,EXlk,EXls,EZlk,LXlk,LXls";

// The grid as the summary's rows show it.
class StudyGrid {
public:
    explicit StudyGrid(const std::vector<Variation>& variations);

    std::uint64_t Points() const { return points_; }
    // The header line, with its line end.
    const std::string& Header() const { return header_; }
    // The cells a row of point index begins with, each followed by a comma.
    std::string Cells(std::uint64_t index) const;
    // Point index for a message: "kfD=0.2 Wl=3".
    std::string Name(std::uint64_t index) const;
    // The point whose cells a row (without its line end) begins with; nothing
    // when they are not a point of the grid.
    std::optional<std::uint64_t> PointOfRow(std::string_view row) const;
    // Whether row is a whole row of point index: its cells, a status and as
    // many columns as the header.
    bool IsRowOf(std::string_view row, std::uint64_t index) const;
    // The header's number of columns.
    std::size_t Columns() const { return columns_; }

private:
    // The value of variation k whose cell is text.
    std::optional<std::uint64_t> ValueOf(std::size_t k, std::string_view text) const;

    const std::vector<Variation>& variations_;
    std::uint64_t points_ = 1;
    std::string header_;
    std::size_t columns_ = 0;
};

// What a summary file holds, read row by row against the grid.
struct PartScan {
    enum class Problem {
        None,
        Empty,     // no bytes at all
        Header,    // the first line is not the study's header
        Cut,       // the last row has no line end
        NotARow,   // a line that is not a row of the study
        Foreign,   // a row of a point the study does not have
        OutOfTurn  // a row of the study, but not of the point that follows
    };
    Problem problem = Problem::None;
    std::uint64_t line = 0;  // the line the problem is on (1-based)
    std::string text;        // that line, cut short for a message
    // The points of the whole rows before the problem, consecutive, and
    // where their bytes lie in the file.
    PointRange rows;
    std::uint64_t bodyBegin = 0, bodyEnd = 0;
    std::optional<std::uint64_t> unexpected;  // OutOfTurn: the point that row has
    bool pastEnd = false;                     // OutOfTurn: the rows had all come already
};

// Reads a summary: its header, then its rows, which are to be consecutive
// points, the first of them `first` when given, found from its cells when not;
// at most `limit` points past the first (a row beyond it is OutOfTurn).
PartScan ScanPart(std::istream& in, const StudyGrid& grid, std::optional<std::uint64_t> first,
                  std::uint64_t limit);

// The problem in words, after "FILE: " ("line 417 is not a row of the study: ...").
std::string DescribeScan(const PartScan& scan, const StudyGrid& grid);

}  // namespace orlek2
