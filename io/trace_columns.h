// The columns of a run's trace, as the batch runner writes it and the window
// exports it: one CSV row per display, every quantity in SI units (angles in
// radians), each number with 17 significant digits so that it reads back to
// the same double.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/model_state.h"

namespace orlek2 {

// A column's header name and the record's value it holds.
struct TraceColumn {
    const char* name;
    double ModelState::*field;
};

inline constexpr TraceColumn kTraceColumns[] = {
    {"t", &ModelState::t},       {"Vl", &ModelState::Vl},     {"Xl", &ModelState::Xl},
    {"Xk", &ModelState::Xk},     {"Yk", &ModelState::Yk},     {"fik", &ModelState::fik},
    {"VXk", &ModelState::VXk},   {"VYk", &ModelState::VYk},   {"wk", &ModelState::wk},
    {"Ek", &ModelState::Ek},     {"EZlk", &ModelState::EZlk}, {"EXlk", &ModelState::EXlk},
    {"EXls", &ModelState::EXls}, {"Alfa", &ModelState::Alfa}, {"NlL", &ModelState::NlL},
    {"NlP", &ModelState::NlP},   {"NsL", &ModelState::NsL},   {"NsP", &ModelState::NsP},
    {"FXlk", &ModelState::FXlk}, {"FXls", &ModelState::FXls}, {"FXks", &ModelState::FXks},
    {"FZlk", &ModelState::FZlk}, {"Slk", &ModelState::Slk},   {"Sls", &ModelState::Sls},
    {"Sks", &ModelState::Sks},   {"LZlk", &ModelState::LZlk}, {"LXlk", &ModelState::LXlk},
    {"LXls", &ModelState::LXls},
};
inline constexpr std::size_t kTraceColumnCount = std::size(kTraceColumns);

// The header line, "t,Vl,...,LXls\n".
void AppendTraceHeader(std::string& out);
// One number as the trace writes it: general form ("%.17g"), 17 significant
// digits, a decimal point.
void AppendTraceNumber(std::string& out, double value);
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
        char text[31] = {};  // the longest, "-2.2250738585072014e-308", has 24
    };
    Cell cells_[kTraceColumnCount];
    bool started_ = false;  // the cells hold the row before
};

}  // namespace orlek2
