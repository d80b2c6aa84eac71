// SPDX-License-Identifier: GPL-3.0-or-later
// The panel «Задание» and the experiment as a document: a file's title and
// task shown in the language in use, the teacher's edits saved with the
// experiment and read by the runner, the window's title with the file's name
// and the mark of unsaved changes, and the question before they are lost.
#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "io/experiment_file.h"
#include "tests/ui/experiment_fixture.h"
#include "tools/orlek2_run.h"
#include "ui/language.h"
#include "ui/task_panel.h"

namespace orlek2 {
namespace {

// Drives the task panel in a window: files are opened, or a title and task typed in the editing
// state, then the shown texts, the saved bytes, the window's mark and the runner's output are
// compared with what is expected. The question about unsaved changes goes to a hook that notes its
// text and returns choice_, so a test sets the answer before the action that asks. The language is
// shared by the whole program, so TearDown returns to Russian before the hook and the base fixture
// are undone.
class TaskPanelTest : public test::ExperimentWindowTest {
protected:
    // The save question answered by the test, each question noted.
    void SetUp() override {
        ExperimentWindowTest::SetUp();
        previousQuestion_ = SetSaveQuestionHook([this](const QString& text) {
            questions_.push_back(text);
            return choice_;
        });
    }
    void TearDown() override {
        ApplyLanguage(QStringLiteral("ru"));
        SetSaveQuestionHook(previousQuestion_);
        ExperimentWindowTest::TearDown();
    }
    TaskPanel& Panel() { return window_->Tasks(); }
    QString ShownTitle() { return Panel().findChild<QLabel*>(QStringLiteral("TaskTitle"))->text(); }
    // The same text widget shows the task and takes the edits, while the title has a label for
    // showing and a separate line edit for typing.
    QString ShownTask() { return Panel().findChild<QPlainTextEdit*>(QStringLiteral("TaskText"))->toPlainText(); }
    // As the teacher types them, with the panel in its editing state.
    void TypeTitle(const char* text) {
        // setText emits textChanged but not textEdited, so the panel has to follow the former for
        // these edits to count.
        Panel().findChild<QLineEdit*>(QStringLiteral("TaskTitleEdit"))->setText(QString::fromUtf8(text));
    }
    void TypeTask(const char* text) {
        Panel().findChild<QPlainTextEdit*>(QStringLiteral("TaskText"))->setPlainText(QString::fromUtf8(text));
    }
    void Answer(SaveChoice choice) { choice_ = choice; }
    static QString Example(const char* name) {
        return QString::fromUtf8(ORLEK2_EXAMPLES) + QLatin1Char('/') + QString::fromUtf8(name);
    }

    std::vector<QString> questions_;
    // Discarding is the default, so unsaved changes do not hold up a test that sets no answer.
    SaveChoice choice_ = SaveChoice::kDiscard;
    SaveQuestionHook previousQuestion_;
};

TEST_F(TaskPanelTest, AFilesTaskIsShownInTheLanguageInUse) {
    EXPECT_TRUE(ShownTask().isEmpty());
    EXPECT_TRUE(Panel().isVisibleTo(window_.get()));
    // Keys without a suffix hold the Russian text and those with .en the English one. The blank
    // line inside the first task belongs to it; only end-task closes the block.
    const std::string both = Write("both.orlek2",
                                   "orlek2-experiment=1\ntitle=Книга падает\ntask:\nСмотрите на fik.\n\nИ на Xk.\n"
                                   "end-task\ntitle.en=The book drops\ntask.en:\nWatch fik.\nend-task\nmode=wl\n");
    ASSERT_TRUE(Menu().Open(QString::fromStdString(both)));
    EXPECT_EQ(ShownTitle(), "Книга падает");
    EXPECT_EQ(ShownTask(), "Смотрите на fik.\n\nИ на Xk.");
    EXPECT_FALSE(window_->isWindowModified());

    // The panel must change its texts on the switch itself, with the file not opened again.
    ApplyLanguage(QStringLiteral("en"));
    EXPECT_EQ(ShownTitle(), "The book drops");
    EXPECT_EQ(ShownTask(), "Watch fik.");
    EXPECT_EQ(Panel().windowTitle(), "Task");
    EXPECT_FALSE(window_->isWindowModified());  // showing another language changes nothing
    ApplyLanguage(QStringLiteral("ru"));
    EXPECT_EQ(ShownTask(), "Смотрите на fik.\n\nИ на Xk.");

    // A file with the Russian text only: the English reader gets it too.
    const std::string only = Write("only.orlek2", "orlek2-experiment=1\ntitle=Опыт\ntask:\nСмотрите.\nend-task\n");
    ASSERT_TRUE(Menu().Open(QString::fromStdString(only)));
    // With no .en entry the panel falls back to the text without a suffix.
    ApplyLanguage(QStringLiteral("en"));
    EXPECT_EQ(ShownTitle(), "Опыт");
    EXPECT_EQ(ShownTask(), "Смотрите.");

    // A file written before there were tasks: none shown, the panel empty.
    const std::string old = Write("old.orlek2", "orlek2-experiment=1\n# Задание 1\nmk=2\n");
    ASSERT_TRUE(Menu().Open(QString::fromStdString(old)));
    EXPECT_TRUE(ShownTitle().isEmpty());
    EXPECT_TRUE(ShownTask().isEmpty());
    EXPECT_TRUE(Menu().Current().lesson.Empty());
}

TEST_F(TaskPanelTest, AnExamplesTaskIsShownInBothLanguages) {
    ASSERT_TRUE(Menu().Open(Example("03-tilt-and-drop.orlek2")));
    // The expected texts are read from the same file, so rewording the example does not break the
    // test. The at() calls throw if either language is missing.
    const ExperimentParse file = ReadExperimentFile(Example("03-tilt-and-drop.orlek2").toStdString());
    ASSERT_TRUE(file.experiment);
    const LessonTexts& lesson = file.experiment->lesson;
    EXPECT_EQ(ShownTitle().toStdString(), lesson.titles.at(""));
    EXPECT_EQ(ShownTask().toStdString(), lesson.tasks.at(""));
    ApplyLanguage(QStringLiteral("en"));
    EXPECT_EQ(ShownTitle().toStdString(), lesson.titles.at("en"));
    EXPECT_EQ(ShownTask().toStdString(), lesson.tasks.at("en"));
    EXPECT_FALSE(window_->isWindowModified());
}

TEST_F(TaskPanelTest, TheTeachersTaskIsSavedWithTheExperimentAndTheRunnerReadsIt) {
    // An input other than the default, so that the comparison with the runner's mk=2 below also
    // shows that the inputs were read from the file.
    Type("Text1", "2");
    // Editing takes no room from the form.
    const int width = Panel().width();
    Panel().SetEditing(true);
    // Lets pending layout work finish, or the width could be measured before the editing widgets
    // have taken their place.
    QCoreApplication::processEvents();
    EXPECT_EQ(Panel().width(), width);
    TypeTitle("Книга тяжелее");
    // One line of the task equals the mark that ends a task in the file. Saving must escape it, or
    // reading would stop there and lose the line after it.
    TypeTask("Первая строка.\n\nend-task\nКонец.");
    // The English text beside it.
    Panel().SetEditLanguage("en");
    EXPECT_TRUE(ShownTask().isEmpty());
    TypeTitle("A heavier book");
    TypeTask("Watch FXlk.");
    Panel().SetEditing(false);
    EXPECT_EQ(ShownTask(), "Первая строка.\n\nend-task\nКонец.");

    ASSERT_TRUE(Menu().Save(QPath("lesson.orlek2")));
    EXPECT_TRUE(messages_.empty());
    const std::string saved = Contents(Path("lesson.orlek2"));
    // Compares only the part before the inputs. The newline in front of mk= is the search position
    // and is cut off, so the expected text ends without one. The task's own end-task line is
    // written with a backslash.
    EXPECT_EQ(saved.substr(0, saved.find("\nmk=")),
              "orlek2-experiment=1\ntitle=Книга тяжелее\ntask:\nПервая строка.\n\n\\end-task\nКонец.\nend-task\n"
              "title.en=A heavier book\ntask.en:\nWatch FXlk.\nend-task");

    // A new window holds none of the typed texts, so what it shows next can only come from the
    // file.
    window_ = NewWindow();
    EXPECT_TRUE(ShownTask().isEmpty());
    ASSERT_TRUE(Menu().Open(QPath("lesson.orlek2")));
    EXPECT_EQ(ShownTitle(), "Книга тяжелее");
    EXPECT_EQ(ShownTask(), "Первая строка.\n\nend-task\nКонец.");
    ASSERT_TRUE(Menu().Save(QPath("again.orlek2")));
    // Reading and saving again must give the same bytes; the backslash is removed on reading and
    // does not pile up with each save.
    EXPECT_EQ(Contents(Path("again.orlek2")), saved);

    // The runner runs it as the same inputs without a file.
    std::ostringstream withFile, plain, err;
    EXPECT_EQ(RunBatch({"--experiment=" + Path("lesson.orlek2"), "--displays=30"}, withFile, err), kExitOk);
    // Nothing on the error stream: the runner passes over the title and task lines without
    // complaint.
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(RunBatch({"mk=2", "--displays=30"}, plain, err), kExitOk);
    EXPECT_EQ(withFile.str(), plain.str());

    // Emptied, a text is gone from the file.
    Panel().SetEditing(true);
    Panel().SetEditLanguage("");
    TypeTask("");
    // The entry itself is removed, not kept with an empty text, and the English one stays.
    EXPECT_EQ(Menu().Current().lesson.tasks.count(""), 0u);
    EXPECT_EQ(Menu().Current().lesson.tasks.count("en"), 1u);
}

TEST_F(TaskPanelTest, TheTitleAndTheTaskAreHeldWholeAndASaveTooLongForAFileNamesItsText) {
    Panel().SetEditing(true);
    auto* task = Panel().findChild<QPlainTextEdit*>(QStringLiteral("TaskText"));
    const int limit = static_cast<int>(kMaxFieldText);
    // Longer than a text may be in a file: named with its length.
    task->setPlainText(QString(limit + 1, QLatin1Char('d')));
    EXPECT_FALSE(Menu().Save(QPath("long.orlek2")));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], QStringLiteral("Эксперимент не сохранён: текст «task» длиннее, чем бывает в файле: "
                                           "32768 знаков, а в файле текст не длиннее 32767"));
    // The title as well, which its field holds whole as the task's does.
    task->setPlainText(QStringLiteral("Задание"));
    TypeTitle(std::string(40000, 't').c_str());
    EXPECT_EQ(Menu().Current().lesson.titles.at("").size(), 40000u);
    EXPECT_FALSE(Menu().Save(QPath("long.orlek2")));
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[1], QStringLiteral("Эксперимент не сохранён: текст «title» длиннее, чем бывает в файле: "
                                           "40000 знаков, а в файле текст не длиннее 32767"));
    // Each as long as a text may be, in Russian a task and a title make a
    // file over 64 KiB: the save says so by the longest text.
    TypeTitle("Заголовок");
    task->setPlainText(QString(limit, QChar(0x0436)));
    EXPECT_FALSE(Menu().Save(QPath("long.orlek2")));
    ASSERT_EQ(messages_.size(), 3u);
    EXPECT_TRUE(messages_[2].contains(QStringLiteral("больше 64 КиБ; длиннее всех текст «task» (32767 знаков)")))
        << messages_[2].toStdString();
    EXPECT_FALSE(QFile::exists(QPath("long.orlek2")));
    // Shortened to what fits, it is saved.
    task->setPlainText(QString(limit / 2, QChar(0x0436)));
    EXPECT_TRUE(Menu().Save(QPath("long.orlek2")));
    EXPECT_EQ(messages_.size(), 3u);
}

TEST_F(TaskPanelTest, TheTitleNamesTheFileAndMarksUnsavedChanges) {
    // The [*] is Qt's placeholder: windowTitle returns it as it stands, and the title bar shows a
    // star there only while the window is modified.
    EXPECT_EQ(window_->windowTitle(), "Orlek2[*]");
    EXPECT_FALSE(window_->isWindowModified());
    Type("Text1", "3");
    EXPECT_TRUE(window_->isWindowModified());
    // The mark comes from comparing with the starting state, so undoing a change by hand clears
    // it.
    Type("Text1", "1");  // back as it was
    EXPECT_FALSE(window_->isWindowModified());

    ASSERT_TRUE(Menu().Open(Example("01-carried.orlek2")));
    EXPECT_EQ(window_->windowTitle(), "01-carried.orlek2[*] — Orlek2");
    EXPECT_FALSE(window_->isWindowModified());
    struct Change {
        const char* what;
        // A function, because each change has to be made after the file has been opened afresh in
        // the loop.
        std::function<void()> make;
    };
    const Change changes[] = {
        {"an input", [this] { Type("Text7", "9"); }},
        {"a channel box", [this] { Form().findChild<QCheckBox*>(QStringLiteral("Check14"))->toggle(); }},
        {"the law", [this] { Form().findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true); }},
        {"the stop time", [this] { window_->SetStopTimeText(QStringLiteral("0,3")); }},
        {"the task",
         [this] {
             Panel().SetEditing(true);
             TypeTask("Другое задание.");
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Opening again drops the change of the round before, so each change has to set the mark
        // alone.
        ASSERT_TRUE(Menu().Open(Example("01-carried.orlek2")));
        ASSERT_FALSE(window_->isWindowModified());
        change.make();
        EXPECT_TRUE(window_->isWindowModified());
        EXPECT_TRUE(Menu().Modified());
    }
    // Saved, it is no longer marked, under its new name.
    ASSERT_TRUE(Menu().Save(QPath("mine.orlek2")));
    EXPECT_EQ(window_->windowTitle(), "mine.orlek2[*] — Orlek2");
    EXPECT_FALSE(window_->isWindowModified());
    // A run changes nothing of the experiment.
    RunUntil([n = 0](const ModelState&) mutable { return ++n == 5; });
    // The loop opened files over unsaved changes without a question: a direct call of Open does
    // not ask, only the way through the menu does.
    EXPECT_TRUE(questions_.empty());
}

TEST_F(TaskPanelTest, ClosingWithUnsavedChangesAsks) {
    struct Case {
        const char* what;
        SaveChoice answer;
        std::string dialogAnswer;  // the save dialog's, for kSave
        bool closes;
        bool saved;
    };
    // The last case answers "save" and then gives up the file dialog. This must count as a cancel:
    // the window stays and no file is written, or the changes would be lost.
    const Case cases[] = {
        {"cancelled", SaveChoice::kCancel, "", false, false},
        {"dropped", SaveChoice::kDiscard, "", true, false},
        {"saved", SaveChoice::kSave, "closing.orlek2", true, true},
        {"the save dialog cancelled", SaveChoice::kSave, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_ = NewWindow();
        // Removed in each round, so that a file found afterwards was written by this round.
        std::filesystem::remove(Path("closing.orlek2"));
        questions_.clear();
        Answer(c.answer);
        // An empty answer stands for a cancelled save dialog.
        answer_ = c.dialogAnswer.empty() ? std::string() : Path(c.dialogAnswer);
        Type("Text1", "4");
        window_->close();
        ASSERT_EQ(questions_.size(), 1u);
        EXPECT_TRUE(questions_[0].contains(QStringLiteral("без имени"))) << questions_[0].toStdString();
        EXPECT_EQ(window_->isVisible(), !c.closes);
        EXPECT_EQ(Form().IsClosed(), c.closes);
        EXPECT_EQ(std::filesystem::exists(Path("closing.orlek2")), c.saved);
        if (c.saved) {
            // The newlines on both sides match the whole line, so a value such as 40 would not
            // pass.
            EXPECT_NE(Contents(Path("closing.orlek2")).find("\nmk=4\n"), std::string::npos);
        }
    }
    // Nothing changed: no question.
    window_ = NewWindow();
    questions_.clear();
    // Cancel would keep the window open if the question were asked, so the closed form confirms
    // that it was not.
    Answer(SaveChoice::kCancel);
    window_->close();
    EXPECT_TRUE(questions_.empty());
    EXPECT_TRUE(Form().IsClosed());
}

TEST_F(TaskPanelTest, OpeningAnotherFromTheMenuAsksFirst) {
    Type("Text1", "5");
    Answer(SaveChoice::kCancel);
    QMenu* examples = window_->findChild<QMenu*>(QStringLiteral("ExamplesMenu"));
    // Emitted by hand because the menu is never opened on screen; its items may be filled in only
    // on this signal.
    emit examples->aboutToShow();
    examples->actions().first()->trigger();
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(Menu().Current().texts[Input::mk], "5");  // left as it was
    EXPECT_TRUE(Menu().CurrentPath().isEmpty());

    Answer(SaveChoice::kDiscard);
    examples->actions().first()->trigger();
    // The count runs on from the first attempt: one question for each trigger.
    EXPECT_EQ(questions_.size(), 2u);
    EXPECT_FALSE(Menu().CurrentPath().isEmpty());
}

TEST_F(TaskPanelTest, HiddenByTheUserItStaysHiddenAtTheNextStart) {
    QAction* item = window_->findChild<QAction*>(QStringLiteral("TaskPanelAction"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(window_->ViewMenu()->actions().contains(item));
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_FALSE(TaskPanel::ShownLastTime());
    // A new window stands for the next start and has to take the panel's state from what was
    // remembered.
    window_ = NewWindow();
    EXPECT_FALSE(Panel().isVisible());
    // Looked up again, since the action found earlier belonged to the window just replaced.
    item = window_->findChild<QAction*>(QStringLiteral("TaskPanelAction"));
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_TRUE(TaskPanel::ShownLastTime());

    // Its own close button counts as well.
    Panel().close();
    EXPECT_FALSE(TaskPanel::ShownLastTime());
    window_ = NewWindow();
    EXPECT_FALSE(Panel().isVisible());
}

}  // namespace
}  // namespace orlek2
