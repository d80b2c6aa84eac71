// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells assistive technology (a screen reader) beyond what
// Qt's widgets tell of themselves:
// - the role of a widget that Qt would present as a plain pane: the drawings
//   are images, the status line's announcer a notification (SetAccessibleRole);
// - announcements: a text spoken at once, without moving the focus (Announce);
// - quiet output fields: while a run goes, the text changes of the output
//   fields are not sent, except the focused field's. A screen reader asks a
//   field for its text when the user goes to it; thousands of changes a
//   second would only drown what it has to say (QuietTextChanges).
#pragma once

#include <QAccessible>
#include <QString>

class QObject;
class QWidget;

namespace orlek2 {

// Whether assistive technology is listening now.
bool AccessibilityActive();
// For tests, which have no bridge to it: the window acts as if it listened.
void AssumeAccessibilityActive(bool listening);

// The role that `widget` presents; set before the widget is first asked for.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// `announcer` (a widget with the role Notification) is named `text` and
// shown to assistive technology, which speaks it.
void Announce(QWidget* announcer, const QString& text);

// While `quiet` is true, text changes of the widgets marked by MarkQuietText
// are not sent unless the widget has the focus.
void MarkQuietText(QObject* object);
void SetTextChangesQuiet(bool quiet);
bool TextChangesQuiet();
// Whether the quiet outputs hold this event back now.
bool HeldBack(QAccessibleEvent* event);

}  // namespace orlek2
