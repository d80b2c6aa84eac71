// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line: what it answers itself, what it hands on
// to Qt, the file, and what it refuses.
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orlek2 {
namespace {

using Action = CommandLine::Action;
using Args = std::vector<std::string>;

// A request for help or version is honoured even after a mistake, so parsing cannot stop at the
// first bad argument. In "--bogus --help" the unknown option is met first, yet the result is help
// with an empty problem.
TEST(CommandLine, HelpAndVersionAreAnsweredAndWinOverProblems) {
    struct Case {
        Args args;
        Action action;
    };
    // With "-style Fusion --version" the style takes just one argument as its value, which leaves
    // "--version" to be read as a request.
    const Case cases[] = {
        {{"--help"}, Action::kHelp},
        {{"-h"}, Action::kHelp},
        {{"--version"}, Action::kVersion},
        {{"--version", "--help"}, Action::kVersion},  // the first one asked
        {{"--bogus", "--help"}, Action::kHelp},
        {{"a", "b", "--version"}, Action::kVersion},
        {{"-style", "Fusion", "--version"}, Action::kVersion},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << ::testing::PrintToString(c.args);
        // Problems met before the request must not linger in the result: two files followed by
        // "--version" also leave this empty.
        EXPECT_EQ(line.problem, "") << ::testing::PrintToString(c.args);
    }
}

// The arguments are split into two outputs: Qt's options keep their order and spelling, with a
// separate value staying a separate element, and the remaining name becomes the file. The "--"
// marker itself lands in neither.
TEST(CommandLine, QtOptionsAreSetApartWithTheirValuesAndTheFileKept) {
    struct Case {
        Args args;
        Args qtOptions;
        std::string file;
    };
    const Case cases[] = {
        {{}, {}, ""},
        {{"lab1.orlek2"}, {}, "lab1.orlek2"},
        {{"-platform", "offscreen", "-style", "Fusion", "-reverse", "lab1.orlek2"},
         {"-platform", "offscreen", "-style", "Fusion", "-reverse"},
         "lab1.orlek2"},
        // Qt takes two dashes as well as one, and some options as -name=value.
        {{"--platform", "xcb", "--reverse"}, {"--platform", "xcb", "--reverse"}, ""},
        {{"-style=fusion", "--stylesheet=a.qss", "x"}, {"-style=fusion", "--stylesheet=a.qss"}, "x"},
        {{"-qwindowgeometry", "640x480+0+0", "-geometry", "+5+5", "-display", ":1"},
         {"-qwindowgeometry", "640x480+0+0", "-geometry", "+5+5", "-display", ":1"},
         ""},
        // A value is the option's even when it looks like an option or a file.
        {{"-qwindowtitle", "--help"}, {"-qwindowtitle", "--help"}, ""},
        {{"-qwindowtitle", "Lab", "f"}, {"-qwindowtitle", "Lab"}, "f"},
        {{"-widgetcount", "-nograb", "-testability"}, {"-widgetcount", "-nograb", "-testability"}, ""},
        // After "--" everything is the file; "-" alone is a file name.
        {{"--", "-reverse"}, {}, "-reverse"},
        {{"-"}, {}, "-"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // The parser's problem is printed on failure because a refusal here would otherwise show
        // just an unexpected action.
        EXPECT_EQ(line.action, Action::kRun) << ::testing::PrintToString(c.args) << ": " << line.problem;
        EXPECT_EQ(line.qtOptions, c.qtOptions) << ::testing::PrintToString(c.args);
        EXPECT_EQ(line.file, c.file) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, TheScaleOfThisStart) {
    struct Case {
        Args args;
        std::optional<double> scale;
        bool fit = false;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--scale=1.5"}, 1.5},
        {{"--scale=1,25", "lab.orlek2"}, 1.25},
        {{"--scale=0.5"}, 0.5},
        {{"--scale=4"}, 4},
        {{"--scale=fit"}, std::nullopt, true},
        // The last one counts.
        {{"--scale=1.5", "--scale=2"}, 2},
        {{"--scale=1.5", "--scale=fit"}, std::nullopt, true},
        {{"--scale=fit", "--scale=2"}, 2},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, Action::kRun) << ::testing::PrintToString(c.args) << ": " << line.problem;
        EXPECT_EQ(line.scale, c.scale) << ::testing::PrintToString(c.args);
        EXPECT_EQ(line.fitScale, c.fit) << ::testing::PrintToString(c.args);
        EXPECT_TRUE(line.qtOptions.empty());
    }
}

// What a restart hands on: the copy of the experiment with its unsaved
// changes, and the file they are changes to.
TEST(CommandLine, TheUnsavedChangesARestartHandsOn) {
    struct Case {
        Args args;
        std::string unsaved;
        std::string file;
    };
    const Case cases[] = {
        {{}, "", ""},
        {{"--unsaved=/tmp/orlek2-restart-a.orlek2"}, "/tmp/orlek2-restart-a.orlek2", ""},
        {{"--unsaved=/tmp/c.orlek2", "--", "-lesson.orlek2"}, "/tmp/c.orlek2", "-lesson.orlek2"},
        {{"-style", "Fusion", "--unsaved=c d.orlek2", "lab.orlek2"}, "c d.orlek2", "lab.orlek2"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, Action::kRun) << ::testing::PrintToString(c.args) << ": " << line.problem;
        EXPECT_EQ(line.unsaved, c.unsaved) << ::testing::PrintToString(c.args);
        EXPECT_EQ(line.file, c.file) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, AWrongCommandLineIsRefusedNamingTheFirstProblem) {
    struct Case {
        Args args;
        std::string problem;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x", "--also-bad"}, "unknown option '-x'"},
        {{"--helpme"}, "unknown option '--helpme'"},
        {{"--version=2"}, "unknown option '--version=2'"},
        // Qt would not take these, so they are not passed to it silently.
        {{"-platform=xcb"}, "unknown option '-platform=xcb'"},
        {{"-stylefusion"}, "unknown option '-stylefusion'"},
        {{"-platform"}, "option '-platform' needs a value"},
        {{"lab1.orlek2", "-style"}, "option '-style' needs a value"},
        {{"a.orlek2", "b.orlek2"}, "only one FILE can be given ('a.orlek2', then 'b.orlek2')"},
        {{"a", "--", "b"}, "only one FILE can be given ('a', then 'b')"},
        {{"--scale=5"}, "--scale needs a factor from 0.5 to 4 (1.5 is 150 %) or 'fit', not '5'"},
        {{"--scale=150%"}, "--scale needs a factor from 0.5 to 4 (1.5 is 150 %) or 'fit', not '150%'"},
        {{"--scale="}, "--scale needs a factor from 0.5 to 4 (1.5 is 150 %) or 'fit', not ''"},
        {{"--scale=Fit"}, "--scale needs a factor from 0.5 to 4 (1.5 is 150 %) or 'fit', not 'Fit'"},
        {{"--scale"}, "unknown option '--scale'"},
        {{"--unsaved="}, "--unsaved needs a file"},
        {{"--unsaved", "c.orlek2"}, "unknown option '--unsaved'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, Action::kError) << ::testing::PrintToString(c.args);
        EXPECT_EQ(line.problem, c.problem) << ::testing::PrintToString(c.args);
    }
}

}  // namespace
}  // namespace orlek2
