// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a run gets to its stop time: the rule the batch runner and the
// page's links refuse endless runs by.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "model/run_end.h"

namespace orlek2 {
namespace {

TEST(RunEnd, AStepThatDoesNotMoveTimeOrTooManyStepsNeverEnds) {
    struct Case {
        const char* h;
        std::optional<double> stop;
        EndlessKind kind;
    };
    const Case cases[] = {
        {"0,00001", 1, EndlessKind::None},
        {"0", 1, EndlessKind::NotPositive},
        {"-0", 1, EndlessKind::NotPositive},
        {"-1", 1, EndlessKind::NotPositive},
        // A stop time already reached does not excuse a step that stands still.
        {"0", 0, EndlessKind::NotPositive},
        {"0", -5, EndlessKind::NotPositive},
        // Without a stop time only the step's sign counts.
        {"0", std::nullopt, EndlessKind::NotPositive},
        {"-0,00001", std::nullopt, EndlessKind::NotPositive},
        {"1e-300", std::nullopt, EndlessKind::None},
        // 10^9 steps exactly is the most; one step's worth more is too many.
        {"1e-9", 1, EndlessKind::None},
        {"1e-9", 1.000000001, EndlessKind::TooManySteps},
        {"0,00001", 1e4, EndlessKind::None},
        {"0,00001", 1e9, EndlessKind::TooManySteps},
        {"1e-300", 1, EndlessKind::TooManySteps},
        // A quotient that overflows is more than any count.
        {"0,001", 1e308, EndlessKind::TooManySteps},
        {"0,001", std::numeric_limits<double>::max(), EndlessKind::TooManySteps},
        {"0,001", -1e308, EndlessKind::None},
        // A text that does not convert is Start's to refuse.
        {"abc", 1, EndlessKind::None},
        {"", std::nullopt, EndlessKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("h=") + c.h + " stop=" + (c.stop ? std::to_string(*c.stop) : "none"));
        RunSettings settings = DefaultSettings();
        settings.texts[Input::h] = c.h;
        EXPECT_EQ(EndlessRun(settings.texts, c.stop), c.kind);
    }
}

}  // namespace
}  // namespace orlek2
