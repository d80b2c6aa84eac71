// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/orlek2_run.h"

#include <ostream>

#include "orlek2_version.h"
#include "tools/study.h"

namespace orlek2 {

// The whole list is scanned before anything runs, so --help or --version wins even after a faulty
// argument; the first of them decides.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << RunUsage() << kStudyUsage;
            return WriteHelpOutput(out, err);
        }
        if (arg == "--version") {
            out << "orlek2-run " ORLEK2_VERSION "\n";
            return WriteHelpOutput(out, err);
        }
    }
    // A bare --vary counts too; progress shows only when err is std::cerr on a terminal.
    if (IsStudy(args)) return RunStudy(args, out, err, ErrIsTerminal(err));
    return RunSingle(args, out, err);
}

}  // namespace orlek2
