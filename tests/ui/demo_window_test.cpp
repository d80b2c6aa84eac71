// SPDX-License-Identifier: GPL-3.0-or-later
// «Демонстрация» and the replay: the window opens with Ctrl+D and fills the
// screen with F11, its buttons and speed box act as the main window's, and
// after a run the replay shows each recorded display exactly as its CSV row
// has it, in the demonstration, the graphs' cursor and the loop's marker.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "io/trace_columns.h"
#include "tests/ui/qt_app.h"
#include "ui/demo_window.h"
#include "ui/experiment_form.h"
#include "ui/graph_plot.h"
#include "ui/graph_window.h"
#include "ui/loop_plot.h"
#include "ui/loop_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/replay.h"

namespace orlek2 {
namespace {

class DemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousHook_ = SetMessageBoxHook([](const QString&, const QString&) {});
        window_ = std::make_unique<MainWindow>();
        window_->findChild<QAction*>(QStringLiteral("Speed5"))->trigger();  // unpaced
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override {
        window_.reset();
        SetMessageBoxHook(previousHook_);
    }
    ExperimentForm& Form() { return window_->Form(); }
    DemoWindow& Demo() { return *window_->Demonstration(); }

    // Example 07 with Wl = 2,01 to T = 0,1 s: the book slides once.
    void RunSlipOnset() {
        auto& session = Form().Session();
        session.ChooseOption(1);  // «Wl*t»
        session.SetInputText(Input::Wl, "2,01");
        session.SetInputText(Input::Mt, "0,02");
        window_->SetStopTimeText(QStringLiteral("0,1"));
        Form().Do(Command::Start);
        QCoreApplication::processEvents();  // the replay comes once the run has returned
    }

    std::unique_ptr<MainWindow> window_;
    MessageBoxHook previousHook_;
};

TEST_F(DemoWindowTest, CtrlDOpensItAndF11FillsTheScreen) {
    QAction* item = window_->findChild<QAction*>(QStringLiteral("DemoWindowAction"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // No other action of the window has the key.
    for (QAction* a : window_->findChildren<QAction*>())
        if (a != item) {
            EXPECT_NE(a->shortcut(), item->shortcut()) << a->objectName().toStdString();
        }
    QTest::keyClick(window_.get(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Demo()));
    EXPECT_TRUE(Demo().isVisible());
    QTest::keyClick(&Demo(), Qt::Key_F11);
    EXPECT_TRUE(Demo().windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&Demo(), Qt::Key_F11);
    EXPECT_FALSE(Demo().windowState() & Qt::WindowFullScreen);
    // Esc with no run: the full screen first, then the window.
    QTest::keyClick(&Demo(), Qt::Key_F11);
    QTest::keyClick(&Demo(), Qt::Key_Escape);
    EXPECT_FALSE(Demo().windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(Demo().isVisible());
    QTest::keyClick(&Demo(), Qt::Key_Escape);
    EXPECT_FALSE(Demo().isVisible());
}

TEST_F(DemoWindowTest, ItsButtonsAndSpeedAreTheMainWindows) {
    window_->findChild<QAction*>(QStringLiteral("DemoWindowAction"))->trigger();
    window_->SetStopTimeText(QStringLiteral("0,01"));
    Demo().CommandButton(0)->click();  // «Начать»
    EXPECT_EQ(Demo().CommandButton(0)->text(), QStringLiteral("Начать"));
    // To the first display at T >= 0,01 s, displays 0,0001 s apart.
    EXPECT_EQ(Form().Session().Recording().Rows(), 101u);
    EXPECT_GE(Form().State().t, 0.01);
    // «Продолжить» runs past the stop time until «Остановить», pressed in
    // the run's yield as a click during it would be.
    Form().SetYieldHook([this] {
        if (Form().State().t > 0.012) Demo().CommandButton(1)->click();
    });
    Demo().CommandButton(2)->click();
    Form().SetYieldHook({});
    EXPECT_GT(Form().State().t, 0.012);
    EXPECT_LT(Form().State().t, 0.0125);

    // The speed: chosen in the demonstration, shown in the tool bar, and back.
    QComboBox* box = Demo().SpeedBox();
    QComboBox* toolBar = window_->findChild<QComboBox*>(QStringLiteral("SpeedBox"));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(box->currentIndex(), 5);
    box->setCurrentIndex(3);
    emit box->activated(3);
    EXPECT_EQ(toolBar->currentIndex(), 3);
    window_->findChild<QAction*>(QStringLiteral("Speed1"))->trigger();
    EXPECT_EQ(box->currentIndex(), 1);
}

// For the back of a class: on 1080 lines the controls' text is about twice
// the usual size, the buttons and the slider's handle as large, and every
// control still lies inside the window.
TEST_F(DemoWindowTest, ItsControlsGrowWithTheWindowAndStayInsideIt) {
    window_->findChild<QAction*>(QStringLiteral("DemoWindowAction"))->trigger();
    QPushButton* start = Demo().CommandButton(0);
    QSlider* slider = Demo().Bar()->Slider();
    auto handle = [slider] {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    };
    Demo().resize(640, 420);
    QCoreApplication::processEvents();
    const int usualText = QFontInfo(start->font()).pixelSize();
    const int usualHeight = start->height();
    const QRect usualHandle = handle();
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768), QSize(1024, 768), QSize(640, 420)}) {
        SCOPED_TRACE(QStringLiteral("%1×%2").arg(size.width()).arg(size.height()).toStdString());
        Demo().resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(Demo().size(), size);
        const QRect inside = Demo().rect();
        for (QWidget* control : std::initializer_list<QWidget*>{start, Demo().CommandButton(1),
                                                                Demo().CommandButton(2), Demo().SpeedBox(), slider,
                                                                Demo().findChild<QWidget*>("DemoFullScreen")}) {
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(inside.contains(QRect(control->mapTo(&Demo(), QPoint(0, 0)), control->size())))
                << control->objectName().toStdString();
        }
        if (size.height() == 1080) {
            EXPECT_GE(QFontInfo(start->font()).pixelSize(), 34);
            EXPECT_GE(QFontInfo(start->font()).pixelSize(), usualText * 2);
            EXPECT_GE(start->height(), usualHeight * 18 / 10);
            EXPECT_GE(handle().height(), usualHandle.height() * 2);
            EXPECT_GE(handle().width(), usualHandle.width() * 2);
            EXPECT_GE(slider->width(), size.width() / 2);  // a line of its own
        }
    }
}

TEST(PlacedInside, CentredOnTheFreeAreaAndNeverLargerThanIt) {
    const struct {
        QSize size;
        QRect free, placed;
    } cases[] = {
        {{800, 600}, {0, 0, 1920, 1040}, {560, 220, 800, 600}},
        {{2500, 1500}, {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},        // larger than the screen
        {{1000, 2000}, {100, 50, 1366, 718}, {283, 50, 1000, 718}},    // too high, on a shifted area
        {{640, 420}, {-1920, 0, 1920, 1080}, {-1280, 330, 640, 420}},  // a screen left of the first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlacedInside(c.size, c.free), c.placed) << c.size.width() << "×" << c.size.height();
        EXPECT_TRUE(c.free.contains(PlacedInside(c.size, c.free)));
    }
}

TEST(DemoFrameDelay, AFrameApartAndAtMaximumSpeedNineteenPicturesApart) {
    const struct {
        qint64 frameMs, lastCostNs, sinceMs;
        bool budgeted;
        int delayMs;
        const char* what;
    } cases[] = {
        {17, 1'000'000, 0, true, 19, "a picture of 1 ms: 19 ms apart"},
        {17, 1'000'000, 0, false, 17, "paced: every frame"},
        {17, 500'000, 0, true, 17, "a quick picture: every frame"},
        {17, 1'000'000, 5, true, 14, "the time since the last one counts"},
        {17, 1'000'000, 40, true, 0, "overdue: at once"},
        {17, 30'000'000, 0, false, 17, "paced, however long the picture"},
        {17, 200'000'000, 0, true, 1000, "at most a second"},
        {7, 0, 0, true, 7, "a 144 Hz screen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DemoFrameDelayMs(c.frameMs, c.lastCostNs, c.sinceMs, c.budgeted), c.delayMs) << c.what;
}

TEST_F(DemoWindowTest, EscStopsARunThenLeavesTheFullScreen) {
    window_->findChild<QAction*>(QStringLiteral("DemoWindowAction"))->trigger();
    Demo().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Demo()));
    Demo().ToggleFullScreen();
    // Esc pressed in the run's yield, with the demonstration in front.
    bool pressed = false;
    Form().SetYieldHook([&] {
        if (pressed || Form().State().t < 0.005) return;
        pressed = true;
        QTest::keyClick(&Demo(), Qt::Key_Escape);
    });
    QTest::keyClick(&Demo(), Qt::Key_F5);  // «Начать», the form's key
    Form().SetYieldHook({});
    EXPECT_TRUE(pressed);
    EXPECT_LT(Form().State().t, 0.0052);  // stopped at the next display
    EXPECT_TRUE(Demo().windowState() & Qt::WindowFullScreen);
    QTest::keyClick(&Demo(), Qt::Key_Escape);
    EXPECT_FALSE(Demo().windowState() & Qt::WindowFullScreen);
}

// The CSV rows the session exports, as numbers.
std::vector<std::vector<double>> CsvRows(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    std::vector<std::vector<double>> rows;
    while (std::getline(lines, line)) {
        std::vector<double> row;
        const char* p = line.c_str();
        while (*p) {
            char* end = nullptr;
            row.push_back(std::strtod(p, &end));
            p = *end == ',' ? end + 1 : end;
        }
        rows.push_back(row);
    }
    return rows;
}

std::size_t Col(const char* name) {
    for (std::size_t c = 0; c < kTraceColumnCount; ++c)
        if (std::strcmp(kTraceColumns[c].name, name) == 0) return c;
    return kTraceColumnCount;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(DemoWindowTest, TheReplayShowsEachDisplayAsItsCsvRowHasIt) {
    window_->findChild<QAction*>(QStringLiteral("DemoWindowAction"))->trigger();
    window_->Graphs()->Open(window_.get());
    window_->FrictionLoop()->Open(window_.get());
    Replay& replay = window_->RunReplay();
    EXPECT_FALSE(replay.Available());  // nothing recorded yet
    RunSlipOnset();
    ASSERT_TRUE(replay.Available());
    const std::vector<std::vector<double>> csv = CsvRows(Form().Session().Recording().Csv());
    ASSERT_EQ(static_cast<int>(csv.size()), replay.Rows());
    ASSERT_EQ(csv.size(), 1001u);

    QSlider* slider = Demo().Bar()->Slider();
    ASSERT_TRUE(slider->isEnabled());
    // Through the slider, the window's keys and the replay itself.
    slider->setValue(470);
    EXPECT_EQ(replay.At(), 470);
    Demo().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Demo()));
    // The keys wherever the focus is in the window: on the slider, which
    // steps itself, and on a button, where the window's keys step.
    for (QWidget* focus : {static_cast<QWidget*>(slider), static_cast<QWidget*>(Demo().CommandButton(0))}) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        replay.MoveTo(470);
        QTest::keyClick(focus, Qt::Key_Right);
        EXPECT_EQ(replay.At(), 471);
        QTest::keyClick(focus, Qt::Key_Left);
        QTest::keyClick(focus, Qt::Key_Left);
        EXPECT_EQ(replay.At(), 469);
        EXPECT_EQ(slider->value(), 469);
    }
    for (const int at : {0, 199, 469, 480, 520, 999}) {
        replay.MoveTo(at);
        SCOPED_TRACE(at);
        const std::vector<double>& row = csv[static_cast<std::size_t>(at)];
        const DemoDisplay& shown = Demo().Picture().View().Display();
        // Every value the demonstration shows is the row's, bit for bit.
        const std::pair<const char*, double> values[] = {
            {"t", shown.t},       {"Vl", shown.Vl},     {"Xl", shown.Xl},   {"Xk", shown.Xk},
            {"Yk", shown.Yk},     {"fik", shown.fik},   {"VXk", shown.VXk}, {"NlL", shown.NlL},
            {"NlP", shown.NlP},   {"NsL", shown.NsL},   {"NsP", shown.NsP}, {"FXlk", shown.FXlk},
            {"FXls", shown.FXls}, {"FXks", shown.FXks}, {"Slk", shown.Slk}, {"Sls", shown.Sls},
            {"Sks", shown.Sks},
        };
        for (const auto& [name, value] : values) EXPECT_TRUE(SameBits(value, row[Col(name)])) << name;
        EXPECT_EQ(Demo().Picture().View().TimeText(), "T = " + DemoFixed(row[Col("t")], 4, ",") + " с");
        // The graphs' cursor at the row's time; the loop's marker on its points.
        const std::optional<double> cursor = window_->Graphs()->Plot().View().Cursor();
        ASSERT_TRUE(cursor.has_value());
        EXPECT_TRUE(SameBits(*cursor, row[Col("t")]));
        const std::optional<LoopSample>& marker = window_->FrictionLoop()->Plot().View().Marker();
        ASSERT_TRUE(marker.has_value());
        EXPECT_TRUE(SameBits(marker->s[kBookSheet], row[Col("Slk")]));
        EXPECT_TRUE(SameBits(marker->f[kBookSheet], row[Col("FXlk")]));
        EXPECT_TRUE(SameBits(marker->f[kSheetTable], row[Col("FXls")]));
    }
    // Display 480 (t = 0,0481 s): the book slides on the sheet.
    replay.MoveTo(480);
    EXPECT_EQ(DemoContactStates(replay.Run(), Demo().Picture().View().Display())[0], ContactState::kSliding);

    // A new run ends the replay: the windows follow the run again.
    window_->SetStopTimeText(QStringLiteral("0,01"));
    Form().Do(Command::Start);
    EXPECT_EQ(replay.At(), -1);
    EXPECT_FALSE(window_->FrictionLoop()->Plot().View().Marker().has_value());
    // Shown at the next screen frame.
    QTRY_VERIFY_WITH_TIMEOUT(SameBits(Demo().Picture().View().Display().t, Form().State().t), 5000);
}

}  // namespace
}  // namespace orlek2
