#include "tools/batch_run.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>

#include "model/display_values.h"
#include "model/experiment_file.h"
#include "model/control_numbers.h"
#include "model/input_fields.h"
#include "model/model_error.h"
#include "model/model_state.h"
#include "model/number_text.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "model/trace_columns.h"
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
    "  --until=T     stop after the display at which t >= T (default 1)\n"
    "  --displays=N  stop after N displays\n"
    "  --every=K     write only the rows of displays K, 2K, 3K, ... (default 1)\n"
    "  --version     print the version and exit\n"
    "Exit status: 0 done, 2 bad input, 3 run error, 64 usage error.\n";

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

// Which inputs a fault while preparing the run points to.
std::string PreparationCulprit(const ModelState& s) {
    if (!std::isfinite(s.Jk)) return "mk, Lk, Bk";
    if (!std::isfinite(s.Yk)) return "kF (or mk, Bk, Bl)";
    if (!std::isfinite(s.XkD) || !std::isfinite(s.YkD)) return "Mx";
    if (!std::isfinite(s.Lld)) return "Xk0, Lk, Xl0";
    return "dY";
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             DisplayWatcher* watcher) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage << kStudyUsage;
            return kExitOk;
        }
        if (arg == "--version") {
            out << "orlek2-run " ORLEK2_VERSION "\n";
            return kExitOk;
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

    ModelState s;
    LoadModel(s);
    ArgumentControls controls(o);
    CsvDisplay display(o, s, out, watcher);
    MessageHost host;
    const WindowPorts port(controls, display, host);
    if (!StartPrepare(s, port)) {
        err << "orlek2-run: " << kStartErrorText << ": arithmetic error while preparing the run ("
            << PreparationCulprit(s) << ")\n";
        return kExitBadInput;
    }
    if (!watcher) {
        std::string header;
        AppendTraceHeader(header);
        out << header;
    }
    RunSteps(s, port);
    out.flush();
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
