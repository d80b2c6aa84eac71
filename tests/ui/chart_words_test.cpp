// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop and the graphs in words: what is shown, along which
// abscissa or over which time, and the latest values, in Russian.
#include "ui/views/chart_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "io/trace_columns.h"

namespace orlek2 {
namespace {

TEST(LoopDescription, SaysTheContactsShownTheAbscissaAndTheLatestValues) {
    struct Case {
        const char* what;
        LoopFacts facts;
        std::string expected;
    };
    LoopFacts noRun;
    LoopFacts bookSheetOnly;
    bookSheetOnly.shown[1] = bookSheetOnly.shown[2] = false;
    bookSheetOnly.hasLatest = true;
    bookSheetOnly.mm[0] = 0.03125;
    bookSheetOnly.force[0] = -0.5234;
    LoopFacts relative = bookSheetOnly;
    relative.shown[2] = true;
    relative.abscissa = LoopAbscissa::kRelative;
    relative.mm[2] = 12.34;
    relative.force[2] = 0;
    LoopFacts none;
    none.shown[0] = none.shown[1] = none.shown[2] = false;
    const Case cases[] = {
        {"before a run", noRun,
         "Показаны петли: книга — лист, лист — стол, книга — стол. По горизонтали смещение S в пределах трения "
         "покоя. Расчёт ещё не начат."},
        {"one contact", bookSheetOnly,
         "Показаны петли: книга — лист. По горизонтали смещение S в пределах трения покоя. Сейчас книга — лист: "
         "F = -0,523 Н, S = 0,0312 мм."},
        {"against the relative displacement", relative,
         "Показаны петли: книга — лист, книга — стол. По горизонтали перемещение тел контакта с начала опыта. "
         "Сейчас книга — лист: F = -0,523 Н, перемещение 0,0312 мм; книга — стол: F = 0 Н, перемещение 12,3 мм."},
        {"nothing shown", none, "Ни одна петля не показана."},
    };
    for (const Case& c : cases) EXPECT_EQ(LoopDescription(c.facts, nullptr), c.expected) << c.what;
}

TEST(LoopDescription, ReadsTheLatestSampleAlongTheAbscissaChosen) {
    LoopTrace trace;
    ModelState s;
    s.Slk = 2e-5;
    s.FXlk = 0.25;
    s.Xl = 0.004;
    s.Xk = 0.001;
    trace.Start(s);
    trace.Add(s);
    const bool shown[kContacts] = {true, false, false};
    const LoopFacts alongS = LoopFactsOf(trace, shown, LoopAbscissa::kPresliding);
    ASSERT_TRUE(alongS.hasLatest);
    EXPECT_DOUBLE_EQ(alongS.mm[kBookSheet], 2e-5 * 1000);
    EXPECT_DOUBLE_EQ(alongS.force[kBookSheet], 0.25);
    EXPECT_FALSE(alongS.shown[kSheetTable]);
    const LoopFacts alongR = LoopFactsOf(trace, shown, LoopAbscissa::kRelative);
    EXPECT_DOUBLE_EQ(alongR.mm[kBookSheet], trace.Latest().r[kBookSheet] * 1000);
    EXPECT_FALSE(LoopFactsOf(LoopTrace(), shown, LoopAbscissa::kPresliding).hasLatest);
}

TEST(GraphDescription, SaysTheQuantitiesWithTheirUnitsTheTimeShownAndTheLatestValues) {
    const int xk = GraphQuantityOf("Xk"), fik = GraphQuantityOf("fik"), sum = GraphQuantityOf("NlL+NlP");
    ASSERT_GE(xk, 0);
    ASSERT_GE(fik, 0);
    ASSERT_GE(sum, 0);
    std::vector<double> row(kTraceColumnCount, 0.0);
    row[0] = 1.25;
    row[kGraphQuantities[xk].column] = 0.1234;
    row[kGraphQuantities[fik].column] = kFieldPi / 36;  // 5°
    row[kGraphQuantities[sum].column] = 1.5;
    row[kGraphQuantities[sum].plus] = 2;
    struct Case {
        const char* what;
        GraphFacts facts;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing ticked", GraphFactsOf({}, 0, 1, row.data(), false), "Ни одна величина не отмечена."},
        {"before a run", GraphFactsOf({xk}, 0, 1, nullptr, false),
         "Графики от времени: Xk, м. Расчёт ещё не начат."},
        {"values", GraphFactsOf({xk, fik, sum}, 0, 2.5, row.data(), false),
         "Графики от времени: Xk, м, fik, °, NlL+NlP, Н. Показано время от 0 до 2,5 с. При T = 1,25 с: "
         "Xk = 0,123 м; fik = 5 °; NlL+NlP = 3,5 Н."},
        {"compared", GraphFactsOf({xk}, 0.5, 1.5, row.data(), true),
         "Графики от времени: Xk, м. Показано время от 0,5 до 1,5 с. При T = 1,25 с: Xk = 0,123 м. Под ними — "
         "прошлый запуск."},
        {"a quantity out of the table is left out", GraphFactsOf({-1, 9999}, 0, 1, row.data(), false),
         "Ни одна величина не отмечена."},
    };
    for (const Case& c : cases) EXPECT_EQ(GraphDescription(c.facts, nullptr), c.expected) << c.what;
}

TEST(GraphDescription, ABadValueIsSaidAsSuchWithoutFailing) {
    std::vector<double> row(kTraceColumnCount, std::numeric_limits<double>::quiet_NaN());
    row[0] = 0;
    const int xk = GraphQuantityOf("Xk");
    const std::string text = GraphDescription(GraphFactsOf({xk}, 0, 1, row.data(), false), nullptr);
    EXPECT_NE(text.find("Xk = NaN м"), std::string::npos) << text;
}

}  // namespace
}  // namespace orlek2
