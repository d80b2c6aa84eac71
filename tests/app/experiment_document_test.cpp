// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment as a document: what a file holds comes back as it was saved
// (the title and the task by language too), Modified() follows the edits and
// the saves, and a bad file leaves the document as it was.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/experiment_document.h"
#include "io/text_file.h"
#include "tests/experiment_cases.h"

namespace orlek2 {
namespace {

std::string Example(const char* name) {
    return ReadFileBytes(std::string(ORLEK2_EXAMPLES) + "/" + name, kMaxExperimentBytes).bytes;
}

// What the form of a document holds, for SetForm.
struct Form {
    RunSettings settings;
    std::array<bool, check::kMax + 1> channels{};

    explicit Form(const Experiment& e) : settings(e.Settings()), channels(e.channels) {}
    void Into(ExperimentDocument& d) const { d.SetForm(settings, channels); }
};

// What a face opens with: the opening experiment at the speed it starts at.
Experiment FaceOpening(int speed = kDefaultSpeedChoice) {
    Experiment opening = OpeningExperiment();
    opening.speed = speed;
    return opening;
}

TEST(ExperimentDocumentTest, AnExampleOpenedAndSavedKeepsItsTitleAndTaskInEveryLanguage) {
    const std::string bytes = Example("01-carried.orlek2");
    const ExperimentParse file = ParseExperiment(bytes);
    ASSERT_TRUE(file.experiment);
    ASSERT_EQ(file.experiment->lesson.titles.size(), 2u);
    ASSERT_EQ(file.experiment->lesson.tasks.size(), 2u);

    ExperimentDocument d;
    ASSERT_EQ(d.Open(bytes, "01-carried.orlek2").problem, ExperimentProblem::None);
    EXPECT_EQ(d.Current(), *file.experiment);
    EXPECT_FALSE(d.Modified());
    // The face's form told what it shows: the lesson stays, as no face's
    // control holds it.
    Form(d.Current()).Into(d);
    d.SetStopTimeText(*d.Current().until);
    const ExperimentDocument::SaveText save = d.Save();
    ASSERT_EQ(save.problem, ExperimentDocument::SaveText::Problem::None);
    EXPECT_EQ(save.text, FormatExperiment(*file.experiment));
    EXPECT_NE(save.text.find("\ntitle.en=The book rides along"), std::string::npos) << save.text;
    EXPECT_NE(save.text.find("\ntask.en:\n"), std::string::npos) << save.text;

    // And opened again, the same document.
    ExperimentDocument again;
    ASSERT_EQ(again.Open(save.text, "again.orlek2").problem, ExperimentProblem::None);
    EXPECT_EQ(again.Current(), d.Current());
    EXPECT_EQ(again.Save().text, save.text);
}

TEST(ExperimentDocumentTest, ModifiedFollowsEveryPartOfTheExperimentAndASaveClearsIt) {
    const struct {
        const char* what;
        std::function<void(ExperimentDocument&)> edit;
    } cases[] = {
        {"an input text",
         [](ExperimentDocument& d) {
             Form f(d.Current());
             f.settings.texts[Input::Wl] = "2";
             f.Into(d);
         }},
        {"the law",
         [](ExperimentDocument& d) {
             Form f(d.Current());
             f.settings.options.law = SheetLawKind::Sin;
             f.Into(d);
         }},
        {"SleepS0",
         [](ExperimentDocument& d) {
             Form f(d.Current());
             f.settings.options.sleepS0 = !f.settings.options.sleepS0;
             f.Into(d);
         }},
        {"a channel",
         [](ExperimentDocument& d) {
             Form f(d.Current());
             f.channels[kChannels[0].checkNo] = !f.channels[kChannels[0].checkNo];
             f.Into(d);
         }},
        {"the stop time", [](ExperimentDocument& d) { d.SetStopTimeText("0,5"); }},
        {"no stop time", [](ExperimentDocument& d) { d.SetStopTimeText(" \t"); }},
        {"the task in English",
         [](ExperimentDocument& d) {
             LessonTexts lesson = d.Current().lesson;
             lesson.tasks["en"] += " Then change kfP.";
             d.SetLesson(lesson);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExperimentDocument d(FaceOpening());
        ASSERT_EQ(d.Open(Example("01-carried.orlek2"), "/lessons/01-carried.orlek2").problem,
                  ExperimentProblem::None);
        const Experiment opened = d.Current();
        c.edit(d);
        EXPECT_TRUE(d.Modified());
        EXPECT_EQ(d.Saved(), opened);
        d.Saved("/lessons/mine.orlek2");
        EXPECT_FALSE(d.Modified());
        EXPECT_EQ(d.Path(), "/lessons/mine.orlek2");
        EXPECT_EQ(d.BaseName(), "mine");
        // Back to what was opened is a change from what was saved.
        d.SetForm(opened.Settings(), opened.channels);
        d.SetStopTimeText(*opened.until);
        d.SetLesson(opened.lesson);
        EXPECT_EQ(d.Current(), opened);
        EXPECT_TRUE(d.Modified());
    }
}

TEST(ExperimentDocumentTest, TheFormTellsOnlyTheChannelBoxesAndABlankStopTimeIsNone) {
    ExperimentDocument d;
    std::array<bool, check::kMax + 1> channels{};
    // The friction options' boxes are not channels: only the options say them.
    channels[check::SleepS0] = true;
    d.SetForm(OpeningExperiment().Settings(), channels);
    EXPECT_FALSE(d.Current().channels[check::SleepS0]);
    EXPECT_FALSE(d.Current().sleepS0);
    d.SetStopTimeText("  ");
    EXPECT_FALSE(d.Current().until);
    d.SetStopTimeText(" 1 ");
    EXPECT_EQ(d.Current().until, " 1 ");
}

TEST(ExperimentDocumentTest, ABadFileLeavesTheDocumentAsItWas) {
    ExperimentDocument d;
    ASSERT_EQ(d.Open(Example("01-carried.orlek2"), "01-carried.orlek2").problem, ExperimentProblem::None);
    d.SetStopTimeText("0,3");
    const Experiment before = d.Current();
    for (const test::BadExperiment& bad : test::BadExperiments()) {
        SCOPED_TRACE(bad.what);
        const ExperimentError error = d.Open(bad.bytes, "bad.orlek2");
        EXPECT_NE(error.problem, ExperimentProblem::None);
        EXPECT_EQ(error.line, bad.line);
        EXPECT_NE(error.What().find(bad.saysPart), std::string::npos) << error.What();
        EXPECT_EQ(d.Current(), before);
        EXPECT_TRUE(d.Modified());
        EXPECT_EQ(d.Path(), "01-carried.orlek2");
    }
    // A file that cannot be read: the file as a whole.
    const ExperimentError missing = d.OpenFile("/nonexistent/orlek2/x.orlek2", "x.orlek2");
    EXPECT_EQ(missing.problem, ExperimentProblem::Unreadable);
    EXPECT_EQ(missing.line, 0);
    EXPECT_EQ(d.Current(), before);
    EXPECT_EQ(d.Path(), "01-carried.orlek2");
}

TEST(ExperimentDocumentTest, AFileWithoutAStopTimeKeepsTheOpeningOneAndResetKeepsTheTask) {
    Experiment opening = OpeningExperiment();
    opening.until = "2";
    ExperimentDocument d(opening);
    EXPECT_FALSE(d.Modified());
    EXPECT_EQ(d.Path(), "");
    EXPECT_EQ(d.BaseName(), "");
    ASSERT_EQ(d.Open("orlek2-experiment=1\ntitle=Опыт\nWl=4\n", "/tmp/a.orlek2").problem, ExperimentProblem::None);
    EXPECT_EQ(d.Current().until, "2");
    EXPECT_EQ(d.Current().texts[Input::Wl], "4");
    EXPECT_FALSE(d.Modified());

    d.SetStopTimeText("5");
    const Experiment& reset = d.Reset();
    EXPECT_EQ(reset.texts, opening.texts);
    EXPECT_EQ(reset.until, "2");
    EXPECT_EQ(reset.lesson.titles.at(""), "Опыт");
    EXPECT_EQ(d.Path(), "/tmp/a.orlek2");
    // Wl is back at its opening text: a change from the file.
    EXPECT_TRUE(d.Modified());
}

// The speed chosen is saved with the experiment and comes back with it; a
// file without one (as every file was before) leaves the speed as it is.
// Choosing a speed is no change to ask about before closing; «Исходные
// данные» leaves it as it is.
TEST(ExperimentDocumentTest, TheSpeedGoesThroughSaveAndOpenAndAnOldFileKeepsTheFacesSpeed) {
    for (int i = 0; i < static_cast<int>(std::size(kSpeedChoices)); ++i) {
        SCOPED_TRACE(kSpeedChoices[i].fileText);
        ExperimentDocument d(FaceOpening());
        ASSERT_EQ(d.Open(Example("02-slipping.orlek2"), "/lessons/02-slipping.orlek2").problem,
                  ExperimentProblem::None);
        // The example has no speed: the one chosen stays, and it is no change.
        EXPECT_EQ(d.Current().speed, kDefaultSpeedChoice);
        EXPECT_FALSE(d.Modified());
        d.SetSpeedChoice(i);
        EXPECT_FALSE(d.Modified());
        EXPECT_EQ(d.Current().speed, i);
        const ExperimentDocument::SaveText save = d.Save();
        ASSERT_EQ(save.problem, ExperimentDocument::SaveText::Problem::None);
        EXPECT_NE(save.text.find(std::string("\nspeed=") + kSpeedChoices[i].fileText + "\n"), std::string::npos);
        d.Saved("/lessons/mine.orlek2");

        // Opened by a face that runs at another speed: the file's.
        const int other = (i + 1) % static_cast<int>(std::size(kSpeedChoices));
        ExperimentDocument again(FaceOpening(other));
        ASSERT_EQ(again.Open(save.text, "/lessons/mine.orlek2").problem, ExperimentProblem::None);
        EXPECT_EQ(again.Current(), d.Current());
        EXPECT_EQ(again.Current().speed, i);
        EXPECT_FALSE(again.Modified());
        EXPECT_EQ(again.Save().text, save.text);

        // Then an old file: the speed of the file before stays.
        ASSERT_EQ(again.Open("orlek2-experiment=1\nWl=4\n", "/lessons/old.orlek2").problem,
                  ExperimentProblem::None);
        EXPECT_EQ(again.Current().speed, i);
        EXPECT_FALSE(again.Modified());
        again.SetSpeedChoice(other);
        EXPECT_EQ(again.Reset().speed, other);
    }
    // With another speed, an edit is a change still.
    ExperimentDocument d(FaceOpening());
    d.SetSpeedChoice(0);
    Form f(d.Current());
    f.settings.texts[Input::Wl] = "2";
    f.Into(d);
    EXPECT_TRUE(d.Modified());
}

TEST(ExperimentDocumentTest, OnlyWhatReadsBackAsItIsIsSaved) {
    ExperimentDocument d;
    d.SetStopTimeText("скоро");
    ExperimentDocument::SaveText save = d.Save();
    EXPECT_EQ(save.problem, ExperimentDocument::SaveText::Problem::Unreadable);
    EXPECT_EQ(save.error.problem, ExperimentProblem::UntilNotNumber);
    EXPECT_TRUE(save.text.empty());

    d.SetStopTimeText("");
    LessonTexts lesson;
    lesson.titles["en"] = "two\nlines";
    d.SetLesson(lesson);
    save = d.Save();
    EXPECT_EQ(save.problem, ExperimentDocument::SaveText::Problem::Unreadable);

    // A box that is no channel ticked (only a face's own state can hold it)
    // is not in the file's text: it would read back otherwise.
    Experiment odd = OpeningExperiment();
    odd.channels[0] = true;
    EXPECT_EQ(ExperimentDocument(odd).Save().problem, ExperimentDocument::SaveText::Problem::NotAsItIs);
}

// Every text, the task too, holds as many characters in a file as any other
// (kMaxFieldText), and a file too large for one is refused by its longest
// text, with the bytes it is over; what a save refuses, a file does too.
TEST(ExperimentDocumentTest, ASaveTooLongForAFileNamesTheTextAndByHowMuch) {
    const std::string cyrillic = [] {
        std::string s;
        for (std::size_t i = 0; i < kMaxFieldText; ++i) s += "ж";  // two bytes each
        return s;
    }();
    struct Case {
        const char* what;
        std::function<void(Experiment&)> make;
        ExperimentProblem problem;
        const char* says;  // the whole message, empty for a save
    };
    const Case cases[] = {
        {"a task as long as a text may be",
         [](Experiment& e) { e.lesson.tasks[""] = std::string(kMaxFieldText, 'x'); }, ExperimentProblem::None, ""},
        {"a task of 40 000 characters", [](Experiment& e) { e.lesson.tasks[""] = std::string(40000, 'x'); },
         ExperimentProblem::TextTooLong,
         "текст «task» длиннее, чем бывает в файле: 40000 знаков, а в файле текст не длиннее 32767"},
        {"a task of 70 000 characters, more than a file's bytes",
         [](Experiment& e) { e.lesson.tasks["en"] = std::string(70000, 'x'); }, ExperimentProblem::TextTooLong,
         "текст «task.en» длиннее, чем бывает в файле: 70000 знаков, а в файле текст не длиннее 32767"},
        {"a title of 40 000 characters, the first too long in the file's order",
         [](Experiment& e) {
             e.lesson.titles["en"] = std::string(40000, 't');
             e.lesson.tasks["en"] = std::string(50000, 'x');
         },
         ExperimentProblem::TextTooLong,
         "текст «title.en» длиннее, чем бывает в файле: 40000 знаков, а в файле текст не длиннее 32767"},
        {"a task and a title in Russian, each as long as a text may be",
         [&cyrillic](Experiment& e) {
             e.lesson.titles[""] = cyrillic.substr(0, 20000);
             e.lesson.tasks[""] = cyrillic;
         },
         ExperimentProblem::TooLargeToSave, ""},
        {"a stop time longer than a text may be", [](Experiment& e) { e.until = std::string(32768, '1'); },
         ExperimentProblem::TextTooLong,
         "текст «until» длиннее, чем бывает в файле: 32768 знаков, а в файле текст не длиннее 32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Experiment e = OpeningExperiment();
        c.make(e);
        const ExperimentDocument::SaveText save = ExperimentDocument(e).Save();
        EXPECT_EQ(save.error.problem, c.problem) << save.error.What();
        if (c.problem == ExperimentProblem::None) {
            EXPECT_EQ(save.problem, ExperimentDocument::SaveText::Problem::None);
            const ExperimentParse back = ParseExperiment(save.text);
            ASSERT_TRUE(back.experiment) << back.error.What();
            EXPECT_EQ(*back.experiment, e);
            continue;
        }
        EXPECT_EQ(save.problem, ExperimentDocument::SaveText::Problem::Unreadable);
        EXPECT_TRUE(save.text.empty());
        if (*c.says) {
            EXPECT_EQ(save.error.What(), c.says);
        }
        // The file of it would be refused on opening as well.
        EXPECT_FALSE(ParseExperiment(FormatExperiment(e)).experiment);
    }

    // Too large: by how many bytes, and which text is the longest.
    Experiment e = OpeningExperiment();
    e.lesson.titles[""] = cyrillic.substr(0, 20000);
    e.lesson.tasks[""] = cyrillic;
    const std::size_t over = FormatExperiment(e).size() - kMaxExperimentBytes;
    const ExperimentError error = ExperimentDocument(e).Save().error;
    EXPECT_EQ(error.excess, over);
    EXPECT_EQ(error.What(), "файл вышел бы на " + std::to_string(over) +
                                " Б больше 64 КиБ; длиннее всех текст «task» (32767 знаков)");
}

TEST(ExperimentDocumentTest, TheBaseNameIsTheFileNameWithoutOrlek2) {
    const struct {
        const char* path;
        const char* base;
    } cases[] = {
        {"01-carried.orlek2", "01-carried"},
        {"/home/teacher/lessons/tilt.orlek2", "tilt"},
        {"notes.txt", "notes.txt"},
        {"a.b.orlek2", "a.b"},
        {".orlek2", ".orlek2"},
        {"/lessons/", ""},
    };
    for (const auto& c : cases) {
        ExperimentDocument d;
        ASSERT_EQ(d.Open("orlek2-experiment=1\n", c.path).problem, ExperimentProblem::None);
        EXPECT_EQ(d.BaseName(), c.base) << c.path;
    }
}

}  // namespace
}  // namespace orlek2
