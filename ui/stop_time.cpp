// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stop_time.h"

#include <QLineEdit>

#include "app/stop_time_text.h"
#include "ui/language.h"
#include "ui/experiment_form.h"
#include "ui/tooltips.h"

namespace orlek2 {

bool IsNoStopTime(const QString& text) { return IsNoStopTime(std::string_view(text.toStdString())); }

StopTime::StopTime(ExperimentForm& form, QWidget* fieldParent) : QObject(fieldParent), session_(form.Session()) {
    field_ = new QLineEdit(fieldParent);
    field_->setObjectName(QStringLiteral("StopTimeField"));
    field_->setToolTip(StopTimeTooltip());
    WhenLanguageChanges(field_, [this] { field_->setToolTip(StopTimeTooltip()); });
    // The session reads the text at Start, and when a finished edit (Enter,
    // the field left) changed it since it was last read.
    connect(field_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.EditStopTime(text.toStdString()); });
    connect(field_, &QLineEdit::editingFinished, this, [this] { session_.FinishStopTimeEdit(); });
    form.SetStopTimeField(field_);
    connect(&form, &ExperimentForm::StopTimeReachedAt, this, &StopTime::Reached);
}

QString StopTime::Text() const { return field_->text(); }

void StopTime::SetText(const QString& text) {
    field_->setText(text);
    session_.SetStopTime(text.toStdString());
}

bool StopTime::Armed() const { return session_.StopTimeArmed(); }

double StopTime::Time() const { return session_.StopTime(); }

}  // namespace orlek2
