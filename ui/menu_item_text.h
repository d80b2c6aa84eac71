// SPDX-License-Identifier: GPL-3.0-or-later
// A file's own text (an experiment's title, its first comment line) as a menu
// item shows it. The text is the file's author's, not the program's: it may
// be as long as a file holds, not be UTF-8, or hold characters that reorder
// what is shown (U+202E shows "evil" as "live"). The menu shows it readable
// and as it is stored, on one line of a sensible width.
#pragma once

#include <string_view>

#include <QString>

class QFontMetrics;

namespace orlek2 {

// The text of `bytes` to show: UTF-8 decoded, each run of bytes that is not
// UTF-8 shown as one U+FFFD; the controls of the writing direction (U+200E,
// U+200F, U+061C, U+202A to U+202E, U+2066 to U+2069) removed; control
// characters and line or paragraph separators as blanks, blanks run together
// and trimmed. Empty when nothing readable is left (no letter or digit), so
// that the caller shows another name.
QString ReadableFileText(std::string_view bytes);

// The widest a menu item of a file's text is, in pixels: some 80 characters
// of the menu's font, and never more than three quarters of the screen's
// width (0: not known).
int MenuItemWidth(const QFontMetrics& metrics, int screenWidth);

// `text` cut with "…" at its end to `width` pixels, and its '&' doubled so
// that none reads as a key's mark.
QString MenuItemText(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace orlek2
