// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the windows beside the program's window (the friction loop,
// the graphs) and of the panel «Задание»: Esc closes them, and their buttons
// and picture menus have keys of their own, which their tool tips and menus
// show. None is one of the program window's keys (F1, F5, F6, F10, Esc,
// Ctrl+O, Ctrl+S, Ctrl+Q, Ctrl+L, Ctrl+G, Ctrl+D, Ctrl+T), so that a key means one
// thing throughout.
#pragma once

#include <functional>

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QAction;
class QDockWidget;
class QWidget;

namespace orlek2 {

namespace window_key {
inline const QKeySequence kFit{Qt::CTRL | Qt::Key_0};         // «Вписать»
inline const QKeySequence kClear{Qt::CTRL | Qt::Key_Delete};  // «Очистить»
inline const QKeySequence kCopy{Qt::CTRL | Qt::Key_C};        // the picture onto the clipboard
inline const QKeySequence kExport{Qt::CTRL | Qt::Key_E};      // the picture for a report
inline const QKeySequence kCompare{Qt::CTRL | Qt::Key_P};  // «Сравнить с прошлым запуском»
inline const QKeySequence kEditTask{Qt::Key_F2};           // «Править»
inline const QKeySequence kClose{Qt::Key_Escape};
// Ctrl+1, Ctrl+2, Ctrl+3: the friction loop's contacts shown or hidden.
QKeySequence ContactKey(int contact);
}  // namespace window_key

// An action of `owner`'s window: the key calls `run` while that window is
// active. Returns the action, which owner owns.
QAction* AddWindowKey(QWidget* owner, const QKeySequence& key, std::function<void()> run);

// Esc closes `window` (a window of its own).
void CloseOnEscape(QWidget* window);

// The panel «Задание»: F2 presses «Править» (`edit`) wherever the panel is;
// Esc closes it while it floats as a window of its own (docked, Esc stays the
// program window's «Стоп»).
void AddTaskPanelKeys(QDockWidget& panel, QAbstractButton& edit);

// A tool tip that names its key: "<tip> (Ctrl+0)", or the key alone, in the
// platform's notation.
QString TipWithKey(const QString& tip, const QKeySequence& key);

}  // namespace orlek2
