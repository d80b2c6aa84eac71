// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerics/bit_cast.h"
#include "io/trace_columns.h"

#include <bit>
#include <cstring>

#include "io/trace_number.h"
#include "model/number_text.h"

namespace orlek2 {

// The comma goes before each column except the first, so no line ends in a separator. Names, units
// and state rows all walk kTraceColumns in order, which keeps them aligned.
void AppendTraceHeader(std::string& out) {
    for (std::size_t i = 0; i < kTraceColumnCount; ++i) {
        if (i) out += ',';
        out += kTraceColumns[i].name;
    }
    out += '\n';
}

void AppendTraceUnits(std::string& out) {
    for (std::size_t i = 0; i < kTraceColumnCount; ++i) {
        if (i) out += ',';
        out += kTraceColumns[i].unit;
    }
    out += '\n';
}

void AppendTraceNumber(std::string& out, double value, NumberPath path) {
    char buffer[kGeneral17Size];
    if (path == kNumberPath)
        out.append(buffer, FormatTraceNumber(buffer, buffer + sizeof buffer, value));
    else
        out.append(buffer, FormatGeneral17(value, buffer, path));
}

void AppendTraceRow(std::string& out, const double (&values)[kTraceColumnCount]) {
    for (std::size_t i = 0; i < kTraceColumnCount; ++i) {
        if (i) out += ',';
        AppendTraceNumber(out, values[i]);
    }
    out += '\n';
}

void AppendTraceRow(std::string& out, const ModelState& s) {
    for (std::size_t i = 0; i < kTraceColumnCount; ++i) {
        if (i) out += ',';
        AppendTraceNumber(out, s.*kTraceColumns[i].field);
    }
    out += '\n';
}

void TraceRowWriter::AppendRow(std::string& out, const double (&values)[kTraceColumnCount]) {
    // Each cell gets its full text capacity plus one byte for the comma before it or the final
    // line feed: 28 * (32 + 1) = 924 bytes.
    char row[kTraceColumnCount * (sizeof(Cell::text) + 1)];
    char* end = row;
    for (std::size_t i = 0; i < kTraceColumnCount; ++i) {
        Cell& cell = cells_[i];
        std::uint64_t bits;
        std::memcpy(&bits, &values[i], sizeof bits);  // the value's bits (no std::bit_cast in every library)
        // Bits are compared, not doubles: 0.0 == -0.0 although their texts differ, and a NaN never
        // equals itself. started_ forces the first row to be formatted; otherwise an initial 0.0
        // would match the zeroed bits and come out as an empty cell.
        if (!started_ || bits != cell.bits) {
            cell.bits = bits;
            cell.size = static_cast<std::uint8_t>(
                FormatTraceNumber(cell.text, cell.text + sizeof cell.text, values[i]) - cell.text);
        }
        if (i) *end++ = ',';
        std::memcpy(end, cell.text, cell.size);
        end += cell.size;
    }
    *end++ = '\n';
    // Set only after the loop, because every cell of the first row must still see it false.
    started_ = true;
    out.append(row, end);
}

// Gathers the fields in column order and hands them to the array overload, so both kinds of row
// share the same cached cells.
void TraceRowWriter::AppendRow(std::string& out, const ModelState& s) {
    double values[kTraceColumnCount];
    for (std::size_t i = 0; i < kTraceColumnCount; ++i) values[i] = s.*kTraceColumns[i].field;
    AppendRow(out, values);
}

}  // namespace orlek2
