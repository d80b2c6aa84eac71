// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the batch runner in the test's process and keeps what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tools/orlek2_run.h"

namespace orlek2 {

struct Result {
    int code;
    std::string out, err;
};

inline Result RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunBatch(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace orlek2
