// SPDX-License-Identifier: GPL-3.0-or-later
// ORLEK2_TRANSLATE_NOOP marks a text for the translation system in code that
// has no Qt: lupdate reads it as QT_TRANSLATE_NOOP
// (scripts/update_translations.sh tells it so); in the program it is the text
// itself, translated by the window that shows it.
#pragma once

#include <string>

#define ORLEK2_TRANSLATE_NOOP(context, text) text

namespace orlek2 {

// A face's translation of a text of a context: the window's through Qt, the
// page's through its own table of the translation files.
using TranslateFn = std::string (*)(const char* context, const char* source);

}  // namespace orlek2
