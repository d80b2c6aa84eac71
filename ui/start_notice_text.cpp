// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_notice_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "model/number_text.h"

namespace orlek2 {
namespace {

// Builds the notices from refusal and warning records, quoting the inputs by their texts.
// Sentences are marked for translation by QT_TRANSLATE_NOOP and looked up by Tr; the context
// written in the marks has to equal kContext, or the lookup finds no translation. RefusalText
// names one input or, for an overflow, the inputs of the failed step, while WarningsText joins its
// entries into one line.
constexpr const char* kContext = "orlek2::StartNotices";

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

QString Name(Input input) { return QString::fromUtf8(Row(input).name.data(), Row(input).name.size()); }
QString Text(Input input, const InputTexts& texts) { return QString::fromStdString(texts[input]); }
QString Number(double value) { return QString::fromStdString(FormatNumber(value)); }

}  // namespace

QString RefusalText(const StartRefusal& refusal, const InputTexts& texts) {
    // mk only fills in for a refusal without an input; the overflow text does not use it, since
    // its list comes from the step.
    const Input input = refusal.input.value_or(Input::mk);
    const std::string_view quantity = StartStepQuantity(refusal.step);
    const QString step = QString::fromUtf8(quantity.data(), static_cast<qsizetype>(quantity.size()));
    switch (refusal.kind) {
    case RefusalKind::None: return {};
    case RefusalKind::NotNumber:
        // One arg call with both values fills the places in a single pass, so a «%2» inside the
        // input's text is shown as it is and not replaced.
        return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "%1: «%2» — не число"))
            .arg(Name(input), Text(input, texts));
    case RefusalKind::AboveInt16:
        return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "%1 = %2: больше 32767"))
            .arg(Name(input), Text(input, texts));
    case RefusalKind::BelowInt16:
        return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "%1 = %2: меньше −32768"))
            .arg(Name(input), Text(input, texts));
    case RefusalKind::DivisionByZero:
        return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "%1 = %2: деление на ноль при подготовке %3"))
            .arg(Name(input), Text(input, texts), step);
    case RefusalKind::Overflow: break;
    }
    // Which of the inputs the formula reads is too large is not known: all of them.
    QStringList read;
    for (const Input each : StartFaultInputs({refusal.step, Input::mk}))
        read << QStringLiteral("%1 = %2").arg(Name(each), Text(each, texts));
    // A step with no inputs to name gets the wording about the drawings.
    if (read.isEmpty()) return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "Ошибка при подготовке рисунков"));
    return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "Переполнение при подготовке %1: %2"))
        .arg(step, read.join(QStringLiteral(", ")));
}

QString WarningsText(const std::vector<BoundWarning>& warnings, const InputTexts& texts) {
    if (warnings.empty()) return {};
    QStringList each;
    for (const BoundWarning& w : warnings) {
        QString bound;
        switch (w.bound.kind) {
        // continue goes on with the outer loop, so a warning without a bound adds no entry.
        case BoundKind::None: continue;
        case BoundKind::Greater: bound = QStringLiteral("> %1").arg(Number(w.bound.limit)); break;
        case BoundKind::AtLeast: bound = QStringLiteral("≥ %1").arg(Number(w.bound.limit)); break;
        // The limit is another input, so its name and text are shown and bound.limit is not read.
        case BoundKind::AtMostInput:
            bound = QStringLiteral("≤ %1 = %2").arg(Name(w.bound.other), Text(w.bound.other, texts));
            break;
        }
        each << Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "%1 = %2 (должно быть %3)"))
                    .arg(Name(w.input), Text(w.input, texts), bound);
    }
    return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "Неправдоподобно: %1"))
        .arg(each.join(QStringLiteral("; ")));
}

QString FieldNotNumberText(const QString& caption, const QString& text) {
    // Without a caption the text stands alone, with no leading colon.
    if (caption.isEmpty()) return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "«%1» — не число")).arg(text);
    return Tr(QT_TRANSLATE_NOOP("orlek2::StartNotices", "%1: «%2» — не число")).arg(caption, text);
}

}  // namespace orlek2
