// The columns of a run's trace, as the batch runner writes it and the window
// exports it: one CSV row per display, every quantity in SI units (angles in
// radians), each number with 17 significant digits so that it reads back to
// the same double.
#pragma once

#include <cstddef>
#include <string>

#include "model/model_state.h"
#include "model/number_text.h"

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
// digits, a decimal point. The path says which library routine makes the
// digits (model/number_text.h); both give the same bytes.
void AppendTraceNumber(std::string& out, double value, NumberPath path = kNumberPath);
// One row: the columns' values in their order, then a line feed.
void AppendTraceRow(std::string& out, const double (&values)[kTraceColumnCount]);
void AppendTraceRow(std::string& out, const ModelState& s);

}  // namespace orlek2
