// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QSet>
#include <QVariant>
#include <QWidget>

namespace orlek2 {
namespace {

constexpr const char* kRoleProperty = "orlek2AccessibleRole";
constexpr const char* kQuietProperty = "orlek2QuietText";

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

bool quiet = false;

bool IsTextChange(QAccessible::Event type) {
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged: return true;
    default: return false;
    }
}

// Between Qt and the platform's bridge: drops what QuietTextChanges holds
// back and hands on the rest, by taking itself out for the moment.
void QuietHandler(QAccessibleEvent* event) {
    if (quiet && IsTextChange(event->type())) {
        QObject* object = event->object();
        if (object && object->property(kQuietProperty).toBool() && object != QApplication::focusWidget()) return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    if (quiet) QAccessible::installUpdateHandler(&QuietHandler);
}

void InstallOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(&RoleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace

bool AccessibilityActive() { return QAccessible::isActive(); }

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    InstallOnce();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void Announce(QWidget* announcer, const QString& text) {
    announcer->setAccessibleName(text);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void MarkQuietText(QObject* object) {
    object->setProperty(kQuietProperty, true);
}

void SetTextChangesQuiet(bool on) {
    // The handler stands between Qt and the bridge only while it holds
    // something back.
    if (on == quiet) return;
    quiet = on;
    QAccessible::installUpdateHandler(on ? &QuietHandler : nullptr);
}

bool TextChangesQuiet() { return quiet; }

}  // namespace orlek2
