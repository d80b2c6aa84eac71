// SPDX-License-Identifier: GPL-3.0-or-later
// The headless batch runner: Start's sequence and the run loop on a fresh
// record, one CSV row per display, no drawing.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "form/inputs.h"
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
    // The experiment file whose key «until» set until, with the key's text,
    // for the messages about it; empty when --until or the default did.
    std::string untilFile;
    std::string untilText;
    bool strict = false;      // refuse implausible inputs instead of warning of them
    bool unitsLine = false;   // --header=units: the columns' units under their names
    bool inputLines = false;  // --header=inputs: the inputs as comment lines before the names
};

// How a run ended: its exit code and, for any code but kExitOk, why, in the
// words the runner prints after "orlek2-run: "; and the inputs it was given
// outside their physical bounds (model/input_bounds.h), in the runner's
// words, one each. With strict they refuse the run: kExitBadInput, and the
// reason is "refused by --strict: " and the warnings joined by "; ".
struct RunOutcome {
    int code = kExitOk;
    std::string reason;
    std::vector<std::string> warnings = {};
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

// What every run of config fails on, whatever the texts of the inputs in
// `varied`: the first other input, in the order Start converts them, whose
// text does not convert, or, while h is not varied, a stop by until that h
// cannot reach. Empty when there is none; otherwise RunExperiment's reason.
std::string CommonProblem(const BatchConfig& config, const std::vector<Input>& varied);

// Runs one experiment as orlek2-run does without --vary: the arguments read
// (a usage error prints the usage), a warning first for each implausible input
// ("orlek2-run: warning: ...", or with --strict "orlek2-run: refused by
// --strict: ..."), the run, its rows to out and its outcome to err; returns
// the exit code. The output stream is checked after every row
// and at the end: once a write has failed the run stops and the result is
// kExitWriteError, with the cause on err (OutputError, io/checked_output.h,
// names it for a CheckedOutput).
int RunSingle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What is wrong with the arguments of one run, empty when nothing is; the
// experiment file they name is not read.
std::string UsageProblem(const std::vector<std::string>& args);
// The usage text of one run (a study's follows it in --help).
const std::string& RunUsage();

// Flushes what --help or --version wrote: kExitOk, or kExitWriteError with
// the cause on err when it was lost.
int WriteHelpOutput(std::ostream& out, std::ostream& err);

// The inputs' names in file order, "mk Lk ... dY", broken into lines that
// begin with `indent` and stay within `width` columns after the first line,
// whose first `firstUsed` columns are taken.
std::string WrappedInputNames(std::size_t firstUsed, std::string_view indent, std::size_t width);

}  // namespace orlek2
