// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QWidget>

namespace orlek2 {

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
    AddWindowKey(window, window_key::kClose, [window] { window->close(); })
        ->setObjectName(QStringLiteral("CloseOnEscape"));
}

void AddTaskPanelKeys(QDockWidget& panel, QAbstractButton& edit) {
    AddWindowKey(&panel, window_key::kEditTask, [&edit] { edit.click(); })->setObjectName(QStringLiteral("EditTaskKey"));
    QAction* close = AddWindowKey(&panel, window_key::kClose, [&panel] { panel.close(); });
    close->setObjectName(QStringLiteral("CloseOnEscape"));
    close->setEnabled(panel.isFloating());
    QObject::connect(&panel, &QDockWidget::topLevelChanged, close, &QAction::setEnabled);
}

QString TipWithKey(const QString& tip, const QKeySequence& key) {
    const QString name = key.toString(QKeySequence::NativeText);
    return tip.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(tip, name);
}

}  // namespace orlek2
