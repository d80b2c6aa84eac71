// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the experiment form, one row each in the form's tab order:
// the button on the form, the menu item of the program window, its key and
// its tool bar button. The form's buttons, the window's menus and tool bar,
// and the lookups of a command's button and menu item are all built from
// kCommands; what each command does is written once for the window and the
// page, in ExperimentSession::Do (app/experiment_session.h).
//
// The button's caption is translated in the form's context, the menu item's
// and the tool bar's texts in the program window's.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>

#include "form/translate_noop.h"

namespace orlek2 {

enum class Command { Start, Stop, Continue, Steps, ClearPlots, About, Exit };

namespace form {

// The window's menu that holds a command's item.
enum class CommandMenu { File, Run, Help };

// A key the platform chooses for a role (Quit: Ctrl+Q on Linux, none where
// the platform has no such key).
enum class StandardKey { None, Quit };

// A command's key: a fixed one in the toolkit's portable notation ("F5",
// "Esc"; empty for none), or the platform's key for a role.
struct CommandKey {
    const char* portable = "";
    StandardKey standard = StandardKey::None;
};

// The button's place on the form, in twips, as the other controls of
// ui/form_layout.h.
struct ButtonPlace {
    int left, top, width, height;
};

// One command; the rows name their fields, in the order of this declaration,
// and leave out the ones that keep their defaults.
struct CommandDesign {
    Command command;
    // The number of the design: the button is named "Command<n>", its menu
    // item "Action<n>".
    int designNo;
    const char* caption;  // the button's Russian source
    ButtonPlace place;
    CommandMenu menu;
    const char* menuText;               // the menu item's, with its mnemonic
    CommandKey key = {};                // none if left out
    bool separatorBefore = false;       // a line above the menu item
    bool onToolBar = false;             // the tool bar, with the form button's tool tip
    const char* toolBarText = nullptr;  // the tool bar's, shorter; null: the menu item's
};

// In the form's tab order; each menu lists its items in this order too.
inline constexpr CommandDesign kCommands[] = {
    {.command = Command::Start,
     .designNo = 1,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Начать"),
     .place = {0, 3720, 735, 300},
     .menu = CommandMenu::Run,
     .menuText = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Начать"),
     .key = {.portable = "F5"},
     .onToolBar = true},
    {.command = Command::Stop,
     .designNo = 2,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Остановить"),
     .place = {820, 3720, 1095, 300},
     .menu = CommandMenu::Run,
     .menuText = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Остановить"),
     .key = {.portable = "Esc"},
     .onToolBar = true},
    {.command = Command::Continue,
     .designNo = 3,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Продолжить"),
     .place = {2000, 3720, 1095, 300},
     .menu = CommandMenu::Run,
     .menuText = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Продолжить"),
     .key = {.portable = "F6"},
     .onToolBar = true},
    {.command = Command::Steps,
     .designNo = 10,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Сделать NC0 шагов решения"),
     .place = {3120, 3720, 2415, 300},
     .menu = CommandMenu::Run,
     .menuText = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "&Сделать NC0 шагов решения"),
     .key = {.portable = "F10"},
     .onToolBar = true,
     .toolBarText = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "NC0 шагов")},
    {.command = Command::ClearPlots,
     .designNo = 5,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Очистить графики"),
     .place = {0, 4080, 1725, 300},
     .menu = CommandMenu::Run,
     .menuText = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "О&чистить графики"),
     .separatorBefore = true,
     .onToolBar = true},
    // The same word in every language.
    {.command = Command::About,
     .designNo = 6,
     .caption = "About",
     .place = {1800, 4080, 615, 280},
     .menu = CommandMenu::Help,
     .menuText = "&About",
     .key = {.portable = "F1"}},
    {.command = Command::Exit,
     .designNo = 4,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Выход"),
     .place = {2520, 4080, 615, 280},
     .menu = CommandMenu::File,
     .menuText = ORLEK2_TRANSLATE_NOOP("orlek2::MainWindow", "В&ыход"),
     .key = {.standard = StandardKey::Quit}},
};

inline constexpr std::size_t kCommandCount = std::size(kCommands);

// No command and no design number twice: each command has one button and one
// menu item, each with a name of its own.
constexpr bool RowsAreUnique() {
    for (std::size_t i = 0; i < kCommandCount; ++i)
        for (std::size_t j = i + 1; j < kCommandCount; ++j)
            if (kCommands[i].command == kCommands[j].command || kCommands[i].designNo == kCommands[j].designNo)
                return false;
    return true;
}
static_assert(RowsAreUnique(), "a command or a design number twice in kCommands");

// The row of a command; null for a command without one.
constexpr const CommandDesign* FindCommand(Command command) {
    for (const CommandDesign& d : kCommands)
        if (d.command == command) return &d;
    return nullptr;
}

// The object name of the command's button on the form; empty for a command
// without a row.
inline std::string ButtonName(Command command) {
    const CommandDesign* d = FindCommand(command);
    return d ? "Command" + std::to_string(d->designNo) : std::string();
}

}  // namespace form
}  // namespace orlek2
