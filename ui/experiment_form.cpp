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
#include "model/model_error.h"
#include "model/run_commands.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "ui/about_window.h"
#include "ui/caption_fit.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/run_messages.h"
#include "ui/views/anim_view.h"
#include "ui/views/osc_view.h"

namespace orlek2 {

// Counts the runs the commands have going, one nested in the other's yield;
// the outermost one throttles the screen.
class ExperimentForm::RunScope {
public:
    explicit RunScope(ExperimentForm& window) : window_(window) {
        if (window_.runDepth_++ == 0) window_.throttle_.Begin();
    }
    ~RunScope() {
        if (--window_.runDepth_ == 0) window_.throttle_.End(!window_.closed_);
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    ExperimentForm& window_;
};

ExperimentForm::ExperimentForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orlek2"));
    setWindowIcon(QIcon(QStringLiteral(":/orlek2.svg")));
    setFixedSize(form::Px(form::kClientWidth), form::Px(form::kClientHeight));
    // The window outlives its closing: a run may still be returning through
    // the yields when it is closed.
    setAttribute(Qt::WA_DeleteOnClose, false);

    BuildForm();

    // Load.
    LoadModel(state_);
    DrawAnimGrid();
    DrawOscGrid();

    qApp->installEventFilter(this);
}

ExperimentForm::~ExperimentForm() { qApp->removeEventFilter(this); }

// ---------------------------------------------------------------------------
// The window as the core sees it.

RunSettings ExperimentForm::Settings() const {
    RunSettings settings;
    settings.texts = inputTexts_;
    settings.options = CurrentOptions();
    return settings;
}

std::string_view ExperimentForm::InputText(Input input) { return inputTexts_[input]; }

RunOptions ExperimentForm::Options() { return CurrentOptions(); }

RunOptions ExperimentForm::CurrentOptions() const {
    RunOptions o;
    // Of two selected buttons the later one's law wins, as the law is written.
    if (OptionSelected(option::Sin)) o.law = SheetLawKind::Sin;
    if (OptionSelected(option::Pm)) o.law = SheetLawKind::Pm;
    o.kineticOnly = Ticked(check::KineticOnly);
    o.sleepS0 = Ticked(check::SleepS0);
    return o;
}

bool ExperimentForm::Ticked(int checkNo) const {
    return checkNo >= 0 && checkNo < static_cast<int>(checks_.size()) && checks_[checkNo] &&
           checks_[checkNo]->isChecked();
}

std::string ExperimentForm::ReadText(int textNo) {
    if (textNo < 0 || textNo > kMaxTextNo) return {};
    if (throttle_.IsOutput(textNo)) return throttle_.OutputText(textNo);
    if (const std::optional<Input> input = InputOfTextNo(textNo)) return inputTexts_[*input];
    return {};
}

int ExperimentForm::CheckBoxValue(int checkNo) { return Ticked(checkNo) ? 1 : 0; }

bool ExperimentForm::OptionSelected(int optionNo) const {
    if (optionNo < 0 || optionNo >= static_cast<int>(options_.size()) || !options_[optionNo]) return false;
    return options_[optionNo]->isChecked();
}

void ExperimentForm::WriteText(int textNo, std::string_view text) {
    if (textNo < 0 || textNo > kMaxTextNo) return;
    if (throttle_.IsOutput(textNo)) {
        throttle_.WriteOutput(textNo, text);
        return;
    }
    if (inputs_[textNo]) inputs_[textNo]->setText(QString::fromUtf8(text));
}

void ExperimentForm::WriteDisplay(const DisplayValues& values) {
    DisplaySink::WriteDisplay(values);
    // This display ends the run (Stop or Steps): it stays on the screen.
    if (state_.stopFlag == 1) throttle_.Flush();
}

void ExperimentForm::SetLabelCaption(int labelNo, std::string_view text) {
    if (labelNo < 0 || labelNo > kMaxLabelNo || !labels_[labelNo]) return;
    QLabel* label = labels_[labelNo];
    label->setText(QString::fromUtf8(text));
    FitLabelCaption(label, labelAlignment_[labelNo]);
}

void ExperimentForm::DrawAnimGrid() { orlek2::DrawAnimGrid(*picture1_); }

void ExperimentForm::DrawOscGrid() { orlek2::DrawOscGrid(*picture2_); }

void ExperimentForm::RestartSweep() {
    picture2_->Clear();
    orlek2::DrawOscGrid(*picture2_);
}

void ExperimentForm::PlotPoints() { orlek2::PlotPoints(state_, *picture2_, *this); }

void ExperimentForm::DrawFrame() { orlek2::DrawFrame(state_, state_, anim_, *picture1_); }

bool ExperimentForm::DisplayDone() {
    for (const auto& listener : displayListeners_) listener(state_);
    for (const auto& condition : stopConditions_) {
        if (!condition(state_)) continue;
        state_.stopFlag = 1;
        throttle_.Flush();
        return false;
    }
    return true;
}

void ExperimentForm::ShowMessage(std::string_view text) {
    // The window shows itself as it stands behind the box.
    const bool throttled = throttle_.Active() && !closed_;
    if (throttled) throttle_.Pause();
    ShowMessageBox(this, RunMessageText(text));
    if (throttled && throttle_.Active() && !closed_) throttle_.Resume();
    // The time the box stood open is not made up for.
    pacer_.Reset();
}

bool ExperimentForm::ProcessEvents() {
    if (closed_) return false;
    // A run started by a command inside this yield that ends by an error ends
    // the run that yields here as well, and so, yield by yield, every run it
    // interrupted: one fault, one message. A run started after the fault in
    // the same yield counts its own yields and is not affected.
    const unsigned faults = runFaults_;
    throttle_.FrameIfDue();
    QCoreApplication::processEvents();
    // Posted events as well when this yield is itself inside the delivery of
    // a posted event (a queued click, say): the glib event loop does not hand
    // those out again while it is delivering one.
    QCoreApplication::sendPostedEvents();
    if (closed_ || runFaults_ != faults) return false;
    // While the run is ahead of its speed: the events are answered and the
    // screen gets its frames meanwhile; a Stop, a close or a fault ends the wait.
    pacer_.Pace(state_.t, [this, faults] {
        if (closed_ || runFaults_ != faults || state_.stopFlag != 0) return false;
        throttle_.FrameIfDue();
        return true;
    });
    if (closed_ || runFaults_ != faults) return false;
    if (yieldHook_) {
        throttle_.Flush();
        const std::function<void()> hook = yieldHook_;  // it may replace itself
        hook();
    }
    return !closed_ && runFaults_ == faults;
}

bool ExperimentForm::eventFilter(QObject* watched, QEvent* event) {
    // Every event handler sees the latest display's texts. The timer that
    // ends a paced wait has none: a Flush for it would put every output text
    // into its widget at every wait.
    if (throttle_.HasPendingTexts() && !throttle_.Quiet() && watched != pacer_.WakeUpTimer()) throttle_.Flush();
    return QWidget::eventFilter(watched, event);
}

void ExperimentForm::closeEvent(QCloseEvent* event) {
    closed_ = true;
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

// ---------------------------------------------------------------------------
// The commands. Pressed during a run they run inside its yield; Start,
// Continue and Steps then start a nested run on the same record, up to
// kMaxNestedRuns deep. Beyond that depth they act on the running loop alone,
// so that no sequence of clicks can exhaust the stack: Start re-reads the
// inputs and resets the state without starting another loop, Continue clears
// the stop flag, Steps asks the running loop to stop after NC0 steps.
// A run that ends by an error ends every run it interrupted as well (see
// ProcessEvents): the fault is shown once.

ExperimentForm::Handler ExperimentForm::CommandHandler(Command command) {
    switch (command) {
    case Command::Start: return &ExperimentForm::OnStart;
    case Command::Stop: return &ExperimentForm::OnStop;
    case Command::Continue: return &ExperimentForm::OnContinue;
    case Command::Steps: return &ExperimentForm::OnSteps;
    case Command::ClearPlots: return &ExperimentForm::OnClearPlots;
    case Command::About: return &ExperimentForm::OnAbout;
    case Command::Exit: return &ExperimentForm::OnExit;
    }
    return nullptr;
}

QPushButton* ExperimentForm::CommandButton(Command command) const {
    for (std::size_t i = 0; i < form::kCommandCount; ++i)
        if (form::kCommands[i].command == command) return buttons_[i];
    return nullptr;
}

void ExperimentForm::OnStart() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        PrepareStart();
        return;
    }
    RunScope run(*this);
    if (!PrepareStart()) return;
    NoteRunBegin();
    NoteRunEnd(RunSteps(state_, *this));
}

bool ExperimentForm::PrepareStart() {
    StartNotice notice;
    for (const auto& check : startChecks_) {
        if (QLineEdit* bad = check()) {
            ShowMessage(kStartErrorText);
            FocusField(bad);
            notice.refusedField = bad;
            NotifyStartNotice(notice);
            return false;
        }
    }
    const RunSettings settings = Settings();
    notice.texts = settings.texts;
    // Implausible values are marked, never refused: the run is the one given.
    notice.warnings = BoundWarnings(settings.texts);
    MarkImplausible(notice.warnings);
    if (StartFault fault; !StartPrepare(state_, settings, *this, *this, fault)) {
        // The field that did not convert; for a failed formula the input it
        // divides by (kF in Yk, Mx in Xk0/Mx), or else the last one it reads.
        notice.refusal = PreparationRefusal(fault, settings.texts);
        if (notice.refusal.input) FocusField(inputs_[Row(*notice.refusal.input).textNo]);
        NotifyStartNotice(notice);
        return false;
    }
    NotifyStartNotice(notice);
    NotifyStart();
    return true;
}

void ExperimentForm::MarkImplausible(const std::vector<BoundWarning>& warnings) {
    for (const InputRow& row : kInputs) {
        bool implausible = false;
        for (const BoundWarning& warning : warnings) implausible = implausible || warning.input == row.input;
        QLineEdit* field = inputs_[row.textNo];
        if (field->property(kImplausibleProperty).toBool() == implausible) continue;
        field->setProperty(kImplausibleProperty, implausible);
        field->update();
    }
}

bool ExperimentForm::MarkedImplausible(Input input) const {
    return inputs_[Row(input).textNo]->property(kImplausibleProperty).toBool();
}

void ExperimentForm::NotifyStartNotice(const StartNotice& notice) {
    if (closed_) return;
    for (const auto& listener : startNoticeListeners_) listener(notice);
}

void ExperimentForm::FocusField(QLineEdit* field) {
    if (closed_ || !field) return;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void ExperimentForm::NotifyStart() {
    for (const auto& listener : startListeners_) listener(state_);
}

void ExperimentForm::NoteRunBegin() {
    for (const auto& listener : runBeginListeners_) listener();
}

void ExperimentForm::NoteRunEnd(RunEnd end) {
    if (end == RunEnd::Failed) ++runFaults_;
    for (const auto& listener : runEndListeners_) listener(end);
}

void ExperimentForm::OnStop() {
    if (closed_) return;
    StopCommand(state_);
}

void ExperimentForm::OnContinue() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        ContinueCommand(state_);
        return;
    }
    RunScope run(*this);
    NoteRunBegin();
    NoteRunEnd(ContinueRun(state_, *this));
}

void ExperimentForm::OnSteps() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        StepsCommand(state_);
        return;
    }
    RunScope run(*this);
    NoteRunBegin();
    NoteRunEnd(StepsRun(state_, *this));
}

void ExperimentForm::OnClearPlots() {
    if (closed_) return;
    picture1_->Clear();
    picture2_->Clear();
    DrawAnimGrid();
    DrawOscGrid();
    for (const auto& listener : clearListeners_) listener();
}

void ExperimentForm::OnAbout() {
    if (closed_) return;
    ShowAboutWindow();
}

void ExperimentForm::OnExit() {
    // Inside the program's window the whole window closes, and with it the form.
    if (QWidget* top = window(); top != this)
        top->close();
    else
        close();
}

}  // namespace orlek2
