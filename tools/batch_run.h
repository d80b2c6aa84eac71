// The headless batch runner: Start's sequence and the run loop on a fresh
// record, one CSV row per display, no drawing.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace orlek2 {

// Exit codes of orlek2-run.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;
constexpr int kExitRunError = 3;
constexpr int kExitUsage = 64;

// Runs orlek2-run with the given arguments (without the program name),
// writing the CSV to out and messages to err; returns the exit code.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orlek2
