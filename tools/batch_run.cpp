#include "tools/batch_run.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "io/checked_output.h"
#include "io/experiment_file.h"
#include "io/trace_columns.h"
#include "model/display_values.h"
#include "model/control_numbers.h"
#include "model/input_fields.h"
#include "model/model_error.h"
#include "model/model_state.h"
#include "model/number_text.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "model/window_ports.h"
#include "orlek2_version.h"
#include "tools/study.h"

namespace orlek2 {
namespace {

constexpr const char* kUsage =
    "usage: orlek2-run [--experiment=FILE] [NAME=TEXT ...] [--mode=wl|sin|pm]\n"
    "                  [--sleep-s0[=0|1]] [--vslk[=0|1]]\n"
    "                  [--until=T | --displays=N] [--every=K]\n"
    "\n"
    "Runs one experiment without a window and writes one CSV row per display.\n"
    "  --experiment=FILE\n"
    "                starts from the experiment file FILE (.orlek2, as the window\n"
    "                saves it: inputs, law, options, until); the other arguments\n"
    "                override what it holds\n"
    "  NAME=TEXT     sets an input as the window's field would (a decimal comma or\n"
    "                point): mk Lk Bk Bl kF kj kfP kfD S0 V0 dVl w0 Wl VZk Xk0 Xl0\n"
    "                h NC0 Mt Mx MF MV Mw dY; unset inputs keep their default texts\n"
    "  --mode        the sheet's law: wl = \"Wl*t\", sin = \"V0+dVl*sin(w0*t)\",\n"
    "                pm = \"V0+/-dVl\" (default)\n"
    "  --sleep-s0    tick \"SleepS0\" (=0 clears it)\n"
    "  --vslk        tick \"VSlk=VX+VZ\" (=0 clears it)\n"
    "  --until=T     stop after the display at which t >= T (default 1); h must\n"
    "                then be positive and T/h at most 10^9 steps\n"
    "  --displays=N  stop after N displays\n"
    "  --every=K     write only the rows of displays K, 2K, 3K, ... (default 1)\n"
    "  --version     print the version and exit\n"
    "Exit status: 0 done, 2 bad input, 3 run error, 64 usage error,\n"
    "             74 the output could not be written (the cause on stderr).\n";

struct Options {
    std::string texts[kMaxTextNo + 1];  // TextN's text by N
    int option = option::Pm;
    bool sleepS0 = false;
    bool kineticOnly = false;
    double until = 1;
    long long displays = 0;  // 0: stop by --until
    long long every = 1;
};

const InputField* FindInput(std::string_view name) {
    for (const InputField& field : kInputFields)
        if (field.name == name) return &field;
    return nullptr;
}

std::optional<long long> ParseCount(std::string_view text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// Fills options from the arguments over the experiment (the file's, or the
// window's opening state); an empty result means success.
std::string ParseArgs(const std::vector<std::string>& args, const Experiment& base, Options& o) {
    for (const InputField& field : kInputFields) o.texts[field.textNo] = base.texts[field.textNo];
    o.option = base.law;
    o.sleepS0 = base.sleepS0;
    o.kineticOnly = base.kineticOnly;
    if (base.until) o.until = ParseNumber(*base.until).value_or(o.until);  // a number: the file was read
    bool haveUntil = false, haveDisplays = false;
    for (const std::string& arg : args) {
        std::string_view a = arg;
        if (a.rfind("--", 0) == 0) {
            const std::size_t eq = a.find('=');
            const std::string_view key = a.substr(0, eq);
            const std::string_view value = eq == std::string_view::npos ? std::string_view() : a.substr(eq + 1);
            const bool hasValue = eq != std::string_view::npos;
            if (key == "--mode" && hasValue) {
                if (value == "wl") o.option = option::Wl;
                else if (value == "sin") o.option = option::Sin;
                else if (value == "pm") o.option = option::Pm;
                else return "unknown mode '" + std::string(value) + "'";
            } else if (key == "--experiment" && hasValue) {
                // Read before the other arguments (RunBatch).
            } else if (key == "--sleep-s0" && (!hasValue || value == "0" || value == "1")) {
                o.sleepS0 = value != "0";
            } else if (key == "--vslk" && (!hasValue || value == "0" || value == "1")) {
                o.kineticOnly = value != "0";
            } else if (key == "--until" && hasValue) {
                const std::optional<double> t = ParseNumber(value);
                if (!t) return "--until needs a number";
                o.until = *t;
                haveUntil = true;
            } else if (key == "--displays" && hasValue) {
                const std::optional<long long> n = ParseCount(value);
                if (!n) return "--displays needs a positive whole number";
                o.displays = *n;
                haveDisplays = true;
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
        const InputField* field = eq == std::string_view::npos ? nullptr : FindInput(a.substr(0, eq));
        if (!field) return "unknown argument '" + arg + "'";
        o.texts[field->textNo] = std::string(a.substr(eq + 1));
    }
    if (haveUntil && haveDisplays) return "--until and --displays cannot be used together";
    return {};
}

// The arguments as the window's controls: the texts, the chosen law and the
// two friction boxes.
class ArgumentControls : public ControlReader {
public:
    explicit ArgumentControls(const Options& o) : o_(o) {}

    std::string ReadText(int textNo) override { return o_.texts[textNo]; }
    int CheckBoxValue(int checkNo) override {
        if (checkNo == check::KineticOnly) return o_.kineticOnly ? 1 : 0;
        if (checkNo == check::SleepS0) return o_.sleepS0 ? 1 : 0;
        return 0;
    }
    bool OptionSelected(int optionNo) override { return optionNo == o_.option; }

private:
    const Options& o_;
};

// Every display becomes a CSV row (every K-th with --every); the run ends
// after the display that reaches --until or --displays. Nothing is drawn and
// no field is written. With a watcher, the watcher sees every display instead
// of the rows.
class CsvDisplay : public DisplaySink {
public:
    CsvDisplay(const Options& o, const ModelState& s, std::ostream& out, DisplayWatcher* watcher)
        : o_(o), s_(s), out_(out), watcher_(watcher) {}

    void WriteDisplay(const DisplayValues&) override {}
    bool DisplayDone() override {
        ++displays_;
        if (watcher_) {
            if (!watcher_->Display(s_)) return false;
        } else if (displays_ % o_.every == 0) {
            row_.clear();
            AppendTraceRow(row_, s_);
            out_ << row_;
            // A row that could not be written ends the run: nothing after it counts.
            if (!out_) return false;
        }
        return o_.displays > 0 ? displays_ < o_.displays : s_.t < o_.until;
    }

private:
    const Options& o_;
    const ModelState& s_;
    std::ostream& out_;
    DisplayWatcher* watcher_;
    long long displays_ = 0;
    std::string row_;
};

// Keeps the message that ended the run.
class MessageHost : public RunHost {
public:
    void ShowMessage(std::string_view text) override { message_ = std::string(text); }
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The step of Start's preparation that failed and the inputs it reads, with
// their texts: "Xk0/Mx (Xk0=\"1e307\", Mx=\"0,05\")".
std::string PreparationCulprit(const StartFault& fault, const Options& o) {
    std::string culprit(StartStepText(fault.step));
    const char* separator = " (";
    for (const int textNo : StartFaultInputs(fault)) {
        if (const InputField* field = FindInputField(textNo)) {
            culprit += separator;
            culprit += std::string(field->name) + "=\"" + o.texts[textNo] + "\"";
            separator = ", ";
        }
    }
    if (*separator == ',') culprit += ")";
    return culprit;
}

// A run that stops by --until ends only when t gets there: h must move t
// forward, in at most kMaxUntilSteps steps. Returns the problem, or empty.
constexpr double kMaxUntilSteps = 1e9;

std::string UntilProblem(const Options& o) {
    if (o.displays > 0) return {};
    const std::string& text = o.texts[text::h];
    const double h = *ParseNumber(text);
    if (!(h > 0))
        return "h=\"" + text + "\" is not positive: a run that stops by --until would never end "
               "(--displays=N stops by count)";
    if (o.until / h > kMaxUntilSteps) {
        std::ostringstream problem;
        problem << "h=\"" << text << "\" is too small for --until=" << o.until
                << ": the run would take more than 10^9 steps";
        return problem.str();
    }
    return {};
}

// Flushes the output; the exit code, kExitWriteError with its cause on err
// when anything written to out was lost.
int CheckOutput(std::ostream& out, std::ostream& err, int code) {
    if (FlushChecked(out)) return code;
    err << "orlek2-run: cannot write the output: " << OutputError(out) << "\n";
    return kExitWriteError;
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             DisplayWatcher* watcher) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage << kStudyUsage;
            return CheckOutput(out, err, kExitOk);
        }
        if (arg == "--version") {
            out << "orlek2-run " ORLEK2_VERSION "\n";
            return CheckOutput(out, err, kExitOk);
        }
    }
    if (!watcher && IsStudy(args)) return RunStudy(args, out, err, ErrIsTerminal(err));
    // The experiment file, if one is named, under everything else on the line.
    Experiment base = OpeningExperiment();
    for (const std::string& arg : args) {
        constexpr std::string_view kExperiment = "--experiment=";
        if (arg.rfind(kExperiment, 0) != 0) continue;
        const std::string path = arg.substr(kExperiment.size());
        const ExperimentParse file = ReadExperimentFile(path);
        if (!file.experiment) {
            err << "orlek2-run: " << DescribeExperimentError(path, file.error) << "\n";
            return kExitBadInput;
        }
        base = *file.experiment;
    }
    Options o;
    if (const std::string problem = ParseArgs(args, base, o); !problem.empty()) {
        err << "orlek2-run: " << problem << "\n" << kUsage;
        return kExitUsage;
    }

    // Name the first input, in the order the window reads them, that does not convert.
    for (const InputField& field : kInputFields) {
        const std::string& text = o.texts[field.textNo];
        const bool good = field.real ? ParseNumber(text).has_value() : ParseInt16(text).has_value();
        if (!good) {
            err << "orlek2-run: " << kStartErrorText << ": " << field.name << "=\"" << text << "\" is not "
                << (field.real ? "a number" : "a whole number from -32768 to 32767") << "\n";
            return kExitBadInput;
        }
    }

    if (const std::string problem = UntilProblem(o); !problem.empty()) {
        err << "orlek2-run: " << problem << "\n";
        return kExitBadInput;
    }

    ModelState s;
    LoadModel(s);
    ArgumentControls controls(o);
    CsvDisplay display(o, s, out, watcher);
    MessageHost host;
    const WindowPorts port(controls, display, host);
    if (StartFault fault; !StartPrepare(s, port, fault)) {
        err << "orlek2-run: " << kStartErrorText << ": arithmetic error while preparing the run in "
            << PreparationCulprit(fault, o) << "\n";
        return kExitBadInput;
    }
    if (!watcher) {
        std::string header;
        AppendTraceHeader(header);
        out << header;
    }
    RunSteps(s, port);
    // Lost rows make the run's result worthless, whatever else happened.
    if (const int code = CheckOutput(out, err, kExitOk); code != kExitOk) return code;
    if (!host.Message().empty()) {
        err << "orlek2-run: " << host.Message() << " at t = " << s.t << "\n";
        return kExitRunError;
    }
    return kExitOk;
}

std::string UsageProblem(const std::vector<std::string>& args) {
    Options o;
    return ParseArgs(args, OpeningExperiment(), o);
}

void WriteUsageError(std::ostream& err, std::string_view problem) {
    err << "orlek2-run: " << problem << "\n" << kUsage << kStudyUsage;
}

}  // namespace orlek2
