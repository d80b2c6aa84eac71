// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerics/bit_cast.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/model_error.h"

namespace orlek2 {
namespace {

std::uint64_t Bits(double d) { return BitCast<std::uint64_t>(d); }

// Both ways of making the digits: the standard library's from_chars/to_chars
// and the C library's strtod/snprintf, which the web page uses. Every table
// below holds for each.
constexpr NumberPath kPaths[] = {NumberPath::Charconv, NumberPath::CLibrary};
const char* PathName(NumberPath path) { return path == NumberPath::Charconv ? "charconv" : "C library"; }

struct GoodText {
    const char* text;
    double value;
};

// Expected values are written as C++ literals, which the compiler rounds
// correctly, so the comparison is on bit patterns.
const GoodText kGoodTexts[] = {
    {"0", 0.0},
    {"-0", -0.0},
    {"-0,0", -0.0},
    {"+0", 0.0},
    {"1", 1.0},
    {"+7", 7.0},
    {"-3", -3.0},
    {"0,00001", 0.00001},
    {"0.00001", 0.00001},
    {"-0,1", -0.1},
    {"-0.1", -0.1},
    {"5.", 5.0},
    {"5,", 5.0},
    {".5", 0.5},
    {",5", 0.5},
    {"-,25", -0.25},
    {"007", 7.0},
    {"1e5", 1e5},
    {"1E5", 1e5},
    {"1e+5", 1e5},
    {"2,5e-3", 2.5e-3},
    {"2.5E-03", 2.5e-3},
    {".5e1", 5.0},
    {"5.e1", 50.0},
    {"  42", 42.0},
    {"42  ", 42.0},
    {"\t-1,5\t ", -1.5},
    {"3,141592654", 3.141592654},
    {"0,1", 0.1},
    {"9007199254740993", 9007199254740993.0},  // halfway: rounds to even
    {"1,7976931348623157e308", 1.7976931348623157e308},
    {"4,9406564584124654e-324", 4.9406564584124654e-324},  // smallest subnormal
    {"1e-400", 0.0},                                       // underflows to zero
    {"-1e-400", -0.0},
    {"0e999999999999999999", 0.0},
    {"0,000000000000000000000000000000000000000000000000000000000000000000000000000000001e81", 1.0},
};

TEST(ParseNumber, GoodTexts) {
    for (const NumberPath path : kPaths) {
        for (const GoodText& c : kGoodTexts) {
            SCOPED_TRACE(std::string(PathName(path)) + ": " + c.text);
            const std::optional<double> v = ParseNumber(c.text, path);
            ASSERT_TRUE(v.has_value());
            EXPECT_EQ(Bits(*v), Bits(c.value)) << *v << " vs " << c.value;
        }
    }
    for (const GoodText& c : kGoodTexts) EXPECT_EQ(Bits(TextToNumber(c.text)), Bits(c.value)) << c.text;
}

TEST(ParseNumber, LongDigitStringsAreCorrectlyRounded) {
    for (const NumberPath path : kPaths) {
        SCOPED_TRACE(PathName(path));
        // 2^53 + 1 lies halfway between two doubles: exactly halfway rounds to
        // the even one, and a 1 three hundred digits further on tips it upward.
        const std::string tie = "9007199254740993," + std::string(300, '0');
        EXPECT_EQ(Bits(*ParseNumber(tie, path)), Bits(9007199254740992.0));
        const std::string aboveTie = tie + "1";
        EXPECT_EQ(Bits(*ParseNumber(aboveTie, path)), Bits(9007199254740994.0));
        EXPECT_FALSE(ParseNumber(std::string(400, '9'), path).has_value());  // about 1e400
        const std::string tiny = "0," + std::string(400, '0') + "1";
        EXPECT_EQ(Bits(*ParseNumber(tiny, path)), Bits(0.0));
        // Fifteen digits and a power of ten up to 22 away are the C library
        // path's quick case; one digit or one power more is strtod's.
        EXPECT_EQ(Bits(*ParseNumber("123456789012345e-22", path)), Bits(123456789012345e-22));
        EXPECT_EQ(Bits(*ParseNumber("123456789012345e-23", path)), Bits(123456789012345e-23));
        EXPECT_EQ(Bits(*ParseNumber("1234567890123456e-22", path)), Bits(1234567890123456e-22));
        EXPECT_EQ(Bits(*ParseNumber("-0,000000000000000000000009", path)), Bits(-9e-24));
        EXPECT_EQ(Bits(*ParseNumber("999999999999999e22", path)), Bits(999999999999999e22));
    }
}

const char* const kBadTexts[] = {
    "",
    " ",
    "\t",
    ".",
    ",",
    "+",
    "-",
    "+-1",
    "--1",
    "e5",
    "E5",
    ".e5",
    "1e",
    "1e+",
    "1E-",
    "1e5.5",
    "1e5,5",
    "1,2,3",
    "1.2.3",
    "1,2.3",
    "1,000.5",
    "1 2",
    "- 1",
    "1e 5",
    "abc",
    "1a",
    "a1",
    "12x",
    "0x10",
    "0x1p3",
    "inf",
    "-inf",
    "infinity",
    "nan",
    "NaN",
    "1e400",
    "-1e400",
    "1,7976931348623159e308",
    "1e999999999999999999999",
    "1\n",
    "\n1",
    "1\r",
    "\xC2\xA0"
    "1",  // no-break space is not a blank
};

TEST(ParseNumber, BadTexts) {
    for (const char* text : kBadTexts) {
        SCOPED_TRACE(text);
        for (const NumberPath path : kPaths) EXPECT_FALSE(ParseNumber(text, path).has_value()) << PathName(path);
        EXPECT_THROW(TextToNumber(text), ConversionError);
        EXPECT_FALSE(ParseInt16(text).has_value());
        EXPECT_THROW(TextToInt16(text), ConversionError);
    }
}

TEST(ParseNumber, TextIsTakenExactlyAsViewed) {
    // A view into a larger buffer: only its own characters count.
    const char buffer[] = "12345";
    // An embedded NUL is a character like any other, and not a number.
    const std::string longNumber = "1" + std::string(200, '0') + "e-2001";
    for (const NumberPath path : kPaths) {
        EXPECT_EQ(*ParseNumber(std::string_view(buffer, 2), path), 12.0);
        EXPECT_FALSE(ParseNumber(std::string_view("1\0"
                                                  "2",
                                                  3),
                                 path)
                         .has_value());
        // Longer than the stack buffer: the copy on the heap.
        EXPECT_EQ(*ParseNumber(std::string_view(longNumber.data(), longNumber.size() - 1), path), 1.0);
        EXPECT_EQ(*ParseNumber(longNumber, path), 0.0);
    }
}

struct Int16Case {
    const char* text;
    std::optional<std::int16_t> value;
};

const Int16Case kInt16Cases[] = {
    {"10", 10},
    {"0", 0},
    {"-0", 0},
    {"-0,4", 0},
    {"0,5", 0},
    {"1,5", 2},
    {"2,5", 2},
    {"3,5", 4},
    {"-2,5", -2},
    {"-3,5", -4},
    {"2,5000000001", 3},
    {"2,4999999999", 2},
    {"-1,5", -2},
    {"1e2", 100},
    {"1,5e1", 15},
    {"32767", 32767},
    {"32767,4", 32767},
    {"32767,5", std::nullopt},  // rounds to 32768
    {"32768", std::nullopt},
    {"40000", std::nullopt},
    {"-32768", -32768},
    {"-32768,5", -32768},  // tie to the even -32768
    {"-32769", std::nullopt},
    {"-32768,6", std::nullopt},
    {"1e10", std::nullopt},
    {"1e-400", 0},
};

TEST(ParseInt16, RoundsHalfToEvenAndChecksRange) {
    for (const Int16Case& c : kInt16Cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::int16_t> v = ParseInt16(c.text);
        EXPECT_EQ(v, c.value);
        if (c.value) {
            EXPECT_EQ(TextToInt16(c.text), *c.value);
        } else {
            EXPECT_THROW(TextToInt16(c.text), ConversionError);
        }
    }
}

struct FormatCase {
    double value;
    const char* text;
};

const FormatCase kFormatCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {1.0, "1"},
    {-1.0, "-1"},
    {10.0, "10"},
    {100.0, "100"},
    {0.5, "0,5"},
    {-0.1, "-0,1"},
    {0.0001, "0,0001"},
    {-0.0001, "-0,0001"},
    {0.00001, "1E-05"},
    {0.00012345, "0,00012345"},
    {0.000012345, "1,2345E-05"},
    {123456789012345.0, "123456789012345"},
    {100000000000000.0, "100000000000000"},
    {1e15, "1E+15"},
    {-2.5e20, "-2,5E+20"},
    {1234567890123456.0, "1,23456789012346E+15"},
    {1e100, "1E+100"},
    {1e-100, "1E-100"},
    {1.5e-300, "1,5E-300"},
    {1.7976931348623157e308, "1,79769313486232E+308"},
    {4.9406564584124654e-324, "4,94065645841247E-324"},
    {0.1 + 0.2, "0,3"},
    {2.0 / 3, "0,666666666666667"},
    {-2.0 / 3, "-0,666666666666667"},
    {1.0 / 3 * 1e-4, "3,33333333333333E-05"},
    {99999.99999999999, "100000"},
    {999999999999999.9, "1E+15"},  // 15 nines and a fraction round up to 1e15
    {9.999999999999999e-5, "0,0001"},
    // 1 rad in degrees with Pi = 3,141592654: the double is 57.295779505601047,
    // whose 15th digit is a 0 that is then dropped.
    {1 * 180 / 3.141592654, "57,295779505601"},
    {57.29577950560155, "57,2957795056016"},
    {-1234.5, "-1234,5"},
    {1234.5, "1234,5"},
    {0.1234567, "0,1234567"},
    {12345.678, "12345,678"},
    {3.141592654, "3,141592654"},
    {1e14, "100000000000000"},
    {120.0, "120"},
    {1.2e-4, "0,00012"},
};

TEST(FormatNumber, Table) {
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value), c.text);
        for (const NumberPath path : kPaths) EXPECT_EQ(FormatNumber(c.value, path), c.text) << PathName(path);
    }
}

TEST(FormatNumber, NonFiniteValuesGiveFixedTextsWithoutCrashing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatNumber(nan), FormatNumber(-nan));
    EXPECT_NE(FormatNumber(inf), FormatNumber(-inf));
    for (double v : {inf, -inf, nan}) {
        const std::string text = FormatNumber(v);
        EXPECT_FALSE(text.empty());
        // Not something the program would read back as an ordinary number.
        EXPECT_FALSE(ParseNumber(text).has_value()) << text;
    }
}

// Relative distance allowed between a value and its 15-digit text: half a
// unit in the 15th digit is at most 5e-15 of the value.
bool Within15Digits(double original, double back) {
    if (original == 0.0) return back == 0.0;
    return std::fabs(back - original) <= 5e-15 * std::fabs(original);
}

TEST(FormatNumber, RoundTripsThroughParseWithin15Digits) {
    // Not the largest double itself: its 15 digits round up past it, and that
    // text reads back as out of range (see the bad texts).
    std::vector<double> values = {
        1.0,
        -1.0,
        0.1,
        1.0 / 3,
        -2.0 / 3,
        3.141592654,
        57.29577950560105,
        9.81,
        1e-4,
        1e-5,
        1e15,
        1e-15,
        123456.789,
        0.000123456789012345,
        9.999999999999999e-5,
        1e300,
        1e-300,
        1.7976931348623157e308 / 2,
        4.9406564584124654e-324,
        2.2250738585072014e-308,
    };
    // A sweep over the decades with digits that need all 15 places.
    for (int e = -320; e <= 307; e += 7) {
        values.push_back(1.2345678901234567 * std::pow(10.0, e));
        values.push_back(-9.8765432109876543 * std::pow(10.0, e));
    }
    for (const NumberPath path : kPaths) {
        for (double v : values) {
            const std::string text = FormatNumber(v, path);
            SCOPED_TRACE(std::string(PathName(path)) + ": " + text);
            const std::optional<double> back = ParseNumber(text, path);
            ASSERT_TRUE(back.has_value());
            // A subnormal holds fewer than 15 significant digits, so its text is
            // only checked for stability below.
            if (std::fabs(v) >= 2.2250738585072014e-308) {
                EXPECT_TRUE(Within15Digits(v, *back)) << v << " -> " << *back;
            }
            // The shown text is stable: formatting the value read back gives it again.
            EXPECT_EQ(FormatNumber(*back, path), text);
        }
    }
}

// The two paths give the same bytes on doubles of every kind, and read the
// texts of those doubles, in both forms the program writes, to the same bits.
TEST(NumberPaths, AgreeOnEveryKindOfDouble) {
    std::vector<double> values = {
        0.0,
        -0.0,
        1e-5,
        0.1,
        0.5,
        1.0 / 3,
        123456.789,
        1e15,
        1e22,
        1e23,
        5e-324,
        2.2250738585072009e-308,
        1.7976931348623157e308,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 20000; ++i) {
        // Any bit pattern but NaN's; then values of the sizes a run shows.
        const double any = BitCast<double>(random());
        if (!std::isnan(any)) values.push_back(any);
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 80) - 90));
    }
    for (const double v : values) {
        SCOPED_TRACE(v);
        const std::string shown = FormatNumber(v, NumberPath::Charconv);
        EXPECT_EQ(FormatNumber(v, NumberPath::CLibrary), shown);
        char a[kGeneral17Size], b[kGeneral17Size];
        const std::string general(a, FormatGeneral17(v, a, NumberPath::Charconv));
        EXPECT_EQ(std::string(b, FormatGeneral17(v, b, NumberPath::CLibrary)), general);
        for (const std::string& text : {shown, general}) {
            const std::optional<double> x = ParseNumber(text, NumberPath::Charconv);
            const std::optional<double> y = ParseNumber(text, NumberPath::CLibrary);
            ASSERT_EQ(x.has_value(), y.has_value()) << text;
            if (x) {
                EXPECT_EQ(Bits(*x), Bits(*y)) << text;
            }
        }
        // 17 digits read back to the very double.
        if (std::isfinite(v)) {
            EXPECT_EQ(Bits(*ParseNumber(general, NumberPath::CLibrary)), Bits(v)) << general;
        }
    }
}

// Short decimal texts as a user types them: the C library's quick case for
// up to 15 digits against from_chars, at every place of the separator and
// with exponents around the quick case's edge.
TEST(NumberPaths, AgreeOnTypedDecimals) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 50000; ++i) {
        const int length = 1 + static_cast<int>(random() % 18);
        std::string text = random() % 2 ? "-" : "";
        const int point = static_cast<int>(random() % (length + 1));
        for (int k = 0; k < length; ++k) {
            if (k == point) text += random() % 2 ? ',' : '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        SCOPED_TRACE(text);
        const std::optional<double> x = ParseNumber(text, NumberPath::Charconv);
        const std::optional<double> y = ParseNumber(text, NumberPath::CLibrary);
        ASSERT_EQ(x.has_value(), y.has_value());
        if (x) {
            EXPECT_EQ(Bits(*x), Bits(*y));
        }
    }
}

// The conversions must not follow LC_NUMERIC: the window code calls
// setlocale(LC_ALL, ""), and a Russian or German locale uses a decimal comma.
class CommaLocale : public ::testing::Test {
protected:
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // Switches to the first comma locale installed; false when there is none.
    // The build tree compiles one of its own, found through LOCPATH.
    static bool SwitchToCommaLocale() {
#ifdef ORLEK2_LOCALE_DIR
        setenv("LOCPATH", ORLEK2_LOCALE_DIR, 0);
#endif
        for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "ru_RU", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) return true;
        }
        return false;
    }
};

TEST_F(CommaLocale, ParsingAndFormattingIgnoreTheLocale) {
    if (!SwitchToCommaLocale()) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    for (const NumberPath path : kPaths) {
        SCOPED_TRACE(PathName(path));
        EXPECT_EQ(Bits(*ParseNumber("0.5", path)), Bits(0.5));
        EXPECT_EQ(Bits(*ParseNumber("0,5", path)), Bits(0.5));
        EXPECT_EQ(Bits(*ParseNumber("-0,00001", path)), Bits(-0.00001));
        EXPECT_EQ(Bits(*ParseNumber("2.5e-3", path)), Bits(2.5e-3));
        // Beyond the quick case: strtod itself, which must not see the comma locale.
        EXPECT_EQ(Bits(*ParseNumber("0,12345678901234567", path)), Bits(0.12345678901234567));
        EXPECT_FALSE(ParseNumber("1,000.5", path).has_value());
        EXPECT_EQ(FormatNumber(-1234.5, path), "-1234,5");
        EXPECT_EQ(FormatNumber(1e-5, path), "1E-05");
        EXPECT_EQ(FormatNumber(2.0 / 3, path), "0,666666666666667");
        char digits[kGeneral17Size];
        EXPECT_EQ(std::string(digits, FormatGeneral17(0.1, digits, path)), "0.10000000000000001");
    }
    EXPECT_EQ(ParseInt16("2,5"), std::int16_t{2});

    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(Bits(*ParseNumber("0,5")), Bits(0.5));
}

}  // namespace
}  // namespace orlek2
