// SPDX-License-Identifier: GPL-3.0-or-later
// The UI test program's QApplication: the one its main made, or, for a test
// built into another program, one made on first use.
#pragma once

#include <QApplication>
#include <QtGlobal>

namespace orlek2::test {

inline QApplication& TestApp() {
    static QApplication* app = [] {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
        // No display is needed: without a platform chosen, draw offscreen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char arg0[] = "orlek2_ui_tests";
        static char* argv[] = {arg0, nullptr};
        // Never destroyed, on purpose: among the static destructors at exit it
        // would run after some of Qt's own globals are gone, and crash.
        return new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace orlek2::test
