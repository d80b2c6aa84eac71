#include "ui/tooltips.h"

#include <iterator>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "form/inputs.h"
#include "ui/form_layout.h"

namespace orlek2 {
namespace {

constexpr ControlTip kTips[] = {
    // The output fields.
    {"Text25", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Vl — скорость листа по оси X, м/с.")},
    {"Text26", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Xl — координата X левого края листа, м.")},
    {"Text10", QT_TRANSLATE_NOOP("orlek2::Tooltips", "T — модельное время, с.")},
    {"Text28", QT_TRANSLATE_NOOP("orlek2::Tooltips", "LZlk — путь скольжения книги по листу по оси Z, м (до "
                                                     "шести знаков).")},
    {"Text53", QT_TRANSLATE_NOOP("orlek2::Tooltips", "LXlk — путь скольжения листа относительно книги по "
                                                     "оси X, пока книга над листом, м (до шести знаков).")},
    {"Text55", QT_TRANSLATE_NOOP("orlek2::Tooltips", "LXls — путь скольжения листа по столу, пока книга над "
                                                     "листом, м (до шести знаков).")},
    {"Text29", QT_TRANSLATE_NOOP("orlek2::Tooltips", "FZlkSR — средняя сила трения книги о лист по оси Z: "
                                                     "EZlk / LZlk, Н (до шести знаков; пока путь равен 0, "
                                                     "не пишется).")},
    {"Text54", QT_TRANSLATE_NOOP("orlek2::Tooltips", "FXlkSR — средняя сила трения листа о книгу по оси X: "
                                                     "EXlk / LXlk, Н (до шести знаков; пока путь равен 0, "
                                                     "не пишется).")},
    {"Text56", QT_TRANSLATE_NOOP("orlek2::Tooltips", "FXlsSR — средняя сила трения листа о стол: EXls / "
                                                     "LXls, Н (до шести знаков; пока путь равен 0, не "
                                                     "пишется).")},
    {"Text41", QT_TRANSLATE_NOOP("orlek2::Tooltips", "NlL — нормальная сила листа на левую точку опоры "
                                                     "книги, Н.")},
    {"Text42", QT_TRANSLATE_NOOP("orlek2::Tooltips", "NlP — нормальная сила листа на правый нижний угол "
                                                     "книги, Н.")},
    {"Text43", QT_TRANSLATE_NOOP("orlek2::Tooltips", "NsL — нормальная сила стола на левый нижний угол "
                                                     "книги, Н.")},
    {"Text44", QT_TRANSLATE_NOOP("orlek2::Tooltips", "NsP — нормальная сила стола на правый нижний угол "
                                                     "книги, Н.")},
    {"Text45", QT_TRANSLATE_NOOP("orlek2::Tooltips", "FXlk — сила трения листа о книгу по оси X, Н.")},
    {"Text46", QT_TRANSLATE_NOOP("orlek2::Tooltips", "FXls — сила трения листа о стол по оси X, Н.")},
    {"Text47", QT_TRANSLATE_NOOP("orlek2::Tooltips", "FXks — сила трения книги о стол по оси X, Н (на книгу "
                                                     "она действует с обратным знаком).")},
    {"Text48", QT_TRANSLATE_NOOP("orlek2::Tooltips", "FZlk — составляющая силы трения книги о лист по оси "
                                                     "Z, со знаком VZk, Н.")},
    {"Text49", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Slk — смещение листа относительно книги по оси X в "
                                                     "пределах трения покоя, м.")},
    {"Text50", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Sls — смещение листа относительно стола в пределах "
                                                     "трения покоя, м.")},
    {"Text23", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Sks — смещение книги относительно стола по оси X в "
                                                     "пределах трения покоя, м.")},
    {"Text31", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Xk — координата X центра книги, м.")},
    {"Text32", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Yk — координата Y центра книги, м (верх стола: Y = "
                                                     "0).")},
    {"Text33", QT_TRANSLATE_NOOP("orlek2::Tooltips", "fik — угол поворота книги, в градусах; против часовой "
                                                     "стрелки — больше нуля (правый край книги поднят).")},
    {"Text34", QT_TRANSLATE_NOOP("orlek2::Tooltips", "VXk — скорость центра книги по оси X, м/с.")},
    {"Text35", QT_TRANSLATE_NOOP("orlek2::Tooltips", "VYk — скорость центра книги по оси Y, м/с.")},
    {"Text36", QT_TRANSLATE_NOOP("orlek2::Tooltips", "wk — угловая скорость книги, рад/с; против часовой "
                                                     "стрелки — больше нуля.")},
    {"Text37", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Ek — кинетическая энергия книги, Дж.")},
    {"Text38", QT_TRANSLATE_NOOP("orlek2::Tooltips", "EZlk — энергия, затраченная на трение книги о лист по "
                                                     "оси Z, Дж.")},
    {"Text39", QT_TRANSLATE_NOOP("orlek2::Tooltips", "EXlk — энергия, затраченная на трение листа о книгу "
                                                     "по оси X, Дж.")},
    {"Text40", QT_TRANSLATE_NOOP("orlek2::Tooltips", "EXls — энергия, затраченная на трение листа о стол, "
                                                     "Дж.")},
    {"Text30", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Alfa — угол между полной скоростью скольжения книги "
                                                     "по листу и осью X, в градусах.")},

    // The channel boxes: which traces of the oscillogram each one draws.
    {"Check1", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: NlL — синие точки (масштаб MF) и Xk — "
                                                     "чёрные (масштаб Mx).")},
    {"Check2", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: NlP — синие точки (масштаб MF) и Yk — "
                                                     "чёрные (масштаб Mx).")},
    {"Check3", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: NsL — синие точки (масштаб MF) и fik в "
                                                     "радианах — чёрные (масштаб Mw).")},
    {"Check4", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: NsP — синие точки (масштаб MF) и VXk — "
                                                     "зелёные (масштаб MV).")},
    {"Check5", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: FXlk — красные точки (масштаб MF) и "
                                                     "VYk — зелёные (масштаб MV).")},
    {"Check6", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: FXls — красные точки (масштаб MF) и wk "
                                                     "— зелёные (масштаб Mw).")},
    {"Check7", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: FXks — красные точки (масштаб MF).")},
    {"Check8", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: FZlk — красные точки (масштаб MF).")},
    {"Check9", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Slk — синие точки, в 20 раз крупнее "
                                                     "масштаба Mx.")},
    {"Check10", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Sls — синие точки, в 20 раз крупнее "
                                                      "масштаба Mx.")},
    {"Check12", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Sks — синие точки, в 20 раз крупнее "
                                                      "масштаба Mx.")},
    {"Check14", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Vl — зелёные точки (масштаб MV).")},
    {"Check15", QT_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Xl — чёрные точки (масштаб Mx).")},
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

QString LabelName(int labelNo) {
    return labelNo == 0 ? QStringLiteral("L") : QStringLiteral("Label%1").arg(labelNo);
}

// Broken into lines of at most about this many characters, between words: a
// tool tip shows a plain text on one line, however long.
constexpr qsizetype kTipLineLength = 60;

QString Paragraph(const QString& text) {
    QString wrapped;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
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

void SetTip(QWidget& form, const QString& name, const QString& tip) {
    if (auto* control = form.findChild<QWidget*>(name)) control->setToolTip(tip);
}

// Every tip: the inputs' from their rows, then the table's.
const std::vector<ControlTip>& AllTips() {
    static const std::vector<ControlTip> tips = [] {
        static std::vector<std::string> names;  // the controls' names, kept for the tips' life
        names.reserve(kInputCount);
        std::vector<ControlTip> all;
        for (const Input input : kTabOrder) {
            names.push_back("Text" + std::to_string(Row(input).textNo));
            all.push_back({names.back().c_str(), Row(input).tip});
        }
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
        const auto* field = form.findChild<QWidget*>(QStringLiteral("Text%1").arg(textNo));
        if (field) SetTip(form, LabelName(labelNo), field->toolTip());
    };
    for (const InputRow& row : kInputs) label(row.textNo, row.place.labelNo);
    for (const form::FieldDesign& d : form::kOutputDesign) label(d.textNo, d.labelNo);
}

QString FormTooltip(const QString& control) {
    for (const ControlTip& tip : AllTips())
        if (control == QLatin1String(tip.control)) return Tip(tip.text);
    return {};
}

QString SpeedBoxTooltip() {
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
