// SPDX-License-Identifier: GPL-3.0-or-later
// One varied input of a parameter study, as written after --vary=:
//
//   NAME=FROM:TO:STEP   a range: FROM, FROM+STEP, ... up to TO (included when
//                       it lies on the grid), STEP nonzero and pointing from
//                       FROM toward TO; a decimal comma or point
//   NAME=v1;v2;v3       a list of texts, each given to the run as the window's
//                       field would take it (one text alone is a list of one)
//
// A range steps in exact decimal arithmetic: its i-th value is the decimal
// number FROM + i*STEP, written with a point in its shortest exact form
// ("0.3", not the double sum 0.30000000000000004), and a run reads that text
// just as it would read it typed. So the value at 0.3 gives the same run as
// typing 0,3, and TO is included exactly when it lies on the grid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlek2 {

// The most points one study may have, over all its --vary together.
inline constexpr std::uint64_t kMaxStudyPoints = 1'000'000'000;

struct Variation {
    std::string name;  // the input's name, as in NAME=TEXT

    // A list: its texts as given.
    std::vector<std::string> list;

    // A range: value i is (from + i*step) * 10^exponent, exactly.
    bool range = false;
    std::int64_t from = 0, step = 0;
    std::int64_t exponent = 0;
    std::uint64_t count = 0;

    std::uint64_t Count() const { return range ? count : list.size(); }
    // The text the run of value i reads for the input.
    std::string Text(std::uint64_t i) const;
    // Value i as the summary shows it: a range's text; a list's text with a
    // decimal comma written as a point, so that the cell stays one number,
    // quoted as CSV when it still holds a comma, a quote or a line break.
    std::string Cell(std::uint64_t i) const;
    // The value whose Cell is cell, exactly; nothing when no value's is.
    std::optional<std::uint64_t> ValueOfCell(std::string_view cell) const;
};

// Reads the text after "--vary="; no output of its own. On a malformed text
// returns nothing and, when error is not null, puts there what is wrong.
std::optional<Variation> ParseVary(std::string_view text, std::string* error);

// The number of points of the grid the variations span (the product of their
// counts); nothing, with the reason in error, past kMaxStudyPoints.
std::optional<std::uint64_t> GridSize(const std::vector<Variation>& variations, std::string* error);

// A text as one CSV cell: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise.
std::string CsvCell(std::string_view text);

}  // namespace orlek2
