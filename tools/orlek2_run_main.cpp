// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "io/checked_output.h"
#include "tools/orlek2_run.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Standard output through a checked stream, so that a write error is named
    // and ends the program with its exit code.
    orlek2::CheckedOutput out(STDOUT_FILENO);
    return orlek2::RunBatch(args, out, std::cerr);
}
