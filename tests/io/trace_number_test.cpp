// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's numbers, worked out with whole numbers, against the library's
// "%.17g": the same text for every double tried.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numerics/bit_cast.h"
#include "io/trace_number.h"

namespace orlek2 {
namespace {

std::string Library(double value) {
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, end);
}

std::string Ours(double value) {
    char buffer[40];
    return std::string(buffer, FormatTraceNumber(buffer, buffer + sizeof buffer, value));
}

// Counts the mismatches, showing the first few.
int Mismatches(const std::vector<double>& values) {
    int bad = 0;
    for (const double v : values) {
        const std::string want = Library(v), got = Ours(v);
        if (want == got) continue;
        if (++bad <= 5) ADD_FAILURE() << std::hexfloat << v << ": " << got << " instead of " << want;
    }
    return bad;
}

// Each value, the doubles next to it and its negative.
std::vector<double> Around(const std::vector<double>& values, int neighbours) {
    std::vector<double> out;
    for (const double x : values) {
        double up = x, down = x;
        out.push_back(x);
        out.push_back(-x);
        for (int k = 0; k < neighbours; ++k) {
            up = std::nextafter(up, std::numeric_limits<double>::infinity());
            down = std::nextafter(down, -std::numeric_limits<double>::infinity());
            out.insert(out.end(), {up, down, -up, -down});
        }
    }
    return out;
}

TEST(FormatTraceNumber, AtTheEdges) {
    std::vector<double> edges = {
        0.0,
        1.0,
        0.5,
        0.1,
        1e-5,
        123456789012345678.0,
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(),
        std::nan(""),
        0x1p50 + 0.25,  // 18 digits ending in 5: a tie, rounded to even
        0x1p50 + 0.75,
        0x1p51 + 0.5,
        0x1p52 + 1,
        0x1p53};
    // The powers of ten, where E changes, and the numbers 17 digits round up
    // to the next power (99999999999999999 ... and 9.9999999999999995 ...).
    for (int e = -330; e <= 310; ++e) {
        edges.push_back(std::pow(10.0, e));
        edges.push_back(9.99999999999999995 * std::pow(10.0, e));
        edges.push_back(9.9999999999999999 * std::pow(10.0, e));
    }
    // The powers of two, where the exponent of the double changes.
    for (int e = -1074; e <= 1023; ++e) edges.push_back(std::ldexp(1.0, e));
    EXPECT_EQ(Mismatches(Around(edges, 8)), 0);
}

TEST(FormatTraceNumber, OverEveryMagnitude) {
    std::mt19937_64 random(20261222);
    std::vector<double> values;
    // Any bit pattern: every exponent, subnormals, infinities and NaNs.
    for (int i = 0; i < 200000; ++i) values.push_back(BitCast<double>(random()));
    // Where the whole numbers do the work: 1e-12 to 1e18, evenly by magnitude.
    std::uniform_real_distribution<double> magnitude(-12, 18);
    for (int i = 0; i < 600000; ++i) values.push_back(std::pow(10.0, magnitude(random)));
    // Short binary fractions, whose decimal digits end early or in a tie.
    for (int i = 0; i < 200000; ++i)
        values.push_back(
            std::ldexp(static_cast<double>(random() >> (11 + random() % 40)), -static_cast<int>(random() % 60)));
    EXPECT_EQ(Mismatches(values), 0);
}

// The numbers of a run: sums of a step, products of small decimal inputs.
TEST(FormatTraceNumber, OverTheNumbersOfARun) {
    std::vector<double> values;
    double t = 0;
    for (int i = 0; i < 100000; ++i) {
        t = t + 0.00001;
        values.push_back(t);
        values.push_back(t * 0.3 * 10 - 0.2);
        values.push_back(std::sin(80 * t) * 0.5 + 0.5);
    }
    EXPECT_EQ(Mismatches(values), 0);
}

}  // namespace
}  // namespace orlek2
