// The headless batch runner: Start's sequence and the run loop on a fresh
// record, one CSV row per display, no drawing.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "io/checked_output.h"

namespace orlek2 {

struct ModelState;

// Exit codes of orlek2-run.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;
constexpr int kExitRunError = 3;
constexpr int kExitUsage = 64;
// and kExitWriteError (io/checked_output.h): the output could not be written.

// Sees the record at every display of a run instead of its CSV rows (a
// parameter study summarises its runs this way); false ends the run there.
class DisplayWatcher {
public:
    virtual ~DisplayWatcher() = default;
    virtual bool Display(const ModelState& s) = 0;
};

// Runs orlek2-run with the given arguments (without the program name),
// writing the CSV to out and messages to err; returns the exit code. The
// output stream is checked after every row and at the end: once a write has
// failed the run stops and the result is kExitWriteError, with the cause on
// err (OutputError, io/checked_output.h, names it for a CheckedOutput). With
// a watcher it runs one experiment, shows each display to the watcher and
// writes no CSV.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             DisplayWatcher* watcher = nullptr);

// What is wrong with the arguments of one run, empty when nothing is.
std::string UsageProblem(const std::vector<std::string>& args);
// A usage error as orlek2-run reports it: the problem, then the usage.
void WriteUsageError(std::ostream& err, std::string_view problem);

}  // namespace orlek2
