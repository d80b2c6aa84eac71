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
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include "io/experiment_file.h"
#include "tests/ui/experiment_fixture.h"
#include "ui/command_line.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/run_status_bar.h"
#include "ui/scale.h"
#include "ui/scale_menu.h"
#include "ui/window_placement.h"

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

// «По размеру экрана»: the largest whole per cent at which the window and the
// frame round it fit the screen's free area.
TEST(Scale, TheScaleThatFitsTheScreen) {
    struct Case {
        const char* what;
        QSize natural;
        QMargins frame;
        QSize available;
        double scale;
    };
    const QMargins frame(8, 32, 8, 8);
    const Case cases[] = {
        // The window with its task panel at 100 %, on the screens of a class.
        {"1920 x 1080 less a task bar", QSize(1071, 623), frame, QSize(1920, 1040), 1.60},
        {"1920 x 1080", QSize(1071, 623), frame, QSize(1920, 1080), 1.66},
        {"1366 x 768", QSize(1071, 623), frame, QSize(1366, 768), 1.16},
        {"1280 x 1024: its width decides", QSize(1071, 623), frame, QSize(1280, 1024), 1.18},
        {"the form alone on 1920 x 1080", QSize(797, 623), frame, QSize(1920, 1080), 1.66},
        {"4K", QSize(1071, 623), frame, QSize(3840, 2160), 3.40},
        {"no frame", QSize(1000, 500), QMargins(), QSize(2000, 1000), 2},
        // A whole per cent is kept, not lost to rounding: 1,15 * 100 is
        // 114,999... in doubles.
        {"exactly 115 %", QSize(1000, 400), QMargins(), QSize(1150, 1000), 1.15},
        {"exactly 155 %", QSize(1000, 400), QMargins(), QSize(1550, 1000), 1.55},
        {"a hair short of 155 %", QSize(1000, 400), QMargins(), QSize(1549, 1000), 1.54},
        {"beyond the largest scale", QSize(200, 100), frame, QSize(3840, 2160), 4},
        {"below the smallest", QSize(1071, 623), frame, QSize(320, 240), 0.5},
        {"no window", QSize(), frame, QSize(1920, 1080), 1},
    };
    for (const Case& c : cases) {
        const double scale = FitScale(c.natural, c.frame, c.available);
        EXPECT_EQ(scale, c.scale) << c.what;
        // Where it is not at a bound, it fits, and a per cent more would not.
        if (scale > kMinScale && scale < kMaxScale && !c.natural.isEmpty()) {
            auto fits = [&c](double s) {
                return c.natural.width() * s + c.frame.left() + c.frame.right() <= c.available.width() &&
                       c.natural.height() * s + c.frame.top() + c.frame.bottom() <= c.available.height();
            };
            EXPECT_TRUE(fits(scale)) << c.what;
            EXPECT_FALSE(fits(scale + 0.01)) << c.what;
        }
    }
}

// The program started with --scale=fit on a screen of 1920 x 1080 and on one
// of 1366 x 768 (the offscreen platform given the screen's size): the window
// has its natural size, without scroll bars, and lies inside the screen.
TEST(Scale, FitStartsAtAScaleAtWhichTheWindowFits) {
    test::TestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        int width, height;
        const char* language;
        double below;  // the scale found is below this
    };
    const Case cases[] = {
        {1920, 1080, "ru", 2},
        {1920, 1080, "en", 2},
        {1366, 768, "ru", 1.5},
        {1366, 768, "en", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.language);
        const QString config = dir.filePath(QStringLiteral("screen-%1x%2.json").arg(c.width).arg(c.height));
        QFile json(config);
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(QStringLiteral("{\"screens\": [{\"name\": \"projector\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                  "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(c.width)
                       .arg(c.height)
                       .toUtf8());
        json.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        // Settings of its own: the task panel shown, as at a first start.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        QProcess start;
        start.setProcessEnvironment(environment);
        start.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--fit-start"), QString::fromLatin1(c.language)});
        ASSERT_TRUE(start.waitForFinished(60000));
        ASSERT_EQ(start.exitCode(), 0) << start.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
        const QStringList words = out.split(QLatin1Char(' '));
        ASSERT_EQ(words.size(), 15) << out.toStdString();
        const double scale = words[1].toDouble();
        const QSize natural(words[3].toInt(), words[4].toInt());
        const QSize window(words[6].toInt(), words[7].toInt());
        const QSize area(words[11].toInt(), words[12].toInt());
        EXPECT_GT(scale, 1) << out.toStdString();
        EXPECT_LT(scale, c.below) << out.toStdString();
        EXPECT_EQ(words[9], "1") << "the form scrolls: " << out.toStdString();
        EXPECT_EQ(window, natural) << out.toStdString();
        // With the frame allowed for, in the window's own pixels.
        EXPECT_LE(natural.width() + (kAssumedFrame.left() + kAssumedFrame.right()) / scale, area.width())
            << out.toStdString();
        EXPECT_LE(natural.height() + (kAssumedFrame.top() + kAssumedFrame.bottom()) / scale, area.height())
            << out.toStdString();
        EXPECT_NEAR(words[14].toDouble(), scale, 1e-4) << out.toStdString();  // the pixel ratio it runs at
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

TEST_F(ScaleMenuTest, FitToScreenIsRememberedAndOffersTheScaleThatFitsThisScreen) {
    QAction* fit = window_->findChild<QAction*>(QStringLiteral("ScaleFit"));
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->text(), "По размеру экрана");
    EXPECT_FALSE(fit->isChecked());

    fit->trigger();
    EXPECT_TRUE(SavedScaleFits());
    EXPECT_EQ(SavedScale(), 1);
    window_->findChild<QMenu*>(QStringLiteral("ScaleMenu"))->aboutToShow();
    EXPECT_TRUE(fit->isChecked());
    EXPECT_EQ(Checked(), QStringList{});
    // The scale the next start would take here, which this one does not run at.
    const double scale = FitScaleOf(*window_);
    const QScreen* screen = window_->screen();
    EXPECT_EQ(scale, FitScale(window_->sizeHint(), kAssumedFrame, screen->availableSize() * ScaleInUse()));
    ASSERT_EQ(questions_.size(), 1);
    EXPECT_TRUE(questions_[0].startsWith(
        QStringLiteral("Масштаб %1 % будет при следующем запуске программы").arg(qRound(scale * 100))))
        << questions_[0].toStdString();
    EXPECT_TRUE(restarts_.empty());

    // A scale chosen after it takes its place.
    Item(150)->trigger();
    EXPECT_FALSE(SavedScaleFits());
    EXPECT_EQ(Checked(), QStringList{"150 %"});
    EXPECT_FALSE(fit->isChecked());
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
