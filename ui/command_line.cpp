// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <string_view>

#include "orlek2_version.h"
#include "ui/scale.h"

namespace orlek2 {
namespace {

using Action = CommandLine::Action;

// The program's own options. One that takes a value is written NAME=VALUE.
struct OwnOption {
    // With its dashes, and without the "=" for an option that takes a value.
    std::string_view name;
    // When true, only the joined form matches: a bare "--scale" finds no entry here and ends as an
    // unknown option, even if a value follows as the next argument.
    bool takesValue;
    // Applies the option to the result; returns what is wrong with it, or empty.
    std::string (*apply)(CommandLine& line, std::string_view value);
};

// Always returns empty, since a request is not a problem. With "--version --help" the action stays
// kVersion.
std::string Request(CommandLine& line, Action action) {
    if (line.action == Action::kRun) line.action = action;  // the first request wins
    return {};
}

constexpr OwnOption kOwnOptions[] = {
    {"--help", false, [](CommandLine& line, std::string_view) { return Request(line, Action::kHelp); }},
    {"-h", false, [](CommandLine& line, std::string_view) { return Request(line, Action::kHelp); }},
    {"--version", false, [](CommandLine& line, std::string_view) { return Request(line, Action::kVersion); }},
    {"--scale", true,
     [](CommandLine& line, std::string_view value) -> std::string {
         // The last one given counts.
         line.fitScale = value == kFitScale;
         line.scale = line.fitScale ? std::nullopt : ParseScale(value);
         if (line.scale || line.fitScale) return {};
         return "--scale needs a factor from 0.5 to 4 (1.5 is 150 %) or 'fit', not '" + std::string(value) + "'";
     }},
    {"--unsaved", true,
     [](CommandLine& line, std::string_view value) -> std::string {
         if (value.empty()) return "--unsaved needs a file";
         line.unsaved = std::string(value);
         return {};
     }},
};

// How one of Qt's options takes its value: not at all, as the next argument,
// or either as the next argument or written -name=value.
enum class QtValue { kNone, kNext, kNextOrJoined };

struct QtOption {
    std::string_view name;  // without the dash
    QtValue value;
};

// The standard options that QApplication takes out of argv. Qt reads each one
// with one dash or two.
constexpr QtOption kQtOptions[] = {
    // QGuiApplication
    {"platform", QtValue::kNext},
    {"platformpluginpath", QtValue::kNext},
    {"platformtheme", QtValue::kNext},
    {"plugin", QtValue::kNext},
    {"qwindowgeometry", QtValue::kNext},
    {"qwindowicon", QtValue::kNext},
    {"qwindowtitle", QtValue::kNext},
    {"reverse", QtValue::kNone},
    {"session", QtValue::kNext},
    {"testability", QtValue::kNone},
    // the X11 platform
    {"display", QtValue::kNext},
    {"geometry", QtValue::kNext},
    {"title", QtValue::kNext},
    {"icon", QtValue::kNext},
    {"name", QtValue::kNext},
    {"visual", QtValue::kNext},
    {"dograb", QtValue::kNone},
    {"nograb", QtValue::kNone},
    // QApplication
    {"style", QtValue::kNextOrJoined},
    {"stylesheet", QtValue::kNextOrJoined},
    {"widgetcount", QtValue::kNone},
    // QCoreApplication
    {"qmljsdebugger", QtValue::kNextOrJoined},
};

// Whether text is name=VALUE.
bool IsAssignment(std::string_view text, std::string_view name) {
    // The length is compared first, so text[name.size()] exists. "--scale=" passes with an empty
    // value; "--scaled=2" does not.
    return text.size() > name.size() && text.substr(0, name.size()) == name && text[name.size()] == '=';
}

const OwnOption* FindOwnOption(std::string_view arg, std::string_view& value) {
    for (const OwnOption& option : kOwnOptions) {
        if (!option.takesValue && arg == option.name) return &option;
        if (option.takesValue && IsAssignment(arg, option.name)) {
            // A view into arg, valid only as long as arg is. For "--scale=1.5" it is "1.5"; an
            // option without a value leaves it untouched.
            value = arg.substr(option.name.size() + 1);
            return &option;
        }
    }
    return nullptr;
}

enum class QtMatch { kNone, kAlone, kWithNext };

// Whether arg is one of Qt's options, and whether it takes the next argument.
QtMatch MatchQtOption(std::string_view arg) {
    // rfind from position 0 tests the prefix alone. Taking off one character otherwise relies on
    // the caller having checked that arg starts with a dash and has at least two characters.
    std::string_view body = arg.substr(arg.rfind("--", 0) == 0 ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        // "-style fusion" gives kWithNext, while "-style=fusion" carries its value and gives
        // kAlone. "-platform=x" matches neither test, as that option takes only the next argument.
        if (body == option.name) return option.value == QtValue::kNone ? QtMatch::kAlone : QtMatch::kWithNext;
        if (option.value == QtValue::kNextOrJoined && IsAssignment(body, option.name)) return QtMatch::kAlone;
    }
    return QtMatch::kNone;
}

}  // namespace

// Sorts each argument in turn: the "--" mark, a file, an own option, then one of Qt's. A problem
// is noted and the reading goes on, so that a --help or --version further along is still found.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::string problem;  // the first one found
    auto note = [&problem](std::string text) {
        if (problem.empty()) problem = std::move(text);
    };
    bool optionsEnded = false;
    int files = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" is a mark; a second one is taken as a file name.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // An empty argument and a lone "-" count as files too.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (++files == 1)
                line.file = arg;
            else
                note("only one FILE can be given ('" + line.file + "', then '" + arg + "')");
            continue;
        }
        std::string_view value;
        if (const OwnOption* own = FindOwnOption(arg, value)) {
            note(own->apply(line, value));
            continue;
        }
        switch (MatchQtOption(arg)) {
        case QtMatch::kAlone: line.qtOptions.push_back(arg); break;
        case QtMatch::kWithNext:
            if (i + 1 < args.size()) {
                line.qtOptions.push_back(arg);
                // The next argument is taken whatever it looks like: in "-title --help" the title
                // is "--help" and no help is asked for. Stepping i keeps it from being read again.
                line.qtOptions.push_back(args[++i]);
            } else {
                note("option '" + arg + "' needs a value");
            }
            break;
        case QtMatch::kNone: note("unknown option '" + arg + "'"); break;
        }
    }
    // For "--bogus --help" the action is already kHelp, so the problem is dropped and line.problem
    // stays empty.
    if (line.action == Action::kRun && !problem.empty()) {
        line.action = Action::kError;
        line.problem = problem;
    }
    return line;
}

std::string CommandLineUsage() {
    return "usage: orlek2 [--help | --version] [--lang=ru|en] [--scale=F|fit]\n"
           "              [--unsaved=COPY] [QT-OPTION ...] [FILE]\n"
           "\n"
           "Opens the window of the dry-friction simulator: a book on a sheet of paper\n"
           "that is pulled out from under it.\n"
           "  FILE         an experiment file (.orlek2) to open with the window\n"
           "  --lang=ru|en the language of the window for this start (Russian, the\n"
           "               default, or English); the menu's choice is remembered\n"
           "  --scale=F    the scale of the windows for this start, F from 0.5 to 4\n"
           "               (1.5 is 150 %, for a projector); the menu's choice is\n"
           "               remembered\n"
           "  --scale=fit  the largest scale, in whole per cent, at which the window\n"
           "               fits the screen's free area (under 200 % on 1920 x 1080)\n"
           "  --unsaved=COPY  the experiment in COPY, as changes not yet saved to FILE\n"
           "               (or to no file): what the scale menu's restart hands on;\n"
           "               a copy it made in the temporary folder is removed once read\n"
           "  --help       print this text and exit\n"
           "  --version    print the version and exit\n"
           "Qt's standard options are passed on to Qt, among them -platform NAME,\n"
           "-style NAME, -stylesheet FILE, -qwindowgeometry WxH+X+Y, -qwindowtitle TITLE,\n"
           "-reverse, and on X11 -display DISPLAY and -geometry WxH+X+Y.\n"
           "Exit status: 0 done, 64 usage error, 74 the output could not be written.\n";
}

// The literals are joined at compile time, so ORLEK2_VERSION has to be a string literal, not a
// number.
std::string VersionText() { return "orlek2 " ORLEK2_VERSION "\n"; }

}  // namespace orlek2
