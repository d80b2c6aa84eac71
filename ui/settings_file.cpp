// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings_file.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "ui/message_box.h"

namespace orlek2 {
namespace {

// Writes settings out at once and reports a failure in a message box once, until the warning is
// reset. SyncSettings and ForgetSettingsWarning share one flag that lives as long as the process.
bool& Warned() {
    static bool warned = false;
    return warned;
}

}  // namespace

bool SyncSettings(QSettings& settings, QWidget* parent) {
    settings.sync();
    if (settings.status() == QSettings::NoError) return true;
    // The flag is raised before the box opens, so another failure while it is up stays quiet; the
    // caller gets false either way.
    if (!std::exchange(Warned(), true))
        ShowMessageBox(parent,
                       QCoreApplication::translate("orlek2::SettingsFile",
                                                   "Настройки не сохранены: не удаётся записать файл «%1». "
                                                   "Выбор языка и список недавних экспериментов не "
                                                   "запомнятся до следующего запуска.")
                           .arg(QDir::toNativeSeparators(settings.fileName())));
    return false;
}

void ForgetSettingsWarning() { Warned() = false; }

}  // namespace orlek2
