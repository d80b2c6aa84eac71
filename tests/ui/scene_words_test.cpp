// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings in words: the animation's description for each place of the
// book, the oscillogram's for the ticked boxes, the spoken numbers, and the
// moments of a run told once each from Start on.
#include "ui/views/scene_words.h"

#include <gtest/gtest.h>

#include "model/start_run.h"

namespace orlek2 {
namespace {

std::string English(const char* context, const char* source) {
    std::string s = source;
    if (s == ",") return ".";
    return std::string(context) + "|" + s;
}

TEST(SceneWordsTest, SpokenNumbersAreRoundedAndShort) {
    struct Case {
        double value;
        int decimals;
        const char* sep;
        const char* spoken;
    } cases[] = {
        {0.123456, 3, ",", "0,123"}, {4.25, 1, ",", "4,2"},      {-0.0001, 3, ",", "0"},  {2.0, 3, ".", "2"},
        {0.5, 3, ".", "0.5"},        {-3.14159, 1, ",", "-3,1"}, {1e12, 3, ",", "1e+12"}, {12.5, 0, ",", "12"},
    };
    for (const Case& c : cases) EXPECT_EQ(SpokenNumber(c.value, c.decimals, c.sep), c.spoken) << c.value;
}

TEST(SceneWordsTest, FillInReplacesBothPlaces) {
    EXPECT_EQ(FillIn("T = %1 с, %2 м/с; 100%", "0,5", "1"), "T = 0,5 с, 1 м/с; 100%");
}

TEST(SceneWordsTest, AnimationDescriptionTellsWhereTheBookIs) {
    struct Case {
        SceneFacts facts;
        const char* words;
    } cases[] = {
        {{false, true, false, false, 0, 0, 0}, "Книга лежит на листе; расчёт ещё не начат."},
        {{true, true, false, false, 0.01, 0.1, 0.5},
         "Книга на листе, движется вместе с листом, не наклонена. T = 0,1 с, скорость листа 0,5 м/с."},
        {{true, true, false, true, -4.26, 0.2125, 1.25},
         "Книга на листе, скользит по листу, наклонена на -4,3°. T = 0,212 с, скорость листа 1,25 м/с."},
        {{true, true, true, true, 7, 1, 2},
         "Книга опирается на лист и на стол, скользит по листу, наклонена на 7°. T = 1 с, скорость листа 2 м/с."},
        {{true, false, true, false, 0, 2, 2}, "Книга на столе, не наклонена. T = 2 с, скорость листа 2 м/с."},
        {{true, false, false, false, 1.5, 0.3, 1},
         "Книга не касается ни листа, ни стола, наклонена на 1,5°. T = 0,3 с, скорость листа 1 м/с."},
    };
    for (const Case& c : cases) EXPECT_EQ(AnimDescription(c.facts, nullptr), c.words);
    // Another language: every text through the face's translation, its separator too.
    EXPECT_EQ(AnimDescription({true, false, true, false, 0, 2.5, 2}, English),
              "orlek2::SceneWords|Книга на столе, orlek2::SceneWords|не наклонена. "
              "orlek2::SceneWords|T = 2.5 с, скорость листа 2 м/с.");
}

TEST(SceneWordsTest, FactsFollowTheFrictionLawsKineticTest) {
    ModelState s;
    LoadModel(s);
    s.S0lk = 0.001;
    s.NlL = 3;
    s.Slk = 0.0009;
    EXPECT_FALSE(SceneFactsOf(s, true, false).sliding);
    EXPECT_TRUE(SceneFactsOf(s, true, true).sliding);  // «VSlk=VX+VZ»: kinetic only
    s.Slk = -0.001;                                    // at the limit counts as sliding at this contact
    EXPECT_TRUE(SceneFactsOf(s, true, false).sliding);
    s.NlL = 0;  // off the sheet nothing slides on it
    EXPECT_FALSE(SceneFactsOf(s, true, false).sliding);
    s.fik = 0.1;
    EXPECT_NEAR(SceneFactsOf(s, true, false).tiltDegrees, 5.7296, 1e-4);
}

TEST(SceneWordsTest, OscillogramNamesItsTickedChannels) {
    EXPECT_EQ(OscDescription({1, 4, 5, 15}, nullptr), "Точками рисуются: NlL, Xk, NsP, VXk, FXlk, VYk, Xl.");
    EXPECT_EQ(OscDescription({15, 14}, nullptr), "Точками рисуются: Vl, Xl.");
    EXPECT_EQ(OscDescription({}, nullptr), "Ни один канал не выбран: точки не рисуются.");
    EXPECT_EQ(OscDescription({11, 13}, nullptr), "Ни один канал не выбран: точки не рисуются.");  // the options
    for (const ChannelRow& row : kChannels) {
        EXPECT_EQ(ChannelBoxName(row, nullptr).rfind("Осциллограмма: ", 0), 0u);
        EXPECT_EQ(ChannelQuantities(row).substr(0, row.name.size()), row.name);
    }
}

TEST(SceneWordsTest, EachMomentIsToldOnceARunInOrder) {
    SceneWatch watch;
    SceneFacts f{true, true, false, false, 0, 0.01, 0.5};
    EXPECT_TRUE(watch.Update(f).empty());
    f.sliding = true;
    EXPECT_EQ(watch.Update(f), std::vector<SceneEvent>{SceneEvent::SlipOnset});
    f.sliding = false;
    f.tiltDegrees = 3;  // not past 3°
    EXPECT_TRUE(watch.Update(f).empty());
    f.sliding = true;
    f.tiltDegrees = -3.01;
    f.onTable = true;
    EXPECT_EQ(watch.Update(f), (std::vector<SceneEvent>{SceneEvent::TiltPast, SceneEvent::TableContact}));
    EXPECT_TRUE(watch.Update(f).empty());
    watch.Reset();
    EXPECT_EQ(watch.Update(f).size(), 3u);
    f.started = false;  // nothing before a Start
    watch.Reset();
    EXPECT_TRUE(watch.Update(f).empty());
    EXPECT_EQ(SceneEventText(SceneEvent::TableContact, 0.4567, nullptr), "Книга коснулась стола, T = 0,457 с");
}

}  // namespace
}  // namespace orlek2
