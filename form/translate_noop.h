// SPDX-License-Identifier: GPL-3.0-or-later
// ORLEK2_TRANSLATE_NOOP marks a text for the translation system in code that
// has no Qt: lupdate reads it as QT_TRANSLATE_NOOP
// (scripts/update_translations.sh tells it so); in the program it is the text
// itself, translated by the window that shows it.
#pragma once

#define ORLEK2_TRANSLATE_NOOP(context, text) text
