// SPDX-License-Identifier: GPL-3.0-or-later
// Nanoseconds per call of the correctly rounded sin, cos, tan and atan
// (numerics/cr_math.h) beside the C library's, over the model's ranges: small
// angles (|fik| from 2^-12 to 2^-3), angles up to pi/4, the slip direction
// Alfa (pi/4 to pi/2), the sheet's phase w0*t (up to 1e3) and every double
// (exponent-uniform up to 2^1023). "Throughput" calls the function on
// independent arguments; "Latency" makes each argument depend on the result
// before, as in the model's integration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "numerics/cr_math.h"

namespace {

enum Range { kSmall, kQuarter, kAlfa, kPhase, kWide };

std::vector<double> Arguments(Range range, bool forAtan) {
    std::mt19937_64 g(7);
    auto unit = [&g] { return static_cast<double>(g() >> 11) * 0x1p-53; };
    std::vector<double> xs(4096);
    for (double& x : xs) {
        switch (range) {
        case kSmall: x = std::ldexp(1.0 + unit(), -12 + static_cast<int>(g() % 9)); break;
        case kQuarter: x = 0.785 * unit(); break;
        case kAlfa: x = forAtan ? 1.0 + 15.0 * unit() : 0.79 + 0.78 * unit(); break;  // atan: the slope 1..16
        case kPhase: x = 1e3 * unit(); break;
        case kWide: x = std::ldexp(1.0 + unit(), static_cast<int>(g() % 1023)); break;
        }
        if (g() & 1) x = -x;
    }
    return xs;
}

double LibSin(double x) { return std::sin(x); }
double LibCos(double x) { return std::cos(x); }
double LibTan(double x) { return std::tan(x); }
double LibAtan(double x) { return std::atan(x); }

template <double (*F)(double), bool kAtan>
void Throughput(benchmark::State& state) {
    const std::vector<double> xs = Arguments(static_cast<Range>(state.range(0)), kAtan);
    for (auto _ : state) {
        double sum = 0;
        for (const double x : xs) sum += F(x);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns_per_call"] = benchmark::Counter(static_cast<double>(state.iterations() * xs.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <double (*F)(double), bool kAtan>
void Latency(benchmark::State& state) {
    const std::vector<double> xs = Arguments(static_cast<Range>(state.range(0)), kAtan);
    double z = 0;
    for (auto _ : state) {
        for (const double x : xs) z = F(x + z) * 0x1p-1000;  // z is 0 or tiny, but the next call waits for it
        benchmark::DoNotOptimize(z);
    }
    state.counters["ns_per_call"] = benchmark::Counter(static_cast<double>(state.iterations() * xs.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Ranges(benchmark::internal::Benchmark* b) {
    b->ArgName("range")->Arg(kSmall)->Arg(kQuarter)->Arg(kAlfa)->Arg(kPhase)->Arg(kWide);
}

}  // namespace

BENCHMARK(Throughput<orlek2::CrSin, false>)->Name("Throughput/CrSin")->Apply(Ranges);
BENCHMARK(Throughput<LibSin, false>)->Name("Throughput/std::sin")->Apply(Ranges);
BENCHMARK(Throughput<orlek2::CrCos, false>)->Name("Throughput/CrCos")->Apply(Ranges);
BENCHMARK(Throughput<LibCos, false>)->Name("Throughput/std::cos")->Apply(Ranges);
BENCHMARK(Throughput<orlek2::CrTan, false>)->Name("Throughput/CrTan")->Apply(Ranges);
BENCHMARK(Throughput<LibTan, false>)->Name("Throughput/std::tan")->Apply(Ranges);
BENCHMARK(Throughput<orlek2::CrAtan, true>)->Name("Throughput/CrAtan")->Apply(Ranges);
BENCHMARK(Throughput<LibAtan, true>)->Name("Throughput/std::atan")->Apply(Ranges);
BENCHMARK(Latency<orlek2::CrSin, false>)->Name("Latency/CrSin")->Apply(Ranges);
BENCHMARK(Latency<LibSin, false>)->Name("Latency/std::sin")->Apply(Ranges);
BENCHMARK(Latency<orlek2::CrCos, false>)->Name("Latency/CrCos")->Apply(Ranges);
BENCHMARK(Latency<LibCos, false>)->Name("Latency/std::cos")->Apply(Ranges);
BENCHMARK(Latency<orlek2::CrTan, false>)->Name("Latency/CrTan")->Apply(Ranges);
BENCHMARK(Latency<LibTan, false>)->Name("Latency/std::tan")->Apply(Ranges);
BENCHMARK(Latency<orlek2::CrAtan, true>)->Name("Latency/CrAtan")->Apply(Ranges);
BENCHMARK(Latency<LibAtan, true>)->Name("Latency/std::atan")->Apply(Ranges);
BENCHMARK_MAIN();
