// SPDX-License-Identifier: GPL-3.0-or-later
// The physical bounds of the inputs: which values are warned of, and how the
// batch runner words them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/input_bounds.h"
#include "model/number_text.h"

namespace orlek2 {
namespace {

InputTexts Defaults() { return DefaultSettings().texts; }

TEST(InputBounds, TheOpeningInputsArePlausible) { EXPECT_TRUE(BoundWarnings(Defaults()).empty()); }

// For every bound of the table with a number: a value on the wrong side is
// warned of, under that input and that bound; the limit itself only for ">".
TEST(InputBounds, EveryBoundOfTheTableIsKept) {
    int bounds = 0;
    for (const InputRow& row : kInputs) {
        for (const Bound& bound : row.bounds) {
            if (bound.kind != BoundKind::Greater && bound.kind != BoundKind::AtLeast) continue;
            ++bounds;
            SCOPED_TRACE(std::string(row.name) + " " + BoundText(bound));
            for (const double value : {bound.limit - 1, bound.limit, bound.limit + 1}) {
                InputTexts texts = Defaults();
                texts[row.input] = FormatNumber(value);
                const std::vector<BoundWarning> warnings = BoundWarnings(texts);
                const bool outside = value < bound.limit ||
                                     (value == bound.limit && bound.kind == BoundKind::Greater);
                const bool named = std::count(warnings.begin(), warnings.end(), BoundWarning{row.input, bound}) ==
                                   1;
                EXPECT_EQ(named, outside) << "at " << value;
                // Another input's warning only by a bound that compares with this one.
                for (const BoundWarning& w : warnings) {
                    if (w.input != row.input) {
                        EXPECT_EQ(w.bound.other, row.input);
                    }
                }
            }
        }
    }
    EXPECT_GT(bounds, 0);
    // The bounds a class relies on: masses, sizes, stiffness and step
    // positive, the scales too, no negative damping, pre-sliding or friction.
    const std::pair<Input, const char*> expected[] = {
        {Input::mk, "> 0"},  {Input::Lk, "> 0"},  {Input::Bk, "> 0"},   {Input::kF, "> 0"},   {Input::h, "> 0"},
        {Input::kj, ">= 0"}, {Input::S0, ">= 0"}, {Input::kfD, ">= 0"}, {Input::kfP, ">= 0"}, {Input::NC0, ">= 1"},
        {Input::MF, "> 0"},  {Input::Mt, "> 0"},  {Input::Mx, "> 0"},   {Input::MV, "> 0"},   {Input::Mw, "> 0"},
    };
    for (const auto& [input, text] : expected) {
        const auto& b = Row(input).bounds;
        EXPECT_TRUE(std::any_of(b.begin(), b.end(), [text = text](const Bound& x) { return BoundText(x) == text; }))
            << Row(input).name << " " << text;
    }
}

TEST(InputBounds, KineticFrictionAtMostStatic) {
    struct Case {
        const char* kfD;
        const char* kfP;
        bool warned;
    };
    const Case cases[] = {{"0,3", "0,4", false}, {"0,4", "0,4", false}, {"0,5", "0,4", true}, {"0,3", "0,2", true}};
    const Bound cross = NotAbove(Input::kfP);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kfD) + " " + c.kfP);
        InputTexts texts = Defaults();
        texts[Input::kfD] = c.kfD;
        texts[Input::kfP] = c.kfP;
        const std::vector<BoundWarning> warnings = BoundWarnings(texts);
        EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(warnings[0], (BoundWarning{Input::kfD, cross}));
            EXPECT_EQ(RunnerWarningText(warnings[0], texts),
                      "kfD=\"" + std::string(c.kfD) + "\" is implausible: it should be <= kfP=\"" + c.kfP + "\"");
        }
    }
}

TEST(InputBounds, ATextThatDoesNotConvertLeavesTheBoundsToStart) {
    InputTexts texts = Defaults();
    texts[Input::mk] = "-1";
    texts[Input::kfP] = "x";  // the cross bound of kfD could not be looked at
    EXPECT_TRUE(BoundWarnings(texts).empty());
    texts[Input::kfP] = "0,4";
    texts[Input::NC0] = "40000";
    EXPECT_TRUE(BoundWarnings(texts).empty());
}

TEST(InputBounds, TheWordsOfTheBounds) {
    EXPECT_EQ(BoundText(Above(0)), "> 0");
    EXPECT_EQ(BoundText(AtLeast(1)), ">= 1");
    EXPECT_EQ(BoundText(AtLeast(0.5)), ">= 0,5");
    EXPECT_EQ(BoundText(NotAbove(Input::kfP)), "<= kfP");
    InputTexts texts = Defaults();
    texts[Input::h] = "-0,00001";
    EXPECT_EQ(RunnerWarningText({Input::h, Above(0)}, texts), "h=\"-0,00001\" is implausible: it should be > 0");
}

}  // namespace
}  // namespace orlek2
