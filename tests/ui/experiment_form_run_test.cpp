// SPDX-License-Identifier: GPL-3.0-or-later
// The run commands of the experiment form: Start, Stop, Continue, Steps, Clear
// plots, About and Exit, alone and pressed inside the yields of a run; the two
// error messages; the output fields as a display leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "model/number_text.h"
#include "tests/ui/qt_app.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousHook_ = SetMessageBoxHook([this](const QString& title, const QString& text) {
            titles_.push_back(title);
            messages_.push_back(text);
        });
        window_ = std::make_unique<ExperimentForm>();
        window_->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        window_.reset();
        SetMessageBoxHook(previousHook_);
    }

    ModelState& S() { return window_->State(); }
    QPushButton* Button(Command command) { return window_->CommandButton(command); }
    void Click(Command command) { Button(command)->click(); }
    QLineEdit* Field(const char* name) { return window_->findChild<QLineEdit*>(QString::fromUtf8(name)); }
    QString Text(const char* name) { return Field(name)->text(); }
    void Type(const char* name, const char* text) { Field(name)->setText(QString::fromUtf8(text)); }
    QString Label(const char* name) { return window_->findChild<QLabel*>(QString::fromUtf8(name))->text(); }

    // Calls act at the n-th yield of the runs (1 = the first), counting every
    // yield at any depth.
    void AtYield(int n, std::function<void()> act) {
        yields_ = 0;
        window_->SetYieldHook([this, n, act] {
            ++yields_;
            if (yields_ == n) act();
        });
    }

    std::unique_ptr<ExperimentForm> window_;
    std::vector<QString> titles_;
    std::vector<QString> messages_;
    int yields_ = 0;
    MessageBoxHook previousHook_;
};

QString Str(double value) { return QString::fromStdString(FormatNumber(value)); }

// n steps of h from t, summed as the run loop sums them.
double After(double t, int n, double h) {
    for (int i = 0; i < n; ++i) t = t + h;
    return t;
}

TEST_F(RunTest, LoadSetsTheConstantsAndDrawsBothGrids) {
    EXPECT_EQ(S().Pi, 3.141592654);
    EXPECT_EQ(S().g, 10);
    // Something other than the background has been drawn in both views.
    const std::pair<const char*, QPalette::ColorRole> views[] = {{"Picture1", QPalette::Base},
                                                                 {"Picture2", QPalette::HighlightedText}};
    for (auto [name, role] : views) {
        const QImage image = window_->findChild<PictureBox*>(name)->Image();
        const QRgb background = window_->palette().color(role).rgb();
        // Between the grid lines near the top left corner: the background.
        EXPECT_EQ(image.pixel(12, 12), background) << name;
        bool drawn = false;
        for (int x = 0; x < image.width() && !drawn; ++x)
            for (int y = 0; y < image.height() && !drawn; ++y) drawn = image.pixel(x, y) != background;
        EXPECT_TRUE(drawn) << name;
    }
}

TEST_F(RunTest, StartWithTheDefaultsReachesTheFirstDisplayAtOneTenthOfAMillisecond) {
    QString firstT;
    double firstXk = 0;
    QString firstXkText;
    AtYield(1, [&] {
        firstT = Text("Text10");
        firstXk = S().Xk;
        firstXkText = Text("Text31");
        Click(Command::Stop);
    });
    Click(Command::Start);
    EXPECT_EQ(firstT, "0,0001");
    EXPECT_EQ(firstXkText, Str(firstXk));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(window_->RunDepth(), 0);
    // Mode "V0+/-dVl": the sheet already runs at V0 + dVl.
    EXPECT_EQ(Text("Text25"), "1");
}

TEST_F(RunTest, StopEndsTheRunAfterExactlyOneMoreStepAndItsDisplay) {
    double tAtStop = 0;
    AtYield(3, [&] {
        tAtStop = S().tStart;
        Click(Command::Stop);
    });
    Click(Command::Start);
    EXPECT_EQ(yields_, 3);  // no yield after the last display
    EXPECT_EQ(S().tStart, tAtStop + S().h);
    EXPECT_EQ(S().dispCount, 0);
    EXPECT_EQ(S().stopFlag, 1);
    // The last display is on the screen, every field of it.
    EXPECT_EQ(Text("Text10"), Str(S().t));
    EXPECT_EQ(Text("Text31"), Str(S().Xk));
    EXPECT_EQ(Text("Text23"), Str(S().Sks));
    EXPECT_EQ(Text("Text41"), Str(S().NlL));
}

TEST_F(RunTest, StepsMakesNc0StepsAndOneDisplay) {
    AtYield(1, [&] { Click(Command::Stop); });
    Click(Command::Start);
    const double t0 = S().tStart;
    const QString before = Text("Text10");
    yields_ = 0;
    Click(Command::Steps);
    EXPECT_EQ(yields_, 0);
    EXPECT_EQ(S().tStart, After(t0, 10, S().h));
    EXPECT_NE(Text("Text10"), before);
    EXPECT_EQ(Text("Text10"), Str(S().t));

    // NC0 is re-read at the display: the next Steps makes that many.
    Type("Text52", "3");
    Click(Command::Steps);  // still 10 steps: NC0 is read at this display
    const double t1 = S().tStart;
    Click(Command::Steps);
    EXPECT_EQ(S().tStart, After(t1, 3, S().h));
}

TEST_F(RunTest, ContinueResumesFromTheStoppedState) {
    AtYield(1, [&] { Click(Command::Stop); });
    Click(Command::Start);
    const double t0 = S().tStart;
    AtYield(2, [&] { Click(Command::Stop); });
    Click(Command::Continue);
    // Two displays of ten steps, then the one step and display after Stop.
    EXPECT_EQ(S().tStart, After(t0, 21, S().h));
    EXPECT_EQ(Text("Text10"), Str(S().t));
}

TEST_F(RunTest, StopWhileIdleThenContinueDisplaysAfterOneStep) {
    AtYield(1, [&] { Click(Command::Stop); });
    Click(Command::Start);
    const double t0 = S().tStart;
    Click(Command::Stop);
    EXPECT_EQ(S().dispCount, S().NC0);
    AtYield(1, [&] {
        EXPECT_EQ(S().tStart, After(t0, 1, S().h));
        Click(Command::Stop);
    });
    Click(Command::Continue);
    EXPECT_EQ(yields_, 1);
}

// Sets every quantity that Start reads to a value that no field holds.
void Mark(ModelState& s) {
    for (double* q : {&s.mk, &s.dVl, &s.Bl,  &s.Lk, &s.Bk, &s.MF,  &s.Wl,  &s.V0,    &s.w0, &s.Mt,
                      &s.Mx, &s.S0,  &s.dY,  &s.MV, &s.Xk, &s.kfD, &s.h,   &s.Mw,    &s.kF, &s.kfP,
                      &s.kj, &s.Xl,  &s.VZk, &s.Jk, &s.Yk, &s.fik, &s.XkD, &s.tStart})
        *q = -777;
    s.NC0 = -7;
}

TEST_F(RunTest, ALetterInAFieldStopsStartAtThatField) {
    Mark(S());
    Type("Text13", "0,0x1");
    Click(Command::Start);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Введите правильно данные");
    EXPECT_EQ(titles_[0], "Orlek");
    const ModelState& s = S();
    // Read before S0, in Start's order.
    EXPECT_EQ(s.mk, 1);
    EXPECT_EQ(s.dVl, 0.5);
    EXPECT_EQ(s.Bl, 0.01);
    EXPECT_EQ(s.Lk, 0.2);
    EXPECT_EQ(s.Bk, 0.02);
    EXPECT_EQ(s.MF, 5);
    EXPECT_EQ(s.Wl, 6);
    EXPECT_EQ(s.V0, 0.5);
    EXPECT_EQ(s.w0, 80);
    EXPECT_EQ(s.Mt, 0.05);
    EXPECT_EQ(s.Mx, 0.05);
    // S0 and everything after it untouched.
    for (double q : {s.S0, s.dY, s.MV, s.Xk, s.kfD, s.h, s.Mw, s.kF, s.kfP, s.kj, s.Xl, s.VZk, s.Jk})
        EXPECT_EQ(q, -777);
    EXPECT_EQ(s.NC0, -7);
    EXPECT_EQ(s.Neq, 0);
    EXPECT_EQ(yields_, 0);
    EXPECT_EQ(Text("Text10"), "Text10");
}

TEST_F(RunTest, AFaultAfterTheLastFieldIsReadStopsStartWithoutReset) {
    for (const char* bad : {"0", "40000"}) {
        SCOPED_TRACE(bad);
        messages_.clear();
        Mark(S());
        const bool stiffness = std::string(bad) == "0";
        Type(stiffness ? "Text20" : "Text52", bad);
        Type(stiffness ? "Text52" : "Text20", stiffness ? "10" : "6000");
        Click(Command::Start);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], "Введите правильно данные");
        const ModelState& s = S();
        if (stiffness) {
            // Every field read, Jk computed; Yk divides by kF = 0.
            EXPECT_EQ(s.kF, 0);
            EXPECT_EQ(s.VZk, 0);
            EXPECT_EQ(s.Xl, -0.2);
            EXPECT_EQ(s.NC0, 10);
            EXPECT_EQ(s.Jk, (0.2 * 0.2 + 0.02 * 0.02) * 1 / 12);
            // Yk keeps the faulty quotient; the steps after it are not done.
            EXPECT_FALSE(std::isfinite(s.Yk));
            EXPECT_EQ(s.fik, -777);
            EXPECT_EQ(s.XkD, -777);
        } else {
            // 40000 is beyond a 16-bit NC0, the last field read.
            EXPECT_EQ(s.VZk, 0);
            EXPECT_EQ(s.NC0, -7);
        }
        EXPECT_EQ(s.tStart, -777);  // the state is not reset
        EXPECT_EQ(yields_, 0);
    }
}

TEST_F(RunTest, ContinueOrStepsBeforeAnyStartReportsTheRunError) {
    for (Command command : {Command::Continue, Command::Steps}) {
        messages_.clear();
        Click(command);
        ASSERT_EQ(messages_.size(), 1u) << form::ButtonName(command);
        EXPECT_EQ(messages_[0], "Ошибка решения уравнений");
        EXPECT_EQ(titles_[0], "Orlek");
        EXPECT_EQ(window_->RunDepth(), 0);
    }
}

TEST_F(RunTest, ARunErrorDuringTheRunShowsTheMessageAndEndsIt) {
    // A letter in a re-read field: the error comes at the next display.
    AtYield(2, [&] { Type("Text12", "x"); });
    Click(Command::Start);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Ошибка решения уравнений");
    EXPECT_EQ(yields_, 2);
    EXPECT_EQ(window_->RunDepth(), 0);
}

TEST_F(RunTest, ShiftedZeroLineRelabelsTheVerticalAxis) {
    Type("Text14", "0,5");
    AtYield(1, [&] { Click(Command::Stop); });
    Click(Command::Start);
    const char* expected[][2] = {{"Label57", "-0,5"}, {"Label58", "0,5"},  {"Label59", "1,5"},
                                 {"Label60", "2,5"},  {"Label61", "3,5"},  {"Label62", "-1,5"},
                                 {"Label63", "-2,5"}, {"Label64", "-3,5"}, {"Label65", "-4,5"}};
    for (auto& [name, caption] : expected) EXPECT_EQ(Label(name), caption) << name;
    // The horizontal axis never changes.
    EXPECT_EQ(Label("Label66"), "0");
    EXPECT_EQ(Label("Label71"), "T/Mt, см");

    // A caption a little longer than its margin shows whole in a smaller
    // size; a much longer one shows its beginning.
    auto* label = window_->findChild<QLabel*>("Label65");
    const QFont designFont = label->font();
    Type("Text14", "0,25");
    AtYield(1, [&] { Click(Command::Stop); });
    Click(Command::Start);
    EXPECT_EQ(label->text(), "-4,25");
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    EXPECT_GE(QFontInfo(label->font()).pixelSize(), 7);

    Type("Text14", "0,123456789");
    AtYield(1, [&] { Click(Command::Stop); });
    Click(Command::Start);
    EXPECT_EQ(label->text(), "-4,123456789");
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);

    Type("Text14", "0");
    AtYield(1, [&] { Click(Command::Stop); });
    Click(Command::Start);
    EXPECT_EQ(label->text(), "-4");
    EXPECT_EQ(label->font(), designFont);
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
}

TEST_F(RunTest, StartInsideAYieldNestsAndTheOuterRunResumes) {
    int maxDepth = 0;
    double tAfterNested = -1;
    int outerYieldsAfter = 0;
    bool nestedDone = false;
    yields_ = 0;
    window_->SetYieldHook([&] {
        ++yields_;
        maxDepth = std::max(maxDepth, window_->RunDepth());
        if (nestedDone) {
            ++outerYieldsAfter;
            return;
        }
        if (window_->RunDepth() == 1 && yields_ == 5) {
            Click(Command::Start);  // a fresh run inside this yield
            nestedDone = true;
            tAfterNested = S().tStart;
        } else if (window_->RunDepth() == 2) {
            // The nested run started afresh from t = 0.
            EXPECT_LT(S().tStart, 0.00035);
            if (yields_ == 8) Click(Command::Stop);
        }
    });
    Click(Command::Start);
    EXPECT_EQ(maxDepth, 2);
    EXPECT_TRUE(nestedDone);
    // The outer run resumed with its next step and ended at its next display,
    // the stop flag being still set.
    EXPECT_EQ(outerYieldsAfter, 0);
    EXPECT_EQ(S().tStart, After(tAfterNested, 10, S().h));
    EXPECT_EQ(window_->RunDepth(), 0);
}

TEST_F(RunTest, BeyondTheNestingLimitCommandsActOnTheRunningLoop) {
    const int limit = ExperimentForm::kMaxNestedRuns;
    int deepest = 0;
    bool checked = false;
    window_->SetYieldHook([&] {
        deepest = std::max(deepest, window_->RunDepth());
        if (window_->RunDepth() > limit) {
            Click(Command::Stop);  // nested too deep: end the test
            return;
        }
        if (window_->RunDepth() < limit) {
            Click(window_->RunDepth() % 2 ? Command::Start : Command::Continue);  // nest one more
            return;
        }
        if (checked) return;
        checked = true;
        // At the limit: Continue clears the flag, no new run.
        S().stopFlag = 1;
        Click(Command::Continue);
        EXPECT_EQ(S().stopFlag, 0);
        EXPECT_EQ(window_->RunDepth(), limit);
        // Steps asks the running loop for NC0 steps and a stop.
        S().dispCount = 5;
        Click(Command::Steps);
        EXPECT_EQ(S().stopFlag, 1);
        EXPECT_EQ(S().dispCount, 0);
        EXPECT_EQ(window_->RunDepth(), limit);
        // Start re-reads the inputs and resets the state, without a new run.
        const double tBefore = S().tStart;
        ASSERT_GT(tBefore, 0);
        Click(Command::Start);
        EXPECT_EQ(S().tStart, 0);
        EXPECT_EQ(S().stopFlag, 0);
        EXPECT_EQ(window_->RunDepth(), limit);
        Click(Command::Stop);
    });
    Click(Command::Start);
    EXPECT_TRUE(checked);
    EXPECT_EQ(deepest, limit);
    EXPECT_EQ(window_->RunDepth(), 0);
    EXPECT_TRUE(messages_.empty());
}

// A held Enter key on a focused button and a flurry of clicks on the others,
// all delivered inside the yields: the nesting stays bounded and one Stop at
// the end unwinds every run.
TEST_F(RunTest, AStormOfClicksInsideTheYieldsNeverNestsBeyondTheLimit) {
    int deepest = 0;
    int yields = 0;
    bool posted = false;
    window_->SetYieldHook([&] {
        ++yields;
        deepest = std::max(deepest, window_->RunDepth());
        if (posted) return;
        posted = true;
        QPushButton* start = Button(Command::Start);
        for (int i = 0; i < 150; ++i) {
            QCoreApplication::postEvent(start, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                             QString(), true));
            for (Command command : {Command::Continue, Command::Steps, Command::Stop, Command::Continue})
                QMetaObject::invokeMethod(Button(command), &QAbstractButton::click, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(Button(Command::Stop), &QAbstractButton::click, Qt::QueuedConnection);
    });
    Click(Command::Start);
    EXPECT_EQ(deepest, ExperimentForm::kMaxNestedRuns);
    EXPECT_EQ(window_->RunDepth(), 0);
    EXPECT_GT(yields, ExperimentForm::kMaxNestedRuns);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(S().stopFlag, 1);
    EXPECT_EQ(Text("Text10"), Str(S().t));
}

TEST_F(RunTest, ExitDuringARunEndsItWithoutTouchingTheWindow) {
    double tAtExit = 0;
    QString shown;
    AtYield(3, [&] {
        tAtExit = S().tStart;
        shown = Text("Text10");
        Click(Command::Exit);
    });
    Click(Command::Start);
    EXPECT_TRUE(window_->IsClosed());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(S().tStart, tAtExit);  // not a step more
    EXPECT_EQ(window_->RunDepth(), 0);
    EXPECT_EQ(yields_, 3);
    // The commands do nothing once the window is gone.
    Click(Command::Start);
    EXPECT_EQ(S().tStart, tAtExit);
    EXPECT_EQ(Text("Text10"), shown);
}

TEST_F(RunTest, ClosingTheWindowUnwindsNestedRuns) {
    yields_ = 0;
    window_->SetYieldHook([&] {
        ++yields_;
        if (window_->RunDepth() < 4)
            Click(Command::Continue);
        else
            window_->close();  // as by the window frame
    });
    Click(Command::Start);
    EXPECT_TRUE(window_->IsClosed());
    EXPECT_EQ(window_->RunDepth(), 0);
    EXPECT_EQ(yields_, 4);  // no run made another yield after the close
}

// Mx emptied in the innermost of 32 runs nested in one another's yields: the
// fault ends that run with its message, and every run it interrupted ends as
// well, with no further step, yield or message.
TEST_F(RunTest, OneFaultInNestedRunsEndsThemAllWithOneMessage) {
    double tAtFault = -1;
    int deepest = 0, yieldsAfterFault = 0;
    SetMessageBoxHook([&](const QString&, const QString& text) {
        messages_.push_back(text);
        tAtFault = S().tStart;
    });
    window_->SetYieldHook([&] {
        deepest = std::max(deepest, window_->RunDepth());
        if (!messages_.empty())
            ++yieldsAfterFault;
        else if (window_->RunDepth() < ExperimentForm::kMaxNestedRuns)
            Click(window_->RunDepth() % 2 ? Command::Start : Command::Continue);
        else
            Type("Text12", "");
    });
    Click(Command::Start);
    EXPECT_EQ(deepest, ExperimentForm::kMaxNestedRuns);
    EXPECT_EQ(messages_, std::vector<QString>{"Ошибка решения уравнений"});
    EXPECT_EQ(yieldsAfterFault, 0);
    EXPECT_EQ(S().tStart, tAtFault);
    EXPECT_EQ(window_->RunDepth(), 0);

    // The nest's end lingers nowhere: the next Start runs as any other.
    Type("Text12", "0,05");
    messages_.clear();
    AtYield(3, [&] { Click(Command::Stop); });
    Click(Command::Start);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(yields_, 3);
}

// The runs that end are those the fault interrupted: a Start refused for a bad
// field ends no run, and a run started after the fault, inside the same yield,
// runs on until it is stopped.
TEST_F(RunTest, OnlyTheRunsAFaultInterruptedEnd) {
    yields_ = 0;
    window_->SetYieldHook([&] {
        ++yields_;
        if (yields_ == 2) {
            Type("Text13", "x");  // S0: Start refuses, the run goes on
            Click(Command::Start);
            Type("Text13", "0,001");
        } else if (yields_ == 4) {
            Type("Text12", "");  // the nested Continue fails at its first display
            Click(Command::Continue);
            Type("Text12", "0,05");
            const int before = yields_;
            Click(Command::Start);  // a fresh run inside the same yield
            EXPECT_EQ(yields_, before + 3);
        } else if (yields_ == 7) {
            Click(Command::Stop);
        }
    });
    Click(Command::Start);
    EXPECT_EQ(messages_, (std::vector<QString>{"Введите правильно данные", "Ошибка решения уравнений"}));
    EXPECT_EQ(yields_, 7);  // the outer run made none after the fault
    EXPECT_EQ(window_->RunDepth(), 0);
}

TEST_F(RunTest, OutputFieldsShowTheLatestDisplayToEveryEventHandler) {
    std::vector<std::pair<QString, double>> seen;
    // Timers fire inside the yields; each looks at the field as a user would.
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        seen.emplace_back(Text("Text10"), S().t);
        if (seen.size() == 20) Click(Command::Stop);
    });
    timer.start();
    Click(Command::Start);
    timer.stop();
    ASSERT_GE(seen.size(), 20u);
    for (auto& [text, t] : seen) EXPECT_EQ(text, Str(t));
}

TEST_F(RunTest, ClearPlotsLeavesOnlyTheGrids) {
    auto* p1 = window_->findChild<PictureBox*>("Picture1");
    auto* p2 = window_->findChild<PictureBox*>("Picture2");
    const QImage grid1 = p1->Image().copy();
    const QImage grid2 = p2->Image().copy();
    AtYield(30, [&] { Click(Command::Stop); });
    Click(Command::Start);
    EXPECT_NE(p1->Image(), grid1);
    EXPECT_NE(p2->Image(), grid2);
    const double t = S().tStart;
    Click(Command::ClearPlots);
    EXPECT_EQ(p1->Image(), grid1);
    EXPECT_EQ(p2->Image(), grid2);
    EXPECT_EQ(S().tStart, t);
}

TEST_F(RunTest, AboutOpensItsWindowWithoutBlocking) {
    Click(Command::About);
    QWidget* about = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window_.get() && w->isVisible()) about = w;
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(window_->isVisible());
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(RunTest, ExitClosesTheIdleWindow) {
    Click(Command::Exit);
    EXPECT_TRUE(window_->IsClosed());
    EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace orlek2
