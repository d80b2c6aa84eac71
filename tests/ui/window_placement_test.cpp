// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the program opens lies inside the screen's available area.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>

#include "tests/ui/qt_app.h"
#include "ui/about_window.h"
#include "ui/graph_window.h"
#include "ui/loop_window.h"
#include "ui/main_window.h"
#include "ui/task_panel.h"
#include "ui/window_placement.h"

namespace orlek2 {
namespace {

TEST(WindowPlacement, AFrameIsMovedInTheLeastAndCutToTheArea) {
    struct Case {
        const char* what;
        QRect frame;
        QRect area;
        QRect expected;
    };
    const QRect hd(0, 0, 1920, 1040);  // 1920 x 1080 less a task bar
    const Case cases[] = {
        {"inside already", QRect(100, 100, 780, 560), hd, QRect(100, 100, 780, 560)},
        // The loop window beside the main window, as it opened: its right cut.
        {"over the right edge", QRect(1185, 40, 796, 600), hd, QRect(1124, 40, 796, 600)},
        {"over the right edge of a small screen", QRect(631, 0, 796, 600), QRect(0, 0, 1366, 728),
         QRect(570, 0, 796, 600)},
        {"over the bottom edge", QRect(10, 900, 400, 300), hd, QRect(10, 740, 400, 300)},
        {"above and left of it", QRect(-50, -20, 400, 300), hd, QRect(0, 0, 400, 300)},
        {"wider than the area", QRect(300, 10, 2400, 300), hd, QRect(0, 10, 1920, 300)},
        {"larger both ways", QRect(-5, -5, 3000, 2000), hd, QRect(0, 0, 1920, 1040)},
        {"a task bar on the left", QRect(0, 0, 400, 300), QRect(48, 0, 1872, 1080), QRect(48, 0, 400, 300)},
        {"a second screen", QRect(1800, 100, 700, 500), QRect(1920, 0, 1280, 1024), QRect(1920, 100, 700, 500)},
        {"no screen", QRect(-50, 10, 400, 300), QRect(), QRect(-50, 10, 400, 300)},
    };
    for (const Case& c : cases) {
        const QRect placed = FitIntoArea(c.frame, c.area);
        EXPECT_EQ(placed, c.expected) << c.what;
        if (!c.area.isEmpty()) {
            EXPECT_TRUE(c.area.contains(placed)) << c.what;
        }
    }
}

// The frame of a shown window within the available area of its screen; a
// window that cannot be made as small as the area (the main window at its
// form's fixed size, 797 pixels and the frame's borders on an 800-pixel test
// screen) at the area's left or top, and no larger than it must be.
::testing::AssertionResult Inside(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QSize borders = frame.size() - window.size();
    const bool wide = frame.width() > area.width(), tall = frame.height() > area.height();
    const bool inside = (wide ? frame.left() == area.left() && window.width() == window.minimumWidth()
                              : frame.left() >= area.left() && frame.right() <= area.right()) &&
                        (tall ? frame.top() == area.top() && window.height() == window.minimumHeight()
                              : frame.top() >= area.top() && frame.bottom() <= area.bottom());
    if (inside) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " " << frame.width()
           << "x" << frame.height() << " (borders " << borders.width() << "x" << borders.height() << ") outside "
           << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
}

TEST(WindowPlacement, EveryWindowOpensInsideTheScreen) {
    test::TestApp();
    MainWindow app;
    // Where the window system may put it, or -geometry: partly off the screen.
    const QRect area = app.screen()->availableGeometry();
    app.move(area.right() - 100, area.bottom() - 100);
    app.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Inside(app));

    // The loop and the graphs beside it; neither fits to its right.
    app.findChild<QAction*>(QStringLiteral("LoopWindowAction"))->trigger();
    app.findChild<QAction*>(QStringLiteral("GraphWindowAction"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(app.FrictionLoop()->isVisible());
    ASSERT_TRUE(app.Graphs()->isVisible());
    EXPECT_TRUE(Inside(*app.FrictionLoop()));
    EXPECT_TRUE(Inside(*app.Graphs()));
    // The loop window's buttons, «Очистить» the last of them, are all there
    // (where the screen is as wide as the window can be made).
    const bool loopFits = app.FrictionLoop()->frameGeometry().width() <= area.width();
    for (const QPushButton* button : app.FrictionLoop()->findChildren<QPushButton*>()) {
        if (!loopFits) break;
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(area.contains(onScreen)) << button->text().toStdString();
    }

    // The task panel torn off, after the window was moved off again.
    app.Tasks().show();
    app.Tasks().move(area.right() - 20, area.top());
    app.Tasks().setFloating(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(app.Tasks().isWindow());
    EXPECT_TRUE(Inside(app.Tasks()));

    QWidget* about = ShowAboutWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Inside(*about));
    about->close();

    // Closed, moved off the screen by the user and opened again: back inside.
    app.FrictionLoop()->close();
    app.FrictionLoop()->move(area.right() - 50, area.top() + 10);
    app.findChild<QAction*>(QStringLiteral("LoopWindowAction"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Inside(*app.FrictionLoop()));
    app.Tasks().setFloating(false);
}

TEST(WindowPlacement, AWindowLargerThanTheScreenIsMadeToFit) {
    test::TestApp();
    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    window.resize(area.size() + QSize(300, 200));
    window.move(area.topLeft() + QPoint(40, 40));
    KeepInsideScreen(window);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Inside(window));
    EXPECT_LE(window.width(), area.width());
}

}  // namespace
}  // namespace orlek2
