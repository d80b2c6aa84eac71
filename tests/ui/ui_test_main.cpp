// SPDX-License-Identifier: GPL-3.0-or-later
// The UI test program's main: one QApplication for all the tests, destroyed
// before the program's static destructors run, so that Qt tears itself down in
// its own order. A window closed with unsaved changes is answered «Не
// сохранять» unless a test answers itself, so that no test waits on a box.
//
// Run as `orlek2_ui_tests --fit-start LANG`, it starts as the program does at
// the scale that fits the screen (--scale=fit) and prints what it got, for
// the tests of that scale on screens of their own (tests/ui/scale_test.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/scale.h"
#include "ui/scale_menu.h"

namespace {

int FitStart(int argc, char** argv, const char* language) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    std::vector<std::string> probeArgs(argv, argv + argc);
    std::vector<char*> probeArgv;
    for (std::string& arg : probeArgs) probeArgv.push_back(arg.data());
    probeArgv.push_back(nullptr);
    const double scale = orlek2::MeasureFitScale(static_cast<int>(probeArgs.size()), probeArgv.data(),
                                                 QString::fromLatin1(language));
    orlek2::ApplyScaleBeforeStart(scale);
    QApplication app(argc, argv);
    orlek2::ApplyLanguage(QString::fromLatin1(language));
    orlek2::MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    const QSize natural = window.sizeHint();
    const QRect area = window.screen()->availableGeometry();
    // In the window's own pixels, and whether it has its natural size (the
    // form without scroll bars) and may not be made larger or smaller.
    std::printf("scale %g natural %d %d window %d %d fixed %d area %d %d screen-dpr %g\n", scale, natural.width(),
                natural.height(), window.width(), window.height(),
                window.minimumSize() == natural && window.maximumSize() == natural, area.width(), area.height(),
                window.devicePixelRatioF());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--fit-start") == 0) return FitStart(1, argv, argv[2]);
    QApplication app(argc, argv);
    orlek2::SetSaveQuestionHook([](const QString&) { return orlek2::SaveChoice::kDiscard; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
