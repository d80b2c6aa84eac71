// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTimer>

#include "ui/experiment_form.h"
#include "ui/views/demo_texts.h"

namespace orlek2 {

Replay::Replay(ExperimentForm& form, QObject* parent) : QObject(parent), form_(form) {
    // The form may outlive this one; its listeners then do nothing.
    const QPointer<Replay> self(this);
    form.AddStartListener([self](const ModelState& s) {
        if (self) self->run_ = DemoRunOf(s, self->form_.Settings().options.kineticOnly);
    });
    form.AddRunBeginListener([self] {
        if (!self || self->form_.RunDepth() != 1) return;
        if (self->at_ >= 0) {
            self->at_ = -1;
            emit self->Moved();
        }
        emit self->Changed();
    });
    // Told while the run still counts; the replay is there once it has returned.
    form.AddRunEndListener([self](RunEnd) {
        if (self && self->form_.RunDepth() == 1) QTimer::singleShot(0, self, [self] { emit self->Changed(); });
    });
}

bool Replay::Available() const { return form_.RunDepth() == 0 && Rows() > 0; }

int Replay::Rows() const {
    return static_cast<int>(std::min<std::size_t>(form_.Session().Recording().Rows(), 1u << 30));
}

const double* Replay::Row() const {
    if (at_ < 0 || at_ >= Rows()) return nullptr;
    const TraceRecording& recording = form_.Session().Recording();
    return recording.Row(static_cast<std::size_t>(at_));
}

double Replay::Time() const {
    const double* row = Row();
    return row ? DemoDisplayOf(row).t : 0;
}

void Replay::MoveTo(int row) {
    if (!Available()) return;
    row = std::clamp(row, 0, Rows() - 1);
    if (row == at_) return;
    at_ = row;
    emit Moved();
}

ReplayBar::ReplayBar(Replay& replay, QWidget* parent) : QWidget(parent), replay_(replay) {
    setObjectName(QStringLiteral("ReplayBar"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("ReplaySlider"));
    slider_->setSingleStep(1);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("ReplayCaption"));
    caption_->setBuddy(slider_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption_);
    layout->addWidget(slider_, 1);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        if (!updating_) replay_.MoveTo(value);
    });
    connect(&replay_, &Replay::Moved, this, &ReplayBar::Update);
    connect(&replay_, &Replay::Changed, this, &ReplayBar::Update);
    Update();
}

void ReplayBar::Update() {
    auto text = [](const char* source) { return QCoreApplication::translate(demo_text::kContext, source); };
    const bool on = replay_.Available();
    updating_ = true;
    slider_->setEnabled(on);
    slider_->setRange(0, std::max(0, replay_.Rows() - 1));
    slider_->setPageStep(std::max(1, replay_.Rows() / 10));
    slider_->setValue(replay_.At() >= 0 ? replay_.At() : std::max(0, replay_.Rows() - 1));
    updating_ = false;
    const int shown = replay_.At() >= 0 ? replay_.At() + 1 : replay_.Rows();
    caption_->setText(on || replay_.Rows() == 0 ? text(demo_text::kReplay).arg(shown).arg(replay_.Rows())
                                                : text(demo_text::kLive));
    // As wide as its widest text, so that the slider keeps its length.
    QString widest = text(demo_text::kReplay).arg(replay_.Rows()).arg(replay_.Rows());
    for (QChar& c : widest)
        if (c.isDigit()) c = QLatin1Char('8');
    const QFontMetrics metrics(font());  // the caption's, which it has from the bar
    caption_->setMinimumWidth(
        std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(text(demo_text::kLive))));
    slider_->setToolTip(text(demo_text::kReplayTip));
    slider_->setAccessibleName(caption_->text());
}

void ReplayBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) Update();
    QWidget::changeEvent(event);
}

}  // namespace orlek2
