// SPDX-License-Identifier: GPL-3.0-or-later
// orlek2._core: the batch runner's core for Python. The arguments come as the
// runner's own (NAME=TEXT, --mode=..., --vary=...), which orlek2/__init__.py
// builds from Python values; each call reads them with ReadRunArgs or runs
// them with RunStudy, the very functions of orlek2-run, so a run or a study
// here is the runner's to the last bit. A run's displays are kept as doubles
// instead of CSV rows; a study's summary is the runner's CSV text.
//
// The work runs on a thread of its own while the calling thread, without the
// GIL, waits for it and takes the GIL every few milliseconds to let Python
// handle its signals: when a handler raises (Ctrl+C: KeyboardInterrupt), the
// run or the study is stopped at its next display and the exception goes on.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "form/inputs.h"
#include "io/trace_columns.h"
#include "model/model_state.h"
#include "model/run_settings.h"
#include "orlek2_version.h"
#include "tools/batch_run.h"
#include "tools/study.h"

namespace py = pybind11;

namespace orlek2 {
namespace {

// How often the waiting thread looks for a pending signal.
constexpr std::chrono::milliseconds kSignalPoll{20};

// Runs work() on a thread of its own and waits for it without the GIL. When
// a signal handler raises meanwhile, sets stop, waits for the work to see it
// and rethrows the handler's exception; an exception of the work is
// rethrown here.
template <class Work>
void RunInterruptible(std::atomic<bool>& stop, Work&& work) {
    std::exception_ptr failure;
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread thread([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        finished.set_value();
    });
    for (;;) {
        bool ready;
        {
            py::gil_scoped_release release;
            ready = done.wait_for(kSignalPoll) == std::future_status::ready;
        }
        if (ready) break;
        if (PyErr_CheckSignals() != 0) {
            stop = true;
            {
                py::gil_scoped_release release;
                thread.join();
            }
            throw py::error_already_set();
        }
    }
    thread.join();
    if (failure) std::rethrow_exception(failure);
}

// Keeps the trace's values of every K-th display, as the runner's --every
// keeps its rows, in the columns' order; ends the run once stop is set.
class TraceKeeper : public DisplayWatcher {
public:
    TraceKeeper(long long every, const std::atomic<bool>& stop) : every_(every), stop_(stop) {}

    bool Display(const ModelState& s) override {
        if (++displays_ % every_ == 0)
            for (const TraceColumn& column : kTraceColumns) values_.push_back(s.*column.field);
        return !stop_.load(std::memory_order_relaxed);
    }

    std::vector<double>& Values() { return values_; }

private:
    const long long every_;
    const std::atomic<bool>& stop_;
    long long displays_ = 0;
    std::vector<double> values_;
};

const char* LawName(SheetLawKind law) {
    switch (law) {
    case SheetLawKind::Wl: return "wl";
    case SheetLawKind::Sin: return "sin";
    case SheetLawKind::Pm: return "pm";
    }
    return "pm";
}

// The values as a rows × columns array that owns them.
py::array_t<double> TraceArray(std::vector<double>&& values) {
    auto* owned = new std::vector<double>(std::move(values));
    py::capsule free(owned, [](void* p) { delete static_cast<std::vector<double>*>(p); });
    const auto columns = static_cast<py::ssize_t>(kTraceColumnCount);
    const auto rows = static_cast<py::ssize_t>(owned->size()) / columns;
    return py::array_t<double>({rows, columns}, owned->data(), free);
}

// One run of the runner's arguments: a dict with the exit code ("code") and,
// for any other code than 0, the runner's words ("reason"); once the
// arguments are read, the inputs and options run ("inputs", "mode",
// "sleep_s0", "vslk"), the runner's warnings ("warnings") and, once Start has
// succeeded, the kept displays ("values", rows × columns).
py::dict Run(const std::vector<std::string>& args) {
    py::dict result;
    BatchConfig config;
    std::string problem;
    if (const int code = ReadRunArgs(args, config, problem); code != kExitOk) {
        result["code"] = code;
        result["reason"] = problem;
        return result;
    }
    py::list inputs;
    for (const Input input : kFileOrder)
        inputs.append(py::make_tuple(std::string(Row(input).name), config.settings.texts[input]));
    result["inputs"] = inputs;
    result["mode"] = LawName(config.settings.options.law);
    result["sleep_s0"] = config.settings.options.sleepS0;
    result["vslk"] = config.settings.options.kineticOnly;

    std::atomic<bool> stop = false;
    TraceKeeper keeper(config.every, stop);
    RunOutcome outcome;
    RunInterruptible(stop, [&] { outcome = RunExperiment(config, nullptr, &keeper); });
    result["code"] = outcome.code;
    result["reason"] = outcome.reason;
    result["warnings"] = outcome.warnings;
    result["values"] = TraceArray(std::move(keeper.Values()));
    return result;
}

// A study of the runner's arguments (with their --vary): the exit code, the
// summary's CSV text and what the runner would print on stderr.
py::tuple Study(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    std::atomic<bool> stop = false;
    int code = kExitOk;
    RunInterruptible(stop, [&] { code = RunStudy(args, out, err, false, &stop); });
    return py::make_tuple(code, out.str(), err.str());
}

}  // namespace
}  // namespace orlek2

PYBIND11_MODULE(_core, m) {
    using namespace orlek2;
    m.doc() = "The batch runner's core for the orlek2 package; use orlek2.run and orlek2.study.";
    m.attr("version") = ORLEK2_VERSION;

    py::list columns;
    for (const TraceColumn& column : kTraceColumns) columns.append(py::make_tuple(column.name, column.unit));
    m.attr("columns") = columns;

    py::list inputs;
    for (const Input input : kFileOrder) {
        const InputRow& row = Row(input);
        inputs.append(py::make_tuple(std::string(row.name), std::string(row.unit), std::string(row.defaultText),
                                     std::string(row.description)));
    }
    m.attr("inputs") = inputs;

    m.def("run", &Run, py::arg("args"), "Runs one experiment of orlek2-run's arguments.");
    m.def("study", &Study, py::arg("args"), "Runs a parameter study of orlek2-run's arguments.");
}
