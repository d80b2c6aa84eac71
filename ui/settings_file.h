// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings (the language, the recent experiments) go through
// QSettings, which writes them some time later and never says whether it
// could. SyncSettings writes them at once and, when a settings file cannot be
// written, tells the user, once in a run: a choice would otherwise be
// forgotten at the next start without a word.
#pragma once

class QSettings;
class QWidget;

namespace orlek2 {

// Writes settings to its file now; true when that worked. The first failure
// of a run shows a message box over parent naming the file; later ones are
// quiet.
bool SyncSettings(QSettings& settings, QWidget* parent);

// The next failure is told again (for tests, which run many windows in one
// process).
void ForgetSettingsWarning();

}  // namespace orlek2
