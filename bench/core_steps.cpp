// Nanoseconds per integration step of the core, through the run loop with a
// window that draws nothing and converts no text (as the batch runner does).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "model/display_values.h"
#include "model/control_numbers.h"
#include "model/input_fields.h"
#include "model/model_state.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "model/window_ports.h"

namespace {

using namespace orlek2;

class QuietPort : public ControlReader, public DisplaySink, public RunHost {
public:
    QuietPort(std::map<int, std::string> texts, int option, bool kineticOnly, const ModelState& s,
              double until)
        : option_(option), kineticOnly_(kineticOnly), s_(s), until_(until) {
        for (const InputField& f : kInputFields) texts_[f.textNo] = std::string(f.defaultText);
        for (auto& [n, text] : texts) texts_[n] = text;
    }
    std::string ReadText(int n) override { return texts_[n]; }
    int CheckBoxValue(int n) override { return n == check::KineticOnly && kineticOnly_ ? 1 : 0; }
    bool OptionSelected(int n) override { return n == option_; }
    void ShowMessage(std::string_view) override { failed = true; }
    void WriteDisplay(const DisplayValues&) override {}
    bool ProcessEvents() override { return s_.t < until_; }
    bool failed = false;

private:
    std::string texts_[kMaxTextNo + 1];  // TextN's text by N, as the batch runner keeps them
    int option_;
    bool kineticOnly_;
    const ModelState& s_;
    double until_;
};

// One iteration: a fresh Start, then the run loop until model time `until`.
void RunScenario(benchmark::State& state, std::map<int, std::string> texts, int option,
                 bool kineticOnly, double until) {
    double steps = 0;
    for (auto _ : state) {
        ModelState s;
        LoadModel(s);
        QuietPort port(texts, option, kineticOnly, s, until);
        if (!StartPrepare(s, port)) state.SkipWithError("Start failed");
        RunSteps(s, port);
        if (port.failed) state.SkipWithError("run failed");
        steps += s.tStart / s.h;
        benchmark::DoNotOptimize(s.Xk);
    }
    state.counters["ns_per_step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The defaults: mode "V0+/-dVl", the book dragged on the sheet.
void BM_DefaultsDragged(benchmark::State& state) { RunScenario(state, {}, option::Pm, false, 0.1); }
// Mode "Wl*t" until the book has tilted over the edge and dropped onto the table.
void BM_WlUntilDropped(benchmark::State& state) { RunScenario(state, {}, option::Wl, false, 0.8); }
// The book sliding across the sheet at VZk = 0,5 with kinetic friction only.
void BM_SidewaysKineticOnly(benchmark::State& state) {
    RunScenario(state, {{text::VZk, "0,5"}}, option::Pm, true, 0.1);
}

}  // namespace

BENCHMARK(BM_DefaultsDragged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WlUntilDropped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SidewaysKineticOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
