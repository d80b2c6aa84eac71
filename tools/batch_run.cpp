// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/batch_run.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "form/inputs.h"
#include "io/checked_output.h"
#include "io/experiment_file.h"
#include "io/trace_columns.h"
#include "model/display_values.h"
#include "model/input_bounds.h"
#include "model/model_state.h"
#include "model/number_text.h"
#include "model/run_end.h"
#include "model/run_steps.h"
#include "model/start_reasons.h"
#include "model/start_run.h"
#include "model/window_ports.h"

namespace orlek2 {
namespace {

// The usage text, its list of inputs from the table of inputs.
const std::string& Usage() {
    static const std::string usage =
        "usage: orlek2-run [--experiment=FILE] [NAME=TEXT ...] [--mode=wl|sin|pm]\n"
        "                  [--sleep-s0[=0|1]] [--vslk[=0|1]]\n"
        "                  [--until=T | --displays=N] [--every=K] [--strict]\n"
        "                  [--header=names|units|inputs|inputs,units]\n"
        "\n"
        "Runs one experiment without a window and writes one CSV row per display.\n"
        "  --experiment=FILE\n"
        "                starts from the experiment file FILE (.orlek2, as the window\n"
        "                saves it: inputs, law, options, until); the other arguments\n"
        "                override what it holds\n"
        "  NAME=TEXT     sets an input as the window's field would (a decimal comma or\n"
        "                point): " +
        WrappedInputNames(24, "                ", 78) +
        "; unset inputs keep their default texts\n"
        "  --mode        the sheet's law: wl = \"Wl*t\", sin = \"V0+dVl*sin(w0*t)\",\n"
        "                pm = \"V0+/-dVl\" (default)\n"
        "  --sleep-s0    tick \"SleepS0\" (=0 clears it)\n"
        "  --vslk        tick \"VSlk=VX+VZ\" (=0 clears it)\n"
        "  --until=T     stop after the display at which t >= T (default 1); h must\n"
        "                then be positive and T/h at most 10^9 steps\n"
        "  --displays=N  stop after N displays\n"
        "  --every=K     write only the rows of displays K, 2K, 3K, ... (default 1)\n"
        "  --strict      refuse a run with an implausible input, one outside its\n"
        "                physical bounds (mk > 0, kfD <= kfP, h > 0, NC0 >= 1, ...),\n"
        "                with exit status 2; without it such a run goes on as given\n"
        "                and stderr has a warning for each\n"
        "  --header=units\n"
        "                write a second header line with each column's unit (SI;\n"
        "                fik and Alfa in rad, as in the rows); --header=names, the\n"
        "                default, writes the names only\n"
        "  --header=inputs\n"
        "                begin with the run's inputs as comment lines, one a line in\n"
        "                the experiment file's form (# mk=1 ... # vslk=0), before the\n"
        "                names; pandas.read_csv(FILE, comment=\"#\") reads it.\n"
        "                --header=inputs,units writes both\n"
        "  --version     print the version and exit\n"
        "Exit status: 0 done, 2 bad input, 3 run error, 64 usage error,\n"
        "             74 the output could not be written (the cause on stderr).\n";
    return usage;
}

// A whole number of at least 1, with nothing before or after it. "12x" leaves text over, "0" and
// "-3" are below 1, and an empty or overflowing text sets the error code; all of these give
// nullopt.
std::optional<long long> ParseCount(std::string_view text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// Fills the configuration from the arguments over the experiment (the
// file's at basePath, or the window's opening state); an empty result means
// success.
std::string ParseArgs(const std::vector<std::string>& args, const Experiment& base, const std::string& basePath,
                      BatchConfig& o) {
    o.settings = base.Settings();
    if (base.until) {
        o.until = ParseNumber(*base.until).value_or(o.until);  // a number: the file was read
        o.untilFile = basePath;
        o.untilText = *base.until;
    }
    bool haveUntil = false, haveDisplays = false;
    for (const std::string& arg : args) {
        std::string_view a = arg;
        if (a.rfind("--", 0) == 0) {
            const std::size_t eq = a.find('=');
            const std::string_view key = a.substr(0, eq);
            const std::string_view value = eq == std::string_view::npos ? std::string_view() : a.substr(eq + 1);
            const bool hasValue = eq != std::string_view::npos;
            if (key == "--mode" && hasValue) {
                if (value == "wl")
                    o.settings.options.law = SheetLawKind::Wl;
                else if (value == "sin")
                    o.settings.options.law = SheetLawKind::Sin;
                else if (value == "pm")
                    o.settings.options.law = SheetLawKind::Pm;
                else
                    return "unknown mode '" + std::string(value) + "'";
            } else if (key == "--experiment" && hasValue) {
                // Read before the other arguments (ReadRunArgs).
            } else if (key == "--sleep-s0" && (!hasValue || value == "0" || value == "1")) {
                o.settings.options.sleepS0 = value != "0";
            } else if (key == "--vslk" && (!hasValue || value == "0" || value == "1")) {
                o.settings.options.kineticOnly = value != "0";
            } else if (key == "--until" && hasValue) {
                const std::optional<double> t = ParseNumber(value);
                if (!t) return "--until needs a number";
                o.until = *t;
                o.untilFile.clear();
                o.untilText.clear();
                haveUntil = true;
            } else if (key == "--displays" && hasValue) {
                const std::optional<long long> n = ParseCount(value);
                if (!n) return "--displays needs a positive whole number";
                o.displays = *n;
                haveDisplays = true;
            } else if (key == "--strict" && !hasValue) {
                o.strict = true;
            } else if (key == "--header" && hasValue) {
                // names, units, inputs, or a list of them: inputs,units.
                bool units = false, inputs = false;
                for (std::size_t start = 0; start <= value.size();) {
                    const std::size_t comma = std::min(value.find(',', start), value.size());
                    const std::string_view item = value.substr(start, comma - start);
                    if (item == "units")
                        units = true;
                    else if (item == "inputs")
                        inputs = true;
                    else if (item != "names")
                        return "--header needs names, units, inputs or a list of them (inputs,units), not '" +
                               std::string(value) + "'";
                    start = comma + 1;
                }
                o.unitsLine = units;
                o.inputLines = inputs;
            } else if (key == "--every" && hasValue) {
                const std::optional<long long> k = ParseCount(value);
                if (!k) return "--every needs a positive whole number";
                o.every = *k;
            } else {
                return "unknown option '" + arg + "'";
            }
            continue;
        }
        const std::size_t eq = a.find('=');
        const std::optional<Input> input =
            eq == std::string_view::npos ? std::nullopt : FindInput(a.substr(0, eq));
        if (!input) return "unknown argument '" + arg + "'";
        o.settings.texts[*input] = std::string(a.substr(eq + 1));
    }
    if (haveUntil && haveDisplays) return "--until and --displays cannot be used together";
    return {};
}

// Every display becomes a CSV row (every K-th with --every); the run ends
// after the display that reaches --until or --displays. Nothing is drawn and
// no field is written. With a watcher, the watcher sees every display instead
// of the rows.
class CsvDisplay : public DisplaySink {
public:
    // Holds references to the configuration and the model state, so both must outlive it. With
    // neither a stream nor a watcher the displays are only counted.
    CsvDisplay(const BatchConfig& o, const ModelState& s, std::ostream* out, DisplayWatcher* watcher)
        : o_(o), s_(s), out_(out), watcher_(watcher) {}

    void WriteDisplay(const DisplayValues&) override {}
    // Returning false ends the run. Displays count from 1, so with --every=64 the rows written are
    // those of displays 64, 128, 192 and so on.
    bool DisplayDone() override {
        ++displays_;
        if (watcher_) {
            // A watcher can end the run early, but the stop condition below still applies when it
            // wants to go on.
            if (!watcher_->Display(s_)) return false;
        } else if (out_ && displays_ % o_.every == 0) {
            row_.clear();
            rows_.AppendRow(row_, s_);
            *out_ << row_;
            // A row that could not be written ends the run: nothing after it counts.
            if (!*out_) return false;
        }
        // A count, when given, takes the place of the time. The test follows the row, so the
        // display that reaches the limit is still written: with --displays=3 the third returns 3 <
        // 3, false.
        return o_.displays > 0 ? displays_ < o_.displays : s_.t < o_.until;
    }

private:
    const BatchConfig& o_;
    const ModelState& s_;
    std::ostream* out_;
    DisplayWatcher* watcher_;
    long long displays_ = 0;
    TraceRowWriter rows_;
    std::string row_;
};

// Keeps the message that ended the run.
class MessageHost : public RunHost {
public:
    // A later message replaces an earlier one. RunChecked takes a non-empty message as the sign of
    // a run error.
    void ShowMessage(std::string_view text) override { message_ = std::string(text); }
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The stop time as the user gave it: "--until=T", or the file's key
// "until=T in FILE".
std::string UntilName(const BatchConfig& o) {
    if (!o.untilFile.empty()) return "until=" + o.untilText + " in " + o.untilFile;
    std::ostringstream name;
    name << "--until=" << o.until;
    return name.str();
}

// A run that stops by --until ends only when t gets there (model/run_end.h).
// Returns the problem, or empty.
std::string UntilProblem(const BatchConfig& o) {
    if (o.displays > 0) return {};
    const std::string& text = o.settings.texts[Input::h];
    switch (EndlessRun(o.settings.texts, o.until)) {
    case EndlessKind::None: return {};
    case EndlessKind::NotPositive:
        return "h=\"" + text + "\" is not positive: a run that stops by " +
               (o.untilFile.empty() ? std::string("--until") : UntilName(o)) +
               " would never end (--displays=N stops by count)";
    case EndlessKind::TooManySteps:
        return "h=\"" + text + "\" is too small for " + UntilName(o) + ": the run would take more than 10^9 steps";
    }
    return {};
}

bool Contains(const std::vector<Input>& inputs, Input input) {
    return std::find(inputs.begin(), inputs.end(), input) != inputs.end();
}

// The runner's words for the first input but those skipped, in the order
// Start converts them, whose text does not convert; empty when every one does.
std::string InputProblem(const InputTexts& texts, const std::vector<Input>& skipped = {}) {
    // Works on a copy in which the skipped inputs have their default texts, so that a bad text
    // there cannot be the one reported.
    InputTexts checked = texts;
    for (const Input input : skipped) checked[input] = std::string(Row(input).defaultText);
    return RunnerRefusalText(ConversionRefusal(checked), checked);
}

// The reason lost output gives, or empty when everything written arrived.
std::string OutputProblem(std::ostream& out) {
    // The flush has to come first: a failure such as a full disk may show only when buffered text
    // is really written.
    if (FlushChecked(out)) return {};
    return "cannot write the output: " + OutputError(out);
}

// Flushes the output; the exit code, kExitWriteError with its cause on err
// when anything written to out was lost.
int CheckOutput(std::ostream& out, std::ostream& err, int code) {
    // Lost output overrides the code passed in; otherwise that code is returned unchanged.
    if (const std::string problem = OutputProblem(out); !problem.empty()) {
        err << "orlek2-run: " << problem << "\n";
        return kExitWriteError;
    }
    return code;
}

// The run once its inputs have converted and are not refused as implausible.
RunOutcome RunChecked(const BatchConfig& config, std::ostream* csv, DisplayWatcher* watcher) {
    ModelState s;
    LoadModel(s);
    FixedInputs inputs(config.settings);
    CsvDisplay display(config, s, watcher ? nullptr : csv, watcher);
    MessageHost host;
    const WindowPorts port(inputs, display, host);
    if (StartFault fault; !StartPrepare(s, config.settings, display, host, fault))
        return {kExitBadInput,
                RunnerRefusalText(PreparationRefusal(fault, config.settings.texts), config.settings.texts)};
    if (csv && !watcher) {
        std::string header = config.inputLines ? InputComments(config.settings) : std::string();
        AppendTraceHeader(header);
        if (config.unitsLine) AppendTraceUnits(header);
        *csv << header;
    }
    RunSteps(s, port);
    // Lost rows make the run's result worthless, whatever else happened.
    if (csv && !watcher)
        if (std::string problem = OutputProblem(*csv); !problem.empty())
            return {kExitWriteError, std::move(problem)};
    if (!host.Message().empty()) {
        std::ostringstream reason;
        reason << host.Message() << " at t = " << s.t;
        return {kExitRunError, reason.str()};
    }
    return {};
}

}  // namespace

// Joins the input names with spaces and breaks the line before a name that would pass the width.
// firstUsed is the number of columns the caller's own text already takes on the first line.
std::string WrappedInputNames(std::size_t firstUsed, std::string_view indent, std::size_t width) {
    std::string out;
    std::size_t column = firstUsed;
    bool lineEmpty = true;
    for (const Input input : kFileOrder) {
        const std::string_view name = Row(input).name;
        // The 1 is the space before the name: at column 70 a name of 7 gives 78 and fits in 78,
        // one of 8 gives 79 and wraps. A name alone on its line is never wrapped, so one longer
        // than the width cannot loop or leave an empty line.
        if (!lineEmpty && column + 1 + name.size() > width) {
            out += '\n';
            out += indent;
            column = indent.size();
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += name;
        column += name.size();
        lineEmpty = false;
    }
    return out;
}

// Goes over the arguments twice, because the file lies under the others wherever it stands on the
// line. A file that cannot be read is bad input, a wrong argument a usage error; the file's
// problem is reported first.
int ReadRunArgs(const std::vector<std::string>& args, BatchConfig& config, std::string& problem) {
    // The experiment file, if one is named, under everything else on the line.
    Experiment base = OpeningExperiment();
    std::string basePath;
    // With several files each must be readable, and the last replaces the earlier ones whole; they
    // are not merged.
    for (const std::string& arg : args) {
        constexpr std::string_view kExperiment = "--experiment=";
        if (arg.rfind(kExperiment, 0) != 0) continue;
        const std::string path = arg.substr(kExperiment.size());
        const ExperimentParse file = ReadExperimentFile(path);
        if (!file.experiment) {
            problem = DescribeExperimentError(path, file.error);
            return kExitBadInput;
        }
        base = *file.experiment;
        basePath = path;
    }
    problem = ParseArgs(args, base, basePath, config);
    return problem.empty() ? kExitOk : kExitUsage;
}

// Finds what is wrong for every run of a series whose varied inputs are not yet set. Those inputs
// are left out of the conversion check.
std::string CommonProblem(const BatchConfig& config, const std::vector<Input>& varied) {
    if (std::string problem = InputProblem(config.settings.texts, varied); !problem.empty()) return problem;
    // While h varies, the number of steps is not known here; RunExperiment makes the same check
    // for each run.
    if (Contains(varied, Input::h)) return {};
    return UntilProblem(config);
}

// The checks go from texts that do not convert, through a run that would not end, to implausible
// inputs. UntilProblem relies on the first, as it uses the number in h without a test.
RunOutcome RunExperiment(const BatchConfig& config, std::ostream* csv, DisplayWatcher* watcher) {
    if (const StartRefusal refusal = ConversionRefusal(config.settings.texts); refusal.kind != RefusalKind::None)
        return {kExitBadInput, RunnerRefusalText(refusal, config.settings.texts)};
    // A run that cannot end is refused before anything is said of its inputs.
    if (std::string problem = UntilProblem(config); !problem.empty()) return {kExitBadInput, std::move(problem)};
    std::vector<std::string> warnings;
    for (const BoundWarning& warning : BoundWarnings(config.settings.texts))
        warnings.push_back(RunnerWarningText(warning, config.settings.texts));
    // Without --strict the same warnings go along with the outcome and the run proceeds.
    if (config.strict && !warnings.empty()) {
        std::string reason = "refused by --strict: ";
        // Joined into one line for callers that show only the reason; the list itself is returned
        // as well.
        for (std::size_t i = 0; i < warnings.size(); ++i) reason += (i ? "; " : "") + warnings[i];
        return {kExitBadInput, std::move(reason), std::move(warnings)};
    }
    RunOutcome outcome = RunChecked(config, csv, watcher);
    outcome.warnings = std::move(warnings);
    return outcome;
}

int RunSingle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    BatchConfig config;
    std::string problem;
    // The usage text follows only a usage error; for an unreadable file the message stands alone.
    if (const int code = ReadRunArgs(args, config, problem); code != kExitOk) {
        err << "orlek2-run: " << problem << "\n";
        if (code == kExitUsage) err << Usage();
        return code;
    }
    // The rows go to out while the run is going on; the warnings reach err only after it has
    // ended.
    const RunOutcome outcome = RunExperiment(config, &out);
    // Refused by --strict, the warnings are the reasons, one a line.
    if (config.strict && !outcome.warnings.empty()) {
        // Under --strict an outcome with warnings is always a refusal, since a run goes ahead only
        // when there are none. The joined reason is not printed, as it would repeat these lines.
        for (const std::string& warning : outcome.warnings)
            err << "orlek2-run: refused by --strict: " << warning << "\n";
        return outcome.code;
    }
    for (const std::string& warning : outcome.warnings) err << "orlek2-run: warning: " << warning << "\n";
    if (outcome.code != kExitOk) err << "orlek2-run: " << outcome.reason << "\n";
    return outcome.code;
}

// Tests the form of the arguments alone, against the opening experiment and a configuration that
// is thrown away. A file named by --experiment is not opened, and input texts are not converted.
std::string UsageProblem(const std::vector<std::string>& args) {
    BatchConfig config;
    return ParseArgs(args, OpeningExperiment(), {}, config);
}

const std::string& RunUsage() { return Usage(); }

// The caller has already written the text to out; this only flushes it and turns a loss into the
// exit code.
int WriteHelpOutput(std::ostream& out, std::ostream& err) { return CheckOutput(out, err, kExitOk); }

}  // namespace orlek2
