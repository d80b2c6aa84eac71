// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line, read before Qt is started: --help and
// --version are answered, and a wrong command line refused, without a display.
// Qt's own standard options are set apart and handed on to QApplication.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orlek2 {

// The exit status of a command line that cannot be used (EX_USAGE).
inline constexpr int kExitCommandLine = 64;

struct CommandLine {
    enum class Action {
        kRun,      // open the window
        kHelp,     // print the usage on stdout and exit 0
        kVersion,  // print the version on stdout and exit 0
        kError,    // print problem and the usage on stderr and exit kExitCommandLine
    };
    Action action = Action::kRun;
    std::string problem;  // what is wrong, for kError
    std::string file;     // the experiment file given, or empty
    // --unsaved=COPY: the experiment in COPY, as changes not yet saved to
    // `file` (or to no file); what a restart hands on to the new start.
    std::string unsaved;
    std::optional<double> scale;         // --scale=F, for this start
    bool fitScale = false;               // --scale=fit: the scale that fits the screen
    std::vector<std::string> qtOptions;  // Qt's options with their values, as given
};

// Reads the arguments (without the program's name). --help and --version win
// over any problem elsewhere on the line, as the batch runner's --help does.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The texts printed for --help and --version, each ending in a newline.
std::string CommandLineUsage();
std::string VersionText();

}  // namespace orlek2
