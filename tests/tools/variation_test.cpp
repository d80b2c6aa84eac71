// SPDX-License-Identifier: GPL-3.0-or-later
// The --vary texts: the values a range and a list give, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/number_text.h"
#include "tools/variation.h"

namespace orlek2 {
namespace {

std::vector<std::string> Texts(const Variation& variation) {
    std::vector<std::string> texts;
    for (std::uint64_t i = 0; i < variation.Count(); ++i) texts.push_back(variation.Text(i));
    return texts;
}

TEST(Variation, RangesStepInExactDecimals) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"Wl=1:2:0.5", {"1", "1.5", "2"}},
        {"Wl=1,5:3:0,5", {"1.5", "2", "2.5", "3"}},  // decimal commas
        // Summed in doubles the third would be 0.30000000000000004.
        {"kfD=0.1:0.5:0.1", {"0.1", "0.2", "0.3", "0.4", "0.5"}},
        {"Wl=0:1:0,3", {"0", "0.3", "0.6", "0.9"}},  // TO off the grid is left out
        {"Wl=5:1:-2", {"5", "3", "1"}},              // downwards
        {"Wl=-0,5:0,5:0,5", {"-0.5", "0", "0.5"}},
        {"Wl=7:7:1", {"7"}},
        {"h=1e-5:3E-5:1e-5", {"0.00001", "0.00002", "0.00003"}},
        {"Wl= 2 : 4 :+1", {"2", "3", "4"}},  // blanks and signs as the window takes them
        {"kF=1e3:3e3:1000", {"1000", "2000", "3000"}},
        {"S0=1e-30:3e-30:1e-30", {"1e-30", "2e-30", "3e-30"}},
        {"kF=1e25:3e25:1e25", {"1e25", "2e25", "3e25"}},
        {"mk=0.000000000000000001:0.000000000000000003:0.000000000000000001",
         {"0.000000000000000001", "0.000000000000000002", "0.000000000000000003"}},
        // A zero end takes no digits, however fine the step.
        {"S0=0:3e-19:1e-19", {"0", "0.0000000000000000001", "0.0000000000000000002", "0.0000000000000000003"}},
        {"S0=3e-19:0:-1e-19", {"0.0000000000000000003", "0.0000000000000000002", "0.0000000000000000001", "0"}},
        {"Wl=-2e-30:0:1e-30", {"-2e-30", "-1e-30", "0"}},
        {"Wl=0,0:0:1e-300", {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto variation = ParseVary(c.text, &error);
        ASSERT_TRUE(variation) << error;
        EXPECT_TRUE(variation->range);
        EXPECT_EQ(Texts(*variation), c.values);
        for (std::uint64_t i = 0; i < variation->Count(); ++i) EXPECT_EQ(variation->Cell(i), variation->Text(i));
    }

    // The run reads the value just as the typed text: 0.3, not 0.1 + 2*0.1.
    const auto kfD = ParseVary("kfD=0.1:0.5:0.1", nullptr);
    ASSERT_TRUE(kfD);
    EXPECT_EQ(ParseNumber(kfD->Text(2)), ParseNumber("0,3"));

    // A long range computes its last value directly, without summing steps.
    const auto fine = ParseVary("Wl=0:1000:0.001", nullptr);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->Count(), 1000001u);
    EXPECT_EQ(fine->Text(1000000), "1000");
    EXPECT_EQ(fine->Text(123457), "123.457");
}

TEST(Variation, ListsKeepTheirTexts) {
    const auto variation = ParseVary("Wl=1,5;5; 2.5 ;x;1,5,5", nullptr);
    ASSERT_TRUE(variation);
    EXPECT_FALSE(variation->range);
    EXPECT_EQ(variation->name, "Wl");
    // The run gets each text as given; a bad one fails only its own point.
    EXPECT_EQ(Texts(*variation), (std::vector<std::string>{"1,5", "5", " 2.5 ", "x", "1,5,5"}));
    // The summary shows a decimal comma as a point; what is not one number is quoted.
    const std::vector<std::string> cells = {variation->Cell(0), variation->Cell(1), variation->Cell(2),
                                            variation->Cell(3), variation->Cell(4)};
    EXPECT_EQ(cells, (std::vector<std::string>{"1.5", "5", " 2.5 ", "x", "\"1,5,5\""}));

    const auto one = ParseVary("NC0=20", nullptr);
    ASSERT_TRUE(one);
    EXPECT_EQ(Texts(*one), std::vector<std::string>{"20"});

    EXPECT_EQ(CsvCell("a \"b\", c"), "\"a \"\"b\"\", c\"");
    EXPECT_EQ(CsvCell("plain"), "plain");
}

TEST(Variation, MalformedTextsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "NAME="},
        {"Wl", "NAME="},
        {"=1", "not an input's name"},
        {"wl=1", "not an input's name"},  // names are case-sensitive
        {"Wl =1", "not an input's name"},
        {"t=1", "not an input's name"},  // an output, not an input
        {"Wl=", "empty value"},
        {"Wl=1;;2", "empty value"},
        {"Wl=1;", "empty value"},
        {"Wl=;1", "empty value"},
        {"Wl=1:2", "FROM:TO:STEP"},
        {"Wl=1:2:3:4", "FROM:TO:STEP"},
        {"Wl=1:2:0.5;3", "STEP \"0.5;3\" is not a number"},
        {"Wl=a:2:1", "FROM \"a\" is not a number"},
        {"Wl=1:2,5,:1", "TO \"2,5,\" is not a number"},
        {"Wl=1:2:", "STEP \"\" is not a number"},
        {"Wl=1e400:1e401:1", "FROM \"1e400\" is not a number"},
        {"Wl=1:2:0", "STEP is zero"},
        {"Wl=1:2:-0,0", "STEP is zero"},
        {"Wl=2:1:1", "leads away"},
        {"Wl=1:2:-1", "leads away"},
        {"Wl=0:1:1e-20", "18 decimal digits"},
        {"Wl=1e-300:1:1", "18 decimal digits"},
        {"Wl=0.1234567890123456789:1:1", "more than 18 significant digits"},
        {"Wl=0:2000000000:1", "more than 1000000000 values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseVary(c.text, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(ParseVary(c.text, nullptr));  // no place for the reason is fine too
    }
}

TEST(Variation, GridSizeIsTheProductUpToTheLimit) {
    std::vector<Variation> variations = {*ParseVary("Wl=1:3:1", nullptr), *ParseVary("kfD=0.1;0.2", nullptr)};
    EXPECT_EQ(GridSize(variations, nullptr), 6u);
    EXPECT_EQ(GridSize({}, nullptr), 1u);

    variations = {*ParseVary("Wl=1:100000:1", nullptr), *ParseVary("kfD=1:100000:1", nullptr)};
    std::string error;
    EXPECT_FALSE(GridSize(variations, &error));
    EXPECT_NE(error.find("more than 1000000000 points"), std::string::npos) << error;
}

TEST(Variation, ACellLeadsBackToItsValue) {
    // What a merge reads back from a row: each value's cell gives its index,
    // and a text that is no value's cell gives nothing.
    struct Case {
        const char* vary;
        std::vector<const char*> foreign;
    };
    const Case cases[] = {
        {"Wl=0,1:0,6:0,1", {"0.10", "0,1", "0.15", "0.7", "0", "abc", ""}},
        {"Wl=5:-5:-2.5", {"-7.5", "7.5", "+5", "1"}},
        {"mk=1e24:1e26:1e25", {"1e26", "10000000000000000000000000"}},
        {"dY=0:0.00003:0.00001", {"0.000015", "1e-5"}},
        {"mk=0,5;1;abc;\"q\"", {"0,5", "ABC", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vary);
        const std::optional<Variation> v = ParseVary(c.vary, nullptr);
        ASSERT_TRUE(v);
        for (std::uint64_t i = 0; i < v->Count(); ++i) EXPECT_EQ(v->ValueOfCell(v->Cell(i)), i) << v->Cell(i);
        for (const char* text : c.foreign) EXPECT_EQ(v->ValueOfCell(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace orlek2
