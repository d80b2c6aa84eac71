// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_form.h"

#include <algorithm>

#include "app/run_words.h"
#include "app/stop_time_text.h"
#include "form/channels.h"
#include "form/inputs.h"
#include "form/layout.h"
#include "form/outputs.h"
#include "form/speed_choices.h"
#include "model/display_values.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/run_commands.h"
#include "model/start_reasons.h"
#include "model/start_run.h"
#include "ui/views/view_palette.h"
#include "web/page_design.h"
#include "web/page_texts.h"

namespace orlek2::web {
namespace {

// Both views are white, as in the window's usual colour schemes.
constexpr long kWhite = Rgb(255, 255, 255);

int PicturePx(int twips) { return form::Px(twips); }

std::string TextId(int textNo) { return "Text" + std::to_string(textNo); }

}  // namespace

// Counts the runs the commands have going, one nested in the other's yield;
// when the outermost ends, the page shows where it stopped.
class WebForm::RunScope {
public:
    explicit RunScope(WebForm& form) : form_(form) {
        SetRunDepth(++form_.runDepth_);
        form_.RunBegins();
    }
    ~RunScope() {
        SetRunDepth(--form_.runDepth_);
        if (form_.runDepth_ == 0 && !form_.closed_) form_.Frame();
        form_.RunEnds();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    WebForm& form_;
};

WebForm::WebForm()
    : picture1_(PicturePx(form::kPicture1.width), PicturePx(form::kPicture1.height), kWhite),
      picture2_(PicturePx(form::kPicture2.width), PicturePx(form::kPicture2.height), kWhite) {
    for (const InputRow& row : kInputs) texts_[row.input] = std::string(row.defaultText);
    for (const form::OptionDesign& d : form::kOptionDesign) options_[d.optionNo] = d.checked;
    for (const ChannelRow& c : kChannels) checks_[c.checkNo] = c.tickedAtStart;
    for (const form::BoxDesign& d : form::kFrictionBoxDesign) checks_[d.checkNo] = d.checked;
    for (const OutputRow& row : kOutputs) outputTexts_[row.textNo] = TextId(row.textNo);
    speedChoice_ = kDefaultSpeedChoice;
    pacer_.SetSpeed(kSpeedChoices[speedChoice_].speed);
}

void WebForm::Load() {
    // The colours chosen last time, before anything is drawn.
    if (SavedContrast()) UsePalette(PaletteChoice::kContrast);
    BuildPage(PageDesignJson());
    NameControls();
    LoopTexts();
    ListExamples();
    // The window's load.
    LoadModel(state_);
    DrawAnimGrid();
    DrawOscGrid();
    Frame();
    OpenLink();
}

void WebForm::Run() {
    for (;;) {
        Frame();
        WaitForEvent(-1);
        DispatchEvents();
    }
}

// ---------------------------------------------------------------------------
// The form as the core sees it.

RunSettings WebForm::Settings() const {
    RunSettings settings;
    settings.texts = texts_;
    // Of two selected buttons the later one's law wins, as the law is written.
    if (options_[option::Sin]) settings.options.law = SheetLawKind::Sin;
    if (options_[option::Pm]) settings.options.law = SheetLawKind::Pm;
    settings.options.kineticOnly = checks_[check::KineticOnly];
    settings.options.sleepS0 = checks_[check::SleepS0];
    return settings;
}

RunOptions WebForm::Options() { return Settings().options; }

int WebForm::CheckBoxValue(int checkNo) {
    return checkNo >= 0 && checkNo <= check::kMax && checks_[checkNo] ? 1 : 0;
}

void WebForm::WriteText(int textNo, std::string_view text) {
    if (textNo < 0 || textNo > kMaxTextNo) return;
    if (!FindOutput(textNo)) {
        if (const std::optional<Input> input = InputOfTextNo(textNo)) {
            texts_[*input] = std::string(text);
            SetFieldText(TextId(textNo), text);
        }
        return;
    }
    outputTexts_[textNo] = std::string(text);
    outputState_[textNo] = 't';
}

void WebForm::WriteDisplay(const DisplayValues& values) {
    for (int i = 0; i < values.count; ++i) {
        const int textNo = values.items[i].textNo;
        outputValues_[textNo] = values.items[i].value;
        outputState_[textNo] = 'v';
    }
}

void WebForm::SetLabelCaption(int labelNo, std::string_view text) {
    if (labelNo < 0 || labelNo > kMaxLabelNo) return;
    SetLabelText(labelNo, text);
}

void WebForm::RestartSweep() {
    picture2_.Clear();
    orlek2::DrawOscGrid(picture2_);
}

bool WebForm::DisplayDone() {
    recording_.Add(state_);
    LoopDisplay();
    WatchScene();
    // The stop time: the run ends after the display at which T reaches it, as
    // if a Stop had taken effect there.
    if (stopArmed_ && state_.t >= stopTime_) {
        stopArmed_ = false;
        stopReached_ = true;
        state_.stopFlag = 1;
        return false;
    }
    return true;
}

void WebForm::ShowMessage(std::string_view text) {
    // The form shows itself as it stands behind the box.
    Frame();
    const std::string words = Translate(run_text::kRunMessagesContext, std::string(text).c_str());
    // A refused Start is told in the status region too; a run's error is
    // told there when the run has ended.
    if (text == kStartErrorText) Announce(words);
    ShowMessageBox(words);
    // The time the box stood open is not made up for.
    pacer_.Reset();
}

bool WebForm::ProcessEvents() {
    if (closed_) return false;
    // A run started by a command inside this yield that ends by an error ends
    // the run that yields here as well, and so, yield by yield, every run it
    // interrupted: one fault, one message.
    const unsigned faults = runFaults_;
    // The browser is handed the control once a screen frame: it paints what
    // the frame shows and hands out the events that came meanwhile.
    if (NowMs() - lastFrameMs_ >= kFrameMs) {
        Frame();
        Yield();
        DispatchEvents();
    }
    if (closed_ || runFaults_ != faults) return false;
    // While the run is ahead of its speed: the events are taken and the
    // screen gets its frames meanwhile; a Stop, a new reference (Start,
    // Continue, Steps, a new speed), the end or a fault ends the wait.
    const std::uint64_t resets = pacer_.Resets();
    for (double ahead = pacer_.Begin(state_.t, NowMs()); ahead > 0; ahead = pacer_.AheadMs(NowMs())) {
        if (NowMs() - lastFrameMs_ >= kFrameMs) Frame();
        WaitForEvent(std::min(ahead, WebPacer::kMaxSliceMs));
        DispatchEvents();
        if (closed_ || runFaults_ != faults || state_.stopFlag != 0 || pacer_.Resets() != resets) break;
    }
    return !closed_ && runFaults_ == faults;
}

// ---------------------------------------------------------------------------
// The page brought up to date.

void WebForm::Frame() {
    lastFrameMs_ = NowMs();
    std::string packed;
    for (int textNo = 0; textNo <= kMaxTextNo; ++textNo) {
        if (outputState_[textNo] == 0) continue;
        if (outputState_[textNo] == 'v') outputTexts_[textNo] = FormatNumber(outputValues_[textNo]);
        outputState_[textNo] = 0;
        packed += TextId(textNo);
        packed += '\t';
        packed += outputTexts_[textNo];
        packed += '\n';
    }
    if (!packed.empty()) SetOutputTexts(packed);
    if (runDepth_ == 0 || lastFrameMs_ - lastDescribedMs_ >= kDescribeMs) Describe();
    int pictureNo = 1;
    for (PixelSurface* picture : {&picture1_, &picture2_}) {
        if (picture->TakeChanged()) {
            const std::vector<std::uint32_t>& pixels = picture->Pixels();
            rgba_.resize(pixels.size() * 4);
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const std::uint32_t p = pixels[i];
                rgba_[4 * i] = static_cast<std::uint8_t>(p >> 16);
                rgba_[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
                rgba_[4 * i + 2] = static_cast<std::uint8_t>(p);
                rgba_[4 * i + 3] = 255;
            }
            PutPicture(pictureNo, rgba_.data(), picture->Width(), picture->Height());
        }
        ++pictureNo;
    }
    DrawLoop();
}

// ---------------------------------------------------------------------------
// The events.

void WebForm::DispatchEvents() {
    PageEvent event;
    while (TakeEvent(event)) Dispatch(event);
}

void WebForm::Dispatch(const PageEvent& e) {
    switch (e.kind) {
    case EventKind::None: return;
    case EventKind::Command: OnCommand(static_cast<Command>(e.number)); return;
    case EventKind::InputText:
        if (const std::optional<Input> input = InputOfTextNo(e.number)) texts_[*input] = e.text;
        return;
    case EventKind::Option:
        if (e.number >= 1 && e.number <= 3)
            for (int n = 1; n <= 3; ++n) options_[n] = n == e.number;
        return;
    case EventKind::Check:
        if (e.number >= 0 && e.number <= check::kMax) checks_[e.number] = e.flag;
        return;
    case EventKind::Speed:
        if (e.number >= 0 && e.number < static_cast<int>(std::size(kSpeedChoices)) && e.number != speedChoice_) {
            speedChoice_ = e.number;
            pacer_.SetSpeed(kSpeedChoices[speedChoice_].speed);
        }
        return;
    case EventKind::StopTimeText: stopText_ = e.text; return;
    case EventKind::StopTimeDone:
        // A finished edit counts when it changed the text since the field was
        // last read: leaving the field after Start does not arm a time again
        // that the run has passed.
        if (stopText_ != armedStopText_) ArmStopTime();
        return;
    case EventKind::OpenFile: OpenPageFile(e); return;
    case EventKind::Example: OpenExample(e.number); return;
    case EventKind::SaveExperiment: SaveExperiment(); return;
    case EventKind::ExportCsv: ExportCsv(); return;
    case EventKind::SavePictures: SavePictures(); return;
    case EventKind::CopyLink: CopyLink(); return;
    case EventKind::ResetInputs: ResetInputs(); return;
    case EventKind::Language:
        LoopTexts();
        NameControls();
        return;
    case EventKind::LoopShown: LoopShown(e.flag); return;
    case EventKind::LoopFit: LoopFit(); return;
    case EventKind::LoopClear: LoopClear(); return;
    case EventKind::LoopContact: LoopContact(e.number, e.flag); return;
    case EventKind::Contrast: SetContrast(e.flag); return;
    }
}

// ---------------------------------------------------------------------------
// The stop time.

bool WebForm::StopTimeIsGood() const { return ParseStopTime(stopText_).has_value(); }

void WebForm::ArmStopTime() {
    armedStopText_ = stopText_;
    const std::optional<std::optional<double>> parsed = ParseStopTime(armedStopText_);
    stopArmed_ = parsed && parsed->has_value();
    stopTime_ = stopArmed_ ? **parsed : 0;
}

// ---------------------------------------------------------------------------
// The commands. Beyond kMaxNestedRuns they act on the running loop alone, so
// that no sequence of clicks can exhaust the stack: Start re-reads the inputs
// and resets the state without starting another loop, Continue clears the
// stop flag, Steps asks the running loop to stop after NC0 steps.

void WebForm::OnCommand(Command command) {
    switch (command) {
    case Command::Start: OnStart(); return;
    case Command::Stop: OnStop(); return;
    case Command::Continue: OnContinue(); return;
    case Command::Steps: OnSteps(); return;
    case Command::ClearPlots: OnClearPlots(); return;
    case Command::About: OnAbout(); return;
    case Command::Exit: OnExit(); return;
    }
}

void WebForm::OnStart() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        PrepareStart();
        return;
    }
    RunScope run(*this);
    if (!PrepareStart()) return;
    NoteRunEnd(RunSteps(state_, *this));
}

bool WebForm::PrepareStart() {
    // The stop time is a field outside the form that Start depends on.
    if (!StopTimeIsGood()) {
        ShowMessage(kStartErrorText);
        FocusControl("StopTimeField");
        // Why, after the box, as the window's status bar says it.
        if (!closed_)
            Announce(FieldNotNumberText(Translate(menu_text::kMainWindowContext, menu_text::kStopTimeCaption),
                                        stopText_, Translate));
        return false;
    }
    const RunSettings settings = Settings();
    if (StartFault fault; !StartPrepare(state_, settings, *this, *this, fault)) {
        // The field that did not convert; for a failed formula the last input
        // it reads, the one it divides by (kF in Yk, Mx in Xk0/Mx).
        const std::vector<Input> inputs = StartFaultInputs(fault);
        if (!inputs.empty() && !closed_) FocusControl(TextId(Row(inputs.back()).textNo));
        if (!closed_) Announce(RefusalText(PreparationRefusal(fault, settings.texts), settings.texts, Translate));
        return false;
    }
    ArmStopTime();
    recording_.Clear();
    LoopStart();
    started_ = true;
    runBegun_ = true;
    sceneWatch_.Reset();
    // The run's first frame describes it.
    lastDescribedMs_ = -kDescribeMs;
    return true;
}

void WebForm::OnStop() {
    if (closed_) return;
    StopCommand(state_);
}

void WebForm::OnContinue() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        ContinueCommand(state_);
        return;
    }
    RunScope run(*this);
    runBegun_ = true;
    NoteRunEnd(ContinueRun(state_, *this));
}

void WebForm::OnSteps() {
    if (closed_) return;
    pacer_.Reset();
    if (runDepth_ >= kMaxNestedRuns) {
        StepsCommand(state_);
        return;
    }
    RunScope run(*this);
    runBegun_ = true;
    NoteRunEnd(StepsRun(state_, *this));
}

void WebForm::OnClearPlots() {
    if (closed_) return;
    picture1_.Clear();
    picture2_.Clear();
    DrawAnimGrid();
    DrawOscGrid();
    LoopClear();
}

// «Вид → Контрастные цвета»: the grids drawn over in the colours chosen at
// once, the traces from the next display on (as the window does); the
// friction loop drawn anew.
void WebForm::SetContrast(bool contrast) {
    const PaletteChoice choice = contrast ? PaletteChoice::kContrast : PaletteChoice::kDefault;
    if (PaletteInUse() == choice) return;
    UsePalette(choice);
    DrawAnimGrid();
    DrawOscGrid();
    loopDirty_ = true;
}

void WebForm::OnAbout() {
    if (closed_) return;
    ShowAbout();
}

void WebForm::OnExit() {
    if (closed_) return;
    closed_ = true;
    SetClosed();
}

}  // namespace orlek2::web
