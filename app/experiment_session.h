// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment as both faces run it, the window's form and the web page:
// the model record and the controls' values as the user set them (the input
// texts, the law's option buttons, the check boxes, the stop time), and the
// commands with their rules, written once. It plays the three roles the core
// asks of a window (InputSource, DisplaySink, RunHost) and hands the face
// (SessionHost) what only the face can do.
//
// The commands. Pressed during a run they run inside its yield; Start,
// Continue and Steps then start a nested run on the same record, up to
// kMaxNestedRuns deep. Beyond that depth they act on the running loop alone,
// so that no sequence of clicks can exhaust the stack: Start re-reads the
// inputs and resets the state without starting another loop, Continue clears
// the stop flag, Steps asks the running loop to stop after NC0 steps. A run
// that ends by an error ends every run it interrupted as well (ProcessEvents):
// one fault, one message. Once the face has closed, the commands do nothing.
//
// Start: the stop time's text and the face's own fields are checked, then
// the inputs outside their physical bounds marked (never refused), then the
// run prepared; a refused Start shows «Введите правильно данные», then
// focuses the field at fault (the text that does not convert; for a failed
// formula the input it divides by, or else the last one it reads).
//
// The stop time «Стоп при T, с» (app/stop_time_text.h): read at Start, and
// again when an edit changed it or it is set from outside; a run ends after
// the first display at which T reaches it, as if Stop had taken effect there.
// A stop time once reached is passed: Continue runs on until Stop.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/session_host.h"
#include "form/commands.h"
#include "form/control_numbers.h"
#include "form/inputs.h"
#include "io/trace_recording.h"
#include "model/display_sink.h"
#include "model/input_bounds.h"
#include "model/model_state.h"
#include "model/run_host.h"
#include "model/run_settings.h"
#include "model/run_steps.h"
#include "model/start_reasons.h"
#include "ui/views/anim_view.h"
#include "ui/views/osc_view.h"

namespace orlek2::app {

// Where a Start was refused before the form's inputs were read.
enum class RefusedBefore : std::uint8_t {
    None,      // the inputs were read
    StopTime,  // the stop time's text is not a number
    OwnField,  // a field of the face's own (SessionHost::RefusingOwnField)
};

// What a Start made of the inputs.
struct StartNotice {
    RefusedBefore refusedBefore = RefusedBefore::None;
    int ownField = 0;  // for OwnField: the face's number of the field
    // Why the form's inputs were refused; kind None when Start took them.
    StartRefusal refusal;
    // The inputs outside their physical bounds, once every text has
    // converted: their fields are marked, and a Start that took them runs
    // them as given.
    std::vector<BoundWarning> warnings;
    // The input texts Start was given.
    InputTexts texts;
};

class ExperimentSession final : public InputSource, public DisplaySink, public RunHost, public ChannelBoxes {
public:
    // Runs nested inside the yields of other runs at most this deep.
    static constexpr int kMaxNestedRuns = 32;

    // The controls as the form opens (form/): every default text, the
    // option buttons and the boxes as designed, no stop time.
    ExperimentSession(SessionHost& host, SessionPacer& pacer);

    // The window's load: Pi and g, both grids.
    void Load();

    ModelState& State() { return state_; }
    const ModelState& State() const { return state_; }
    // Every display of the run since the last Start (through Continue and
    // Steps), in the runner's columns: the data both faces export.
    TraceRecording& Recording() { return recording_; }
    const TraceRecording& Recording() const { return recording_; }
    // What the last Start that ran was given: the inputs the recording is of
    // (the law and the options as they were then; a run reads them anew as
    // it goes).
    const RunSettings& StartedSettings() const { return startedSettings_; }
    // How many runs of the commands are going, one inside the other's yield.
    int RunDepth() const { return runDepth_; }
    // Runs ended by an error so far.
    unsigned Faults() const { return runFaults_; }
    bool IsClosed() const { return closed_; }
    // The face has closed: a run going ends at its next yield.
    void NoteClosed() { closed_ = true; }

    // The commands.
    void Do(Command command);

    // What the user did to the controls. An edited input takes back its
    // mark of an implausible value.
    void SetInputText(Input input, std::string_view text);
    // OptionN (1 to 3) selected or not, as its button tells.
    void SetOptionSelected(int optionNo, bool selected);
    // OptionN chosen: the other two are not.
    void ChooseOption(int optionNo);
    void SetTicked(int checkNo, bool ticked);

    const InputTexts& Texts() const { return texts_; }
    bool OptionSelected(int optionNo) const;
    bool Ticked(int checkNo) const;
    // Every CheckN, ticked or not.
    const std::array<bool, check::kMax + 1>& Checks() const { return checks_; }
    bool MarkedImplausible(Input input) const { return marked_[static_cast<std::size_t>(input)]; }
    // The implausible inputs the last Start that read the form marked.
    const std::vector<BoundWarning>& Warnings() const { return warnings_; }
    // What Start is given now: the input texts, the law (of two selected
    // buttons the later one's, as the law is written) and the options.
    RunSettings Settings() const;

    // The stop time's field: its text as edited; the edit finished (Enter,
    // the field left), which reads it when it changed the text since it was
    // last read; a text set from outside, read at once.
    void EditStopTime(std::string_view text) { stopText_ = text; }
    void FinishStopTimeEdit();
    void SetStopTime(std::string_view text);
    const std::string& StopTimeText() const { return stopText_; }
    // Whether a stop is waiting, and at which time; whether the one last
    // armed has been reached.
    bool StopTimeArmed() const { return stopArmed_; }
    double StopTime() const { return stopTime_; }
    bool StopTimeReached() const { return stopReached_; }

    // InputSource.
    std::string_view InputText(Input input) override { return texts_[input]; }
    // The law and the options alone, as Settings gives them; the run loop
    // asks after every yield.
    RunOptions Options() override { return std::as_const(*this).Options(); }
    RunOptions Options() const;
    // ChannelBoxes: CheckN's value, 1 when ticked.
    int CheckBoxValue(int checkNo) override { return Ticked(checkNo) ? 1 : 0; }
    // DisplaySink.
    void WriteText(int textNo, std::string_view text) override { host_.WriteText(textNo, text); }
    void SetLabelCaption(int labelNo, std::string_view text) override { host_.SetLabelCaption(labelNo, text); }
    void WriteDisplay(const DisplayValues& values) override;
    void DrawAnimGrid() override;
    void DrawOscGrid() override;
    void RestartSweep() override;
    void PlotPoints() override;
    void DrawFrame() override;
    bool DisplayDone() override;
    // RunHost. The message box; the time it stood open is not made up for.
    void ShowMessage(std::string_view text) override;
    bool ProcessEvents() override;

private:
    class RunScope;
    class PaceWait;

    void Start();
    void Stop();
    void Continue();
    void Steps();
    void ClearPlots();
    void About();
    void Exit();

    bool PrepareStart();
    void Notice(const StartNotice& notice);
    void MarkImplausible(const std::vector<BoundWarning>& warnings);
    void ArmStopTime();
    // Counts a run that ended by an error and tells the face.
    void NoteRunEnd(RunEnd end);

    SessionHost& host_;
    SessionPacer& pacer_;

    ModelState state_;
    TraceRecording recording_;
    RunSettings startedSettings_ = DefaultSettings();
    // The animation's memory of its last frame (the book's centre is the
    // record's FrameStart, which Start places).
    AnimMemory anim_;

    InputTexts texts_;
    std::array<bool, 4> options_{};               // OptionN selected
    std::array<bool, check::kMax + 1> checks_{};  // CheckN ticked
    std::array<bool, kInputCount> marked_{};      // marked implausible
    std::vector<BoundWarning> warnings_;

    std::string stopText_;
    std::string armedStopText_;  // the text when it was last read
    bool stopArmed_ = false;
    bool stopReached_ = false;
    double stopTime_ = 0;

    int runDepth_ = 0;
    bool closed_ = false;
    // Runs ended by an error so far. A yield during which it grew belongs to
    // a run that the error interrupted: that run ends at once.
    unsigned runFaults_ = 0;
};

}  // namespace orlek2::app
