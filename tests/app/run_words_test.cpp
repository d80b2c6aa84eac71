// SPDX-License-Identifier: GPL-3.0-or-later
// The run's words as both faces say them, in Russian (the sources' texts) and
// through a translation of the face's, which must be asked in the window's
// contexts and may put the arguments in another order.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/run_words.h"
#include "form/speed_choices.h"
#include "io/experiment_file.h"
#include "model/model_error.h"

namespace orlek2 {
namespace {

std::string Russian(const char*, const char* source) { return source; }

// A translation of a few texts, by context and source, as the face's table
// has them; a text it does not know comes back marked, so that a text asked
// in the wrong context shows.
std::string English(const char* context, const char* source) {
    static const std::map<std::pair<std::string, std::string>, std::string> table = {
        {{"orlek2::RunStatusBar", "Идёт расчёт, %1"}, "Running, %1"},
        {{"orlek2::RunStatusBar", "Идёт расчёт, максимальная скорость"}, "Running at full speed"},
        {{"orlek2::RunStatusBar", "Остановлено"}, "Stopped"},
        {{"orlek2::RunStatusBar", "Достигнуто T = %1 с"}, "Reached T = %1 s"},
        {{"orlek2::RunStatusBar", "T = %1 с"}, "T = %1 s"},
        {{"orlek2::RunMessages", "Ошибка решения уравнений"}, "Error solving the equations"},
        {{"orlek2::SpeedControl", "×1"}, "x1"},
        {{"orlek2::StartNotices", "%1: «%2» — не число"}, "“%2” is not a number (%1)"},
        {{"orlek2::StartNotices", "%1 = %2: больше 32767"}, "%1 = %2: more than 32767"},
        {{"orlek2::StartNotices", "%1 = %2: деление на ноль при подготовке %3"},
         "%1 = %2: division by zero while preparing %3"},
        {{"orlek2::StartNotices", "%1 = %2 (должно быть %3)"}, "%1 = %2 (should be %3)"},
        {{"orlek2::StartNotices", "Неправдоподобно: %1"}, "Implausible: %1"},
        {{"orlek2::StartNotices", "«%1» — не число"}, "“%1” is not a number"},
        {{"orlek2::MainWindow", "Стоп при T, с "}, "Stop at T, s "},
    };
    const auto found = table.find({context, source});
    return found == table.end() ? std::string("?") + context + "?" + source : found->second;
}

int SpeedIndex(double speed) {
    for (std::size_t i = 0; i < std::size(kSpeedChoices); ++i)
        if (kSpeedChoices[i].speed == speed) return static_cast<int>(i);
    return -1;
}

TEST(RunWordsTest, TheStatesInBothLanguages) {
    const int x1 = SpeedIndex(1);
    const int maximum = SpeedIndex(0);
    ASSERT_GE(x1, 0);
    ASSERT_GE(maximum, 0);
    const struct {
        RunState state;
        int speed;
        double reached;
        const char* russian;
        const char* english;
    } cases[] = {
        {RunState::Running, x1, 0, "Идёт расчёт, ×1", "Running, x1"},
        {RunState::Running, maximum, 0, "Идёт расчёт, максимальная скорость", "Running at full speed"},
        {RunState::Stopped, x1, 0, "Остановлено", "Stopped"},
        {RunState::Failed, x1, 0, "Ошибка решения уравнений", "Error solving the equations"},
        {RunState::Reached, x1, 0.85, "Достигнуто T = 0,85 с", "Reached T = 0,85 s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunStateText(c.state, c.speed, c.reached, Russian), c.russian);
        EXPECT_EQ(RunStateText(c.state, c.speed, c.reached, English), c.english);
    }
    EXPECT_EQ(std::string(kRunErrorText), RunStateText(RunState::Failed, 0, 0, Russian));
}

TEST(RunWordsTest, TheEndOfARunNamesTUnlessTheStateDoes) {
    EXPECT_EQ(RunEndText(RunState::Stopped, 0, 0.42, Russian), "Остановлено, T = 0,4200 с");
    EXPECT_EQ(RunEndText(RunState::Failed, 0, 1.5, English), "Error solving the equations, T = 1,5000 s");
    EXPECT_EQ(RunEndText(RunState::Reached, 1, 1.00001, Russian), "Достигнуто T = 1 с");
}

TEST(RunWordsTest, TheModelTimeHasFourDecimalsAndAHalfGoesAwayFromZero) {
    const struct {
        double t;
        const char* text;
    } cases[] = {
        {0, "0,0000"},
        {0.12344, "0,1234"},
        {0.12346, "0,1235"},
        {1.5, "1,5000"},
        // Halves exact in binary (n/32, n odd): the C library's own rounding
        // would give 0,0312, 1,0312 and 0,1562.
        {0.03125, "0,0313"},
        {1.03125, "1,0313"},
        {0.15625, "0,1563"},
        {0.09375, "0,0938"},
        {-0.03125, "-0,0313"},
        {123456.78125, "123456,7813"},
        // Not a half in binary: as it lies.
        {2.5e-5, "0,0000"},
        {0.00005, "0,0001"},
        {1e-300, "0,0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(RunTimeNumber(c.t), c.text) << c.t;
    EXPECT_EQ(RunTimeText(0.03125, Russian), "T = 0,0313 с");
    EXPECT_EQ(RunTimeText(2, English), "T = 2,0000 s");
}

InputTexts Opening() { return OpeningExperiment().texts; }

TEST(RunWordsTest, ARefusalNamesTheFieldAndWhy) {
    InputTexts texts = Opening();
    texts[Input::kfP] = "x";
    texts[Input::kF] = "0";
    texts[Input::NC0] = "40000";
    texts[Input::Xk0] = "1e307";
    const struct {
        StartRefusal refusal;
        const char* russian;
        const char* english;
    } cases[] = {
        {{RefusalKind::None, std::nullopt, StartStep::None}, "", ""},
        {{RefusalKind::NotNumber, Input::kfP, StartStep::None}, "kfP: «x» — не число", "“x” is not a number (kfP)"},
        {{RefusalKind::AboveInt16, Input::NC0, StartStep::None},
         "NC0 = 40000: больше 32767",
         "NC0 = 40000: more than 32767"},
        {{RefusalKind::DivisionByZero, Input::kF, StartStep::Yk},
         "kF = 0: деление на ноль при подготовке Yk",
         "kF = 0: division by zero while preparing Yk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RefusalText(c.refusal, texts, Russian), c.russian);
        EXPECT_EQ(RefusalText(c.refusal, texts, English), c.english);
    }
    // An overflow names every input its formula reads, with their texts.
    const std::string overflow = RefusalText({RefusalKind::Overflow, Input::Mx, StartStep::XkD}, texts, Russian);
    EXPECT_EQ(overflow.rfind("Переполнение при подготовке Xk0/Mx: ", 0), 0u) << overflow;
    EXPECT_NE(overflow.find("Xk0 = 1e307"), std::string::npos) << overflow;
    EXPECT_NE(overflow.find("Mx = " + texts[Input::Mx]), std::string::npos) << overflow;
}

TEST(RunWordsTest, TheImplausibleInputsWithTheirBounds) {
    InputTexts texts = Opening();
    texts[Input::kF] = "0";
    EXPECT_EQ(WarningsText(BoundWarnings(texts), texts, Russian), "Неправдоподобно: kF = 0 (должно быть > 0)");
    EXPECT_EQ(WarningsText(BoundWarnings(texts), texts, English), "Implausible: kF = 0 (should be > 0)");
    texts[Input::kfD] = "0,5";
    texts[Input::kfP] = "0,4";
    EXPECT_EQ(WarningsText(BoundWarnings(texts), texts, Russian),
              "Неправдоподобно: kfD = 0,5 (должно быть ≤ kfP = 0,4); kF = 0 (должно быть > 0)");
    EXPECT_EQ(WarningsText({}, texts, Russian), "");
}

TEST(RunWordsTest, AFieldOutsideTheFormByItsCaption) {
    EXPECT_EQ(FieldNotNumberText("Стоп при T, с ", "скоро", Russian), "Стоп при T, с: «скоро» — не число");
    EXPECT_EQ(FieldNotNumberText(English("orlek2::MainWindow", "Стоп при T, с "), "soon", English),
              "“soon” is not a number (Stop at T, s)");
    EXPECT_EQ(FieldNotNumberText("", "x", English), "“x” is not a number");
}

TEST(RunWordsTest, ArgumentsAreFilledInOnePass) {
    EXPECT_EQ(FillArgs("%1 = %2", {"a%2", "b"}), "a%2 = b");
    EXPECT_EQ(FillArgs("%2, %1, %1", {"a", "b"}), "b, a, a");
    EXPECT_EQ(FillArgs("%3 and 100%", {"a"}), "%3 and 100%");
}

}  // namespace
}  // namespace orlek2
