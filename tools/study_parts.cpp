// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/study_parts.h"

#include <algorithm>
#include <istream>

namespace orlek2 {
namespace {

// The cells of a CSV record as they stand in it (quotes kept), up to `most`.
std::vector<std::string_view> RawCells(std::string_view record, std::size_t most) {
    std::vector<std::string_view> cells;
    std::size_t begin = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= record.size() && cells.size() < most; ++i) {
        if (i < record.size() && record[i] == '"') quoted = !quoted;
        if (i == record.size() || (!quoted && record[i] == ',')) {
            cells.push_back(record.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return cells;
}

std::size_t CellCount(std::string_view record) {
    std::size_t cells = 1;
    bool quoted = false;
    for (const char c : record) {
        if (c == '"') quoted = !quoted;
        cells += !quoted && c == ',';
    }
    return cells;
}

bool OddQuotes(std::string_view text) { return std::count(text.begin(), text.end(), '"') % 2 != 0; }

// A line for a message: its first 80 bytes, a line break shown as \n.
std::string Excerpt(std::string_view line) {
    std::string text;
    for (const char c : line.substr(0, 80)) text += c == '\n' ? std::string("\\n") : std::string(1, c);
    if (line.size() > 80) text += "...";
    return text;
}

}  // namespace

PointRange ShardRange(std::uint64_t points, std::uint64_t part, std::uint64_t parts) {
    const std::uint64_t size = points / parts, longer = points % parts, before = part - 1;
    const std::uint64_t first = before * size + std::min(before, longer);
    return {first, first + size + (before < longer ? 1 : 0)};
}

std::uint64_t ShardOf(std::uint64_t points, std::uint64_t parts, std::uint64_t index) {
    const std::uint64_t size = points / parts, longer = points % parts;
    if (index < longer * (size + 1)) return index / (size + 1) + 1;
    return longer + (index - longer * (size + 1)) / size + 1;
}

StudyGrid::StudyGrid(const std::vector<Variation>& variations) : variations_(variations) {
    for (const Variation& variation : variations) {
        points_ *= variation.Count();
        header_ += variation.name + ",";
    }
    header_ += kOutcomeHeader;
    columns_ = CellCount(header_);
    header_ += '\n';
}

std::string StudyGrid::Cells(std::uint64_t index) const {
    std::vector<std::uint64_t> at(variations_.size());
    for (std::size_t k = variations_.size(); k-- > 0;) {
        at[k] = index % variations_[k].Count();
        index /= variations_[k].Count();
    }
    std::string cells;
    for (std::size_t k = 0; k < variations_.size(); ++k) {
        cells += variations_[k].Cell(at[k]);
        cells += ',';
    }
    return cells;
}

std::string StudyGrid::Name(std::uint64_t index) const {
    std::vector<std::uint64_t> at(variations_.size());
    for (std::size_t k = variations_.size(); k-- > 0;) {
        at[k] = index % variations_[k].Count();
        index /= variations_[k].Count();
    }
    std::string name;
    for (std::size_t k = 0; k < variations_.size(); ++k)
        name += (k ? " " : "") + variations_[k].name + "=" + variations_[k].Cell(at[k]);
    return name;
}

std::optional<std::uint64_t> StudyGrid::PointOfRow(std::string_view row) const {
    const std::vector<std::string_view> cells = RawCells(row, variations_.size());
    if (cells.size() < variations_.size()) return std::nullopt;
    std::uint64_t index = 0;
    for (std::size_t k = 0; k < variations_.size(); ++k) {
        const std::optional<std::uint64_t> value = variations_[k].ValueOfCell(cells[k]);
        if (!value) return std::nullopt;
        index = index * variations_[k].Count() + *value;
    }
    return index;
}

bool StudyGrid::IsRowOf(std::string_view row, std::uint64_t index) const {
    const std::string cells = Cells(index);
    if (row.substr(0, cells.size()) != cells || CellCount(row) != columns_) return false;
    // The status: 0, 2 or 3.
    const std::string_view rest = row.substr(cells.size());
    return rest.size() >= 2 && (rest[0] == '0' || rest[0] == '2' || rest[0] == '3') && rest[1] == ',';
}

PartScan ScanPart(std::istream& in, const StudyGrid& grid, std::optional<std::uint64_t> first,
                  std::uint64_t limit) {
    PartScan scan;
    std::uint64_t offset = 0, line = 0;
    std::string record, piece;
    // The next record, a quoted line break kept in it; false at the end.
    // cut: it ends without a line end.
    auto next = [&](bool& cut) {
        record.clear();
        cut = false;
        bool any = false;
        while (std::getline(in, piece)) {
            any = true;
            ++line;
            record += piece;
            if (in.eof()) {
                cut = true;
                return true;
            }
            if (!OddQuotes(record)) return true;
            record += '\n';
        }
        cut = any;
        return any;
    };
    auto fail = [&](PartScan::Problem problem, std::uint64_t at) {
        scan.problem = problem;
        scan.line = at;
        scan.text = Excerpt(record);
        return scan;
    };

    bool cut = false;
    if (!next(cut)) return fail(PartScan::Problem::Empty, 1);
    if (cut || record + '\n' != grid.Header())
        return fail(cut ? PartScan::Problem::Cut : PartScan::Problem::Header, 1);
    offset = record.size() + 1;
    scan.bodyBegin = scan.bodyEnd = offset;
    std::optional<std::uint64_t> expected = first;
    scan.rows = {first.value_or(0), first.value_or(0)};
    for (;;) {
        const std::uint64_t at = line + 1;
        if (!next(cut)) break;
        if (cut) return fail(PartScan::Problem::Cut, at);
        // A row of the study's shape whose cells are no point of it is
        // foreign; anything else is no row at all.
        const auto notOurs = [&] {
            return fail(
                CellCount(record) == grid.Columns() ? PartScan::Problem::Foreign : PartScan::Problem::NotARow, at);
        };
        if (!expected) {
            expected = grid.PointOfRow(record);
            if (!expected) return notOurs();
            scan.rows = {*expected, *expected};
        }
        const bool pastEnd = *expected >= grid.Points() || scan.rows.Size() >= limit;
        if (pastEnd || !grid.IsRowOf(record, *expected)) {
            const std::optional<std::uint64_t> point = grid.PointOfRow(record);
            if (!point) return notOurs();
            if (*point == *expected && !pastEnd) return fail(PartScan::Problem::NotARow, at);
            scan.pastEnd = pastEnd;
            scan.unexpected = point;
            return fail(PartScan::Problem::OutOfTurn, at);
        }
        offset += record.size() + 1;
        scan.bodyEnd = offset;
        scan.rows.end = ++*expected;
    }
    return scan;
}

std::string DescribeScan(const PartScan& scan, const StudyGrid& grid) {
    const std::string line = "line " + std::to_string(scan.line);
    switch (scan.problem) {
    case PartScan::Problem::None: return {};
    case PartScan::Problem::Empty: return "empty, not even the header";
    case PartScan::Problem::Header: return line + " is not the study's header: " + scan.text;
    case PartScan::Problem::Cut: return line + " is cut short (no line end): " + scan.text;
    case PartScan::Problem::NotARow: return line + " is not a row of the study: " + scan.text;
    case PartScan::Problem::Foreign: return line + " is a point the study does not have: " + scan.text;
    case PartScan::Problem::OutOfTurn: {
        std::string text = line + " is point " + std::to_string(*scan.unexpected + 1) + " (" +
                           grid.Name(*scan.unexpected) + ")";
        if (scan.pastEnd)
            text += ", past the last point of the part";
        else
            text += " where point " + std::to_string(scan.rows.end + 1) + " (" + grid.Name(scan.rows.end) +
                    ") was to follow";
        return text;
    }
    }
    return {};
}

}  // namespace orlek2
