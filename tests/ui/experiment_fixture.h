// SPDX-License-Identifier: GPL-3.0-or-later
// An MainWindow for the tests of experiment files, data export and pictures:
// its own folder for files and settings, message boxes and file dialogs
// answered by the test.
#pragma once

#include <QAction>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSettings>

#include "tests/ui/qt_app.h"
#include "ui/main_window.h"
#include "ui/experiment_menu.h"
#include "ui/file_dialog.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2::test {

class ExperimentWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        dir_ = std::filesystem::temp_directory_path() / ("orlek2_ui_experiment_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The recent files go to this folder's settings, not the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(Path("settings")));
        previousBox_ = SetMessageBoxHook([this](const QString&, const QString& text) {
            messages_.push_back(text);
        });
        previousDialog_ = SetFileDialogHook([this](const FileDialogRequest& request) {
            requests_.push_back(request);
            return QString::fromStdString(answer_);
        });
        window_ = NewWindow();
    }
    void TearDown() override {
        window_.reset();
        SetMessageBoxHook(previousBox_);
        SetFileDialogHook(previousDialog_);
        std::filesystem::remove_all(dir_);
    }

    static std::unique_ptr<MainWindow> NewWindow() {
        auto window = std::make_unique<MainWindow>();
        // Unpaced: these runs are about files, not about the pace.
        window->findChild<QAction*>(QStringLiteral("Speed5"))->trigger();
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    QString QPath(const std::string& name) const { return QString::fromStdString(Path(name)); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ExperimentMenu& Menu() { return window_->Experiments(); }
    ExperimentForm& Form() { return window_->Form(); }
    void Type(const char* field, const char* text) {
        Form().findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
    }

    // Runs Start until the display after which `done` says so, then closes
    // the window, which ends the run there; returns the displays made.
    long long RunUntil(std::function<bool(const ModelState&)> done) {
        struct Count {
            long long displays = 0;
            bool closing = false;
        };
        auto count = std::make_shared<Count>();  // the listener outlives this call
        MainWindow* window = window_.get();
        Form().AddDisplayListener([count, done, window](const ModelState& s) {
            ++count->displays;
            if (!count->closing && done(s)) {
                count->closing = true;
                window->close();
            }
        });
        Form().OnStart();
        return count->displays;
    }

    std::filesystem::path dir_;
    std::unique_ptr<MainWindow> window_;
    std::vector<QString> messages_;
    std::vector<FileDialogRequest> requests_;
    std::string answer_;  // what the file dialogs answer
    MessageBoxHook previousBox_;
    FileDialogHook previousDialog_;
};

}  // namespace orlek2::test
