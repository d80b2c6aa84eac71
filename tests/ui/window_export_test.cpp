// SPDX-License-Identifier: GPL-3.0-or-later
// The window's data and pictures: the export is the batch runner's trace of
// the same run, byte for byte, also when thinned or run through Stop, Steps
// and Continue; the views as PNG files and on the clipboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "io/trace_recording.h"
#include "tests/ui/experiment_fixture.h"
#include "tools/orlek2_run.h"
#include "ui/picture_box.h"

namespace orlek2 {
namespace {

using test::ExperimentWindowTest;

// Calls the batch runner inside the test process and hands back what it wrote as CSV. A failed run
// is only an EXPECT, with the runner's stderr shown, so the text returned then may be partial and
// the caller's comparison fails as well.
std::string Runner(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch(args, out, err), kExitOk) << err.str();
    return out.str();
}

// The experiment is saved before the run, so the runner starts from the same settings as the
// window, and the two texts can be compared whole.
TEST_F(ExperimentWindowTest, ExportOfADefaultsRunIsTheRunnersTrace) {
    ASSERT_TRUE(Menu().Save(QPath("defaults.orlek2")));
    // The predicate counts its own calls and ends the run at the 300th display; the init capture
    // needs mutable to keep its count from call to call.
    const long long displays = RunUntil([n = 0](const ModelState&) mutable { return ++n == 300; });
    ASSERT_EQ(displays, 300);
    ASSERT_TRUE(Menu().ExportCsv(QPath("window.csv")));
    EXPECT_TRUE(messages_.empty());
    const std::string csv = Contents(Path("window.csv"));
    EXPECT_EQ(csv, Runner({"--experiment=" + Path("defaults.orlek2"), "--displays=300"}));
    // 300 rows and the header line, each ended by a newline.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 301);
}

TEST_F(ExperimentWindowTest, ExportOfAThinnedLongRunIsTheRunnersEveryK) {
    Type("Text7", "3");
    window_->SetStopTimeText(QStringLiteral("0,6"));  // after the 5000 displays
    ASSERT_TRUE(Menu().Save(QPath("wl.orlek2")));
    // Room for 100 rows of doubles, so 5000 displays cannot all be kept and the recording has to
    // thin itself.
    Menu().Recording().SetLimitBytes(100 * kTraceColumnCount * sizeof(double));  // 100 rows
    const long long displays = RunUntil([n = 0](const ModelState&) mutable { return ++n == 5000; });
    ASSERT_EQ(displays, 5000);
    const long long k = Menu().Recording().Stride();
    // A stride of 32 would leave 5000 / 32 = 156 rows, over the limit of 100.
    EXPECT_EQ(k, 64);  // 5000 / 64 = 78 rows
    ASSERT_TRUE(Menu().ExportCsv(QPath("window.csv")));
    // --displays overrides the file's stop time.
    EXPECT_EQ(Contents(Path("window.csv")),
              Runner({"--experiment=" + Path("wl.orlek2"), "--displays=5000", "--every=" + std::to_string(k)}));
}

TEST_F(ExperimentWindowTest, TheRecordingFollowsStopStepsAndContinueFromTheLastStart) {
    // With a display at every step the display after Stop is one of the
    // run's regular displays, so the whole sequence is one plain run.
    Type("Text52", "1");
    // Saved before the first Start, so that the runner can repeat the whole sequence from the same
    // inputs.
    ASSERT_TRUE(Menu().Save(QPath("nc1.orlek2")));
    int yields = 0;
    // Each call starts the count of yields afresh and replaces the hook. The hook outlives the
    // call, so it holds its own copy of n, while yields is shared with the test body.
    auto stopAtYield = [&](int n) {
        yields = 0;
        Form().SetYieldHook([&, n] {
            if (++yields == n) Form().OnStop();
        });
    };
    stopAtYield(40);
    Form().OnStart();
    EXPECT_EQ(Menu().Recording().Displays(), 41);  // the display after Stop ends the run
    // Each press of Steps is expected to add one display: 41 from the run, 2 from here, then 25
    // yields and the display after Stop make 26, in all 69.
    Form().OnSteps();
    Form().OnSteps();
    stopAtYield(25);
    Form().OnContinue();
    const long long displays = Menu().Recording().Displays();
    EXPECT_EQ(displays, 41 + 2 + 26);
    ASSERT_TRUE(Menu().ExportCsv(QPath("window.csv")));
    EXPECT_EQ(Contents(Path("window.csv")),
              Runner({"--experiment=" + Path("nc1.orlek2"), "--displays=" + std::to_string(displays)}));

    // A new Start begins the recording again. (It is not a fresh runner's run:
    // Start keeps the previous step's velocities that the friction law
    // compares with.)
    stopAtYield(1);
    // Stopped at its first yield, this run has that display and the one after Stop. Two rows for
    // two displays show that none of the 69 before are left.
    Form().OnStart();
    EXPECT_EQ(Menu().Recording().Displays(), 2);
    ASSERT_EQ(Menu().Recording().Rows(), 2u);
    EXPECT_EQ(Menu().Recording().Value(0, 0), Form().State().h);
}

// The export dialog's check box adds the line of units; it opens as it was
// left the last time.
TEST_F(ExperimentWindowTest, TheExportDialogsBoxAddsTheUnitsLineAndIsRemembered) {
    ASSERT_TRUE(Menu().Save(QPath("defaults.orlek2")));
    RunUntil([n = 0](const ModelState&) mutable { return ++n == 20; });
    std::vector<bool> openedTicked;
    bool tick = true;
    SetFileDialogHook([&](const FileDialogRequest& request) {
        EXPECT_EQ(request.options.size(), 2);
        if (request.options.isEmpty() || !request.options[0].value) return QString();
        EXPECT_FALSE(request.options[0].text.isEmpty());
        openedTicked.push_back(*request.options[0].value);
        *request.options[0].value = tick;
        return QString::fromStdString(answer_);
    });
    QAction* exportCsv = window_->findChild<QAction*>(QStringLiteral("ActionExportCsv"));
    answer_ = Path("units.csv");
    exportCsv->trigger();
    tick = false;
    answer_ = Path("plain.csv");
    exportCsv->trigger();
    answer_ = Path("again.csv");
    exportCsv->trigger();
    EXPECT_EQ(openedTicked, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(messages_.empty());

    const std::string runner = Runner({"--experiment=" + Path("defaults.orlek2"), "--displays=20"});
    EXPECT_EQ(Contents(Path("plain.csv")), runner);
    EXPECT_EQ(Contents(Path("units.csv")),
              Runner({"--experiment=" + Path("defaults.orlek2"), "--displays=20", "--header=units"}));
    EXPECT_NE(Contents(Path("units.csv")), runner);
}

// The second box begins the file with the inputs of the run's Start as
// comment lines, as --header=inputs does, the table after them unchanged;
// off until ticked, and remembered apart from the units' box. The inputs are
// the Start's even when the fields have changed since.
TEST_F(ExperimentWindowTest, TheExportDialogsSecondBoxBeginsWithTheInputsOfTheRun) {
    Type("Text7", "3");
    ASSERT_TRUE(Menu().Save(QPath("wl3.orlek2")));
    RunUntil([n = 0](const ModelState&) mutable { return ++n == 20; });
    Type("Text7", "5");  // after the run: not what the data are of
    std::vector<std::pair<bool, bool>> opened;
    std::pair<bool, bool> tick{false, true};
    SetFileDialogHook([&](const FileDialogRequest& request) {
        EXPECT_EQ(request.options.size(), 2);
        if (request.options.size() != 2) return QString();
        EXPECT_TRUE(request.options[1].text.contains(QStringLiteral("# mk=1")));
        opened.emplace_back(*request.options[0].value, *request.options[1].value);
        *request.options[0].value = tick.first;
        *request.options[1].value = tick.second;
        return QString::fromStdString(answer_);
    });
    QAction* exportCsv = window_->findChild<QAction*>(QStringLiteral("ActionExportCsv"));
    answer_ = Path("inputs.csv");
    exportCsv->trigger();
    tick = {true, true};
    answer_ = Path("both.csv");
    exportCsv->trigger();
    tick = {false, false};
    answer_ = Path("plain.csv");
    exportCsv->trigger();
    answer_ = Path("again.csv");
    exportCsv->trigger();
    EXPECT_EQ(opened,
              (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}, {true, true}, {false, false}}));
    EXPECT_TRUE(messages_.empty());

    const std::vector<std::string> run = {"--experiment=" + Path("wl3.orlek2"), "--displays=20"};
    auto runner = [&](const char* header) {
        std::vector<std::string> args = run;
        args.push_back(header);
        return Runner(args);
    };
    EXPECT_EQ(Contents(Path("plain.csv")), Runner(run));
    const std::string inputs = Contents(Path("inputs.csv"));
    EXPECT_EQ(inputs, runner("--header=inputs"));
    EXPECT_EQ(Contents(Path("both.csv")), runner("--header=inputs,units"));
    EXPECT_NE(inputs.find("# Wl=3\n"), std::string::npos) << inputs;
    EXPECT_EQ(inputs.substr(inputs.size() - Runner(run).size()), Runner(run));
}

// Two separate causes, each with one message: no run yet, and a path whose folder does not exist.
TEST_F(ExperimentWindowTest, AnExportThatCannotBeWrittenSaysWhy) {
    EXPECT_FALSE(Menu().ExportCsv(QPath("none.csv")));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Данных ещё нет: нажмите «Начать».");
    // The refusal comes before the file is created, so no empty file is left behind.
    EXPECT_FALSE(std::filesystem::exists(Path("none.csv")));

    // Now there are data, so only the path can make the export fail.
    RunUntil([n = 0](const ModelState&) mutable { return ++n == 3; });
    EXPECT_FALSE(Menu().ExportCsv(QPath("no/such/folder/a.csv")));
    ASSERT_EQ(messages_.size(), 2u);
    // Only the start of the message is compared; the words after the path are left open.
    EXPECT_TRUE(messages_[1].startsWith(QStringLiteral("Данные не сохранены.\n") + QPath("no/such/folder/a.csv")))
        << messages_[1].toStdString();
}

// The same pixels, whatever the formats.
bool SamePixels(const QImage& a, const QImage& b) {
    // QImage's own comparison is false for two different formats, so both are brought to one
    // format first. RGB32 has no alpha, so only colours count.
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The name given is a stem: run.png becomes run-animation.png and run-oscillogram.png.
TEST_F(ExperimentWindowTest, PicturesAreSavedAtTheDevicePixelRatio) {
    RunUntil([n = 0](const ModelState&) mutable { return ++n == 2000; });
    ASSERT_TRUE(Menu().SavePictures(QPath("run.png")));
    EXPECT_TRUE(messages_.empty());
    const std::pair<const char*, const char*> views[] = {{"Picture1", "run-animation.png"},
                                                         {"Picture2", "run-oscillogram.png"}};
    for (const auto& [view, file] : views) {
        SCOPED_TRACE(view);
        const PictureBox* picture = Form().findChild<PictureBox*>(QString::fromLatin1(view));
        const QImage saved(QString::fromStdString(Path(file)), "PNG");
        ASSERT_FALSE(saved.isNull());
        const qreal dpr = picture->devicePixelRatioF();
        // A part of a pixel is rounded up: a width of 301 at a ratio of 1.5 is 451.5, so 452
        // pixels.
        EXPECT_EQ(saved.width(), static_cast<int>(std::ceil(picture->width() * dpr)));
        EXPECT_EQ(saved.height(), static_cast<int>(std::ceil(picture->height() * dpr)));
        EXPECT_TRUE(SamePixels(saved, picture->Image()));
    }
    // Neither file can be written here, yet there is a single message, and it names the first of
    // them.
    EXPECT_FALSE(Menu().SavePictures(QPath("no/such/folder/run.png")));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("run-animation.png"))) << messages_[0].toStdString();
}

TEST_F(ExperimentWindowTest, SavingThePicturesAsksAboutTheFilesItWrites) {
    RunUntil([n = 0](const ModelState&) mutable { return ++n == 200; });
    window_->show();
    std::vector<QString> questions;
    bool replace = false;
    // Puts the previous hook back on every way out, including an ASSERT that returns early; the
    // hook installed here refers to locals of this test.
    struct Restore {
        QuestionHook previous;
        ~Restore() { SetQuestionHook(std::move(previous)); }
    } restore{SetQuestionHook([&](const QString&, const QString& text) {
        questions.push_back(text);
        return replace;
    })};
    QAction* save = window_->findChild<QAction*>(QStringLiteral("ActionSavePictures"));
    const std::string animation = Path("lab-animation.png"), oscillogram = Path("lab-oscillogram.png");
    // An image that does not load as PNG is null, so the text "old" does not pass for a picture.
    auto isPicture = [](const std::string& file) { return !QImage(QString::fromStdString(file), "PNG").isNull(); };
    answer_ = Path("lab.png");
    Write("lab.png", "not a picture, and not written");

    // Neither is there: no question, both written, and the dialog itself
    // does not ask about lab.png.
    save->trigger();
    ASSERT_EQ(requests_.size(), 1u);
    // The dialog must not ask, because the name chosen in it is not a file that gets written.
    EXPECT_FALSE(requests_[0].confirmOverwrite);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(isPicture(animation) && isPicture(oscillogram));
    EXPECT_EQ(Contents(Path("lab.png")), "not a picture, and not written");

    // Both there: one question names both; «Отмена» leaves them as they are.
    Write("lab-animation.png", "old");
    Write("lab-oscillogram.png", "old");
    save->trigger();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], QStringLiteral("Файлы «%1» и «%2» уже есть. Заменить их?")
                                .arg(QString::fromStdString(animation), QString::fromStdString(oscillogram)));
    EXPECT_EQ(Contents(animation), "old");
    EXPECT_EQ(Contents(oscillogram), "old");
    // The same two files again, now with the answer yes: a second question, and both are replaced.
    replace = true;
    save->trigger();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_TRUE(isPicture(animation) && isPicture(oscillogram));

    // One there: the question names that one.
    std::filesystem::remove(oscillogram);
    // The answer is still yes, so the animation is replaced and the missing oscillogram written
    // anew.
    save->trigger();
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[2],
              QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(QString::fromStdString(animation)));
    EXPECT_TRUE(isPicture(oscillogram));
    EXPECT_TRUE(messages_.empty());
}

// Opens the view's context menu and picks the item; returns when it is done.
void PickFromContextMenu(PictureBox& view, const QString& item) {
    // Set before the event is sent: the menu keeps control in its own event loop, and the zero
    // timer fires inside that loop. The item is copied into the lambda.
    QTimer::singleShot(0, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList items;
        for (QAction* a : menu->actions()) {
            items << a->text();
            // Making the item active is what lets the Return key below choose it.
            if (a->text() == item) menu->setActiveAction(a);
        }
        // The whole list is compared, so an added, missing or reordered item fails too.
        EXPECT_EQ(items, (QStringList{"&Копировать изображение", "&Сохранить изображение…"}));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(&view, &event);
}

TEST_F(ExperimentWindowTest, EachViewsContextMenuCopiesAndSavesItsPicture) {
    RunUntil([n = 0](const ModelState&) mutable { return ++n == 500; });
    window_->show();  // closed by the run's end; the views are still there
    PictureBox& osc = *Form().findChild<PictureBox*>(QStringLiteral("Picture2"));

    answer_ = Path("osc.png");
    PickFromContextMenu(osc, QStringLiteral("&Сохранить изображение…"));
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_TRUE(requests_[0].suggested.endsWith(QStringLiteral("/orlek2-oscillogram.png")));
    EXPECT_TRUE(SamePixels(QImage(QString::fromStdString(answer_), "PNG"), osc.Image()));

    // Emptied first, so that an image found afterwards can only come from this copy.
    QApplication::clipboard()->clear();
    PictureBox& anim = *Form().findChild<PictureBox*>(QStringLiteral("Picture1"));
    PickFromContextMenu(anim, QStringLiteral("&Копировать изображение"));
    EXPECT_TRUE(SamePixels(QApplication::clipboard()->image(), anim.Image()));
    // Still the one request from saving: copying opens no file dialog.
    EXPECT_EQ(requests_.size(), 1u);
    EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace orlek2
