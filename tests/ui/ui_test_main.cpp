// SPDX-License-Identifier: GPL-3.0-or-later
// The UI test program's main: one QApplication for all the tests, destroyed
// before the program's static destructors run, so that Qt tears itself down in
// its own order. A window closed with unsaved changes is answered «Не
// сохранять» unless a test answers itself, so that no test waits on a box.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/message_box.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orlek2::SetSaveQuestionHook([](const QString&) { return orlek2::SaveChoice::kDiscard; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
