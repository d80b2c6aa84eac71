// Nanoseconds per integration step of the core, through the run loop with a
// window that draws nothing and converts no text (as the batch runner does).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "form/inputs.h"
#include "model/display_values.h"
#include "model/model_state.h"
#include "model/run_settings.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "model/window_ports.h"

namespace {

using namespace orlek2;

// Fixed inputs, as the batch runner serves them, and a display that shows nothing.
class QuietPort : public FixedInputs, public DisplaySink, public RunHost {
public:
    QuietPort(const RunSettings& settings, const ModelState& s, double until)
        : FixedInputs(settings), s_(s), until_(until) {}
    void ShowMessage(std::string_view) override { failed = true; }
    void WriteDisplay(const DisplayValues&) override {}
    bool ProcessEvents() override { return s_.t < until_; }
    bool failed = false;

private:
    const ModelState& s_;
    double until_;
};

// One iteration: a fresh Start, then the run loop until model time `until`.
void RunScenario(benchmark::State& state, std::map<Input, std::string> texts, SheetLawKind law,
                 bool kineticOnly, double until) {
    RunSettings settings = DefaultSettings();
    for (auto& [input, text] : texts) settings.texts[input] = text;
    settings.options.law = law;
    settings.options.kineticOnly = kineticOnly;
    double steps = 0;
    for (auto _ : state) {
        ModelState s;
        LoadModel(s);
        QuietPort port(settings, s, until);
        if (!StartPrepare(s, settings, port, port)) state.SkipWithError("Start failed");
        RunSteps(s, port);
        if (port.failed) state.SkipWithError("run failed");
        steps += s.tStart / s.h;
        benchmark::DoNotOptimize(s.Xk);
    }
    state.counters["ns_per_step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The defaults: mode "V0+/-dVl", the book dragged on the sheet.
void BM_DefaultsDragged(benchmark::State& state) { RunScenario(state, {}, SheetLawKind::Pm, false, 0.1); }
// Mode "Wl*t" until the book has tilted over the edge and dropped onto the table.
void BM_WlUntilDropped(benchmark::State& state) { RunScenario(state, {}, SheetLawKind::Wl, false, 0.8); }
// The book sliding across the sheet at VZk = 0,5 with kinetic friction only.
void BM_SidewaysKineticOnly(benchmark::State& state) {
    RunScenario(state, {{Input::VZk, "0,5"}}, SheetLawKind::Pm, true, 0.1);
}

}  // namespace

BENCHMARK(BM_DefaultsDragged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WlUntilDropped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SidewaysKineticOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
