// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a run's trace, as the batch runner writes it and the window
// exports it: one CSV row per display, every quantity in SI units (angles in
// radians), each number with 17 significant digits so that it reads back to
// the same double. Each column's unit is part of its row, for the second
// header line that `--header=units` and the export's check box add.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/model_state.h"
#include "model/number_text.h"

namespace orlek2 {

// A column's header name, the record's value it holds and its unit, as the
// SI symbol (ASCII: "m/s", "rad/s"). The angles fik and Alfa are in radians
// here, although the window's fields show them in degrees.
struct TraceColumn {
    const char* name;
    double ModelState::*field;
    const char* unit;
};

inline constexpr TraceColumn kTraceColumns[] = {
    {"t", &ModelState::t, "s"},       {"Vl", &ModelState::Vl, "m/s"},     {"Xl", &ModelState::Xl, "m"},
    {"Xk", &ModelState::Xk, "m"},     {"Yk", &ModelState::Yk, "m"},       {"fik", &ModelState::fik, "rad"},
    {"VXk", &ModelState::VXk, "m/s"}, {"VYk", &ModelState::VYk, "m/s"},   {"wk", &ModelState::wk, "rad/s"},
    {"Ek", &ModelState::Ek, "J"},     {"EZlk", &ModelState::EZlk, "J"},   {"EXlk", &ModelState::EXlk, "J"},
    {"EXls", &ModelState::EXls, "J"}, {"Alfa", &ModelState::Alfa, "rad"}, {"NlL", &ModelState::NlL, "N"},
    {"NlP", &ModelState::NlP, "N"},   {"NsL", &ModelState::NsL, "N"},     {"NsP", &ModelState::NsP, "N"},
    {"FXlk", &ModelState::FXlk, "N"}, {"FXls", &ModelState::FXls, "N"},   {"FXks", &ModelState::FXks, "N"},
    {"FZlk", &ModelState::FZlk, "N"}, {"Slk", &ModelState::Slk, "m"},     {"Sls", &ModelState::Sls, "m"},
    {"Sks", &ModelState::Sks, "m"},   {"LZlk", &ModelState::LZlk, "m"},   {"LXlk", &ModelState::LXlk, "m"},
    {"LXls", &ModelState::LXls, "m"},
};
inline constexpr std::size_t kTraceColumnCount = std::size(kTraceColumns);

// The header line, "t,Vl,...,LXls\n".
void AppendTraceHeader(std::string& out);
// The line of units under it, "s,m/s,...,m\n".
void AppendTraceUnits(std::string& out);
// One number as the trace writes it: general form ("%.17g"), 17 significant
// digits, a decimal point. The path says which library routine makes the
// digits (model/number_text.h); both give the same bytes.
void AppendTraceNumber(std::string& out, double value, NumberPath path = kNumberPath);
// One row: the columns' values in their order, then a line feed.
void AppendTraceRow(std::string& out, const double (&values)[kTraceColumnCount]);
void AppendTraceRow(std::string& out, const ModelState& s);

// The rows of one trace, written one after the other, the same text as
// AppendTraceRow's. A cell whose value has the same bits as in the row before
// keeps that row's text; only the cells that changed are formatted again. In
// a run many quantities keep their value from one display to the next: the
// forces of an open contact, the sheet's velocity between its turns, the paths
// and energies while nothing slips.
class TraceRowWriter {
public:
    void AppendRow(std::string& out, const double (&values)[kTraceColumnCount]);
    void AppendRow(std::string& out, const ModelState& s);

private:
    struct Cell {
        std::uint64_t bits = 0;
        std::uint8_t size = 0;
        char text[32] = {};  // the longest, "-2.2250738585072014e-308", has 24
    };
    Cell cells_[kTraceColumnCount];
    bool started_ = false;  // the cells hold the row before
};

}  // namespace orlek2
