// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_messages.h"

#include <QCoreApplication>

#include "model/model_error.h"

namespace orlek2 {
namespace {

// Translates a core message by finding it among the literals below: the Russian text is both what
// is compared and the key of the translation.
constexpr const char* kContext = "orlek2::RunMessages";

// The core's texts, written out here for the translation tools.
constexpr const char* kStartError = QT_TRANSLATE_NOOP("orlek2::RunMessages", "Введите правильно данные");
constexpr const char* kRunError = QT_TRANSLATE_NOOP("orlek2::RunMessages", "Ошибка решения уравнений");
// If the core's wording changes, the build stops here; otherwise RunMessageText would find no
// match and show the message untranslated.
static_assert(std::string_view(kStartError) == kStartErrorText);
static_assert(std::string_view(kRunError) == kRunErrorText);

}  // namespace

QString RunMessageText(std::string_view coreText) {
    for (const char* known : {kStartError, kRunError})
        if (coreText == known) return QCoreApplication::translate(kContext, known);
    return QString::fromUtf8(coreText.data(), static_cast<qsizetype>(coreText.size()));
}

}  // namespace orlek2
