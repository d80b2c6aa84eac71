// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tooltips.h"

#include <iterator>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "form/channels.h"
#include "form/inputs.h"
#include "form/outputs.h"
#include "ui/form_layout.h"

namespace orlek2 {
namespace {

// Collects the tips of the form's controls into one list, built on first use, and puts them on
// widgets found by object name. The inputs, outputs and channels bring their tips in their own
// rows; the array here holds the two friction boxes, the options and the commands. The list keeps
// source texts, and Tip translates and wraps them at each call. ApplyFormTooltips must set the
// fields before the labels, because a label copies the tip already on its field.
constexpr ControlTip kTips[] = {
    // The two friction options of the book on the sheet.
    {"Check13", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Трение покоя книги о лист сразу наибольшее, kfP·N, "
                                                      "на всём предварительном смещении от 0 до S0.")},
    {"Check11", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Между книгой и листом — только трение скольжения "
                                                      "kfD·N; включайте при заметной VZk.")},

    // The sheet's law and the commands.
    {"Option1", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Лист разгоняется с постоянным ускорением: Vl = Wl·t.")},
    {"Option2", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Скорость листа колеблется: Vl = V0 + dVl·sin(w0·t).")},
    {"Option3", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Скорость листа скачет между V0 + dVl и V0 − dVl: Vl "
                                                      "= V0 + dVl·sign(sin(w0·t)).")},
    {"Command1", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Начать расчёт заново с введёнными данными (F5).")},
    {"Command2", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Остановить расчёт после следующего шага (Esc).")},
    {"Command3", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Продолжить расчёт с того места, где он остановлен "
                                                       "(F6).")},
    {"Command10", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Сделать NC0 шагов решения и остановиться (F10).")},
    {"Command5", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Стереть оба рисунка, оставив сетки.")},
    {"Command6", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Справка о программе (F1).")},
    {"Command4", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Закрыть программу (Ctrl+Q).")},
};

// Number 0 stands for the control named plain "L"; 7 gives "Label7".
QString LabelName(int labelNo) {
    return labelNo == 0 ? QStringLiteral("L") : QStringLiteral("Label%1").arg(labelNo);
}

// Broken into lines of at most about this many characters, between words: a
// tool tip shows a plain text on one line, however long.
constexpr qsizetype kTipLineLength = 60;

// Fills each line greedily. Runs of spaces collapse to one, since empty parts are skipped and the
// joining spaces are put back here.
QString Paragraph(const QString& text) {
    QString wrapped;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the joining space: a line of 55 characters still takes a 4-letter word (60) but
        // not a 5-letter one (61). The first test keeps a word longer than the limit from leaving
        // an empty line before it.
        if (lineLength > 0 && lineLength + 1 + word.size() > kTipLineLength) {
            wrapped += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += QLatin1Char(' ');
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped;
}

// A tip of the table in the language in use, broken into lines.
QString Tip(const char* source) { return Paragraph(QCoreApplication::translate("orlek2::Tooltips", source)); }

// The tip is the control's What's This as well: Shift+F1 shows it for the
// control that has the focus, without a mouse.
void SetTip(QWidget& form, const QString& name, const QString& tip) {
    if (auto* control = form.findChild<QWidget*>(name)) {
        control->setToolTip(tip);
        control->setWhatsThis(tip);
    }
}

// Every tip: the inputs' from their rows, then the table's.
const std::vector<ControlTip>& AllTips() {
    static const std::vector<ControlTip> tips = [] {
        // Static because each ControlTip holds a bare pointer into these strings; a plain local
        // would be gone when the lambda returns.
        static std::vector<std::string> names;  // the controls' names, kept for the tips' life
        // A short string may keep its characters inside the string object, so moving it would
        // break pointers already taken. Any further group of add calls has to be counted here too.
        names.reserve(
            kInputCount + std::size(kOutputs) + kChannelCount);  // no reallocation: the tips point into it
        std::vector<ControlTip> all;
        auto add = [&all](std::string name, const char* tip) {
            // Stored first, so that the pointer below is into the kept string and not into the
            // parameter.
            names.push_back(std::move(name));
            all.push_back({names.back().c_str(), tip});
        };
        // Inputs and outputs share the "Text" prefix, and FormTooltip returns the first match, so
        // their numbers must not overlap.
        for (const Input input : kTabOrder) add("Text" + std::to_string(Row(input).textNo), Row(input).tip);
        for (const OutputRow& row : kOutputs) add("Text" + std::to_string(row.textNo), row.tip);
        for (const ChannelRow& row : kChannels) add("Check" + std::to_string(row.checkNo), row.tip);
        // These names are literals and need no place in the names vector.
        all.insert(all.end(), std::begin(kTips), std::end(kTips));
        return all;
    }();
    return tips;
}

}  // namespace

std::span<const ControlTip> FormTooltips() { return AllTips(); }

void ApplyFormTooltips(QWidget& form) {
    for (const ControlTip& tip : AllTips()) SetTip(form, QString::fromUtf8(tip.control), Tip(tip.text));
    // A field's label says the same as its field.
    auto label = [&](int textNo, int labelNo) {
        // Reads back the tip set by the loop above; if the field is absent, its label is left as
        // it was.
        const auto* field = form.findChild<QWidget*>(QStringLiteral("Text%1").arg(textNo));
        if (field) SetTip(form, LabelName(labelNo), field->toolTip());
    };
    for (const InputRow& row : kInputs) label(row.textNo, row.place.labelNo);
    for (const OutputRow& row : kOutputs) label(row.textNo, row.place.labelNo);
}

QString FormTooltip(const QString& control) {
    for (const ControlTip& tip : AllTips())
        if (control == QLatin1String(tip.control)) return Tip(tip.text);
    return {};
}

QString SpeedBoxTooltip() {
    // The macro only marks the literal for translation and yields it unchanged. Its context has to
    // be the one Tip looks up.
    return Tip(QT_TRANSLATE_NOOP("orlek2::Tooltips",
                                 "Скорость показа: сколько модельных секунд проходит за секунду. ×1 — "
                                 "реальное время; «Максимальная» — так быстро, как может машина."));
}

QString StopTimeTooltip() {
    return Tip(QT_TRANSLATE_NOOP("orlek2::Tooltips",
                                 "Остановить расчёт, как только T дойдёт до этого времени, с. Пусто — "
                                 "без остановки. «Продолжить» после такой остановки считает дальше."));
}

}  // namespace orlek2
