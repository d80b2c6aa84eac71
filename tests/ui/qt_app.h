// The one QApplication of the UI test program, made on first use. The tests
// link gtest_main, so there is no main() of our own to make it in.
#pragma once

#include <QApplication>
#include <QtGlobal>

namespace orlek2::test {

inline QApplication& TestApp() {
    static QApplication* app = [] {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
            return existing;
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
