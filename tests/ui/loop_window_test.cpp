// SPDX-License-Identifier: GPL-3.0-or-later
// The friction-loop window: opened from «Вид» beside the program's window and
// raised when opened again, following the runs of the experiment form, emptied
// from both windows, the contacts' boxes, «Вписать», and the picture in
// device pixels, copied and saved as PNG.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QRegion>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/ui/qt_app.h"
#include "ui/main_window.h"
#include "ui/loop_plot.h"
#include "ui/loop_window.h"
#include "ui/experiment_form.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/picture_size.h"

// gtest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace, where QString is. A failed comparison then prints the text in quotes rather than the
// object's bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

// Each test gets a shown form with the loop window opened beside it. Runs are driven through the
// form, and what the loop window made of them is read back through Trace() and Plot().
class LoopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        // Takes the place of real message boxes, so a test can require that nothing was reported.
        // It captures this, so TearDown has to put the previous hook back before the fixture goes.
        previousHook_ = SetMessageBoxHook([this](const QString&, const QString& text) {
            messages_.push_back(text);
        });
        form_ = std::make_unique<ExperimentForm>();
        loop_ = std::make_unique<LoopWindow>(*form_);
        form_->show();
        loop_->Open(form_.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The loop window was built on a reference to the form, so it goes first. A test may
        // already have reset it, and a second reset does nothing.
        loop_.reset();
        form_.reset();
        SetMessageBoxHook(previousHook_);
    }

    // Start, stopped at the n-th yield: n displays and the one that ends it.
    void RunDisplays(int n) {
        // The hook holds this local by reference, which is why it is taken off again before the
        // function returns.
        int yields = 0;
        form_->SetYieldHook([this, n, &yields] {
            if (++yields == n) form_->OnStop();
        });
        // The click returns only when the run has ended, so the caller can check the trace
        // straight away. With n = 20 the stop comes at yield 20 and one more display follows, 21
        // in all.
        Click(*form_, Command::Start);
        form_->SetYieldHook({});
    }
    // Looks the button up by its object name. The result is dereferenced unchecked, so the name
    // has to be that of an existing child.
    static void Click(QWidget& window, const char* name) {
        window.findChild<QPushButton*>(QString::fromUtf8(name))->click();
    }
    static void Click(ExperimentForm& form, Command command) { form.CommandButton(command)->click(); }
    const LoopTrace& Trace() const { return loop_->Trace(); }

    std::unique_ptr<ExperimentForm> form_;
    std::unique_ptr<LoopWindow> loop_;
    std::vector<QString> messages_;
    MessageBoxHook previousHook_;
};

TEST_F(LoopWindowTest, EveryDisplayOfARunIsInTheTraceAndStartBeginsANewOne) {
    RunDisplays(20);
    ASSERT_TRUE(messages_.empty());
    // 20 yields and the closing display. Size() agrees with the count, so at this length each
    // display still has a point of its own.
    EXPECT_EQ(Trace().Displays(), 21);
    EXPECT_EQ(Trace().Size(), 21u);
    const ModelState& s = form_->State();
    // Compared exactly, without a tolerance: the trace has to hold the model's own numbers, in the
    // model's units and not in the plot's millimetres.
    EXPECT_EQ(Trace().Latest().s[kBookSheet], s.Slk);
    EXPECT_EQ(Trace().Latest().f[kBookSheet], s.FXlk);
    EXPECT_EQ(Trace().Latest().f[kSheetTable], s.FXls);
    EXPECT_EQ(Trace().Guides().Nl, s.Nl);
    EXPECT_EQ(Trace().Guides().S0, s.S0);

    // Continue adds to it; Start begins again.
    int yields = 0;
    // Stopped at the fifth yield, Continue makes six displays, which bring the trace from 21 to
    // 27. RunDisplays below replaces this hook before it clicks Start, so the two counters don't
    // mix.
    form_->SetYieldHook([&] {
        if (++yields == 5) form_->OnStop();
    });
    Click(*form_, Command::Continue);
    EXPECT_EQ(Trace().Displays(), 21 + 6);
    RunDisplays(3);
    // Three yields and the closing display. Had Start added to the old trace, this would be 27 + 4
    // = 31; the serial numbers begin again from 1 as well.
    EXPECT_EQ(Trace().Displays(), 4);
    EXPECT_EQ(Trace().Serial(0), 1);
}

TEST_F(LoopWindowTest, ItsClearAndTheMainWindowsClearPlotsBothEmptyTheTrace) {
    RunDisplays(10);
    ASSERT_GT(Trace().Size(), 0u);
    Click(*loop_, "LoopClear");
    EXPECT_EQ(Trace().Size(), 0u);
    // Asked apart from Size(): after clearing there must be no latest display left over, even with
    // no points kept.
    EXPECT_FALSE(Trace().HasLatest());

    RunDisplays(10);
    ASSERT_GT(Trace().Size(), 0u);
    Click(*form_, Command::ClearPlots);  // «Очистить графики»
    EXPECT_EQ(Trace().Size(), 0u);
    EXPECT_FALSE(Trace().HasLatest());

    // A run cleared in the middle goes on filling it.
    int yields = 0;
    form_->SetYieldHook([&] {
        ++yields;
        // Clears from inside the yield, while the run is still on the stack. Displays 1 to 5 are
        // dropped; the stop at yield 8 makes the run nine displays long, so four are counted since
        // the clearing.
        if (yields == 5) Click(*loop_, "LoopClear");
        if (yields == 8) form_->OnStop();
    });
    Click(*form_, Command::Start);
    EXPECT_EQ(Trace().Displays(), 4);  // displays 6 to 9 of the run
}

TEST_F(LoopWindowTest, TheBoxesShowAndHideEachContactAndTheAxesFollow) {
    RunDisplays(10);
    // A reference to the plot's own view, so the checks below see what the boxes change in it.
    LoopView& view = loop_->Plot().View();
    for (int c = 0; c < kContacts; ++c) {
        ASSERT_NE(loop_->ContactBox(c), nullptr);
        EXPECT_TRUE(loop_->ContactBox(c)->isChecked());
        EXPECT_TRUE(view.Shown(c));
    }
    // setChecked sends the same toggled signal as a click, so the box reaches the view without the
    // mouse. The other contact is checked too, since one box must not hide its neighbour.
    loop_->ContactBox(kSheetTable)->setChecked(false);
    EXPECT_FALSE(view.Shown(kSheetTable));
    EXPECT_TRUE(view.Shown(kBookSheet));
    loop_->ContactBox(kSheetTable)->setChecked(true);
    EXPECT_TRUE(view.Shown(kSheetTable));
}

TEST_F(LoopWindowTest, ItsAbscissaIsSUntilTheRelativeDisplacementIsChosen) {
    RunDisplays(200);
    LoopView& view = loop_->Plot().View();
    QComboBox* box = loop_->AbscissaBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(view.Abscissa(), LoopAbscissa::kPresliding);
    // Setting the index from code also emits the change signal, so this takes the same path as a
    // choice by the user.
    box->setCurrentIndex(1);
    EXPECT_EQ(view.Abscissa(), LoopAbscissa::kRelative);
    // Fitted to the sheet's way relative to the book since Start.
    const ModelState& s = form_->State();
    // The way is counted from where the bodies stood at Start, the sheet at -0.2 and the book at
    // -0.1. Their difference was -0.1 then, so it is taken off the present one; the tolerance only
    // covers rounding.
    EXPECT_NEAR(Trace().Latest().r[kBookSheet], (s.Xl - s.Xk) - (-0.2 - -0.1), 1e-12);
    // The trace is in metres and the axis in millimetres, hence the factor of 1000.
    EXPECT_TRUE(view.SRange().Contains(Trace().Latest().r[kSheetTable] * 1000));
    box->setCurrentIndex(0);
    EXPECT_EQ(view.Abscissa(), LoopAbscissa::kPresliding);
}

TEST_F(LoopWindowTest, FitFitsTheAxesAgainToWhatIsDrawn) {
    RunDisplays(10);
    LoopView& view = loop_->Plot().View();
    // A copy, not a reference: it has to keep the first fit while the view's own range changes
    // below.
    const AxisRange fitted = view.FRange();
    // A display with a far larger normal force moves the force guides out,
    // and the axes grow with them the next time the plot is drawn.
    ModelState& s = form_->State();
    const double nl = s.Nl;
    // The force axis has to take in guides 100 times as far out. Asking for 50 times the old limit
    // leaves room for the margins and the rounding of the axis.
    s.Nl = 100 * nl;
    form_->DisplayDone();
    // The axes are adjusted while drawing, so the range is read only after a Render().
    loop_->Plot().Render();
    EXPECT_GT(view.FRange().hi, 50 * fitted.hi);
    // Back to the run's own force: they stay wide until «Вписать».
    s.Nl = nl;
    form_->DisplayDone();
    loop_->Plot().Render();
    EXPECT_GT(view.FRange().hi, 50 * fitted.hi);
    Click(*loop_, "LoopFit");
    // Equal to within 5 % of the first span rather than exactly: for a span of 10 the limit may be
    // off by 0.5.
    EXPECT_NEAR(view.FRange().hi, fitted.hi, 0.05 * (fitted.hi - fitted.lo));
    EXPECT_NEAR(view.FRange().lo, fitted.lo, 0.05 * (fitted.hi - fitted.lo));
}

TEST_F(LoopWindowTest, ThePictureIsInDevicePixelsAndFollowsTheWindowsSize) {
    RunDisplays(10);
    LoopPlot& plot = loop_->Plot();
    const qreal dpr = plot.devicePixelRatioF();
    QImage picture = plot.Render();
    // QSize times a real number rounds each side to the nearest pixel: at a ratio of 1.5, a side
    // of 401 becomes 602.
    EXPECT_EQ(picture.size(), plot.size() * dpr);
    EXPECT_EQ(picture.devicePixelRatio(), dpr);

    loop_->resize(loop_->size() + QSize(150, 90));
    // Lets the layout hand the new size on to the plot before it is drawn again.
    QCoreApplication::processEvents();
    picture = plot.Render();
    EXPECT_EQ(picture.size(), plot.size() * dpr);
    // The plot itself is drawn: the contacts' colours are in the picture.
    bool red = false;
    // One pixel of pure red is enough, and the search stops there. Smoothed edges are blends and
    // don't count.
    for (int y = 0; y < picture.height() && !red; ++y)
        for (int x = 0; x < picture.width() && !red; ++x) red = picture.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}

TEST_F(LoopWindowTest, AFrameRepaintsEveryPixelThatChangedAndNotTheWholePlot) {
    RunDisplays(10);
    LoopPlot& plot = loop_->Plot();
    plot.repaint();  // what is on the screen now
    // Taken right after the repaint, so it shows the same state as the screen, the one the next
    // frame's region is reckoned from.
    const QImage before = plot.Render();

    // Three more displays, on the plot as it stands: the axes stay.
    ModelState& s = form_->State();
    // Pairs of displacement in metres and force, so 0.5 to 0.7 mm. They must stay within the
    // present axes: a change of axes would redraw the whole plot and the region could not be
    // smaller than it.
    const double points[][2] = {{0.0005, 1}, {0.0006, 1.5}, {0.0007, 2}};
    for (const auto& p : points) {
        s.Slk = p[0];
        s.FXlk = p[1];
        form_->DisplayDone();
    }
    // Asked for before drawing, while the three displays are still waiting to be painted; one
    // region has to cover the changes of all three.
    const QRegion region = plot.NextFrameRegion();
    const QImage after = plot.Render();
    ASSERT_EQ(before.size(), after.size());
    EXPECT_NE(region, QRegion(plot.rect()));
    EXPECT_FALSE(region.isEmpty());

    const qreal dpr = after.devicePixelRatio();
    int changed = 0, outside = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            // The region is in widget coordinates and the picture in device pixels, so each pixel
            // is divided by the ratio: at a ratio of 2, pixel 301 falls in column 150.
            outside += !region.contains(QPoint(static_cast<int>(x / dpr), static_cast<int>(y / dpr)));
        }
    // Without this, two equal pictures would pass the next check with nothing compared.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0) << "of " << changed << " changed pixels";
}

TEST_F(LoopWindowTest, APartlyUncoveredPlotIsPaintedOnceAndLeftAlone) {
    RunDisplays(10);
    LoopPlot& plot = loop_->Plot();
    plot.repaint();
    // Lets updates still queued from the run be painted first, so that they aren't counted below.
    QCoreApplication::processEvents();
    const long frames = plot.Frames();
    plot.repaint(QRect(10, 10, 30, 30));  // away from the moving parts
    // Gives a repaint requested from within the painting the chance to happen. If a partly painted
    // frame asked for another, the count would rise by more than one.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(plot.Frames(), frames + 1);
}

TEST_F(LoopWindowTest, SavedAsPngWholeOrNotAtAll) {
    RunDisplays(10);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("петля.png"));
    // An empty string means success; otherwise it is the text of the error.
    EXPECT_EQ(loop_->Plot().SavePng(path), QString());
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), loop_->Plot().size() * loop_->Plot().devicePixelRatioF());

    const QString bad = dir.filePath(QStringLiteral("нет такой папки/петля.png"));
    const QString error = loop_->Plot().SavePng(bad);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(bad))) << error.toStdString();
    // Said in the program's words, as for every other file it writes.
    EXPECT_TRUE(error.contains(QStringLiteral("не удаётся"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(bad));
    // The whole folder is listed, so a temporary or half-written file left behind by either save
    // would show up too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("петля.png")});
}

// For a report: at the size asked for, laid out anew for it, with its axes,
// their units and the legend; as PNG or SVG by the file's name.
TEST_F(LoopWindowTest, ExportedForAReportAtItsSizeWithAxesUnitsAndLegend) {
    RunDisplays(10);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LoopPlot& plot = loop_->Plot();
    EXPECT_EQ(plot.ExportPicture(dir.filePath(QStringLiteral("loop.png")), QSize(1600, 900)), QString());
    const QImage png(dir.filePath(QStringLiteral("loop.png")));
    EXPECT_EQ(png.size(), QSize(1600, 900));
    bool red = false;  // the book/sheet loop is drawn
    for (int y = 0; y < png.height() && !red; y += 2)
        for (int x = 0; x < png.width() && !red; ++x) red = png.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);

    const QString svgPath = dir.filePath(QStringLiteral("loop.svg"));
    EXPECT_EQ(plot.ExportPicture(svgPath, QSize(1200, 800)), QString());
    QFile file(svgPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 1200 800\""))) << svg.left(400).toStdString();
    // Its texts, which the generator cuts where the script changes.
    QString texts;
    static const QRegularExpression kText(QStringLiteral(">([^<>]*)</text>"));
    for (const QRegularExpressionMatch& m : kText.globalMatch(svg)) texts += m.captured(1);
    for (const char* text : {"S, мм", "F, Н", "книга — лист", "лист — стол", "книга — стол"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // The screen's picture is left as it was.
    EXPECT_EQ(plot.Render().size(), plot.size() * plot.devicePixelRatioF());
    // Too small for the plot and its legend: refused with a size that holds
    // them, not written blank.
    const QString small = dir.filePath(QStringLiteral("small.png"));
    ASSERT_FALSE(plot.FitsAt(QSize(100, 100)));
    const QSize least = plot.SmallestFitting(QSize(100, 100));
    EXPECT_EQ(plot.ExportPicture(small, QSize(100, 100)),
              QStringLiteral("Не удалось сохранить «%1»: рисунок 100 × 100 пикселей мал для того, что показано: "
                             "нужно не меньше %2 × %3")
                  .arg(QDir::toNativeSeparators(small))
                  .arg(least.width())
                  .arg(least.height()));
    EXPECT_FALSE(QFile::exists(small));
    EXPECT_EQ(plot.ExportPicture(small, least), QString());
    bool drawn = false;
    const QImage smallPng(small);
    for (int y = 0; y < smallPng.height() && !drawn; ++y)
        for (int x = 0; x < smallPng.width() && !drawn; ++x) drawn = smallPng.pixel(x, y) != smallPng.pixel(0, 0);
    EXPECT_TRUE(drawn);

    // Asked for from its menu: the size (remembered for the next time), then the file.
    std::vector<QSize> asked;
    const PictureSizeHook previousSize = SetPictureSizeHook([&asked](QSize& size) {
        asked.push_back(size);
        size = QSize(640, 480);
        return true;
    });
    const QString chosen = dir.filePath(QStringLiteral("asked.svg"));
    const FileDialogHook previousDialog = SetFileDialogHook([&chosen](const FileDialogRequest&) {
        return chosen;
    });
    plot.AskExport();
    plot.AskExport();
    SetPictureSizeHook(previousSize);
    SetFileDialogHook(previousDialog);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], QSize(640, 480));
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(LoopWindowTest, CopiedToTheClipboardAsAPicture) {
    RunDisplays(10);
    loop_->Plot().CopyImage();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy is in device pixels, as the saved file is, not in the widget's logical size.
    EXPECT_EQ(copied.size(), loop_->Plot().size() * loop_->Plot().devicePixelRatioF());
}

TEST_F(LoopWindowTest, ItOutlivesNeitherWayTheMainWindowsListenersAfterItIsGone) {
    // Here the loop window goes before the form, which keeps the listeners registered with it. The
    // run and the clearing below call them with no window left.
    loop_.reset();
    RunDisplays(5);  // the listeners find it gone and do nothing
    Click(*form_, Command::ClearPlots);
    EXPECT_TRUE(messages_.empty());
}

// The main window's frame, the outer size of the window to be placed, the screen's free area and
// the top-left corner expected.
struct PlaceCase {
    const char* what;
    QRect main;
    QSize outer;
    QRect free;
    QPoint expected;
};

TEST(LoopWindowPlaceTest, ItGoesBesideTheWindowItBelongsTo) {
    const QRect screen(0, 0, 1600, 1200);
    // A gap of 8 pixels is kept: on the right 0 + 800 + 8 = 808, else on the left 860 - 8 - 736 =
    // 116. With room on neither side the window is pushed against the right edge, 1600 - 736 =
    // 864, but never past the left one. Its top follows the main window's unless the bottom would
    // stick out: 1200 - 560 = 640.
    const PlaceCase cases[] = {
        {"room on the right", QRect(0, 0, 800, 600), QSize(736, 560), screen, QPoint(808, 0)},
        {"no room on the right", QRect(860, 100, 700, 500), QSize(736, 560), screen, QPoint(116, 100)},
        {"room on neither side", QRect(400, 50, 800, 500), QSize(736, 560), screen, QPoint(864, 50)},
        {"wider than the screen", QRect(0, 0, 800, 600), QSize(2000, 560), screen, QPoint(0, 0)},
        {"too low for its height", QRect(0, 900, 800, 200), QSize(700, 560), screen, QPoint(808, 640)},
        {"a screen not at the origin", QRect(1700, 20, 600, 400), QSize(700, 500), QRect(1600, 0, 1920, 1080),
         QPoint(2308, 20)},
    };
    for (const PlaceCase& c : cases) EXPECT_EQ(PlaceBeside(c.main, c.outer, c.free), c.expected) << c.what;
}

TEST(LoopWindowPlaceTest, OpenedAgainItStaysWhereTheUserPutIt) {
    test::TestApp();
    QWidget main;
    main.show();
    ExperimentForm form;
    LoopWindow loop(form);
    loop.Open(&main);
    QCoreApplication::processEvents();
    EXPECT_TRUE(loop.isVisible());
    EXPECT_FALSE(loop.isModal());
    // A place inside the screen (or as far inside as it goes on a small one).
    const QRect area = loop.screen()->availableGeometry();
    const QPoint there =
        FitIntoArea(QRect(area.topLeft() + QPoint(40, 30), loop.frameGeometry().size()), area).topLeft();
    loop.move(there);
    loop.close();
    EXPECT_FALSE(loop.isVisible());
    loop.Open(&main);
    QCoreApplication::processEvents();
    EXPECT_TRUE(loop.isVisible());
    EXPECT_EQ(loop.pos(), there);
}

TEST(LoopWindowMenuTest, ViewFrictionLoopOpensTheOneWindowAndRaisesItAgain) {
    test::TestApp();
    MainWindow app;
    app.show();
    QCoreApplication::processEvents();
    QAction* action = app.findChild<QAction*>(QStringLiteral("LoopWindowAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(app.ViewMenu()->actions().contains(action));
    EXPECT_EQ(action->text(), QString::fromUtf8("&Петля трения"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));

    // The window exists before it is first opened, only hidden, which lets it record runs from the
    // start.
    LoopWindow* loop = app.FrictionLoop();
    ASSERT_NE(loop, nullptr);
    EXPECT_FALSE(loop->isVisible());
    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(loop->isVisible());
    // It is a child of the main window, as the search below relies on, and still a window of its
    // own.
    EXPECT_TRUE(loop->isWindow());
    EXPECT_EQ(loop->windowTitle(), QString::fromUtf8("Петля трения"));
    EXPECT_EQ(loop->windowModality(), Qt::NonModal);

    loop->close();
    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(loop->isVisible());
    // Opening twice must show the same object, not make a second one.
    EXPECT_EQ(app.findChildren<LoopWindow*>().size(), 1);

    // It follows the program's form from the start, opened or not.
    loop->close();
    int yields = 0;
    app.Form().SetYieldHook([&] {
        if (++yields == 3) app.Form().OnStop();
    });
    app.Form().OnStart();
    // Three yields and the closing display, recorded while the window is closed.
    EXPECT_EQ(loop->Trace().Displays(), 4);
}

}  // namespace
}  // namespace orlek2
