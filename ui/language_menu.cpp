// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>

#include "ui/language.h"

namespace orlek2 {

// Builds a submenu of checkable items from Languages(), each keeping its code as its data.
// Triggering an item applies the language and saves it only when that succeeded, so a language
// that failed to load is not remembered. One marking step sets all the checks from
// CurrentLanguage().
QMenu* AddLanguageMenu(QMenu* menu) {
    QMenu* languages = menu->addMenu(QStringLiteral("&Язык / Language"));
    languages->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(languages);
    group->setExclusive(true);
    for (const Language& language : Languages()) {
        const QString code = QString::fromLatin1(language.code);
        QAction* action = languages->addAction(QString::fromUtf8(language.nativeName));
        action->setObjectName(QStringLiteral("Language_%1").arg(code));
        action->setCheckable(true);
        action->setData(code);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, languages, [code] {
            if (ApplyLanguage(code)) SaveLanguage(code, QApplication::activeWindow());
        });
    }
    // The mark follows the language in use, however it was chosen.
    auto mark = [group] {
        // setChecked does not emit triggered, so marking never applies or saves a language.
        for (QAction* action : group->actions())
            action->setChecked(action->data().toString() == CurrentLanguage());
    };
    mark();
    // A click moves the mark even when ApplyLanguage then returns false; marking anew at each
    // opening corrects that.
    QObject::connect(languages, &QMenu::aboutToShow, languages, mark);
    return languages;
}

}  // namespace orlek2
