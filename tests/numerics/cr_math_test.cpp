// SPDX-License-Identifier: GPL-3.0-or-later
// The correctly rounded sin, cos, tan and atan against MPFR: every result
// must be the double MPFR rounds to, bit for bit. A small sample of each
// family here; orlek2_cr_full_check runs millions.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "numerics/cr_fast.h"
#include "numerics/cr_math.h"
#include "numerics/cr_slow.h"
#include "tests/numerics/cr_samples.h"
#include "tests/numerics/mpfr_reference.h"

namespace orlek2::test {
namespace {

constexpr int kPerFamily = 20000;  // per function: 220 000 arguments over the eleven families

// Counts the arguments where `ours` differs from MPFR, naming the first few.
class Mismatches {
public:
    explicit Mismatches(std::string what) : what_(std::move(what)) {}
    void Check(Fn f, double x, double got) {
        const double want = Mpfr(f, x);
        if (Same(got, want)) return;
        if (++count_ <= 5) {
            std::ostringstream s;
            s << std::hexfloat << Name(f) << "(" << x << ") = " << got << ", MPFR " << want;
            first_.push_back(s.str());
        }
    }
    void Report() const {
        std::string list;
        for (const std::string& s : first_) list += "\n  " + s;
        EXPECT_EQ(count_, 0) << what_ << list;
    }

private:
    std::string what_;
    int count_ = 0;
    std::vector<std::string> first_;
};

bool InSlowDomain(Fn f, double x) {
    const double ax = std::fabs(x);
    return ax >= 0x1p-27 && ax <= std::numeric_limits<double>::max() && (f != Fn::Atan || ax < 0x1p54);
}

double Slow(Fn f, double x, int firstPrecision = 0) {
    switch (f) {
    case Fn::Sin: return cr::SlowSin(x, firstPrecision);
    case Fn::Cos: return cr::SlowCos(x, firstPrecision);
    case Fn::Tan: return cr::SlowTan(x, firstPrecision);
    case Fn::Atan: return cr::SlowAtan(x, firstPrecision);
    }
    return 0;
}

// The slow path's last precision never leaves a rounding undecided (see
// cr_slow.cpp): checked after every test of this program, whichever ran.
class NoUndecidedRounding : public testing::Environment {
public:
    void TearDown() override {
        EXPECT_EQ(CrSlowPathCountsSoFar().undecided, 0u)
            << "the slow path returned its best guess undecided (the arguments are on stderr)";
    }
};
const testing::Environment* const kNoUndecidedRounding = testing::AddGlobalTestEnvironment(
    new NoUndecidedRounding);

TEST(CrMath, SpecialValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double halfPi = 0x1.921fb54442d18p+0;  // pi/2 rounded to nearest
    struct Case {
        double x, sin, cos, tan, atan;
    };
    const Case cases[] = {
        {0.0, 0.0, 1.0, 0.0, 0.0},
        {-0.0, -0.0, 1.0, -0.0, -0.0},
        {inf, nan, nan, nan, halfPi},
        {-inf, nan, nan, nan, -halfPi},
        {nan, nan, nan, nan, nan},
        {0x1p-1074, 0x1p-1074, 1.0, 0x1p-1074, 0x1p-1074},
        {-0x1p-1074, -0x1p-1074, 1.0, -0x1p-1074, -0x1p-1074},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_TRUE(Same(CrSin(c.x), c.sin));
        EXPECT_TRUE(Same(CrCos(c.x), c.cos));
        EXPECT_TRUE(Same(CrTan(c.x), c.tan));
        EXPECT_TRUE(Same(CrAtan(c.x), c.atan));
    }
}

// FE_INVALID as IEEE 754 has it: sin, cos and tan of an infinity are invalid
// operations, a quiet NaN passes through every function without a flag, a
// signaling one raises it in each. A gcc build once raised it for a quiet
// NaN (its comparisons signal), and the infinities raised nothing at all.
TEST(CrMath, RaisesInvalidForInfinitiesAndSignalingNaNsOnly) {
    const double inf = std::numeric_limits<double>::infinity();
    const double qnan = std::numeric_limits<double>::quiet_NaN();
    const double snan = std::numeric_limits<double>::signaling_NaN();
    struct Case {
        const char* name;
        double x;
        bool trig, atan;  // whether sin, cos and tan, and atan raise FE_INVALID
    };
    const Case cases[] = {
        {"+inf", inf, true, false},          {"-inf", -inf, true, false},
        {"quiet NaN", qnan, false, false},   {"-quiet NaN", -qnan, false, false},
        {"signaling NaN", snan, true, true}, {"-signaling NaN", -snan, true, true},
    };
    for (const Case& c : cases) {
        for (const Fn f : kAllFunctions) {
            std::feclearexcept(FE_ALL_EXCEPT);
            const double y = Ours(f, c.x);
            const bool raised = std::fetestexcept(FE_INVALID) != 0;
            EXPECT_EQ(raised, f == Fn::Atan ? c.atan : c.trig) << Name(f) << "(" << c.name << ")";
            const bool isNan = y != y;
            EXPECT_EQ(isNan, f != Fn::Atan || c.x != c.x) << Name(f) << "(" << c.name << ")";
        }
    }
    // And no finite argument raises FE_INVALID, FE_DIVBYZERO or FE_OVERFLOW.
    std::mt19937_64 g(5);
    std::vector<double> xs = Boundaries();
    for (const Family& family : Families())
        for (int i = 0; i < 500; ++i) xs.push_back(family.draw(g));
    for (const Fn f : kAllFunctions) {
        int raised = 0;
        for (const double x : xs) {
            if (!std::isfinite(x)) continue;
            std::feclearexcept(FE_ALL_EXCEPT);
            const volatile double y = Ours(f, x);
            static_cast<void>(y);
            if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0 && ++raised <= 3)
                ADD_FAILURE() << std::hexfloat << Name(f) << "(" << x << ") raised a flag";
        }
    }
}

// Each function on its own, a new argument every call.
TEST(CrMath, AgreesWithMpfrOnEveryFamily) {
    for (const Fn f : kAllFunctions) {
        std::mt19937_64 g(20261222);
        for (const Family& family : Families()) {
            Mismatches m(std::string(Name(f)) + " on " + family.name);
            for (int i = 0; i < kPerFamily; ++i) {
                const double x = family.draw(g);
                m.Check(f, x, Ours(f, x));
            }
            m.Report();
        }
    }
}

TEST(CrMath, AgreesWithMpfrWhereTheAlgorithmsChangeCourse) {
    Mismatches m("boundaries and special values");
    for (const double x : Boundaries())
        for (const Fn f : kAllFunctions) m.Check(f, x, Ours(f, x));
    m.Report();
}

TEST(CrMath, RoundsTheHardestKnownCases) {
    for (const Fn f : kAllFunctions) {
        const std::vector<double> cases = HardCases(ORLEK2_TEST_DATA, f);
        ASSERT_GT(cases.size(), 200u) << Name(f);
        Mismatches m(std::string("hard cases of ") + Name(f));
        for (const double x : cases) m.Check(f, x, Ours(f, x));
        m.Report();
    }
}

TEST(CrMath, ReducesTheClosestDoublesToMultiplesOfHalfPi) {
    const std::vector<double> cases = ClosestToMultiplesOfHalfPi();
    // The best known: 6381956970095103 * 2^797, within 2^-60.9 of a multiple.
    EXPECT_NE(std::find(cases.begin(), cases.end(), 6381956970095103.0 * std::ldexp(1.0, 797)), cases.end());
    Mismatches m("closest to multiples of pi/2");
    for (const double x : cases)
        for (const Fn f : {Fn::Sin, Fn::Cos, Fn::Tan}) {
            m.Check(f, x, Ours(f, x));
            m.Check(f, -x, Ours(f, -x));
        }
    m.Report();
}

// The slow path on its own, on arguments the fast path would mostly decide.
TEST(CrMath, SlowPathAloneAgreesWithMpfr) {
    std::mt19937_64 g(7);
    std::vector<double> xs = ClosestToMultiplesOfHalfPi();
    for (const Family& family : Families())
        for (int i = 0; i < 300; ++i) xs.push_back(family.draw(g));
    for (const Fn f : kAllFunctions) {
        Mismatches m(std::string("slow path of ") + Name(f));
        for (const double x : xs)
            if (InSlowDomain(f, x)) m.Check(f, x, Slow(f, x));
        for (const double x : HardCases(ORLEK2_TEST_DATA, f))
            if (InSlowDomain(f, x)) m.Check(f, x, Slow(f, x));
        m.Report();
    }
}

// The slow path's higher precisions, which no argument known needs, on their
// own: each must round as MPFR does too (their code differs only in the
// number of limbs, but is otherwise never run).
TEST(CrMath, SlowPathAtEachHigherPrecisionAgreesWithMpfr) {
    std::mt19937_64 g(13);
    std::vector<double> xs;
    for (const Family& family : Families())
        for (int i = 0; i < 12; ++i) xs.push_back(family.draw(g));
    for (const Fn f : kAllFunctions) {
        std::vector<double> cases = xs;
        const std::vector<double> hard = HardCases(ORLEK2_TEST_DATA, f);
        for (std::size_t i = 0; i < hard.size(); i += 8) cases.push_back(hard[i]);
        for (const int first : {1, 2, 3}) {
            Mismatches m(std::string("slow path of ") + Name(f) + " from precision " + std::to_string(first));
            for (const double x : cases)
                if (InSlowDomain(f, x)) m.Check(f, x, Slow(f, x, first));
            m.Report();
        }
    }
}

// The fast path's error bounds hold: |hi + lo - f(x)| <= err, measured with
// MPFR to 300 bits, for both of its phases, the quick and the accurate one,
// of each function. A bound too small would round a few arguments in 10^5
// wrongly, too few to show in the comparisons above. The quick phases' bounds
// keep a tenth to spare (their rounding errors come within 1 % of what the
// derivations allow): a derivation that slipped by more shows here.
TEST(CrMath, FastPathErrorBoundsHold) {
    std::mt19937_64 g(11);
    mpfr_t exact, approx;
    mpfr_init2(exact, 300);
    mpfr_init2(approx, 300);
    struct Worst {
        int violations = 0;
        double ratio = 0;
    };
    constexpr double kQuickSpare = 0.9;
    auto check = [&](Fn f, double x, const cr::Approx& a, Worst& w, double allowed = 1) {
        MpfrExact(f, x, exact);
        mpfr_set_d(approx, a.hi, MPFR_RNDN);
        mpfr_add_d(approx, approx, a.lo, MPFR_RNDN);
        mpfr_sub(approx, approx, exact, MPFR_RNDN);
        const double ratio = std::fabs(mpfr_get_d(approx, MPFR_RNDN)) / a.err;
        w.ratio = std::max(w.ratio, ratio);
        if (ratio > allowed) ++w.violations;
    };
    for (const Family& family : Families()) {
        Worst quick[4], accurate[4];
        for (int i = 0; i < 3000; ++i) {
            const double x = family.draw(g), ax = std::fabs(x);
            if (!InSlowDomain(Fn::Sin, x)) continue;
            cr::Approx a;
            // false: the phase leaves the argument to the slow path outright
            if (cr::SinQuickApprox(x, ax, a)) check(Fn::Sin, x, a, quick[0], kQuickSpare);
            if (cr::CosQuickApprox(x, ax, a)) check(Fn::Cos, x, a, quick[1], kQuickSpare);
            if (cr::TanQuickApprox(x, ax, a)) check(Fn::Tan, x, a, quick[2], kQuickSpare);
            if (cr::SinAccurate(x, ax, a)) check(Fn::Sin, x, a, accurate[0]);
            if (cr::CosAccurate(x, ax, a)) check(Fn::Cos, x, a, accurate[1]);
            if (cr::TanAccurate(x, ax, a)) check(Fn::Tan, x, a, accurate[2]);
            if (InSlowDomain(Fn::Atan, x)) {
                check(Fn::Atan, x, cr::AtanQuick(x, ax), quick[3], kQuickSpare);
                check(Fn::Atan, x, cr::AtanAccurate(x), accurate[3]);
            }
        }
        for (const Fn f : kAllFunctions) {
            const int k = static_cast<int>(f);
            EXPECT_EQ(quick[k].violations, 0)
                << Name(f) << ", quick phase, on " << family.name << ": error up to " << quick[k].ratio
                << " times the bound (at most " << kQuickSpare << " allowed)";
            EXPECT_EQ(accurate[k].violations, 0)
                << Name(f) << ", accurate phase, on " << family.name << ": error up to " << accurate[k].ratio
                << " times the bound";
        }
    }
    mpfr_clear(exact);
    mpfr_clear(approx);
}

// The short path's bounds (2^-27 <= |x| < 2^-4): f(x) - base within |e| - u
// (|t| + |e|) of t, what its rounding test relies on, measured with MPFR and
// with a tenth to spare, as the quick phases'. Exponent-uniform arguments,
// and the ends of the range.
TEST(CrMath, ShortPathBoundsHold) {
    std::mt19937_64 g(17);
    std::vector<double> xs;
    for (int i = 0; i < 30000; ++i) xs.push_back(ExponentUniform(g, -27, -5));
    for (std::int64_t d = 0; d < 2000; ++d) {
        xs.push_back(Step(0x1p-4, -1 - d));
        xs.push_back(-Step(0x1p-27, d));
    }
    mpfr_t exact;
    mpfr_init2(exact, 300);
    constexpr double kSpare = 0.9;
    const std::pair<Fn, cr::ShortSum (*)(double)> kernels[] =
        {{Fn::Sin, cr::SinShort}, {Fn::Cos, cr::CosShort}, {Fn::Tan, cr::TanShort}};
    for (const auto& [f, kernel] : kernels) {
        int violations = 0;
        double worst = 0;
        for (const double x : xs) {
            const cr::ShortSum s = kernel(x);
            MpfrExact(f, x, exact);
            mpfr_sub_d(exact, exact, s.base, MPFR_RNDN);
            mpfr_sub_d(exact, exact, s.t, MPFR_RNDN);  // both exact at 300 bits
            const double allowed = std::fabs(s.e) - cr::kU * (std::fabs(s.t) + std::fabs(s.e));
            const double ratio = std::fabs(mpfr_get_d(exact, MPFR_RNDN)) / allowed;
            worst = std::max(worst, ratio);
            if (ratio > kSpare) ++violations;
        }
        EXPECT_EQ(violations, 0) << Name(f) << ": error up to " << worst
                                 << " of what the rounding test allows (at most " << kSpare << ")";
    }
    mpfr_clear(exact);
}

TEST(CrMath, CountsTheSlowPath) {
    const double hard = 0x1.005023d32fee5p+1;  // sin: 59 identical bits after the rounding bit
    const CrSlowPathCounts before = CrSlowPathCountsSoFar();
    CrSin(0.5);
    CrCos(0.5);
    EXPECT_EQ(CrSlowPathCountsSoFar().sin, before.sin);
    CrSin(hard);
    const CrSlowPathCounts after = CrSlowPathCountsSoFar();
    EXPECT_EQ(after.sin, before.sin + 1);
    EXPECT_EQ(after.cos, before.cos);
}

}  // namespace
}  // namespace orlek2::test
