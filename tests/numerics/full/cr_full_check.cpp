// SPDX-License-Identifier: GPL-3.0-or-later
// The full comparison of the correctly rounded functions with MPFR, for a
// developer to run (it is not a ctest test: it takes minutes):
//
//     build/orlek2_cr_full_check [ARGUMENTS-PER-FUNCTION [THREADS]]
//     build/orlek2_cr_full_check --slices [DOUBLES-PER-SLICE [THREADS]]
//
// With --slices, every double of a slice (default 2^20 consecutive ones,
// upwards from each of the places where the algorithms change course, and
// from a few of the model's ranges) instead, both signs.
//
// By default 10 000 000 random arguments per function, drawn in turn from
// the families of tests/numerics/cr_samples.h, then the fixed lists: the
// points where the algorithms change course, the doubles closest to multiples
// of pi/2 and the hard-to-round cases. For each function it prints how many
// arguments, how many results differed from MPFR's, the time, the time of
// our function alone per call, and how often the slow path ran. Exit status
// 1 if any result differed, or if the slow path ever returned a rounding
// undecided.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "numerics/cr_math.h"
#include "tests/numerics/cr_samples.h"
#include "tests/numerics/mpfr_reference.h"

namespace {

using namespace orlek2;
using namespace orlek2::test;
using Clock = std::chrono::steady_clock;

struct Tally {
    std::atomic<std::uint64_t> mismatches{0};
    std::atomic<std::uint64_t> nanosOurs{0};
    std::mutex printing;
};

void Compare(Fn f, const std::vector<double>& xs, Tally& tally) {
    std::vector<double> got(xs.size());
    const auto t0 = Clock::now();
    for (std::size_t i = 0; i < xs.size(); ++i) got[i] = Ours(f, xs[i]);
    tally.nanosOurs += static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double want = Mpfr(f, xs[i]);
        if (Same(got[i], want)) continue;
        if (++tally.mismatches <= 20) {
            std::lock_guard<std::mutex> lock(tally.printing);
            std::printf("MISMATCH %s(%a) = %a, MPFR %a\n", Name(f), xs[i], got[i], want);
        }
    }
}

std::uint64_t SlowCount(Fn f, const CrSlowPathCounts& c) {
    switch (f) {
    case Fn::Sin: return c.sin;
    case Fn::Cos: return c.cos;
    case Fn::Tan: return c.tan;
    case Fn::Atan: return c.atan;
    }
    return 0;
}

}  // namespace

// The slices' first doubles.
std::vector<double> SliceStarts() {
    // Below 2^-27 and 2^-4 those starting 2^20 doubles short of them (the
    // tiny arguments' and the short path's ends), and the tilt's range.
    return {0x1.fffffffep-28,
            0x1p-27,
            0x1p-9,
            0x1p-7,
            0x1.fffffffep-5,
            0x1p-4,
            0.78,
            0x1.921fb54442d18p-1,
            1.0,
            1.5,
            0x1.921fb54442d18p+0,
            0x1.2d97c7f3321d2p+1,
            3.0,
            16.0,
            100.0,
            1000.0,
            0x1p10,
            0x1p21,
            1e6,
            0x1p54,
            1e300};
}

int RunSlices(std::uint64_t perSlice, unsigned threads) {
    const std::vector<double> starts = SliceStarts();
    std::printf("%zu slices of %llu consecutive doubles, both signs, on %u threads\n", starts.size(),
                static_cast<unsigned long long>(perSlice), threads);
    bool failed = false;
    for (const Fn f : kAllFunctions) {
        Tally tally;
        const CrSlowPathCounts before = CrSlowPathCountsSoFar();
        const auto t0 = Clock::now();
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t) {
            pool.emplace_back([&, t] {
                std::vector<double> batch;
                for (std::size_t k = 0; k < starts.size(); ++k)
                    for (std::uint64_t i = t; i < perSlice; i += threads) {
                        const double x = Step(starts[k], static_cast<std::int64_t>(i));
                        batch.push_back(x);
                        batch.push_back(-x);
                        if (batch.size() >= 4096) {
                            Compare(f, batch, tally);
                            batch.clear();
                        }
                    }
                Compare(f, batch, tally);
            });
        }
        for (std::thread& t : pool) t.join();
        std::printf("%s: %llu arguments in %.1f s, slow path %llu times, %llu results differ from MPFR\n", Name(f),
                    static_cast<unsigned long long>(2 * perSlice * starts.size()),
                    std::chrono::duration<double>(Clock::now() - t0).count(),
                    static_cast<unsigned long long>(SlowCount(f, CrSlowPathCountsSoFar()) - SlowCount(f, before)),
                    static_cast<unsigned long long>(tally.mismatches.load()));
        std::fflush(stdout);
        if (tally.mismatches.load() != 0) failed = true;
    }
    const CrSlowPathCounts all = CrSlowPathCountsSoFar();
    std::printf("left undecided at the last precision (never expected): %llu\n",
                static_cast<unsigned long long>(all.undecided));
    return failed || all.undecided != 0 ? 1 : 0;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--slices") {
        const std::uint64_t perSlice = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : (std::uint64_t{1} << 20);
        const unsigned threads = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3]))
                                          : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
        return RunSlices(perSlice, threads);
    }
    const std::uint64_t perFunction = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
    const unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2]))
                                      : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    const std::vector<Family>& families = Families();
    std::vector<double> fixed = Boundaries();
    const std::vector<double> closest = ClosestToMultiplesOfHalfPi();
    fixed.insert(fixed.end(), closest.begin(), closest.end());

    std::printf("%llu random arguments per function on %u threads, an equal share from each of %zu families\n",
                static_cast<unsigned long long>(perFunction), threads, families.size());
    bool failed = false;
    for (const Fn f : kAllFunctions) {
        Tally tally;
        const auto t0 = Clock::now();
        std::printf("%s\n  %-48s %12s %10s %12s\n", Name(f), "family", "arguments", "slow path", "ns a call");
        std::uint64_t slowRandom = 0;
        for (std::size_t k = 0; k < families.size(); ++k) {
            const std::uint64_t share = perFunction / families.size() +
                                        (k + 1 == families.size() ? perFunction % families.size() : 0);
            const std::uint64_t nanosBefore = tally.nanosOurs.load();
            const CrSlowPathCounts before = CrSlowPathCountsSoFar();
            std::vector<std::thread> pool;
            for (unsigned t = 0; t < threads; ++t) {
                pool.emplace_back([&, t, k] {
                    std::mt19937_64 g(1000003 * (static_cast<std::uint64_t>(f) + 1) + 7919 * k + t);
                    std::vector<double> batch;
                    for (std::uint64_t i = t; i < share; i += threads) {
                        batch.push_back(families[k].draw(g));
                        if (batch.size() == 4096) {
                            Compare(f, batch, tally);
                            batch.clear();
                        }
                    }
                    Compare(f, batch, tally);
                });
            }
            for (std::thread& t : pool) t.join();
            const std::uint64_t slow = SlowCount(f, CrSlowPathCountsSoFar()) - SlowCount(f, before);
            slowRandom += slow;
            // The time of our function alone, summed over the threads.
            const double nanos = static_cast<double>(tally.nanosOurs.load() - nanosBefore) /
                                 static_cast<double>(share);
            std::printf("  %-48s %12llu %10llu %12.1f\n", families[k].name, static_cast<unsigned long long>(share),
                        static_cast<unsigned long long>(slow), nanos);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();

        const CrSlowPathCounts middle = CrSlowPathCountsSoFar();
        std::vector<double> lists = fixed;
        const std::vector<double> hard = HardCases(ORLEK2_TEST_DATA, f);
        lists.insert(lists.end(), hard.begin(), hard.end());
        Compare(f, lists, tally);
        const CrSlowPathCounts after = CrSlowPathCountsSoFar();

        std::printf("  %llu random arguments in %.1f s, slow path %llu times (1 in %.0f); then %zu fixed ones "
                    "(boundaries, closest to multiples of pi/2, hard cases), slow path %llu times;\n"
                    "  %llu results differ from MPFR\n",
                    static_cast<unsigned long long>(perFunction), seconds,
                    static_cast<unsigned long long>(slowRandom),
                    slowRandom ? static_cast<double>(perFunction) / static_cast<double>(slowRandom) : 0.0,
                    lists.size(), static_cast<unsigned long long>(SlowCount(f, after) - SlowCount(f, middle)),
                    static_cast<unsigned long long>(tally.mismatches.load()));
        std::fflush(stdout);
        if (tally.mismatches.load() != 0) failed = true;
    }
    const CrSlowPathCounts all = CrSlowPathCountsSoFar();
    std::printf("slow path calls that needed more than 192 bits: %llu; left undecided at the last precision "
                "(never expected): %llu\n",
                static_cast<unsigned long long>(all.higherPrecision),
                static_cast<unsigned long long>(all.undecided));
    return failed || all.undecided != 0 ? 1 : 0;
}
