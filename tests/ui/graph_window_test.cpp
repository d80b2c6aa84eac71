// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window: «Вид → Графики» (Ctrl+G) beside the program's window,
// following its form from the start through the listeners only, the run since
// Start and the one before it, the list of quantities and the comparison
// remembered, the mouse's zoom, pan, fit and readout, and the picture for a
// report.
#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "tests/ui/experiment_fixture.h"
#include "tools/orlek2_run.h"
#include "ui/graph_plot.h"
#include "ui/graph_window.h"
#include "ui/picture_size.h"

namespace orlek2 {
namespace {

// Runs the experiment through the form and then compares what the graph window recorded, shows and
// draws with the form's own state, the batch runner and the files saved. RunDisplays fills Trace()
// by a run that ends itself from inside its yield hook. The helpers reach the window through
// window_ at each call, so they follow it when a test replaces it. The mouse tests send events
// straight to the plot, which changes the ranges held by its View. Pixel positions are worked out
// from the plot's layout, so Render must lay it out before they are used.
class GraphWindowTest : public test::ExperimentWindowTest {
protected:
    GraphWindow& Graphs() { return *window_->Graphs(); }
    GraphView& View() { return Graphs().Plot().View(); }
    // Unticks the whole table first, so quantities shown by default or remembered do not stay. The
    // order of names has no effect on the order of the strips, which is that of kGraphQuantities.
    void ShowOnly(std::initializer_list<const char*> names) {
        for (std::size_t q = 0; q < kGraphQuantityCount; ++q) Graphs().SetShown(static_cast<int>(q), false);
        for (const char* name : names) Graphs().SetShown(GraphQuantityOf(name), true);
    }
    // Start, and Stop at the n-th yield: n + 1 displays.
    void RunDisplays(int n) {
        // The hook holds yields by reference and is called while OnStart is still running, so it
        // must be taken off before this function returns. With n = 30 the 30th yield calls OnStop
        // and the record holds 31 displays.
        int yields = 0;
        Form().SetYieldHook([this, n, &yields] {
            if (++yields == n) Form().OnStop();
        });
        Form().OnStart();
        Form().SetYieldHook({});
    }
    // Both positions are needed: at is in the plot's own coordinates, and mapToGlobal gives the
    // same point on the screen. For a move, button is NoButton and buttons tells what is held
    // down, as Qt itself reports it.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        GraphPlot& plot = Graphs().Plot();
        QMouseEvent event(type, at, plot.mapToGlobal(at), button, buttons, modifiers);
        QCoreApplication::sendEvent(&plot, &event);
    }
};

TEST_F(GraphWindowTest, ViewGraphsOpensTheOneWindowWhichFollowsTheFormFromTheStart) {
    QAction* action = window_->findChild<QAction*>(QStringLiteral("GraphWindowAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(window_->ViewMenu()->actions().contains(action));
    EXPECT_EQ(action->text(), QString::fromUtf8("&Графики"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // Closed, it keeps the run.
    EXPECT_FALSE(Graphs().isVisible());
    RunDisplays(30);
    EXPECT_EQ(Graphs().Trace().Current().Displays(), 31);
    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Graphs().isVisible());
    EXPECT_TRUE(Graphs().isWindow());
    EXPECT_EQ(Graphs().windowTitle(), QString::fromUtf8("Графики"));
    Graphs().close();
    // Opening again after a close must show the same window, hence the count of one GraphWindow
    // below.
    action->trigger();
    EXPECT_TRUE(Graphs().isVisible());
    EXPECT_EQ(window_->findChildren<GraphWindow*>().size(), 1);
}

// During a run the time axis is as long as the oscillogram's sweep, for the
// run to grow into; once the run has ended it fits the run, however it
// ended, whether the window was open or not, but not over the user's zoom.
TEST_F(GraphWindowTest, AfterARunTheTimeAxisFitsTheRun) {
    auto reached = [this] {
        const TraceRecording& run = Graphs().Trace().Current();
        return run.Value(run.Rows() - 1, 0);
    };
    Graphs().CompareBox()->setChecked(false);  // this run only
    // The stop time reached, the window closed.
    window_->SetStopTimeText(QStringLiteral("0,01"));
    double during = 0;
    Form().SetYieldHook([&] { during = View().TRange().hi; });
    Form().OnStart();
    Form().SetYieldHook({});
    const double sweep = Graphs().Trace().Sweep();
    EXPECT_GT(sweep, 0);
    EXPECT_GE(during, sweep);
    EXPECT_GE(reached(), 0.01);
    EXPECT_LT(reached(), sweep / 10);
    EXPECT_EQ(View().TRange().lo, 0);
    EXPECT_EQ(View().TRange().hi, reached());
    window_->findChild<QAction*>(QStringLiteral("GraphWindowAction"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(View().TRange().hi, reached());

    // Stopped, with the window open; then continued and stopped again.
    window_->SetStopTimeText(QString());
    RunDisplays(12);
    // From this run's start, not from where the one before ended.
    EXPECT_EQ(View().TRange().lo, 0);
    EXPECT_EQ(View().TRange().hi, reached());
    int yields = 0;
    Form().SetYieldHook([&] {
        if (++yields == 5) Form().OnStop();
    });
    Form().OnContinue();
    Form().SetYieldHook({});
    EXPECT_EQ(View().TRange().hi, reached());

    // Zoomed in during a run: the user's range stays.
    Form().SetYieldHook([&] {
        if (View().Following()) View().ZoomT(0, 0.5);
        Form().OnStop();
    });
    Form().OnStart();
    Form().SetYieldHook({});
    EXPECT_FALSE(View().Following());
    EXPECT_NE(View().TRange().hi, reached());
}

TEST_F(GraphWindowTest, TheRunSinceStartAndTheOneBeforeItWhichTheComparisonDrawsFaintly) {
    RunDisplays(40);
    EXPECT_EQ(Graphs().Trace().Current().Rows(), 41u);
    // Rows count from 0, so row 40 is the last of the 41, and column 0 is the time. It is compared
    // exactly because the trace must hold the form's own number, not a rounded one.
    EXPECT_EQ(Graphs().Trace().Current().Value(40, 0), Form().State().t);
    EXPECT_EQ(Graphs().Trace().Previous().Rows(), 0u);
    // Continue goes on in the same record.
    int yields = 0;
    // Stopping at the 9th yield adds 10 displays, so the record grows from 41 rows to 51. Only a
    // new Start moves the record to Previous().
    Form().SetYieldHook([&] {
        if (++yields == 9) Form().OnStop();
    });
    Form().OnContinue();
    Form().SetYieldHook({});
    EXPECT_EQ(Graphs().Trace().Current().Rows(), 51u);
    RunDisplays(20);
    EXPECT_EQ(Graphs().Trace().Previous().Rows(), 51u);
    EXPECT_EQ(Graphs().Trace().Current().Rows(), 21u);
    // «Очистить графики» empties the run's record and keeps the one before.
    Form().OnClearPlots();
    EXPECT_EQ(Graphs().Trace().Current().Rows(), 0u);
    EXPECT_EQ(Graphs().Trace().Previous().Rows(), 51u);

    Graphs().CompareBox()->setChecked(true);
    EXPECT_TRUE(View().Compare());
    // The current record is empty here, so a fitted range that reaches row 50, the last of the
    // previous run's 51, can come only from the run drawn for comparison.
    Graphs().findChild<QPushButton*>(QStringLiteral("GraphFit"))->click();
    EXPECT_GE(View().TRange().hi, Graphs().Trace().Previous().Value(50, 0));
}

TEST_F(GraphWindowTest, TheTickedQuantitiesAndTheComparisonAreKeptForTheNextStart) {
    // At the first start: the book's place, speed and friction.
    std::vector<std::string> shown;
    for (const int q : View().ShownList()) shown.emplace_back(kGraphQuantities[q].name);
    EXPECT_EQ(shown, (std::vector<std::string>{"Xk", "VXk", "FXlk"}));
    auto* list = Graphs().findChild<QListWidget*>(QStringLiteral("GraphQuantities"));
    ASSERT_EQ(list->count(), static_cast<int>(kGraphQuantityCount));
    // The list's rows stand in the order of kGraphQuantities, so a quantity's index is also its
    // row.
    EXPECT_EQ(list->item(GraphQuantityOf("fik"))->text(), QString::fromUtf8("fik, °"));
    EXPECT_FALSE(list->item(GraphQuantityOf("fik"))->toolTip().isEmpty());
    EXPECT_FALSE(list->item(GraphQuantityOf("NsL+NsP"))->toolTip().isEmpty());

    ShowOnly({"fik", "Xk", "NsL+NsP"});
    Graphs().CompareBox()->setChecked(true);
    // The second window plays the part of the next start. From here Graphs() and View() reach the
    // new window, while list still points into the old one and must not be used.
    window_ = NewWindow();
    shown.clear();
    for (const int q : View().ShownList()) shown.emplace_back(kGraphQuantities[q].name);
    // The quantities were asked for as fik, Xk, NsL+NsP but come back in the table's order. The
    // mouse test relies on this: strip 0 is Xk, strip 1 is fik and strip 2 is the force.
    EXPECT_EQ(shown, (std::vector<std::string>{"Xk", "fik", "NsL+NsP"}));
    EXPECT_TRUE(Graphs().CompareBox()->isChecked());
}

TEST_F(GraphWindowTest, TheMouseZoomsMovesFitsAndReadsTheNearestDisplay) {
    ShowOnly({"fik", "Xk", "NsL+NsP"});
    Graphs().Open(window_.get());
    Graphs().resize(900, 620);
    QCoreApplication::processEvents();
    RunDisplays(600);
    GraphPlot& plot = Graphs().Plot();
    plot.Render();  // laid out as on the screen
    const GraphLayout& L = plot.ScreenLayout();
    ASSERT_TRUE(L.Drawable());
    ASSERT_EQ(L.strips.size(), 3u);
    const AxisRange whole = View().TRange();
    EXPECT_TRUE(View().Following());

    // The wheel: the time about the pointer.
    const QPointF middle(std::round((L.left + L.right) / 2),
                         std::round((L.strips[1].frame.top + L.strips[1].frame.bottom) / 2));
    const double tMiddle = L.TAt(middle.x());
    // An angle delta of 120 is one notch of an ordinary wheel. One notch forward leaves 0.8 of the
    // time range, so 10 s would become 8 s, and zooming by hand ends the following of the run.
    QWheelEvent wheel(middle, plot.mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&plot, &wheel);
    EXPECT_FALSE(View().Following());
    EXPECT_NEAR(View().TRange().hi - View().TRange().lo, 0.8 * (whole.hi - whole.lo), 1e-12);
    EXPECT_NEAR(L.TAt(middle.x()), tMiddle, 1e-9 * (whole.hi - whole.lo));  // the time under it stays
    // With Ctrl: the values of the strip under it.
    const AxisRange angles = View().YRange(GraphUnit::kAngle);
    // One notch back divides the range by 0.8, so an angle range of 8° would become 10°. A notch
    // forward and a notch back therefore cancel out.
    QWheelEvent ctrl(middle, plot.mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&plot, &ctrl);
    EXPECT_NEAR(View().YRange(GraphUnit::kAngle).hi - View().YRange(GraphUnit::kAngle).lo,
                (angles.hi - angles.lo) / 0.8, 1e-9);

    // A drag over the strips: those times; inside one strip, its values too.
    Graphs().findChild<QPushButton*>(QStringLiteral("GraphFit"))->click();
    plot.Render();
    // Whole pixels, as the pointer's places are.
    const double x0 = std::round(L.left + 0.25 * (L.right - L.left)),
                 x1 = std::round(L.left + 0.5 * (L.right - L.left));
    // Both times are taken before the drag, because the zoom gives the same pixels other times.
    const double t0 = L.TAt(x0), t1 = L.TAt(x1);
    // The drag begins in strip 0 and ends in strip 2, whose units differ, so it can choose times
    // only.
    Mouse(QEvent::MouseButtonPress, {x0, std::round(L.strips[0].frame.top + 5)}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, {x1, std::round(L.strips[2].frame.bottom - 5)}, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {x1, std::round(L.strips[2].frame.bottom - 5)}, Qt::LeftButton,
          Qt::NoButton);
    EXPECT_NEAR(View().TRange().lo, t0, 1e-12);
    EXPECT_NEAR(View().TRange().hi, t1, 1e-12);
    plot.Render();
    const GraphStrip& force = L.strips[2];
    // Pixels count downwards while values grow upwards: the upper pixel gives the larger value, so
    // vBottom becomes the low end of the range and vTop the high end. Both points lie in the force
    // strip, which makes the drag choose values as well as times.
    const double yTop = std::round(force.frame.top + 10), yBottom = std::round(force.frame.top + 40);
    const double vTop = force.ValueAt(yTop), vBottom = force.ValueAt(yBottom);
    Mouse(QEvent::MouseButtonPress, {x0, yTop}, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {x1, yBottom}, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(View().YRange(GraphUnit::kForce).lo, vBottom, 1e-9);
    EXPECT_NEAR(View().YRange(GraphUnit::kForce).hi, vTop, 1e-9);

    // With Shift: moved by the pointer's way.
    plot.Render();
    const AxisRange before = View().TRange();
    // Measured after Render, in the scale of the zoomed picture. The pointer goes 50 pixels left,
    // so dt is negative and the range moves to later times: if 50 pixels were 0.1 s, a low end of
    // 0.2 s would become 0.3 s.
    const double dt = L.TAt(x0) - L.TAt(x0 + 50);
    Mouse(QEvent::MouseButtonPress, {x0 + 50, yTop}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    Mouse(QEvent::MouseMove, {x0, yTop}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    Mouse(QEvent::MouseButtonRelease, {x0, yTop}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_NEAR(View().TRange().lo, before.lo - dt, 1e-12);

    // A double click fits again and follows.
    Mouse(QEvent::MouseButtonDblClick, middle, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(View().Following());
    EXPECT_EQ(View().TRange().hi, Graphs().Trace().Latest()[0]);

    // The pointer's place reads out the nearest display; leaving clears it.
    plot.Render();
    // With no button held the move is a hover, which sets the cursor and starts no drag.
    Mouse(QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(View().Cursor());
    const auto reading = View().ReadAt(*View().Cursor());
    ASSERT_TRUE(reading);
    // Displays are NC0 steps of h apart, and the tolerance is two such intervals: h = 0.001 s with
    // NC0 = 10 would allow 0.02 s.
    EXPECT_NEAR(reading->t, L.TAt(middle.x()), 2 * Form().State().h * Form().State().NC0);
    EXPECT_EQ(reading->values.size(), 3u);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&plot, &leave);
    EXPECT_FALSE(View().Cursor());
}

TEST_F(GraphWindowTest, ThePictureForAReportHasItsSizeAxesUnitsAndLegend) {
    ShowOnly({"fik", "Xk", "NsL+NsP"});
    RunDisplays(300);
    QTemporaryDir dir;
    GraphPlot& plot = Graphs().Plot();
    // The window has not been opened in this test: the picture is laid out for the size asked, not
    // for the size on the screen. The ending of the file's name chooses between PNG and SVG.
    EXPECT_EQ(plot.ExportPicture(dir.filePath(QStringLiteral("g.png")), ChartPlot::kDefaultExportSize), QString());
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("g.png"))).size(), QSize(1600, 900));
    EXPECT_EQ(plot.ExportPicture(dir.filePath(QStringLiteral("g.svg")), QSize(1000, 700)), QString());
    QFile file(dir.filePath(QStringLiteral("g.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QString texts;
    // Takes the characters just before each closing text tag, so the labels are looked for in what
    // the SVG writes as text and not in its attributes.
    static const QRegularExpression kText(QStringLiteral(">([^<>]*)</text>"));
    for (const QRegularExpressionMatch& m : kText.globalMatch(svg)) texts += m.captured(1);
    for (const char* text : {"t, с", "Xk, м", "fik, °", "NsL+NsP, Н", "NsL+NsP"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // From the window's button: the size asked, then the file.
    const PictureSizeHook previous = SetPictureSizeHook([](QSize& size) {
        EXPECT_EQ(size, ChartPlot::kDefaultExportSize);
        return true;
    });
    answer_ = Path("report.png");
    Graphs().findChild<QPushButton*>(QStringLiteral("GraphExport"))->click();
    SetPictureSizeHook(previous);
    EXPECT_EQ(QImage(QString::fromStdString(answer_)).size(), QSize(1600, 900));
    EXPECT_TRUE(messages_.empty());
}

// Whether a picture shows anything but its background.
bool Blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    return true;
}

// A picture too small for the strips is refused with a size that holds them,
// and nothing is written; one that holds them is drawn, however small: never
// a blank picture reported as saved.
TEST_F(GraphWindowTest, APictureTooSmallForTheStripsIsRefusedWithTheSizeThatHoldsThem) {
    RunDisplays(100);
    QTemporaryDir dir;
    GraphPlot& plot = Graphs().Plot();
    const std::initializer_list<const char*> five = {"Xk", "fik", "VXk", "wk", "NsL+NsP"};
    struct Case {
        std::initializer_list<const char*> shown;
        QSize size;
        int fits;  // 1 it does, 0 it does not, -1 by the font: drawn or refused
    };
    const Case cases[] = {
        {{"Xk"}, {100, 100}, 0}, {{"Xk"}, {400, 300}, 1},
        {five, {400, 200}, 0},   {five, {1600, 900}, 1},
        {five, {100, 10000}, 0}, {{"Xk", "fik"}, {10000, 100}, 0},
        {five, {400, 300}, -1},  {{"Xk", "fik"}, {100, 100}, 0},
        {{}, {100, 100}, 1},  // nothing chosen: said in words
    };
    for (const Case& c : cases) {
        ShowOnly(c.shown);
        for (const char* suffix : {"png", "svg"}) {
            const QString name =
                QStringLiteral("g%1-%2x%3.%4").arg(&c - cases).arg(c.size.width()).arg(c.size.height()).arg(suffix);
            SCOPED_TRACE(name.toStdString() + ", quantities: " + std::to_string(c.shown.size()));
            const QString path = dir.filePath(name);
            const QString error = plot.ExportPicture(path, c.size);
            const bool fits = plot.FitsAt(c.size);
            if (c.fits >= 0) {
                EXPECT_EQ(fits, c.fits == 1);
            }
            if (fits) {
                EXPECT_EQ(error, QString());
                ASSERT_TRUE(QFile::exists(path));
                if (std::string_view(suffix) == "png") {
                    const QImage png(path);
                    EXPECT_EQ(png.size(), c.size);
                    EXPECT_FALSE(Blank(png));
                }
                continue;
            }
            EXPECT_FALSE(QFile::exists(path));
            const QSize least = plot.SmallestFitting(c.size);
            ASSERT_TRUE(least.isValid());
            EXPECT_EQ(error,
                      QStringLiteral("Не удалось сохранить «%1»: рисунок %2 × %3 пикселей мал для того, что "
                                     "показано: нужно не меньше %4 × %5")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(c.size.width())
                          .arg(c.size.height())
                          .arg(least.width())
                          .arg(least.height()));
            // The size named holds it: no greater, at the same width, than it must be.
            EXPECT_GE(least.width(), c.size.width());
            EXPECT_GE(least.height(), c.size.height());
            EXPECT_TRUE(plot.FitsAt(least));
            if (least.width() == c.size.width()) {
                EXPECT_FALSE(plot.FitsAt(least - QSize(0, 1)));
            }
            // And at that size the picture is drawn, every strip's title in it.
            ASSERT_EQ(plot.ExportPicture(path, least), QString());
            if (std::string_view(suffix) == "png") {
                EXPECT_FALSE(Blank(QImage(path)));
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QString svg = QString::fromUtf8(file.readAll());
                for (const char* q : c.shown) EXPECT_TRUE(svg.contains(QString::fromUtf8(q))) << q;
            }
        }
    }
    // «Сохранить изображения…» says so too.
    ShowOnly(five);
    Graphs().Open(window_.get());
    QSettings(QStringLiteral("Orlek2"), QStringLiteral("orlek2"))
        .setValue(QStringLiteral("exportPictureSize"), QSize(100, 100));
    EXPECT_FALSE(Menu().SavePictures(QPath("small.png")));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("пикселей мал для того, что показано")))
        << messages_[0].toStdString();
    EXPECT_FALSE(std::filesystem::exists(Path("small-graphs.png")));
}

// «Сохранить изображения…» adds the graphs' picture while their window is open.
TEST_F(GraphWindowTest, SavePicturesAddsTheGraphsWhenTheirWindowIsOpen) {
    RunDisplays(100);
    // The name given is only a base: each picture adds its own suffix before the extension, so
    // closed.png leads to closed-oscillogram.png.
    ASSERT_TRUE(Menu().SavePictures(QPath("closed.png")));
    EXPECT_TRUE(std::filesystem::exists(Path("closed-oscillogram.png")));
    EXPECT_FALSE(std::filesystem::exists(Path("closed-graphs.png")));
    Graphs().Open(window_.get());
    ASSERT_TRUE(Menu().SavePictures(QPath("open.png")));
    EXPECT_TRUE(std::filesystem::exists(Path("open-animation.png")));
    EXPECT_EQ(QImage(QPath("open-graphs.png")).size(), ChartPlot::kDefaultExportSize);
    EXPECT_TRUE(messages_.empty());
}

// It reads the display record and changes nothing of it: a run with the
// window open and drawing is the runner's, row for row.
TEST_F(GraphWindowTest, ItOnlyReadsTheRecord) {
    ShowOnly({"fik", "Xk", "NsL+NsP", "FXlk", "Slk"});
    Graphs().CompareBox()->setChecked(true);
    Graphs().Open(window_.get());
    // Saved before the run, so that the batch runner starts from the same inputs as the form.
    ASSERT_TRUE(Menu().Save(QPath("run.orlek2")));
    // The counter lives in the lambda, hence mutable. It ends the run at the 400th call, to match
    // the runner's --displays=400.
    RunUntil([n = 0](const ModelState&) mutable { return ++n == 400; });
    std::ostringstream out, err;
    ASSERT_EQ(RunBatch({"--experiment=" + Path("run.orlek2"), "--displays=400"}, out, err), kExitOk);
    // Compared as whole text, so one differing digit or one row too many fails. The experiment's
    // recording and the graphs' own trace are each held against the runner's output.
    EXPECT_EQ(Menu().Recording().Csv(), out.str());
    EXPECT_EQ(Graphs().Trace().Current().Csv(), out.str());
}

}  // namespace
}  // namespace orlek2
