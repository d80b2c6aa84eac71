// SPDX-License-Identifier: GPL-3.0-or-later
// The projector scale: what --scale takes, the scale set before Qt starts,
// «Вид → Масштаб» remembered, and the restart with the same experiment.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "io/experiment_file.h"
#include "tests/ui/experiment_fixture.h"
#include "ui/message_box.h"
#include "ui/run_status_bar.h"
#include "ui/scale.h"
#include "ui/scale_menu.h"

namespace orlek2 {
namespace {

// Checks the scale from three sides: the text parser, the QT_SCALE_FACTOR variable, and the menu
// that saves a choice and offers a restart. The first two are tested by calling the functions
// directly. The menu tests drive a window, with hooks in place of the question and the launch, so
// a restart is only recorded as a program, arguments and an environment. The variable and the
// scale in use belong to the whole process, so the fixture that changes them puts them back.
TEST(Scale, TheFactorsScaleTakes) {
    struct Case {
        const char* text;
        std::optional<double> scale;
    };
    // Either decimal sign and surrounding blanks are taken. Both bounds are inside the range: 0.5
    // and 4 pass, 0.49 and 4.01 do not. 150 is therefore refused, not read as a percentage.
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
    // qgetenv returns an empty array both for an unset variable and for an empty one, so had_
    // keeps the two apart.
    void SetUp() override {
        had_ = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
        value_ = qgetenv("QT_SCALE_FACTOR");
    }
    // The variable goes back first, because ApplyScaleBeforeStart multiplies the value it finds
    // and keeps that value for a restart.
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

// Three values are kept apart: ScaleInUse is the program's own factor, the variable holds the
// product, and a restart gets the variable as it was before. With 2 and 1.25 the variable becomes
// 2.5; a restart inheriting that would multiply again and reach 3.125.
TEST_F(ScaleVariable, TheScaleMultipliesTheEnvironmentsAndARestartGetsThatBack) {
    struct Case {
        const char* before;  // nullptr: unset
        double scale;
        const char* after;  // nullptr: unset
    };
    // Scale 1 leaves an unset variable unset instead of writing "1". A value that is no number
    // counts as 1, so "x" with scale 2 gives "2", while the restart still gets "x".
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
        // A variable that was unset must be absent from the restart's environment, not present
        // with an empty value.
        EXPECT_EQ(restart.contains(QStringLiteral("QT_SCALE_FACTOR")), c.before != nullptr);
        if (c.before) {
            EXPECT_EQ(restart.value(QStringLiteral("QT_SCALE_FACTOR")), QString::fromLatin1(c.before));
        }
    }
}

// One call of the restart hook, kept for the test to look at; no process is launched.
struct Restart {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
};

class ScaleMenuTest : public test::ExperimentWindowTest {
protected:
    void SetUp() override {
        ExperimentWindowTest::SetUp();
        // Both hooks capture this and read answer_ and started_ when called, so a test can set
        // these after SetUp. Each setter returns the hook it replaces.
        previousQuestion_ = SetQuestionHook([this](const QString&, const QString& text) {
            questions_ << text;
            return answer_;
        });
        previousRestart_ = SetRestartHook(
            [this](const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
                restarts_.push_back({program, arguments, environment});
                return started_;
            });
    }
    void TearDown() override {
        // Only files made for a restart are deleted here; an experiment the test saved itself can
        // also be the last argument.
        for (const Restart& r : restarts_)
            if (IsRestartFile(r.arguments.last())) QFile::remove(r.arguments.last());
        SetQuestionHook(previousQuestion_);
        SetRestartHook(previousRestart_);
        ExperimentWindowTest::TearDown();
    }
    QAction* Item(int percent) { return window_->findChild<QAction*>(QStringLiteral("Scale%1").arg(percent)); }
    // Emits aboutToShow by hand, as opening the menu would, so that marks refreshed on that signal
    // are current. Returning a list makes two checked items, or none, fail the comparison too.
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
};

// SavedScale is for the next start and ScaleInUse for this one; with the question answered no,
// only the first may change.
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
    // Still one question in all: 100 % is saved like any choice, but it already matches the scale
    // in use.
    EXPECT_EQ(questions_.size(), 1);
}

TEST_F(ScaleMenuTest, ARestartTakesTheSameExperimentLanguageAndOptions) {
    SetRestartOptions({QStringLiteral("-style"), QStringLiteral("Fusion")});
    Type("Text1", "2");  // mk
    window_->SetStopTimeText(QStringLiteral("0,3"));
    // Taken before the trigger, since a successful restart closes the window.
    const Experiment current = Menu().Current();
    answer_ = true;
    Item(200)->trigger();
    ASSERT_EQ(restarts_.size(), 1u);
    const Restart& r = restarts_[0];
    EXPECT_EQ(r.program, QCoreApplication::applicationFilePath());
    ASSERT_EQ(r.arguments.size(), 5);
    // The options come first, then the language, then "--", which by convention ends the options,
    // so the path after it is not read as one.
    EXPECT_EQ(r.arguments.mid(0, 4), (QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                                                  QStringLiteral("--lang=ru"), QStringLiteral("--")}));
    // Unsaved changes: a file of its own, which opens as this experiment.
    const QString file = r.arguments.last();
    EXPECT_TRUE(IsRestartFile(file)) << file.toStdString();
    const ExperimentParse back = ReadExperimentFile(QFile::encodeName(file).toStdString());
    ASSERT_TRUE(back.experiment);
    EXPECT_TRUE(*back.experiment == current);
    EXPECT_EQ(back.experiment->texts[Input::mk], "2");
    EXPECT_EQ(r.environment.value(QStringLiteral("QT_SCALE_FACTOR")),
              QProcessEnvironment::systemEnvironment().value(QStringLiteral("QT_SCALE_FACTOR")));
    // This start ends.
    EXPECT_FALSE(window_->isVisible());
    SetRestartOptions({});

    // Opened by the new start, it is not taken for one of the user's files.
    window_ = NewWindow();
    ASSERT_TRUE(Menu().Open(file));
    EXPECT_FALSE(Menu().RecentFiles().contains(QFileInfo(file).absoluteFilePath()));
    EXPECT_EQ(window_->RunStatus().FileText(), "без файла");
    EXPECT_EQ(Form().Settings().texts[Input::mk], "2");
}

// Saved just before, the experiment has no changes to carry over, so the user's file is passed
// instead of a restart file. Its absolute path holds whatever directory the new process starts in.
TEST_F(ScaleMenuTest, AnUnchangedFileIsHandedOnItself) {
    Type("Text1", "3");
    ASSERT_TRUE(Menu().Save(QPath("lesson.orlek2")));
    answer_ = true;
    Item(125)->trigger();
    ASSERT_EQ(restarts_.size(), 1u);
    EXPECT_EQ(restarts_[0].arguments.last(), QFileInfo(QPath("lesson.orlek2")).absoluteFilePath());
}

TEST_F(ScaleMenuTest, ARestartThatFailsSaysSoAndLeavesTheWindow) {
    answer_ = true;
    // The hook still records the call but reports failure, so the path it was given can be checked
    // afterwards.
    started_ = false;
    Type("Text1", "4");
    Item(250)->trigger();
    ASSERT_EQ(restarts_.size(), 1u);
    EXPECT_FALSE(QFile::exists(restarts_[0].arguments.last()));  // its file is gone again
    EXPECT_EQ(messages_,
              std::vector<QString>{"Программа не перезапущена. Новый масштаб будет при следующем запуске."});
    EXPECT_TRUE(window_->isVisible());
    // The choice outlives the failed restart, as the message promises.
    EXPECT_EQ(SavedScale(), 2.5);
}

}  // namespace
}  // namespace orlek2
