// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/experiment_session.h"

#include "app/stop_time_text.h"
#include "form/channels.h"
#include "form/layout.h"
#include "model/model_error.h"
#include "model/run_commands.h"
#include "model/start_run.h"
#include "ui/views/surface.h"

namespace orlek2::app {

// Counts the runs the commands have going, one nested in the other's yield,
// and tells the face when one begins and ends.
class ExperimentSession::RunScope {
public:
    explicit RunScope(ExperimentSession& session) : session_(session) {
        session_.host_.RunScopeBegins(++session_.runDepth_);
    }
    ~RunScope() { session_.host_.RunScopeEnds(--session_.runDepth_); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    ExperimentSession& session_;
};

// What ends a paced wait: a close, a fault of a run started meanwhile, a Stop.
class ExperimentSession::PaceWait final : public SessionPacer::Wait {
public:
    PaceWait(const ExperimentSession& session, unsigned faults) : session_(session), faults_(faults) {}
    bool GoOn() override {
        return !session_.closed_ && session_.runFaults_ == faults_ && session_.state_.stopFlag == 0;
    }

private:
    const ExperimentSession& session_;
    unsigned faults_;
};

ExperimentSession::ExperimentSession(SessionHost& host, SessionPacer& pacer) : host_(host), pacer_(pacer) {
    for (const InputRow& row : kInputs) texts_[row.input] = std::string(row.defaultText);
    for (const form::OptionDesign& d : form::kOptionDesign) options_[d.optionNo] = d.checked;
    for (const ChannelRow& c : kChannels) checks_[c.checkNo] = c.tickedAtStart;
    for (const form::BoxDesign& d : form::kFrictionBoxDesign) checks_[d.checkNo] = d.checked;
}

void ExperimentSession::Load() {
    LoadModel(state_);
    DrawAnimGrid();
    DrawOscGrid();
}

// ---------------------------------------------------------------------------
// The controls.

void ExperimentSession::SetInputText(Input input, std::string_view text) {
    texts_[input] = text;
    if (MarkedImplausible(input)) {
        marked_[static_cast<std::size_t>(input)] = false;
        host_.MarkImplausible(input, false);
    }
}

void ExperimentSession::SetOptionSelected(int optionNo, bool selected) {
    if (optionNo >= 1 && optionNo < static_cast<int>(options_.size())) options_[optionNo] = selected;
}

void ExperimentSession::ChooseOption(int optionNo) {
    if (optionNo < 1 || optionNo >= static_cast<int>(options_.size())) return;
    for (int n = 1; n < static_cast<int>(options_.size()); ++n) options_[n] = n == optionNo;
}

void ExperimentSession::SetTicked(int checkNo, bool ticked) {
    if (checkNo >= 0 && checkNo <= check::kMax) checks_[checkNo] = ticked;
}

bool ExperimentSession::OptionSelected(int optionNo) const {
    return optionNo >= 0 && optionNo < static_cast<int>(options_.size()) && options_[optionNo];
}

bool ExperimentSession::Ticked(int checkNo) const {
    return checkNo >= 0 && checkNo <= check::kMax && checks_[checkNo];
}

RunSettings ExperimentSession::Settings() const {
    RunSettings settings;
    settings.texts = texts_;
    settings.options = Options();
    return settings;
}

RunOptions ExperimentSession::Options() const {
    RunOptions options;
    // Of two selected buttons the later one's law wins, as the law is written.
    if (options_[option::Sin]) options.law = SheetLawKind::Sin;
    if (options_[option::Pm]) options.law = SheetLawKind::Pm;
    options.kineticOnly = checks_[check::KineticOnly];
    options.sleepS0 = checks_[check::SleepS0];
    return options;
}

// ---------------------------------------------------------------------------
// The stop time.

void ExperimentSession::FinishStopTimeEdit() {
    // Leaving the field after Start does not arm a time again that the run
    // has passed.
    if (stopText_ != armedStopText_) ArmStopTime();
}

void ExperimentSession::SetStopTime(std::string_view text) {
    stopText_ = text;
    ArmStopTime();
}

void ExperimentSession::ArmStopTime() {
    armedStopText_ = stopText_;
    const std::optional<std::optional<double>> parsed = ParseStopTime(armedStopText_);
    stopArmed_ = parsed && parsed->has_value();
    stopTime_ = stopArmed_ ? **parsed : 0;
    stopReached_ = false;
}

// ---------------------------------------------------------------------------
// The display.

void ExperimentSession::WriteDisplay(const DisplayValues& values) {
    host_.WriteDisplay(values, state_.stopFlag == 1);
}

void ExperimentSession::DrawAnimGrid() { orlek2::DrawAnimGrid(host_.Picture(1)); }

void ExperimentSession::DrawOscGrid() { orlek2::DrawOscGrid(host_.Picture(2)); }

void ExperimentSession::RestartSweep() {
    Surface& picture = host_.Picture(2);
    picture.Clear();
    orlek2::DrawOscGrid(picture);
}

void ExperimentSession::PlotPoints() { orlek2::PlotPoints(state_, host_.Picture(2), *this); }

void ExperimentSession::DrawFrame() { orlek2::DrawFrame(state_, state_, anim_, host_.Picture(1)); }

bool ExperimentSession::DisplayDone() {
    recording_.Add(state_);
    if (!host_.Displayed(state_)) {
        state_.stopFlag = 1;
        return false;
    }
    // The run ends after the display at which T reaches the stop time.
    if (stopArmed_ && state_.t >= stopTime_) {
        stopArmed_ = false;
        stopReached_ = true;
        host_.StopTimeReached(stopTime_);
        state_.stopFlag = 1;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The yield.

void ExperimentSession::ShowMessage(std::string_view text) {
    host_.ShowRunMessage(text);
    pacer_.Reset();
}

bool ExperimentSession::ProcessEvents() {
    if (closed_) return false;
    // A run started by a command inside this yield that ends by an error ends
    // the run that yields here as well, and so, yield by yield, every run it
    // interrupted: one fault, one message. A run started after the fault in
    // the same yield counts its own yields and is not affected.
    const unsigned faults = runFaults_;
    const bool open = host_.YieldToEvents();
    if (!open || closed_ || runFaults_ != faults) return false;
    // While the run is ahead of its speed: the events are answered and the
    // screen gets its frames meanwhile; a Stop, a close or a fault ends the
    // wait.
    PaceWait wait(*this, faults);
    pacer_.Pace(state_.t, wait);
    if (closed_ || runFaults_ != faults) return false;
    host_.AfterYield();
    return !closed_ && runFaults_ == faults;
}

// ---------------------------------------------------------------------------
// The commands.

void ExperimentSession::Do(Command command) {
    switch (command) {
    case Command::Start: Start(); return;
    case Command::Stop: Stop(); return;
    case Command::Continue: Continue(); return;
    case Command::Steps: Steps(); return;
    case Command::ClearPlots: ClearPlots(); return;
    case Command::About: About(); return;
    case Command::Exit: Exit(); return;
    }
}

void ExperimentSession::NoteRunEnd(RunEnd end) {
    if (end == RunEnd::Failed) ++runFaults_;
    host_.RunEnds(end);
}

void ExperimentSession::Start() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        PrepareStart();
        return;
    }
    RunScope run(*this);
    if (!PrepareStart()) return;
    host_.RunBegins();
    NoteRunEnd(RunSteps(state_, *this));
}

bool ExperimentSession::PrepareStart() {
    StartNotice notice;
    // The fields outside the form that Start depends on, before the form.
    if (!ParseStopTime(stopText_)) {
        ShowMessage(kStartErrorText);
        if (!closed_) host_.FocusStopTime();
        notice.refusedBefore = RefusedBefore::StopTime;
        Notice(notice);
        return false;
    }
    if (const int own = host_.RefusingOwnField(); own != 0) {
        ShowMessage(kStartErrorText);
        if (!closed_) host_.FocusOwnField(own);
        notice.refusedBefore = RefusedBefore::OwnField;
        notice.ownField = own;
        Notice(notice);
        return false;
    }
    const RunSettings settings = Settings();
    notice.texts = settings.texts;
    // Implausible values are marked, never refused: the run is the one given.
    notice.warnings = BoundWarnings(settings.texts);
    MarkImplausible(notice.warnings);
    if (StartFault fault; !StartPrepare(state_, settings, *this, *this, fault)) {
        // StartPrepare has shown the message: the field at fault is focused.
        notice.refusal = PreparationRefusal(fault, settings.texts);
        if (notice.refusal.input && !closed_) host_.FocusInput(*notice.refusal.input);
        Notice(notice);
        return false;
    }
    Notice(notice);
    ArmStopTime();
    recording_.Clear();
    startedSettings_ = settings;
    host_.Started(state_);
    return true;
}

void ExperimentSession::Notice(const StartNotice& notice) {
    if (!closed_) host_.StartNoticed(notice);
}

void ExperimentSession::MarkImplausible(const std::vector<BoundWarning>& warnings) {
    warnings_ = warnings;
    for (const InputRow& row : kInputs) {
        bool implausible = false;
        for (const BoundWarning& warning : warnings) implausible = implausible || warning.input == row.input;
        bool& marked = marked_[static_cast<std::size_t>(row.input)];
        if (marked == implausible) continue;
        marked = implausible;
        host_.MarkImplausible(row.input, implausible);
    }
}

void ExperimentSession::Stop() {
    if (closed_) return;
    StopCommand(state_);
}

void ExperimentSession::Continue() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        ContinueCommand(state_);
        return;
    }
    RunScope run(*this);
    host_.RunBegins();
    NoteRunEnd(ContinueRun(state_, *this));
}

void ExperimentSession::Steps() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        StepsCommand(state_);
        return;
    }
    RunScope run(*this);
    host_.RunBegins();
    NoteRunEnd(StepsRun(state_, *this));
}

void ExperimentSession::ClearPlots() {
    if (closed_) return;
    host_.Picture(1).Clear();
    host_.Picture(2).Clear();
    DrawAnimGrid();
    DrawOscGrid();
    host_.PlotsCleared();
}

void ExperimentSession::About() {
    if (closed_) return;
    host_.OpenAbout();
}

void ExperimentSession::Exit() {
    if (closed_) return;
    host_.Close();
}

}  // namespace orlek2::app
