// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words for what Start made of the inputs, in the language in
// use: why it refused them (model/start_reasons.h finds the field and the
// cause, the same ones the batch runner names), and which of them it took
// although they lie outside their physical bounds (model/input_bounds.h).
// The status bar shows them after the message box «Введите правильно данные»
// has closed, or as the run starts.
#pragma once

#include <vector>

#include <QString>

#include "model/input_bounds.h"
#include "model/run_settings.h"
#include "model/start_reasons.h"

namespace orlek2 {

// «kfP: «x» — не число», «kF = 0: деление на ноль при подготовке Yk»,
// «NC0 = 40000: больше 32767»; empty for kind None.
QString RefusalText(const StartRefusal& refusal, const InputTexts& texts);

// The inputs outside their physical bounds: «Неправдоподобно: kF = 0 (должно
// быть > 0); kfD = 0,5 (должно быть ≤ kfP = 0,4)»; empty for none.
QString WarningsText(const std::vector<BoundWarning>& warnings, const InputTexts& texts);

// A field outside the form, named by its caption (if it has one), whose text
// is not a number: «Стоп при T, с: «x» — не число».
QString FieldNotNumberText(const QString& caption, const QString& text);

}  // namespace orlek2
