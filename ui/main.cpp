// SPDX-License-Identifier: GPL-3.0-or-later
// Orlek2: the simulator of a book on a sheet of paper pulled out from under it.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <iostream>
#include <string>
#include <vector>

#include "io/checked_output.h"
#include "orlek2_version.h"
#include "ui/main_window.h"
#include "ui/command_line.h"
#include "ui/experiment_menu.h"
#include "ui/language.h"
#include "ui/scale.h"
#include "ui/scale_menu.h"

namespace {

// Prints a text asked for on the command line; a failed write fails the
// program with its cause, as the batch runner's output does.
int Print(const std::string& text) {
    orlek2::CheckedOutput out(STDOUT_FILENO);
    out << text;
    if (out.Finish()) return 0;
    std::cerr << "orlek2: cannot write the output: " << out.Error() << "\n";
    return orlek2::kExitWriteError;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --lang=ru|en: the language of this start; without it, the one chosen in
    // the menu before. The option is taken out of the arguments here.
    const orlek2::LanguageOption language = orlek2::TakeLanguageOption(argc, argv);
    if (!language.error.empty()) {
        std::cerr << "orlek2: " << language.error << "\n" << orlek2::CommandLineUsage();
        return orlek2::kExitCommandLine;
    }

    // Answered before Qt starts, so that no display is needed for them.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const orlek2::CommandLine line = orlek2::ParseCommandLine(args);
    switch (line.action) {
    case orlek2::CommandLine::Action::kHelp: return Print(orlek2::CommandLineUsage());
    case orlek2::CommandLine::Action::kVersion: return Print(orlek2::VersionText());
    case orlek2::CommandLine::Action::kError:
        std::cerr << "orlek2: " << line.problem << "\n" << orlek2::CommandLineUsage();
        return orlek2::kExitCommandLine;
    case orlek2::CommandLine::Action::kRun: break;
    }

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QStringList restartOptions;
    for (const std::string& option : line.qtOptions) restartOptions << QString::fromLocal8Bit(option.c_str());
    orlek2::SetRestartOptions(restartOptions);

    // Who the program is, set before the first window: task bars and window
    // managers find its desktop entry and icon by the desktop file name (the
    // Wayland app id, the X11 window class is the application name).
    QCoreApplication::setApplicationName(QStringLiteral("Orlek2"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORLEK2_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral(ORLEK2_ORGANIZATION_DOMAIN));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORLEK2_APP_ID));

    // Qt gets the program's name and its own options only; argv must outlive it.
    std::vector<std::string> qtArgs{argc > 0 ? argv[0] : "orlek2"};
    qtArgs.insert(qtArgs.end(), line.qtOptions.begin(), line.qtOptions.end());
    std::vector<char*> qtArgv;
    for (std::string& arg : qtArgs) qtArgv.push_back(arg.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgs.size());

    // The scale of this start, for a projector: set before the application
    // is made, which fixes it (ui/scale.h). Fractional scales are used as
    // they are, not rounded to whole ones. To fit the screen, the window is
    // measured first in an application of its own.
    const QString languageCode = language.code.isEmpty() ? orlek2::SavedLanguage() : language.code;
    double scale = line.scale ? *line.scale : orlek2::SavedScale();
    if (line.fitScale || (!line.scale && orlek2::SavedScaleFits())) {
        std::vector<std::string> probeArgs = qtArgs;
        std::vector<char*> probeArgv;
        for (std::string& arg : probeArgs) probeArgv.push_back(arg.data());
        probeArgv.push_back(nullptr);
        scale = orlek2::MeasureFitScale(static_cast<int>(probeArgs.size()), probeArgv.data(), languageCode);
    }
    orlek2::ApplyScaleBeforeStart(scale);

    QApplication app(qtArgc, qtArgv.data());
    orlek2::ApplyLanguage(languageCode);
    orlek2::MainWindow window;
    window.show();
    // `orlek2 FILE`: the experiment opens with the window; a restart's
    // unsaved changes to it as well.
    orlek2::OpenStartExperiment(window, line);
    return app.exec();
}
