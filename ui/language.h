// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts. The texts are written in Russian in the
// sources; another language comes from its translation file, compiled into
// the program's resources as :/i18n/orlek2_<code>.qm. Russian is the default.
//
// A change applies at once: every open window gets QEvent::LanguageChange
// before ApplyLanguage returns and sets its captions anew (changeEvent, or
// WhenLanguageChanges below). Field texts and a running loop are not touched.
#pragma once

#include <functional>
#include <string>

#include <QList>
#include <QString>

class QWidget;

namespace orlek2 {

struct Language {
    const char* code;        // "ru", "en": the --lang value and the settings value
    const char* nativeName;  // how the language names itself in the menu
};

// The languages there are, Russian first.
const QList<Language>& Languages();

// Switches the program's texts to the language with this code. Returns false,
// changing nothing, for a code that is not one of Languages() or whose
// translation cannot be loaded.
bool ApplyLanguage(const QString& code);

// The code of the language now in use.
QString CurrentLanguage();

// Qt's own texts (file dialogs, standard buttons, context menus) follow the
// language too, from Qt's translations (Debian's qt6-translations-l10n,
// qtbase_<code>.qm in QLibraryInfo::TranslationsPath); without them Qt's
// English stays. Whether Qt's texts are translated now.
bool QtTextsTranslated();
// Where Qt's translations are looked for instead of Qt's folder (for tests;
// empty: Qt's folder again): Qt's texts are English until the next
// ApplyLanguage, as at the start, which looks there.
void SetQtTranslationsFolder(const QString& folder);

// Before the application object goes while the program goes on (a start
// that measures the screen first): the translations leave with it, and the
// next ApplyLanguage installs them in the next application object.
void ForgetLanguage();

// The language chosen in the menu at an earlier start, "ru" when none was or
// the settings name an unknown one; and the remembering of a choice, false
// when the settings file cannot be written (said once, over parent:
// ui/settings_file.h).
QString SavedLanguage();
bool SaveLanguage(const QString& code, QWidget* parent = nullptr);

// Calls retranslate every time the language changes, for as long as owner
// lives: for windows and controls that are not classes of their own.
void WhenLanguageChanges(QWidget* owner, std::function<void()> retranslate);

// The --lang option of the command line: --lang=xx or --lang xx. Taken out of
// argv, so that the other arguments are seen as if it had not been given.
struct LanguageOption {
    QString code;       // empty when the option was not given
    std::string error;  // what is wrong with it, empty when nothing is
};
LanguageOption TakeLanguageOption(int& argc, char** argv);

}  // namespace orlek2
