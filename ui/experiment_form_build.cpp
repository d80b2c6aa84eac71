// SPDX-License-Identifier: GPL-3.0-or-later
// The builders of Form1: every control at its design place, with its caption
// and default, the labels beside the fields, the font that fits every
// caption, and the tab order.
#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QSvgRenderer>

#include "form/channels.h"
#include "form/inputs.h"
#include "form/outputs.h"
#include "ui/accessibility.h"
#include "ui/caption_fit.h"
#include "ui/long_text_field.h"
#include "ui/experiment_form.h"
#include "ui/picture_box.h"
#include "ui/scene_speaker.h"
#include "ui/views/scene_words.h"

namespace orlek2 {
namespace {

using form::Px;

QRect Place(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

QString TextName(int textNo) { return QStringLiteral("Text%1").arg(textNo); }

// Image1: a fixed drawing stretched to the control's size, sharp at any scale.
class SvgPicture : public QWidget {
public:
    SvgPicture(const QString& file, QWidget* parent) : QWidget(parent), renderer_(file) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        renderer_.render(&painter, QRectF(rect()));
    }

private:
    QSvgRenderer renderer_;
};

// A text field with a plain one-pixel border, drawn by the field itself: the
// style's rounded, shaded line-edit frame costs more to paint than the text,
// and the output fields are repainted at every screen frame of a run. An
// input marked implausible (ExperimentForm::kImplausibleProperty) has a
// two-pixel orange border instead.
class FieldEdit : public QLineEdit {
public:
    FieldEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
        setFrame(false);
        setTextMargins(2, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        if (property(ExperimentForm::kImplausibleProperty).toBool()) {
            painter.setPen(QPen(ExperimentForm::kImplausibleColor, 2));
            painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
            return;
        }
        const QPalette& p = palette();
        if (hasFocus()) {
            // A ring two pixels wide, clearly seen, in the highlight colour.
            painter.setPen(QPen(p.color(QPalette::Highlight), 2));
            painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
            return;
        }
        painter.setPen(p.color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The tick box a check box draws in its style.
QSize IndicatorSize(const QCheckBox* box) {
    return QSize(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box),
                 box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box));
}

// Between a label and its neighbours: a pixel on the left, two before the
// control it names.
constexpr int kLabelGapLeft = 1;
constexpr int kLabelGapRight = 2;

}  // namespace

void ExperimentForm::BuildForm() {
    QList<QWidget*> captioned;
    BuildInputFields();
    BuildOutputFields();
    BuildCheckBoxes(captioned);
    BuildFrame(captioned);
    BuildButtons(captioned);
    BuildPictures();
    BuildAxisLabels(captioned);

    PlaceFieldLabels();
    for (QLabel* label : labels_)
        if (label && !captioned.contains(label)) captioned << label;
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("L"), Qt::FindDirectChildrenOnly)) captioned << l;

    FitFormFont(this, captioned);
    captioned_ = captioned;
    SetTabOrder();
    inputs_[Row(kTabOrder[0]).textNo]->setFocus();
}

void ExperimentForm::BuildInputFields() {
    for (const Input input : kTabOrder) {
        const InputRow& row = Row(input);
        auto* edit = new FieldEdit(QString::fromUtf8(row.defaultText), this);
        edit->setObjectName(TextName(row.textNo));
        edit->setGeometry(Place(row.place.left, row.place.top, row.place.width, form::kFieldHeight));
        HoldLongTexts(edit);
        inputs_[row.textNo] = edit;
        // The run loop reads eight of them at every display: the session
        // keeps their texts ready, as they change (an edit takes back the
        // mark of an implausible value).
        session_.SetInputText(input, edit->text().toStdString());
        connect(edit, &QLineEdit::textChanged, this,
                [this, input](const QString& now) { session_.SetInputText(input, now.toStdString()); });
    }
}

void ExperimentForm::BuildOutputFields() {
    for (const OutputRow& d : kOutputs) {
        auto* edit = new FieldEdit(TextName(d.textNo), this);
        edit->setObjectName(TextName(d.textNo));
        edit->setGeometry(Place(d.place.left, d.place.top, d.place.width, form::kFieldHeight));
        // Selectable and copyable, but only the run loop writes them; Tab
        // reaches them after the form's controls, so that a screen reader
        // can read them from the keyboard.
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::StrongFocus);
        MarkQuietText(edit);
        throttle_.AddOutput(d.textNo, edit, TextName(d.textNo).toStdString());
    }
}

// The session keeps what the box holds, as it changes.
void ExperimentForm::TellTicks(QCheckBox* box, int checkNo) {
    session_.SetTicked(checkNo, box->isChecked());
    connect(box, &QCheckBox::toggled, this, [this, checkNo](bool on) { session_.SetTicked(checkNo, on); });
}

void ExperimentForm::BuildCheckBoxes(QList<QWidget*>& captioned) {
    // The channel boxes beside the main output block are nearly as tall as
    // their row's field, so that the box sits at the field's middle.
    for (const ChannelRow& c : kChannels) {
        auto* box = new QCheckBox(QString(), this);
        box->setObjectName(QStringLiteral("Check%1").arg(c.checkNo));
        box->setGeometry(Place(c.place.left, c.place.top, c.place.width, c.place.height));
        // Check14 and Check15 are designed smaller than the style's tick box,
        // which they would cut off: from their place they grow to hold it.
        box->resize(box->size().expandedTo(IndicatorSize(box)));
        box->setChecked(c.tickedAtStart);
        checks_[c.checkNo] = box;
        TellTicks(box, c.checkNo);
    }
    NameChannelBoxes();
    for (const form::BoxDesign& d : form::kFrictionBoxDesign) {
        auto* box = new QCheckBox(tr(d.caption), this);
        box->setObjectName(QStringLiteral("Check%1").arg(d.checkNo));
        box->setGeometry(Place(d.left, d.top, d.width, d.height));
        box->setChecked(d.checked);
        checks_[d.checkNo] = box;
        TellTicks(box, d.checkNo);
        captioned << box;
    }
}

void ExperimentForm::BuildFrame(QList<QWidget*>& captioned) {
    const form::FrameDesign& f = form::kFrameDesign;
    frame1_ = new QGroupBox(tr(f.caption), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(Place(f.left, f.top, f.width, f.height));
    captioned << frame1_;
    for (const form::OptionDesign& d : form::kOptionDesign) {
        auto* option = new QRadioButton(tr(d.caption), frame1_);
        option->setObjectName(QStringLiteral("Option%1").arg(d.optionNo));
        option->setGeometry(Place(d.left, d.top, d.width, d.height));
        option->setChecked(d.checked);
        options_[d.optionNo] = option;
        session_.SetOptionSelected(d.optionNo, option->isChecked());
        connect(option, &QRadioButton::toggled, this,
                [this, optionNo = d.optionNo](bool on) { session_.SetOptionSelected(optionNo, on); });
        captioned << option;
    }
    // Tab comes into the law at the chosen button; the arrow keys move
    // between the three.
    auto tabToChosen = [this] {
        for (int n = 1; n <= 3; ++n)
            options_[n]->setFocusPolicy(options_[n]->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (int n = 1; n <= 3; ++n) connect(options_[n], &QRadioButton::toggled, this, tabToChosen);
    tabToChosen();
}

void ExperimentForm::BuildButtons(QList<QWidget*>& captioned) {
    for (std::size_t i = 0; i < form::kCommandCount; ++i) {
        const form::CommandDesign& d = form::kCommands[i];
        auto* button = new QPushButton(tr(d.caption), this);
        button->setObjectName(QString::fromStdString(form::ButtonName(d.command)));
        button->setGeometry(Place(d.place.left, d.place.top, d.place.width, d.place.height));
        // Enter clicks the focused button, as Space does.
        button->setAutoDefault(true);
        captioned << button;
        connect(button, &QPushButton::clicked, this, [this, command = d.command] { Do(command); });
        buttons_[i] = button;
    }
}

void ExperimentForm::BuildPictures() {
    // Both views are white in the usual colour schemes: the animation on the
    // background of the window's text areas, the oscillogram on the
    // highlighted-text colour. The animation erases its previous frame in
    // near-white, so its background must be the white one.
    const form::AreaDesign& p1 = form::kPicture1;
    picture1_ = new PictureBox(this, palette().color(QPalette::Base));
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(Place(p1.left, p1.top, p1.width, p1.height));
    const form::AreaDesign& p2 = form::kPicture2;
    picture2_ = new PictureBox(this, palette().color(QPalette::HighlightedText));
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setGeometry(Place(p2.left, p2.top, p2.width, p2.height));
    SetAccessibleRole(picture1_, QAccessible::Graphic);
    SetAccessibleRole(picture2_, QAccessible::Graphic);
    throttle_.AddView(picture1_);
    throttle_.AddView(picture2_);

    const form::AreaDesign& i1 = form::kImage1;
    auto* image = new SvgPicture(QStringLiteral(":/explanation.svg"), this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(Place(i1.left, i1.top, i1.width, i1.height));
    SetAccessibleRole(image, QAccessible::Graphic);
}

void ExperimentForm::BuildAxisLabels(QList<QWidget*>& captioned) {
    for (const form::AxisLabelDesign& d : form::kAxisLabelDesign) {
        const bool vertical = d.left == 0;
        captioned << AddLabel(d.labelNo, d.caption, Place(d.left, d.top, d.width, d.height),
                              vertical ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The design lets a few controls share an edge pixel: the horizontal axis
    // labels reach a pixel up under Picture2's bottom edge, and Text11 and
    // Text12 a pixel into Picture1's left edge. Picture2 stays on top of the
    // labels, the fields on top of Picture1, whole with their frames.
    picture2_->raise();
    inputs_[Row(Input::Mt).textNo]->raise();
    inputs_[Row(Input::Mx).textNo]->raise();
}

QLabel* ExperimentForm::AddLabel(int labelNo, const char* caption, const QRect& place, Qt::Alignment align) {
    auto* label = new QLabel(tr(caption), this);
    label->setObjectName(labelNo == 0 ? QStringLiteral("L") : QStringLiteral("Label%1").arg(labelNo));
    label->setGeometry(place);
    label->setAlignment(align);
    if (labelNo > 0) {
        labels_[labelNo] = label;
        labelAlignment_[labelNo] = align;
    }
    return label;
}

// Each field's label stands left of it on the same row (left of the row's
// channel box where that box stands between them) and takes the room up to
// the nearest control on its left.
void ExperimentForm::PlaceFieldLabels() {
    std::vector<QRect> taken;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) taken.push_back(child->geometry());

    auto place = [&](int labelNo, const char* caption, int checkNo, QLineEdit* field) {
        const QRect row = field->geometry();
        const int right = checkNo ? checks_[checkNo]->x() : row.x();
        int left = 0;
        for (const QRect& r : taken) {
            const int rEnd = r.x() + r.width();
            const bool sameRow = r.y() < row.y() + row.height() && r.y() + r.height() > row.y();
            if (sameRow && rEnd <= right) left = std::max(left, rEnd + kLabelGapLeft);
        }
        QLabel* label = AddLabel(labelNo, caption,
                                 QRect(left, row.y(), right - kLabelGapRight - left, row.height()),
                                 Qt::AlignRight | Qt::AlignVCenter);
        // The caption names its field for assistive technology.
        label->setBuddy(field);
    };
    for (const Input input : kTabOrder) {
        const InputRow& r = Row(input);
        place(r.place.labelNo, r.caption, 0, inputs_[r.textNo]);
    }
    for (const OutputRow& d : kOutputs)
        place(d.place.labelNo, d.caption, d.checkNo, throttle_.OutputEdit(d.textNo));
}

// The captions of the tables in the language now in use, and the font that
// fits them. The vertical axis labels are left as they are: the run writes
// them, and they are numbers in every language.
void ExperimentForm::RetranslateForm() {
    auto fieldLabel = [this](int labelNo) {
        return labelNo ? labels_[labelNo] : findChild<QLabel*>(QStringLiteral("L"), Qt::FindDirectChildrenOnly);
    };
    for (const InputRow& r : kInputs) fieldLabel(r.place.labelNo)->setText(tr(r.caption));
    for (const OutputRow& d : kOutputs) fieldLabel(d.place.labelNo)->setText(tr(d.caption));
    for (const form::BoxDesign& d : form::kFrictionBoxDesign) checks_[d.checkNo]->setText(tr(d.caption));
    frame1_->setTitle(tr(form::kFrameDesign.caption));
    for (const form::OptionDesign& d : form::kOptionDesign) options_[d.optionNo]->setText(tr(d.caption));
    for (std::size_t i = 0; i < form::kCommandCount; ++i) buttons_[i]->setText(tr(form::kCommands[i].caption));
    for (const form::AxisLabelDesign& d : form::kAxisLabelDesign)
        if (d.left != 0) labels_[d.labelNo]->setText(tr(d.caption));
    NameChannelBoxes();

    FitFormFont(this, captioned_);
    for (const form::AxisLabelDesign& d : form::kAxisLabelDesign)
        if (d.left == 0) FitLabelCaption(labels_[d.labelNo], labelAlignment_[d.labelNo]);
}

// The channel boxes show no caption: each is named by what it plots.
void ExperimentForm::NameChannelBoxes() {
    for (const ChannelRow& c : kChannels)
        checks_[c.checkNo]->setAccessibleName(QString::fromStdString(ChannelBoxName(c, &QtTranslate)));
}

void ExperimentForm::SetTabOrder() {
    std::vector<QWidget*> order;
    for (const Input input : kTabOrder) order.push_back(inputs_[Row(input).textNo]);
    order.insert(order.end(), buttons_.begin(), buttons_.end());
    for (int n = 1; n <= 3; ++n) order.push_back(options_[n]);
    order.push_back(checks_[check::SleepS0]);
    order.push_back(checks_[check::KineticOnly]);
    for (int k = 1; k <= static_cast<int>(kChannelCount); ++k)
        for (const ChannelRow& c : kChannels)
            if (c.tabOrder == k) order.push_back(checks_[c.checkNo]);
    for (const OutputRow& d : kOutputs) order.push_back(throttle_.OutputEdit(d.textNo));
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace orlek2
