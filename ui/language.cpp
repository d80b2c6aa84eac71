// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include <cstring>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include "ui/settings_file.h"

namespace orlek2 {
namespace {

constexpr const char* kSource = "ru";
const QString kSettingsKey = QStringLiteral("language");

// The translator installed for a language other than Russian; never deleted
// at exit, when the application that holds it may already be gone.
QTranslator*& Installed() {
    static QTranslator* translator = nullptr;
    return translator;
}

QString& Current() {
    static QString code = QString::fromLatin1(kSource);
    return code;
}

// Qt's own texts (file dialogs, standard buttons, context menus): Qt's
// translation for the language in use, from the folder Qt installs them in.
// Its source language is English, which needs none.
struct QtTexts {
    QTranslator* translator = nullptr;  // never deleted at exit, as the program's
    QString code;                       // the language it was chosen for; empty before the first
    QString folder;                     // where to look instead of Qt's folder, for tests
};

QtTexts& QtState() {
    static QtTexts texts;
    return texts;
}

// Qt's texts for the language; without its file (qt6-translations-l10n not
// installed) Qt's English stays. Whether a translator changed.
bool ApplyQtTexts(const QString& code) {
    QtTexts& qt = QtState();
    if (qt.code == code) return false;
    qt.code = code;
    QTranslator* next = nullptr;
    if (code != QLatin1String("en")) {
        next = new QTranslator;
        const QString folder = qt.folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                                   : qt.folder;
        if (!next->load(QStringLiteral("qtbase_%1").arg(code), folder)) {
            delete next;
            next = nullptr;
        }
    }
    const bool changed = qt.translator || next;
    if (QTranslator* previous = std::exchange(qt.translator, nullptr)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    if (next) {
        QCoreApplication::installTranslator(next);
        qt.translator = next;
    }
    return changed;
}

bool IsKnown(const QString& code) {
    for (const Language& language : Languages())
        if (code == QLatin1String(language.code)) return true;
    return false;
}

QString KnownCodes() {
    QStringList codes;
    for (const Language& language : Languages()) codes << QString::fromLatin1(language.code);
    return codes.join(QStringLiteral(" or "));
}

QSettings Settings() { return QSettings(QStringLiteral("Orlek2"), QStringLiteral("Orlek2")); }

// Calls its function when its owner gets QEvent::LanguageChange.
class LanguageWatcher : public QObject {
public:
    LanguageWatcher(QWidget* owner, std::function<void()> retranslate)
        : QObject(owner), retranslate_(std::move(retranslate)) {
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange) retranslate_();
        return false;
    }

private:
    std::function<void()> retranslate_;
};

}  // namespace

const QList<Language>& Languages() {
    // A new language: its translations/orlek2_<code>.ts and a row here.
    static const QList<Language> languages = {
        {"ru", "Русский"},
        {"en", "English"},
    };
    return languages;
}

bool ApplyLanguage(const QString& code) {
    if (!IsKnown(code) || !QCoreApplication::instance()) return false;
    if (code == Current()) {
        // The program's texts are there already; Qt's may not be yet (the
        // first call, at the start).
        if (ApplyQtTexts(code)) QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return true;
    }
    QTranslator* next = nullptr;
    if (code != QLatin1String(kSource)) {
        next = new QTranslator;
        if (!next->load(QStringLiteral(":/i18n/orlek2_%1.qm").arg(code))) {
            delete next;
            return false;
        }
    }
    if (QTranslator* previous = std::exchange(Installed(), nullptr)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    if (next) {
        QCoreApplication::installTranslator(next);
        Installed() = next;
    }
    Current() = code;
    ApplyQtTexts(code);
    // The windows are told through posted events; they hear it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QString CurrentLanguage() { return Current(); }

bool QtTextsTranslated() { return QtState().translator != nullptr; }

void SetQtTranslationsFolder(const QString& folder) {
    QtTexts& qt = QtState();
    qt.folder = folder;
    // As at the start: none until the next ApplyLanguage looks again.
    qt.code.clear();
    if (QTranslator* previous = std::exchange(qt.translator, nullptr)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
}

void ForgetLanguage() {
    SetQtTranslationsFolder(QtState().folder);
    if (QTranslator* previous = std::exchange(Installed(), nullptr)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    Current() = QString::fromLatin1(kSource);
}

QString SavedLanguage() {
    const QString code = Settings().value(kSettingsKey).toString();
    return IsKnown(code) ? code : QString::fromLatin1(kSource);
}

bool SaveLanguage(const QString& code, QWidget* parent) {
    if (!IsKnown(code)) return false;
    QSettings settings = Settings();
    settings.setValue(kSettingsKey, code);
    return SyncSettings(settings, parent);
}

void WhenLanguageChanges(QWidget* owner, std::function<void()> retranslate) {
    new LanguageWatcher(owner, std::move(retranslate));
}

LanguageOption TakeLanguageOption(int& argc, char** argv) {
    LanguageOption option;
    constexpr const char* kName = "--lang";
    const std::size_t nameLength = std::strlen(kName);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--") == 0) {
            // The rest are not options.
            while (i < argc) argv[kept++] = argv[i++];
            break;
        }
        if (std::strncmp(arg, kName, nameLength) != 0 || (arg[nameLength] != '=' && arg[nameLength] != '\0')) {
            argv[kept++] = argv[i];
            continue;
        }
        const char* value = nullptr;
        if (arg[nameLength] == '=')
            value = arg + nameLength + 1;
        else if (i + 1 < argc)
            value = argv[++i];
        const QString code = value ? QString::fromLocal8Bit(value) : QString();
        if (code.isEmpty()) {
            option.error = "--lang needs a language: " + KnownCodes().toStdString();
        } else if (!IsKnown(code)) {
            option.error = "unknown language \"" + code.toStdString() + "\" for --lang: use " +
                           KnownCodes().toStdString();
        } else {
            option.code = code;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return option;
}

}  // namespace orlek2
