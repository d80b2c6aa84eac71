// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace orlek2 {

namespace {

// Qt counts a floating dock as part of its main window for the window's keys,
// so that an action's Esc there would clash with «Стоп»: the panel takes the
// key before the shortcuts while it floats, and closes.
class FloatingEscape : public QObject {
public:
    explicit FloatingEscape(QDockWidget& panel) : QObject(&panel), panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (watched != &panel_ || !key || !panel_.isFloating()) return false;
        auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() != Qt::Key_Escape || press->modifiers() != Qt::NoModifier) return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) panel_.close();
        return true;
    }

private:
    QDockWidget& panel_;
};

}  // namespace

QKeySequence window_key::ContactKey(int contact) {
    static constexpr Qt::Key kDigits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3};
    return QKeySequence(Qt::CTRL | kDigits[static_cast<unsigned>(contact) % 3]);
}

QAction* AddWindowKey(QWidget* owner, const QKeySequence& key, std::function<void()> run) {
    auto* action = new QAction(owner);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, owner, [run = std::move(run)] { run(); });
    owner->addAction(action);
    return action;
}

void CloseOnEscape(QWidget* window) {
    AddWindowKey(window, window_key::kClose, [window] {
        window->close();
    })->setObjectName(QStringLiteral("CloseOnEscape"));
}

void AddTaskPanelKeys(QDockWidget& panel, QAbstractButton& edit) {
    AddWindowKey(&panel, window_key::kEditTask, [&edit] {
        edit.click();
    })->setObjectName(QStringLiteral("EditTaskKey"));
    panel.installEventFilter(new FloatingEscape(panel));
}

QString TipWithKey(const QString& tip, const QKeySequence& key) {
    const QString name = key.toString(QKeySequence::NativeText);
    return tip.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(tip, name);
}

}  // namespace orlek2
