// The headless batch runner: Start's sequence and the run loop on a fresh
// record, one CSV row per display, no drawing.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "io/checked_output.h"
#include "model/run_settings.h"

namespace orlek2 {

struct ModelState;

// Exit codes of orlek2-run.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;
constexpr int kExitRunError = 3;
constexpr int kExitUsage = 64;
// and kExitWriteError (io/checked_output.h): the output could not be written.

// One experiment as the runner runs it: what Start is given, and when to stop
// and which rows to keep.
struct BatchConfig {
    RunSettings settings = DefaultSettings();
    double until = 1;        // stop after the display at which t >= until ...
    long long displays = 0;  // ... or, when > 0, after this many displays
    long long every = 1;     // keep the rows of displays every, 2*every, ...
    bool unitsLine = false;  // --header=units: the columns' units under their names
};

// How a run ended: its exit code and, for any code but kExitOk, why, in the
// words the runner prints after "orlek2-run: ".
struct RunOutcome {
    int code = kExitOk;
    std::string reason;
};

// Sees the record at every display of a run instead of its CSV rows (a
// parameter study summarises its runs this way); false ends the run there.
class DisplayWatcher {
public:
    virtual ~DisplayWatcher() = default;
    virtual bool Display(const ModelState& s) = 0;
};

// The arguments of one run (without the program name) over the experiment
// file they name, if any: kExitOk with config filled, or kExitUsage or
// kExitBadInput (a file that cannot be read) with the problem.
int ReadRunArgs(const std::vector<std::string>& args, BatchConfig& config, std::string& problem);

// Runs one experiment: its inputs checked, Start, the run loop. Each display
// becomes a CSV row in csv (the header first, once Start has succeeded), or,
// with a watcher, is shown to the watcher and nothing is written. A write
// that fails ends the run with kExitWriteError.
RunOutcome RunExperiment(const BatchConfig& config, std::ostream* csv, DisplayWatcher* watcher = nullptr);

// Runs orlek2-run with the given arguments (without the program name),
// writing the CSV to out and messages to err; returns the exit code. The
// output stream is checked after every row and at the end: once a write has
// failed the run stops and the result is kExitWriteError, with the cause on
// err (OutputError, io/checked_output.h, names it for a CheckedOutput).
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What is wrong with the arguments of one run, empty when nothing is; the
// experiment file they name is not read.
std::string UsageProblem(const std::vector<std::string>& args);
// A usage error as orlek2-run reports it: the problem, then the usage.
void WriteUsageError(std::ostream& err, std::string_view problem);

// The inputs' names in file order, "mk Lk ... dY", broken into lines that
// begin with `indent` and stay within `width` columns after the first line,
// whose first `firstUsed` columns are taken.
std::string WrappedInputNames(std::size_t firstUsed, std::string_view indent, std::size_t width);

}  // namespace orlek2
