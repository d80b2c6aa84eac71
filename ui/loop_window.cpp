// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/loop_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/model_state.h"
#include "ui/loop_plot.h"
#include "ui/experiment_form.h"
#include "ui/plot_words.h"
#include "ui/replay.h"
#include "ui/scene_speaker.h"
#include "ui/views/chart_words.h"
#include "ui/views/loop_texts.h"
#include "ui/window_keys.h"

namespace orlek2 {

namespace {

// A text of loop_texts.h in the language in use.
QString Text(const char* source) { return QCoreApplication::translate(loop_text::kContext, source); }

Qt::PenStyle PenStyle(Stroke stroke) {
    switch (stroke) {
    case Stroke::kDashed: return Qt::DashLine;
    case Stroke::kDotted: return Qt::DotLine;
    case Stroke::kDashDot: return Qt::DashDotLine;
    case Stroke::kSolid: break;
    }
    return Qt::SolidLine;
}

// A short thick line in the contact's colour and stroke, for its box.
QIcon SampleIcon(long colour, Stroke stroke, qreal dpr) {
    QPixmap pixmap(QSize(20, 12) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor c(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                   static_cast<int>((colour >> 16) & 0xFF));
    painter.setPen(QPen(c, 2.5, PenStyle(stroke), Qt::FlatCap));
    painter.drawLine(QPointF(2, 6), QPointF(18, 6));
    return QIcon(pixmap);
}

}  // namespace

LoopWindow::LoopWindow(ExperimentForm& form, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("LoopWindow"));
    setWindowIcon(form.windowIcon());
    // Closing hides it; the trace goes on being kept for the next opening.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);

    plot_ = new LoopPlot(trace_, this);

    auto* bar = new QHBoxLayout;
    for (int c = 0; c < kContacts; ++c) {
        QCheckBox* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("LoopContact%1").arg(c));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this, c](bool on) { OnShownChanged(c, on); });
        bar->addWidget(box);
        boxes_[c] = box;
    }
    ShowContactSamples();
    bar->addStretch(1);
    fit_ = new QPushButton(this);
    fit_->setObjectName(QStringLiteral("LoopFit"));
    connect(fit_, &QPushButton::clicked, this, &LoopWindow::OnFit);
    bar->addWidget(fit_);
    clear_ = new QPushButton(this);
    clear_->setObjectName(QStringLiteral("LoopClear"));
    connect(clear_, &QPushButton::clicked, this, &LoopWindow::OnClear);
    bar->addWidget(clear_);

    auto* along = new QHBoxLayout;
    abscissaCaption_ = new QLabel(this);
    abscissaCaption_->setObjectName(QStringLiteral("LoopAbscissaLabel"));
    abscissa_ = new QComboBox(this);
    abscissa_->setObjectName(QStringLiteral("LoopAbscissa"));
    abscissa_->addItem(QString());
    abscissa_->addItem(QString());
    abscissaCaption_->setBuddy(abscissa_);
    connect(abscissa_, &QComboBox::currentIndexChanged, this, &LoopWindow::OnAbscissaChanged);
    along->addWidget(abscissaCaption_);
    along->addWidget(abscissa_);
    along->addStretch(1);
    words_ = new PlotWords(plot_, [this] { return Description(); });
    AddKeys();
    Retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addLayout(along);
    layout->addWidget(plot_, 1);
    resize(720, 520);

    // The form may outlive this one; its listeners then do nothing.
    const QPointer<LoopWindow> self(this);
    form.AddStartListener([self](const ModelState& s) {
        if (self) self->OnStart(s);
    });
    form.AddDisplayListener([self](const ModelState& s) {
        if (self) self->OnDisplay(s);
    });
    form.AddClearPlotsListener([self] {
        if (self) self->OnClear();
    });
}

void LoopWindow::ShowContactSamples() {
    for (int c = 0; c < kContacts; ++c)
        boxes_[c]->setIcon(SampleIcon(LoopView::Colour(c), LoopView::StrokeOf(c), devicePixelRatioF()));
}

void LoopWindow::AddKeys() {
    CloseOnEscape(this);
    AddWindowKey(this, window_key::kFit, [this] { OnFit(); });
    AddWindowKey(this, window_key::kClear, [this] { OnClear(); });
    AddWindowKey(this, window_key::kCopy, [this] { plot_->CopyImage(); });
    AddWindowKey(this, window_key::kExport, [this] { plot_->AskExport(); });
    for (int c = 0; c < kContacts; ++c)
        AddWindowKey(this, window_key::ContactKey(c), [this, c] { boxes_[c]->toggle(); });
}

QString LoopWindow::Description() const {
    bool shown[kContacts];
    for (int c = 0; c < kContacts; ++c) shown[c] = boxes_[c]->isChecked();
    const LoopAbscissa along =
        abscissa_->currentIndex() == 1 ? LoopAbscissa::kRelative : LoopAbscissa::kPresliding;
    return QString::fromStdString(LoopDescription(LoopFactsOf(trace_, shown, along), QtTranslate));
}

void LoopWindow::Retranslate() {
    setWindowTitle(Text(loop_text::kWindowTitle));
    for (int c = 0; c < kContacts; ++c) {
        boxes_[c]->setText(Text(loop_text::kContactBox[c]));
        boxes_[c]->setToolTip(TipWithKey(QString(), window_key::ContactKey(c)));
    }
    fit_->setText(Text(loop_text::kFit));
    fit_->setToolTip(TipWithKey(QString(), window_key::kFit));
    clear_->setText(Text(loop_text::kClear));
    clear_->setToolTip(TipWithKey(QString(), window_key::kClear));
    plot_->setAccessibleName(Text(loop_words::kPlotName));
    words_->Now();
    abscissaCaption_->setText(Text(loop_text::kAbscissaCaption));
    abscissa_->setItemText(0, Text(loop_text::kAbscissaS));
    abscissa_->setItemText(1, Text(loop_text::kAbscissaR));
    abscissa_->setToolTip(Text(loop_text::kAbscissaTip));
}

void LoopWindow::changeEvent(QEvent* event) {
    // The plot, a child, hears of it too and redraws itself.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void LoopWindow::OnStart(const ModelState& s) {
    trace_.Start(s);
    plot_->View().Fit();
    plot_->Redraw();
    words_->Now();
}

void LoopWindow::OnDisplay(const ModelState& s) {
    trace_.Add(s);
    // The first display of a trace sets the axes: before it the normal force
    // is not known yet.
    words_->Soon();
    if (trace_.Displays() == 1) {
        plot_->View().Fit();
        plot_->Redraw();
        return;
    }
    plot_->DisplayAdded();
}

void LoopWindow::OnClear() {
    trace_.Clear();
    plot_->View().Fit();
    plot_->Redraw();
    words_->Now();
}

void LoopWindow::OnFit() {
    plot_->View().Fit();
    plot_->Redraw();
}

void LoopWindow::OnShownChanged(int contact, bool shown) {
    plot_->View().SetShown(contact, shown);
    plot_->View().Fit();
    plot_->Redraw();
    words_->Now();
}

void LoopWindow::OnAbscissaChanged(int index) {
    plot_->View().SetAbscissa(index == 1 ? LoopAbscissa::kRelative : LoopAbscissa::kPresliding);
    plot_->View().Fit();
    plot_->Redraw();
    words_->Now();
}

void LoopWindow::FollowReplay(Replay& replay) {
    connect(&replay, &Replay::Moved, this, [this, &replay] {
        if (const double* row = replay.Row())
            plot_->View().SetMarker(trace_.SampleOfRow(row));
        else
            plot_->View().SetMarker(std::nullopt);
        plot_->DisplayAdded();
    });
}

void LoopWindow::Open(const QWidget* beside) { OpenBeside(*this, beside, placed_); }

}  // namespace orlek2
