// SPDX-License-Identifier: GPL-3.0-or-later
// orlek2-run's command line: --help and --version, a parameter study when
// there is a --vary, one run otherwise.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/batch_run.h"

namespace orlek2 {

// Runs orlek2-run with the given arguments (without the program name),
// writing the CSV or the study's summary to out and messages to err; returns
// the exit code.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orlek2
