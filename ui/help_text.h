// SPDX-License-Identifier: GPL-3.0-or-later
// The help text of the About window.
#pragma once

#include <QString>

namespace orlek2 {

// The whole help text in the language in use: ten paragraphs separated by an
// empty line, CR LF line ends, no line break after the last line.
QString HelpText();

}  // namespace orlek2
