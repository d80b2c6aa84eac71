// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stop_time.h"

#include <optional>

#include <QLineEdit>

#include "app/stop_time_text.h"
#include "ui/language.h"
#include "ui/experiment_form.h"
#include "ui/tooltips.h"

namespace orlek2 {
namespace {

std::optional<std::optional<double>> Parse(const QString& text) { return ParseStopTime(text.toStdString()); }

}  // namespace

bool IsNoStopTime(const QString& text) { return IsNoStopTime(std::string_view(text.toStdString())); }

StopTime::StopTime(ExperimentForm& form, QWidget* fieldParent) : QObject(fieldParent) {
    field_ = new QLineEdit(fieldParent);
    field_->setObjectName(QStringLiteral("StopTimeField"));
    field_->setToolTip(StopTimeTooltip());
    WhenLanguageChanges(field_, [this] { field_->setToolTip(StopTimeTooltip()); });
    // A finished edit counts when it changed the text since the field was
    // last read: leaving the field after Start does not arm a time again
    // that the run has passed.
    connect(field_, &QLineEdit::editingFinished, this, [this] {
        if (field_->text() != armedText_) Arm();
    });

    form.AddStartCheck([this]() -> QLineEdit* { return Parse(field_->text()) ? nullptr : field_; });
    form.AddStartListener([this](const ModelState&) { Arm(); });
    form.AddStopCondition([this](const ModelState& s) {
        if (!armed_ || !(s.t >= time_)) return false;
        armed_ = false;
        emit Reached(time_);
        return true;
    });
}

QString StopTime::Text() const { return field_->text(); }

void StopTime::SetText(const QString& text) {
    field_->setText(text);
    Arm();
}

void StopTime::Arm() {
    armedText_ = field_->text();
    const std::optional<std::optional<double>> parsed = Parse(armedText_);
    armed_ = parsed && parsed->has_value();
    time_ = armed_ ? **parsed : 0;
}

}  // namespace orlek2
