// SPDX-License-Identifier: GPL-3.0-or-later
// Nanoseconds per integration step of the core, for three laws of the sheet,
// in two ways:
//   .../quiet  the run loop with a window that draws nothing and converts no
//              text: the integration and the display block alone;
//   .../csv    the batch runner's run (RunExperiment) writing its CSV row at
//              every display into a stream that discards them: what
//              `orlek2-run` does without --every, but the terminal.
// The unchecked build (orlek2_bench_core_unchecked, the core without the
// result checks) and the one on the C library's trigonometric functions
// (orlek2_bench_core_libm) have the quiet cases only: the runner is built on
// the checked core with the program's own functions.
#include <benchmark/benchmark.h>

#include <map>
#include <streambuf>
#include <string>

#include "form/inputs.h"
#include "model/display_values.h"
#include "model/model_state.h"
#include "model/run_settings.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "model/window_ports.h"
#if !defined(ORLEK2_UNCHECKED) && !defined(ORLEK2_LIBM_TRIG)
#define ORLEK2_BENCH_CSV 1
#endif
#if defined(ORLEK2_BENCH_CSV)
#include <ostream>

#include "tools/batch_run.h"
#endif

namespace {

using namespace orlek2;

// Fixed inputs, as the batch runner serves them, and a display that shows nothing.
class QuietPort : public FixedInputs, public DisplaySink, public RunHost {
public:
    QuietPort(const RunSettings& settings, const ModelState& s, double until)
        : FixedInputs(settings), s_(s), until_(until) {}
    void ShowMessage(std::string_view) override { failed = true; }
    void WriteDisplay(const DisplayValues&) override {}
    bool DisplayDone() override {
        ++displays;
        return true;
    }
    bool ProcessEvents() override { return s_.t < until_; }
    bool failed = false;
    long long displays = 0;

private:
    const ModelState& s_;
    double until_;
};

struct Scenario {
    std::map<Input, std::string> texts;
    SheetLawKind law = SheetLawKind::Pm;
    bool kineticOnly = false;
    double until = 0.1;

    RunSettings Settings() const {
        RunSettings settings = DefaultSettings();
        for (auto& [input, text] : texts) settings.texts[input] = text;
        settings.options.law = law;
        settings.options.kineticOnly = kineticOnly;
        return settings;
    }
};

// The defaults: mode "V0+/-dVl", the book dragged on the sheet.
const Scenario kDefaults{};
// Mode "Wl*t" until the book has tilted over the edge and dropped onto the table.
const Scenario kWlUntilDropped{{}, SheetLawKind::Wl, false, 0.8};
// Mode "V0+dVl*sin(w0*t)": the sheet's velocity swings, the book sticks and slips.
const Scenario kSineLaw{{}, SheetLawKind::Sin, false, 0.1};
// The book sliding across the sheet at VZk = 0,5 with kinetic friction only.
const Scenario kSidewaysKineticOnly{{{Input::VZk, "0,5"}}, SheetLawKind::Pm, true, 0.1};

// One run of the scenario through the run loop; the steps it made.
double QuietRun(benchmark::State& state, const RunSettings& settings, double until) {
    ModelState s;
    LoadModel(s);
    QuietPort port(settings, s, until);
    if (!StartPrepare(s, settings, port, port)) state.SkipWithError("Start failed");
    RunSteps(s, port);
    if (port.failed) state.SkipWithError("run failed");
    benchmark::DoNotOptimize(s.Xk);
    return static_cast<double>(port.displays) * s.NC0;
}

void SetStepRate(benchmark::State& state, double steps) {
    state.counters["ns_per_step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One iteration: a fresh Start, then the run loop until model time `until`.
void Quiet(benchmark::State& state, const Scenario& scenario) {
    const RunSettings settings = scenario.Settings();
    double steps = 0;
    for (auto _ : state) steps += QuietRun(state, settings, scenario.until);
    SetStepRate(state, steps);
}

#if defined(ORLEK2_BENCH_CSV)
// A stream that takes every character and keeps none.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// One iteration: the runner's run with every row written.
void Csv(benchmark::State& state, const Scenario& scenario) {
    BatchConfig config;
    config.settings = scenario.Settings();
    config.until = scenario.until;
    // The runner stops at the display the quiet run stops at: the same steps.
    const double stepsPerRun = QuietRun(state, config.settings, scenario.until);
    NullBuffer discard;
    std::ostream out(&discard);
    double steps = 0;
    for (auto _ : state) {
        const RunOutcome outcome = RunExperiment(config, &out);
        if (outcome.code != kExitOk) state.SkipWithError(outcome.reason.c_str());
        steps += stepsPerRun;
    }
    SetStepRate(state, steps);
}
#endif

}  // namespace

BENCHMARK_CAPTURE(Quiet, Defaults, kDefaults)->Name("BM_Defaults/quiet")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Quiet, WlUntilDropped, kWlUntilDropped)
    ->Name("BM_WlUntilDropped/quiet")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Quiet, SineLaw, kSineLaw)->Name("BM_SineLaw/quiet")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Quiet, SidewaysKineticOnly, kSidewaysKineticOnly)
    ->Name("BM_SidewaysKineticOnly/quiet")
    ->Unit(benchmark::kMillisecond);
#if defined(ORLEK2_BENCH_CSV)
BENCHMARK_CAPTURE(Csv, Defaults, kDefaults)->Name("BM_Defaults/csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Csv, WlUntilDropped, kWlUntilDropped)
    ->Name("BM_WlUntilDropped/csv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Csv, SineLaw, kSineLaw)->Name("BM_SineLaw/csv")->Unit(benchmark::kMillisecond);
#endif
BENCHMARK_MAIN();
