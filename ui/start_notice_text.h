// The window's words for what Start made of the inputs, in the language in
// use: why it refused them (model/start_reasons.h finds the field and the
// cause, the same ones the batch runner names). The status bar shows them
// after the message box «Введите правильно данные» has closed.
#pragma once

#include <QString>

#include "model/run_settings.h"
#include "model/start_reasons.h"

namespace orlek2 {

// «kfP: «x» — не число», «kF = 0: деление на ноль при подготовке Yk»,
// «NC0 = 40000: больше 32767»; empty for kind None.
QString RefusalText(const StartRefusal& refusal, const InputTexts& texts);

// A field outside the form, named by its caption (if it has one), whose text
// is not a number: «Стоп при T, с: «x» — не число».
QString FieldNotNumberText(const QString& caption, const QString& text);

}  // namespace orlek2
