// SPDX-License-Identifier: GPL-3.0-or-later
// The projector scale: what --scale takes, the scale set before Qt starts,
// «Вид → Масштаб» remembered, and the restart with the same experiment.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "io/experiment_file.h"
#include "tests/ui/experiment_fixture.h"
#include "ui/command_line.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/run_status_bar.h"
#include "ui/scale.h"
#include "ui/scale_menu.h"

namespace orlek2 {
namespace {

TEST(Scale, TheFactorsScaleTakes) {
    struct Case {
        const char* text;
        std::optional<double> scale;
    };
    const Case cases[] = {
        {"1.5", 1.5},        {"1,5", 1.5},           {"0.5", 0.5},           {"4", 4},
        {" 2 ", 2},          {"0.49", std::nullopt}, {"4.01", std::nullopt}, {"150", std::nullopt},
        {"x", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseScale(c.text), c.scale) << c.text;
}

// QT_SCALE_FACTOR as the environment had it, given back at the end.
class ScaleVariable : public ::testing::Test {
protected:
    void SetUp() override {
        had_ = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
        value_ = qgetenv("QT_SCALE_FACTOR");
    }
    void TearDown() override {
        if (had_)
            qputenv("QT_SCALE_FACTOR", value_);
        else
            qunsetenv("QT_SCALE_FACTOR");
        // This process runs at its own scale again.
        ApplyScaleBeforeStart(1);
    }
    bool had_ = false;
    QByteArray value_;
};

TEST_F(ScaleVariable, TheScaleMultipliesTheEnvironmentsAndARestartGetsThatBack) {
    struct Case {
        const char* before;  // nullptr: unset
        double scale;
        const char* after;  // nullptr: unset
    };
    const Case cases[] = {
        {nullptr, 1.5, "1.5"}, {"2", 1.25, "2.5"}, {"2", 1, "2"}, {nullptr, 1, nullptr}, {"x", 2, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before ? c.before : "unset") + " x " + std::to_string(c.scale));
        if (c.before)
            qputenv("QT_SCALE_FACTOR", c.before);
        else
            qunsetenv("QT_SCALE_FACTOR");
        ApplyScaleBeforeStart(c.scale);
        EXPECT_EQ(ScaleInUse(), c.scale);
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.after));
        }
        const QProcessEnvironment restart = RestartEnvironment();
        EXPECT_EQ(restart.contains(QStringLiteral("QT_SCALE_FACTOR")), c.before != nullptr);
        if (c.before) {
            EXPECT_EQ(restart.value(QStringLiteral("QT_SCALE_FACTOR")), QString::fromLatin1(c.before));
        }
    }
}

struct Restart {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};

class ScaleMenuTest : public test::ExperimentWindowTest {
protected:
    void SetUp() override {
        ExperimentWindowTest::SetUp();
        previousQuestion_ = SetQuestionHook([this](const QString&, const QString& text) {
            questions_ << text;
            return answer_;
        });
        previousRestart_ = SetRestartHook(
            [this](const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
                restarts_.push_back({program, arguments, environment});
                return started_;
            });
        previousSaveQuestion_ = SetSaveQuestionHook([this](const QString& text) {
            saveQuestions_ << text;
            return SaveChoice::kCancel;
        });
    }
    void TearDown() override {
        for (const Restart& r : restarts_)
            if (!Copy(r).isEmpty()) QFile::remove(Copy(r));
        SetQuestionHook(previousQuestion_);
        SetRestartHook(previousRestart_);
        SetSaveQuestionHook(previousSaveQuestion_);
        ExperimentWindowTest::TearDown();
    }
    // The temporary copy a restart hands on, or empty.
    static QString Copy(const Restart& r) {
        for (const QString& argument : r.arguments)
            if (argument.startsWith(QStringLiteral("--unsaved="))) return argument.mid(10);
        return {};
    }
    // The new start, as the program's main makes it from the restart's
    // command line (without the program's name).
    void StartAgain(const Restart& r) {
        std::vector<std::string> given{"orlek2"};
        for (const QString& argument : r.arguments) given.push_back(QFile::encodeName(argument).toStdString());
        std::vector<char*> argv;
        for (std::string& argument : given) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(given.size());
        const LanguageOption language = TakeLanguageOption(argc, argv.data());
        ASSERT_EQ(language.error, "");
        EXPECT_EQ(language.code, r.arguments.contains(QStringLiteral("--lang=ru")) ? "ru" : "");
        const CommandLine line = ParseCommandLine(std::vector<std::string>(argv.begin() + 1, argv.begin() + argc));
        ASSERT_EQ(line.action, CommandLine::Action::kRun) << line.problem;
        window_ = NewWindow();
        OpenStartExperiment(*window_, line);
    }
    QAction* Item(int percent) { return window_->findChild<QAction*>(QStringLiteral("Scale%1").arg(percent)); }
    QStringList Checked() {
        window_->findChild<QMenu*>(QStringLiteral("ScaleMenu"))->aboutToShow();
        QStringList checked;
        for (const int percent : kScalePercents)
            if (Item(percent)->isChecked()) checked << Item(percent)->text();
        return checked;
    }

    QStringList questions_;
    bool answer_ = false;
    bool started_ = true;
    std::vector<Restart> restarts_;
    QuestionHook previousQuestion_;
    RestartHook previousRestart_;
    QStringList saveQuestions_;
    SaveQuestionHook previousSaveQuestion_;
};

TEST_F(ScaleMenuTest, AChoiceIsRememberedAndAppliesAtTheNextStart) {
    QMenu* menu = window_->findChild<QMenu*>(QStringLiteral("ScaleMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(window_->ViewMenu()->actions().contains(menu->menuAction()));
    EXPECT_EQ(menu->title(), "Мас&штаб");
    EXPECT_EQ(Checked(), QStringList{"100 %"});

    // Later: remembered, nothing restarted, this start keeps its scale.
    Item(150)->trigger();
    EXPECT_EQ(SavedScale(), 1.5);
    EXPECT_EQ(ScaleInUse(), 1);
    ASSERT_EQ(questions_.size(), 1);
    EXPECT_TRUE(questions_[0].startsWith("Масштаб 150 % будет при следующем запуске программы"))
        << questions_[0].toStdString();
    EXPECT_TRUE(restarts_.empty());
    EXPECT_EQ(Checked(), QStringList{"150 %"});
    EXPECT_TRUE(window_->isVisible());

    // Back to the scale this start runs at: nothing to ask.
    Item(100)->trigger();
    EXPECT_EQ(SavedScale(), 1);
    EXPECT_EQ(questions_.size(), 1);
}

TEST_F(ScaleMenuTest, ARestartTakesTheSameExperimentLanguageAndOptions) {
    SetRestartOptions({QStringLiteral("-style"), QStringLiteral("Fusion")});
    Type("Text1", "2");  // mk
    window_->SetStopTimeText(QStringLiteral("0,3"));
    const Experiment current = Menu().Current();
    answer_ = true;
    Item(200)->trigger();
    ASSERT_EQ(restarts_.size(), 1u);
    const Restart r = restarts_[0];
    EXPECT_EQ(r.program, QCoreApplication::applicationFilePath());
    ASSERT_EQ(r.arguments.size(), 4);
    EXPECT_EQ(r.arguments.mid(0, 3),
              (QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--lang=ru")}));
    // Unsaved changes to no file: a copy of its own, which holds this experiment.
    const QString copy = Copy(r);
    EXPECT_TRUE(IsRestartFile(copy)) << copy.toStdString();
    const ExperimentParse back = ReadExperimentFile(QFile::encodeName(copy).toStdString());
    ASSERT_TRUE(back.experiment);
    EXPECT_TRUE(*back.experiment == current);
    EXPECT_EQ(r.environment.value(QStringLiteral("QT_SCALE_FACTOR")),
              QProcessEnvironment::systemEnvironment().value(QStringLiteral("QT_SCALE_FACTOR")));
    // This start ends, and asks nothing: the changes go on with the new one.
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(saveQuestions_.isEmpty());
    SetRestartOptions({});

    // The new start: the same experiment, unsaved, no file; the copy gone.
    StartAgain(r);
    EXPECT_EQ(Form().Settings().texts[Input::mk], "2");
    EXPECT_EQ(window_->StopTimeText(), "0,3");
    EXPECT_TRUE(Menu().Current() == current);
    EXPECT_TRUE(Menu().Modified());
    EXPECT_EQ(Menu().CurrentPath(), "");
    EXPECT_TRUE(window_->isWindowModified());
    EXPECT_EQ(window_->RunStatus().FileText(), "без файла");
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(Menu().RecentFiles().isEmpty());
    // Closing it asks about them.
    window_->close();
    EXPECT_EQ(saveQuestions_.size(), 1);
    EXPECT_TRUE(window_->isVisible());
}

// «Сохранить изменения?» is the new start's to ask: it shows the file's
// name marked unsaved, and saves to that file.
TEST_F(ScaleMenuTest, AFilesUnsavedChangesGoOnToTheNewStartTiedToTheFile) {
    Type("Text1", "3");
    const QString lesson = QFileInfo(QPath("lesson.orlek2")).absoluteFilePath();
    ASSERT_TRUE(Menu().Save(lesson));
    const std::string saved = Contents(lesson.toStdString());
    Type("Text1", "2,5");
    const Experiment current = Menu().Current();
    answer_ = true;
    Item(125)->trigger();
    ASSERT_EQ(restarts_.size(), 1u);
    const Restart r = restarts_[0];
    const QString copy = Copy(r);
    EXPECT_TRUE(IsRestartFile(copy)) << copy.toStdString();
    EXPECT_EQ(r.arguments.mid(r.arguments.size() - 3),
              (QStringList{QStringLiteral("--unsaved=") + copy, QStringLiteral("--"), lesson}));
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(saveQuestions_.isEmpty());
    EXPECT_EQ(Contents(lesson.toStdString()), saved);  // nothing saved behind the user's back

    StartAgain(r);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(Form().Settings().texts[Input::mk], "2,5");
    EXPECT_TRUE(Menu().Current() == current);
    EXPECT_TRUE(Menu().Modified());
    EXPECT_EQ(Menu().CurrentPath(), lesson);
    EXPECT_EQ(window_->windowTitle(), "lesson.orlek2[*] — Orlek2");
    EXPECT_TRUE(window_->isWindowModified());
    EXPECT_EQ(window_->RunStatus().FileText(), "lesson.orlek2");
    EXPECT_EQ(Menu().RecentFiles().value(0), lesson);
    EXPECT_FALSE(Menu().RecentFiles().contains(copy));

    // Typed back to what the file holds: nothing unsaved.
    Type("Text1", "3");
    EXPECT_FALSE(Menu().Modified());
    Type("Text1", "2,5");

    // Save offers the file, and writes the changes there.
    ExperimentWindowTest::answer_ = lesson.toStdString();  // the file dialog's
    window_->findChild<QAction*>(QStringLiteral("ActionSaveExperiment"))->trigger();
    ASSERT_FALSE(requests_.empty());
    EXPECT_EQ(requests_.back().suggested, lesson);
    EXPECT_FALSE(Menu().Modified());
    const ExperimentParse file = ReadExperimentFile(lesson.toStdString());
    ASSERT_TRUE(file.experiment);
    EXPECT_EQ(file.experiment->texts[Input::mk], "2,5");
}

// What the new start cannot read it says, and loses nothing it can.
TEST_F(ScaleMenuTest, AHandOverWithAFileGoneIsOpenedAsFarAsItCanBe) {
    Type("Text1", "3");
    const QString lesson = QFileInfo(QPath("lesson.orlek2")).absoluteFilePath();
    ASSERT_TRUE(Menu().Save(lesson));
    Type("Text1", "2");
    answer_ = true;
    Item(150)->trigger();
    ASSERT_EQ(restarts_.size(), 1u);
    const Restart r = restarts_[0];

    // The file removed meanwhile: the changes without a file.
    ASSERT_TRUE(QFile::remove(lesson));
    StartAgain(r);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("lesson.orlek2"))) << messages_[0].toStdString();
    EXPECT_EQ(Form().Settings().texts[Input::mk], "2");
    EXPECT_TRUE(Menu().Modified());
    EXPECT_EQ(Menu().CurrentPath(), "");

    // The copy gone (the new start read it already): the file as it is.
    Write("lesson.orlek2", "orlek2-experiment=1\nmk=4\n");
    messages_.clear();
    StartAgain(r);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QFileInfo(Copy(r)).fileName())) << messages_[0].toStdString();
    EXPECT_EQ(Form().Settings().texts[Input::mk], "4");
    EXPECT_FALSE(Menu().Modified());
    EXPECT_EQ(Menu().CurrentPath(), lesson);
}

TEST_F(ScaleMenuTest, AnUnchangedFileIsHandedOnItself) {
    Type("Text1", "3");
    ASSERT_TRUE(Menu().Save(QPath("lesson.orlek2")));
    answer_ = true;
    Item(125)->trigger();
    ASSERT_EQ(restarts_.size(), 1u);
    EXPECT_EQ(restarts_[0].arguments.last(), QFileInfo(QPath("lesson.orlek2")).absoluteFilePath());
    EXPECT_EQ(Copy(restarts_[0]), "");
    StartAgain(restarts_[0]);
    EXPECT_EQ(Form().Settings().texts[Input::mk], "3");
    EXPECT_FALSE(Menu().Modified());
}

// A file that only looks like the program's own copy is read, not removed.
TEST_F(ScaleMenuTest, OnlyARestartsOwnCopyIsRemovedOnceRead) {
    const std::string mine = Write("orlek2-restart-mine.orlek2", "orlek2-experiment=1\nmk=2\n");
    Restart r;
    r.arguments = {QStringLiteral("--unsaved=") + QString::fromStdString(mine)};
    StartAgain(r);
    EXPECT_EQ(Form().Settings().texts[Input::mk], "2");
    EXPECT_TRUE(Menu().Modified());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(mine)));
}

TEST_F(ScaleMenuTest, ARestartThatFailsSaysSoAndLeavesTheWindow) {
    answer_ = true;
    started_ = false;
    Type("Text1", "4");
    Item(250)->trigger();
    ASSERT_EQ(restarts_.size(), 1u);
    EXPECT_FALSE(QFile::exists(Copy(restarts_[0])));  // its copy is gone again
    EXPECT_EQ(messages_,
              std::vector<QString>{"Программа не перезапущена. Новый масштаб будет при следующем запуске."});
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(SavedScale(), 2.5);
}

}  // namespace
}  // namespace orlek2
