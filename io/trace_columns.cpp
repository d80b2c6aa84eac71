#include "io/trace_columns.h"

#include "model/number_text.h"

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

void AppendTraceNumber(std::string& out, double value, NumberPath path) {
    char buffer[kGeneral17Size];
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

}  // namespace orlek2
