// SPDX-License-Identifier: GPL-3.0-or-later
// The About window with the help text.
#pragma once

class QWidget;

namespace orlek2 {

// Opens the About window without blocking; when it is already open, brings it
// to the front without rebuilding its text. Returns the window.
QWidget* ShowAboutWindow();

}  // namespace orlek2
