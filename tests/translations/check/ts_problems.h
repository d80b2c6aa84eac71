// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a translation file (Qt's .ts) from being a complete translation:
// a text without a translation, one marked unfinished, one whose source text
// is gone from the program (vanished or obsolete), or a file that does not read.
#pragma once

#include <string>
#include <vector>

class QIODevice;

namespace orlek2 {

struct TsProblem {
    std::string context;  // the class or group the text belongs to
    std::string source;   // the source text, as in the program
    std::string what;     // "unfinished", "no translation", ...
};

struct TsReport {
    int messages = 0;  // the texts in the file
    std::vector<TsProblem> problems;
    std::string readError;  // empty when the file read to its end
};

TsReport CheckTs(QIODevice& ts);

}  // namespace orlek2
