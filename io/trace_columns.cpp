#include "io/trace_columns.h"

#include <charconv>

namespace orlek2 {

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

void AppendTraceNumber(std::string& out, double value) {
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    (void)ec;  // 17 digits, a sign, a point and an exponent always fit
    out.append(buffer, end);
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

}  // namespace orlek2
