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
// The handler that stood before ours (a test's), if any.
QAccessible::UpdateHandler previousHandler = nullptr;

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
    if (HeldBack(event)) return;
    if (previousHandler) {
        previousHandler(event);
        return;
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

bool assumedActive = false;

}  // namespace

bool AccessibilityActive() { return assumedActive || QAccessible::isActive(); }

void AssumeAccessibilityActive(bool listening) { assumedActive = listening; }

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    InstallOnce();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void Announce(QWidget* announcer, const QString& text) {
    announcer->setAccessibleName(text);
    if (!AccessibilityActive()) return;
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void MarkQuietText(QObject* object) { object->setProperty(kQuietProperty, true); }

bool HeldBack(QAccessibleEvent* event) {
    if (!quiet || !IsTextChange(event->type())) return false;
    QObject* object = event->object();
    return object && object->property(kQuietProperty).toBool() && object != QApplication::focusWidget();
}

void SetTextChangesQuiet(bool on) {
    // The handler stands between Qt and the bridge only while it holds
    // something back.
    if (on == quiet) return;
    quiet = on;
    if (on)
        previousHandler = QAccessible::installUpdateHandler(&QuietHandler);
    else
        QAccessible::installUpdateHandler(previousHandler);
}

bool TextChangesQuiet() { return quiet; }

}  // namespace orlek2
