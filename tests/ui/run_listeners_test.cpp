// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows that follow a run are told: each display, a prepared
// Start, a cleared plot; and the program window closing with its form.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "tests/ui/qt_app.h"
#include "ui/main_window.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"

namespace orlek2 {
namespace {

class ListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousHook_ = SetMessageBoxHook([this](const QString&, const QString& text) {
            messages_.push_back(text);
        });
    }
    void TearDown() override { SetMessageBoxHook(previousHook_); }

    static void Click(ExperimentForm& w, Command command) { w.CommandButton(command)->click(); }

    std::vector<QString> messages_;
    MessageBoxHook previousHook_;
};

TEST_F(ListenerTest, EachDisplayAPreparedStartAndAClearedPlotAreHeard) {
    ExperimentForm w;
    std::vector<double> displayTimes, startTimes;
    int clears = 0, yields = 0;
    w.AddDisplayListener([&](const ModelState& s) { displayTimes.push_back(s.t); });
    w.AddStartListener([&](const ModelState& s) { startTimes.push_back(s.tStart); });
    w.AddClearPlotsListener([&] { ++clears; });
    w.SetYieldHook([&] {
        if (++yields == 3) Click(w, Command::Stop);
    });
    Click(w, Command::Start);
    // Three yields, then Stop: one more step and its display.
    ASSERT_EQ(displayTimes.size(), 4u);
    EXPECT_EQ(displayTimes.back(), w.State().t);
    EXPECT_EQ(startTimes, std::vector<double>{0});
    EXPECT_EQ(clears, 0);

    // A Start whose field does not convert prepares nothing: nobody is told.
    w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("x"));
    Click(w, Command::Start);
    EXPECT_EQ(startTimes.size(), 1u);
    EXPECT_EQ(messages_.size(), 1u);

    Click(w, Command::ClearPlots);
    EXPECT_EQ(clears, 1);
}

TEST_F(ListenerTest, ExitOnTheFormClosesTheProgramWindow) {
    MainWindow app;
    app.show();
    QCoreApplication::processEvents();
    bool ranIntoExit = false;
    app.Form().SetYieldHook([&] {
        if (ranIntoExit) return;
        ranIntoExit = true;
        Click(app.Form(), Command::Exit);
    });
    Click(app.Form(), Command::Start);  // returns once Exit has closed the window
    EXPECT_TRUE(ranIntoExit);
    EXPECT_TRUE(app.Form().IsClosed());
    EXPECT_FALSE(app.isVisible());
}

}  // namespace
}  // namespace orlek2
