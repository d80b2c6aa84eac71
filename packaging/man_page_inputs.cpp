// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a man page with its list of inputs filled in from the table of
// inputs: `orlek2-man-page-inputs IN OUT` copies IN to OUT, a comment line
// that begins ".\" ORLEK2-INPUTS" replaced by one tagged paragraph per input,
// in file order, with its description, unit, default text and physical
// bounds.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "form/inputs.h"
#include "model/input_bounds.h"

namespace {

constexpr std::string_view kMarker = ".\\\" ORLEK2-INPUTS";

// The text as troff shows it: the special characters by name, and with
// `minus` a '-' as a minus sign (a hyphen otherwise).
std::string Troff(std::string_view text, bool minus = false) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (minus && text[i] == '-') {
            out += "\\-";
        } else if (text.substr(i, 2) == "\u00B7") {  // middle dot
            out += "\\(pc";
            ++i;
        } else if (text.substr(i, 2) == "\u00B2") {  // superscript two
            out += "\\(S2";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: orlek2-man-page-inputs IN OUT\n";
        return 64;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "orlek2-man-page-inputs: cannot read " << argv[1] << "\n";
        return 66;
    }
    std::ostringstream page;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(kMarker, 0) != 0) {
            page << line << '\n';
            continue;
        }
        for (const orlek2::Input input : orlek2::kFileOrder) {
            const orlek2::InputRow& row = orlek2::Row(input);
            page << ".TP 6\n.B " << row.name << '\n' << Troff(row.description);
            if (!row.unit.empty()) page << ", " << Troff(row.unit);
            page << "; default " << Troff(row.defaultText, true);
            const char* joint = "; plausible ";
            for (const orlek2::Bound& bound : row.bounds) {
                if (bound.kind == orlek2::BoundKind::None) continue;
                page << joint << Troff(orlek2::BoundText(bound), true);
                joint = " and ";
            }
            page << '\n';
        }
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page.str();
    out.close();
    if (!out) {
        std::cerr << "orlek2-man-page-inputs: cannot write " << argv[2] << "\n";
        return 74;
    }
    return 0;
}
