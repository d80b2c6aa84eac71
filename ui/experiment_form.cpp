// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/experiment_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "model/display_values.h"
#include "model/number_text.h"
#include "ui/about_window.h"
#include "ui/caption_fit.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/run_messages.h"
#include "ui/vector_halves.h"

namespace orlek2 {

ExperimentForm::ExperimentForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orlek2"));
    setWindowIcon(QIcon(QStringLiteral(":/orlek2.svg")));
    setFixedSize(form::Px(form::kClientWidth), form::Px(form::kClientHeight));
    // The window outlives its closing: a run may still be returning through
    // the yields when it is closed.
    setAttribute(Qt::WA_DeleteOnClose, false);

    BuildForm();
    throttle_.SetFrameHook([this] { TellFrame(); });

    // Load.
    session_.Load();

    qApp->installEventFilter(this);
}

ExperimentForm::~ExperimentForm() { qApp->removeEventFilter(this); }

// ---------------------------------------------------------------------------
// What the controls show.

std::string ExperimentForm::ReadText(int textNo) {
    if (textNo < 0 || textNo > kMaxTextNo) return {};
    if (throttle_.IsOutput(textNo)) return throttle_.OutputText(textNo);
    if (const std::optional<Input> input = InputOfTextNo(textNo)) return session_.Texts()[*input];
    return {};
}

void ExperimentForm::WriteText(int textNo, std::string_view text) {
    if (textNo < 0 || textNo > kMaxTextNo) return;
    if (throttle_.IsOutput(textNo)) {
        throttle_.WriteOutput(textNo, text);
        return;
    }
    if (inputs_[textNo]) inputs_[textNo]->setText(QString::fromUtf8(text));
}

void ExperimentForm::WriteDisplay(const DisplayValues& values, bool endsRun) {
    // The numbers are turned into text when the fields are next shown or read.
    for (int i = 0; i < values.count; ++i) {
        const DisplayValue& item = values.items[i];
        if (throttle_.IsOutput(item.textNo))
            throttle_.WriteOutputValue(item.textNo, item.value);
        else
            WriteText(item.textNo, FormatNumber(item.value));
    }
    // This display ends the run (Stop or Steps): it stays on the screen.
    if (endsRun) throttle_.Flush();
}

void ExperimentForm::SetLabelCaption(int labelNo, std::string_view text) {
    if (labelNo < 0 || labelNo > kMaxLabelNo || !labels_[labelNo]) return;
    QLabel* label = labels_[labelNo];
    label->setText(QString::fromUtf8(text));
    FitLabelCaption(label, labelAlignment_[labelNo]);
}

Surface& ExperimentForm::Picture(int pictureNo) { return pictureNo == 1 ? *picture1_ : *picture2_; }

bool ExperimentForm::Displayed(const ModelState& s) {
    ++displaysSinceFrame_;
    for (const auto& listener : displayListeners_) listener(s);
    for (const auto& condition : stopConditions_) {
        if (!condition(s)) continue;
        throttle_.Flush();
        return false;
    }
    return true;
}

void ExperimentForm::TellFrame() {
    const long long displays = displaysSinceFrame_;
    displaysSinceFrame_ = 0;
    for (const auto& listener : frameListeners_) listener(State(), displays);
}

void ExperimentForm::StopTimeReached(double time) {
    emit StopTimeReachedAt(time);
    throttle_.Flush();
}

void ExperimentForm::MarkImplausible(Input input, bool marked) {
    QLineEdit* field = inputs_[Row(input).textNo];
    if (field->property(kImplausibleProperty).toBool() == marked) return;
    field->setProperty(kImplausibleProperty, marked);
    field->update();
}

bool ExperimentForm::MarkedImplausible(Input input) const {
    return inputs_[Row(input).textNo]->property(kImplausibleProperty).toBool();
}

// ---------------------------------------------------------------------------
// Messages and focus.

void ExperimentForm::ShowRunMessage(std::string_view text) {
    // The window shows itself as it stands behind the box.
    const bool throttled = throttle_.Active() && !IsClosed();
    if (throttled) throttle_.Pause();
    ShowMessageBox(this, RunMessageText(text));
    if (throttled && throttle_.Active() && !IsClosed()) throttle_.Resume();
}

void ExperimentForm::FocusInput(Input input) { FocusField(inputs_[Row(input).textNo]); }

int ExperimentForm::RefusingOwnField() {
    refusingField_ = nullptr;
    for (const auto& check : startChecks_)
        if ((refusingField_ = check())) return 1;
    return 0;
}

void ExperimentForm::FocusOwnField(int) { FocusField(refusingField_); }

void ExperimentForm::FocusField(QLineEdit* field) {
    if (IsClosed() || !field) return;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

// ---------------------------------------------------------------------------
// The yield.

bool ExperimentForm::YieldToEvents() {
    throttle_.FrameIfDue();
    QCoreApplication::processEvents();
    // Posted events as well when this yield is itself inside the delivery of
    // a posted event (a queued click, say): the glib event loop does not hand
    // those out again while it is delivering one.
    QCoreApplication::sendPostedEvents();
    // The steps' arithmetic at its full speed again (ui/vector_halves.h).
    ClearUpperVectorHalves();
    return !IsClosed();
}

void ExperimentForm::Pace(double modelTime, Wait& wait) {
    // The screen gets its frames while the run waits.
    pacer_.Pace(modelTime, [this, &wait] {
        if (!wait.GoOn()) return false;
        throttle_.FrameIfDue();
        return true;
    });
    ClearUpperVectorHalves();
}

void ExperimentForm::AfterYield() {
    if (!yieldHook_) return;
    throttle_.Flush();
    const std::function<void()> hook = yieldHook_;  // it may replace itself
    hook();
}

// ---------------------------------------------------------------------------
// The runs, told to the listeners.

void ExperimentForm::RunScopeBegins(int depth) {
    // The outermost run throttles the screen.
    if (depth == 1) throttle_.Begin();
}

void ExperimentForm::RunScopeEnds(int depth) {
    if (depth == 0) throttle_.End(!IsClosed());
}

void ExperimentForm::RunBegins() {
    for (const auto& listener : runBeginListeners_) listener();
}

void ExperimentForm::RunEnds(RunEnd end) {
    for (const auto& listener : runEndListeners_) listener(end);
}

void ExperimentForm::Started(const ModelState& s) {
    for (const auto& listener : startListeners_) listener(s);
}

void ExperimentForm::StartNoticed(const app::StartNotice& notice) {
    StartNotice told;
    if (notice.refusedBefore == app::RefusedBefore::StopTime) told.refusedField = stopTimeField_;
    if (notice.refusedBefore == app::RefusedBefore::OwnField) told.refusedField = refusingField_;
    told.refusal = notice.refusal;
    told.warnings = notice.warnings;
    told.texts = notice.texts;
    for (const auto& listener : startNoticeListeners_) listener(told);
}

void ExperimentForm::PlotsCleared() {
    for (const auto& listener : clearListeners_) listener();
}

void ExperimentForm::OpenAbout() { ShowAboutWindow(); }

void ExperimentForm::Close() {
    // Inside the program's window the whole window closes, and with it the form.
    if (QWidget* top = window(); top != this)
        top->close();
    else
        close();
}

bool ExperimentForm::eventFilter(QObject* watched, QEvent* event) {
    // Every event handler sees the latest display's texts. The timer that
    // ends a paced wait has none: a Flush for it would put every output text
    // into its widget at every wait.
    if (throttle_.HasPendingTexts() && !throttle_.Quiet() && watched != pacer_.WakeUpTimer()) throttle_.Flush();
    return QWidget::eventFilter(watched, event);
}

void ExperimentForm::closeEvent(QCloseEvent* event) {
    session_.NoteClosed();
    QWidget::closeEvent(event);
}

void ExperimentForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm();
        // The new captions and font repaint the whole window; during a run
        // the output fields are painted again at the next screen frame, or
        // those whose texts stay the same would stay blank.
        if (throttle_.Active()) throttle_.RepaintAllAtNextFrame();
    }
    QWidget::changeEvent(event);
}

QPushButton* ExperimentForm::CommandButton(Command command) const {
    for (std::size_t i = 0; i < form::kCommandCount; ++i)
        if (form::kCommands[i].command == command) return buttons_[i];
    return nullptr;
}

}  // namespace orlek2
