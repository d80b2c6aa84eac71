// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of Start and of the run loop as the window shows them. The
// core says them in Russian (kStartErrorText, kRunErrorText); the window
// shows them in the language in use.
#pragma once

#include <string_view>

#include <QString>

namespace orlek2 {

// The core's message in the language in use; a text the window does not
// know as one of the core's messages is shown as it is.
QString RunMessageText(std::string_view coreText);

}  // namespace orlek2
