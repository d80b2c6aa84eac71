// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_form.h"

#include <algorithm>

#include "app/run_words.h"
#include "form/channels.h"
#include "form/inputs.h"
#include "form/layout.h"
#include "form/outputs.h"
#include "form/speed_choices.h"
#include "model/display_values.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/start_reasons.h"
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

WebForm::WebForm()
    : picture1_(PicturePx(form::kPicture1.width), PicturePx(form::kPicture1.height), kWhite),
      picture2_(PicturePx(form::kPicture2.width), PicturePx(form::kPicture2.height), kWhite) {
    for (const OutputRow& row : kOutputs) outputTexts_[row.textNo] = TextId(row.textNo);
    speedChoice_ = kDefaultSpeedChoice;
    pacer_.SetSpeed(kSpeedChoices[speedChoice_].speed);
}

void WebForm::Load() {
    // The colours chosen last time, before anything is drawn.
    if (SavedContrast()) UsePalette(PaletteChoice::kContrast);
    drawAtOnce_ = DrawAtOnce();
    BuildPage(PageDesignJson());
    NameControls();
    LoopTexts();
    GraphBuild();
    GraphTexts();
    DemoBuild();
    DemoTexts();
    ListExamples();
    // The window's load.
    session_.Load();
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
// What the page shows.

void WebForm::WriteText(int textNo, std::string_view text) {
    if (textNo < 0 || textNo > kMaxTextNo) return;
    if (!FindOutput(textNo)) {
        if (const std::optional<Input> input = InputOfTextNo(textNo)) {
            session_.SetInputText(*input, text);
            SetFieldText(TextId(textNo), text);
        }
        return;
    }
    outputTexts_[textNo] = std::string(text);
    outputState_[textNo] = 't';
}

void WebForm::WriteDisplay(const DisplayValues& values, bool) {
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

Surface& WebForm::Picture(int pictureNo) { return pictureNo == 1 ? picture1_ : picture2_; }

bool WebForm::Displayed(const ModelState&) {
    LoopDisplay();
    GraphDisplay(State());
    demoLive_ = true;
    WatchScene();
    return true;
}

void WebForm::StopTimeReached(double time) {
    stopReached_ = true;
    stopReachedAt_ = time;
}

void WebForm::Started(const ModelState& s) {
    LoopStart();
    GraphStart(s);
    DemoStart(s);
    started_ = true;
    sceneWatch_.Reset();
    // The run's first frame describes it.
    lastDescribedMs_ = -kDescribeMs;
}

void WebForm::ShowRunMessage(std::string_view text) {
    // The form shows itself as it stands behind the box.
    Frame();
    const std::string words = Translate(run_text::kRunMessagesContext, std::string(text).c_str());
    // A refused Start is told in the status region too; a run's error is
    // told there when the run has ended.
    if (text == kStartErrorText) Announce(words);
    ShowMessageBox(words);
}

// Why a Start was refused, after the box and the focus, as the window's
// status bar says it.
void WebForm::StartNoticed(const app::StartNotice& notice) {
    startNotice_ = notice;
    statusNotice_ = NoticeWords();
    UpdateStatusLine();
    if (notice.refusedBefore == app::RefusedBefore::StopTime)
        Announce(FieldNotNumberText(Translate(menu_text::kMainWindowContext, menu_text::kStopTimeCaption),
                                    session_.StopTimeText(), Translate));
    else if (notice.refusal.kind != RefusalKind::None)
        Announce(RefusalText(notice.refusal, notice.texts, Translate));
}

void WebForm::FocusInput(Input input) { FocusControl(TextId(Row(input).textNo)); }

void WebForm::FocusStopTime() { FocusControl("StopTimeField"); }

// ---------------------------------------------------------------------------
// The yield.

bool WebForm::YieldToEvents() {
    // Reading the browser's clock is a call out to the page's script, which
    // costs more than a display's few steps: while the reads come closer
    // together than kClockSlackMs, the next comes after twice the steps (up
    // to kMaxUnreadSteps), so that a frame comes at most that little late.
    unreadSteps_ += std::max<int>(State().NC0, 1);
    if (unreadSteps_ < unreadAllowed_) return !session_.IsClosed();
    const double now = NowMs();
    unreadAllowed_ = now - lastClockMs_ < kClockSlackMs ? std::min(2 * unreadAllowed_ + 1, kMaxUnreadSteps) : 0;
    unreadSteps_ = 0;
    lastClockMs_ = now;
    // The browser is handed the control once a screen frame: it paints what
    // the frame shows and hands out the events that came meanwhile.
    if (now - lastFrameMs_ >= kFrameMs) {
        Frame();
        Yield();
        DispatchEvents();
    }
    return !session_.IsClosed();
}

void WebForm::Pace(double modelTime, Wait& wait) {
    // The events are taken and the screen gets its frames meanwhile; a new
    // reference (Start, Continue, Steps, a new speed) ends the wait too.
    // Unpaced, nothing to wait for, and the clock is not read.
    if (!pacer_.Paced()) return;
    const std::uint64_t resets = pacer_.Resets();
    for (double ahead = pacer_.Begin(modelTime, NowMs()); ahead > 0; ahead = pacer_.AheadMs(NowMs())) {
        if (NowMs() - lastFrameMs_ >= kFrameMs) Frame();
        WaitForEvent(std::min(ahead, WebPacer::kMaxSliceMs));
        DispatchEvents();
        if (!wait.GoOn() || pacer_.Resets() != resets) break;
    }
}

// The runs of the commands, one nested in the other's yield: when the
// outermost ends, the page shows where it stopped.
void WebForm::RunScopeBegins(int depth) {
    SetRunDepth(depth);
    if (depth == 1 && !drawAtOnce_) {
        picture1_.Hold(true);
        picture2_.Hold(true);
    }
    TellRunBegins();
}

void WebForm::RunScopeEnds(int depth) {
    SetRunDepth(depth);
    if (depth == 0) {
        picture1_.Hold(false);
        picture2_.Hold(false);
        if (!session_.IsClosed()) Frame();
    }
    TellRunEnds();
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
    if (session_.RunDepth() == 0 || lastFrameMs_ - lastDescribedMs_ >= kDescribeMs) Describe();
    int pictureNo = 1;
    for (PixelSurface* picture : {&picture1_, &picture2_}) {
        if (picture->TakeChanged()) {
            const std::vector<std::uint32_t>& pixels = picture->Pixels();
            // 0xRRGGBB to the bytes R, G, B, 255: a word a pixel, in
            // WebAssembly's little-endian order.
            rgba_.resize(pixels.size());
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const std::uint32_t p = pixels[i];
                rgba_[i] = 0xff000000u | (p & 0xff) << 16 | (p & 0xff00) | (p >> 16 & 0xff);
            }
            PutPicture(pictureNo, reinterpret_cast<const std::uint8_t*>(rgba_.data()), picture->Width(),
                       picture->Height());
        }
        ++pictureNo;
    }
    DrawLoop();
    DrawGraph();
    DrawDemo();
    UpdateStatusLine();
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
    case EventKind::Command: session_.Do(static_cast<Command>(e.number)); return;
    case EventKind::InputText:
        if (const std::optional<Input> input = InputOfTextNo(e.number)) session_.SetInputText(*input, e.text);
        return;
    case EventKind::Option: session_.ChooseOption(e.number); return;
    case EventKind::Check: session_.SetTicked(e.number, e.flag); return;
    case EventKind::Speed:
        if (e.number >= 0 && e.number < static_cast<int>(std::size(kSpeedChoices)) && e.number != speedChoice_) {
            speedChoice_ = e.number;
            pacer_.SetSpeed(kSpeedChoices[speedChoice_].speed);
        }
        return;
    case EventKind::StopTimeText: session_.EditStopTime(e.text); return;
    case EventKind::StopTimeDone: session_.FinishStopTimeEdit(); return;
    case EventKind::OpenFile: OpenPageFile(e); return;
    case EventKind::Example: OpenExample(e.number); return;
    case EventKind::SaveExperiment: SaveExperiment(); return;
    case EventKind::ExportCsv: ExportCsv(e.flag, e.number == 1); return;
    case EventKind::SavePictures: SavePictures(); return;
    case EventKind::CopyLink: CopyLink(); return;
    case EventKind::ResetInputs: ResetInputs(); return;
    case EventKind::Language:
        LoopTexts();
        GraphTexts();
        DemoTexts();
        NameControls();
        ShowLesson();
        statusNotice_ = NoticeWords();
        return;
    case EventKind::TaskEditing:
    case EventKind::TaskLanguage:
    case EventKind::TaskTitle:
    case EventKind::TaskText: LessonEvent(e); return;
    case EventKind::LoopShown: LoopShown(e.flag); return;
    case EventKind::LoopFit: LoopFit(); return;
    case EventKind::LoopClear: LoopClear(); return;
    case EventKind::LoopContact: LoopContact(e.number, e.flag); return;
    case EventKind::Contrast: SetContrast(e.flag); return;
    case EventKind::LoopAbscissa: LoopAbscissaChosen(e.number); return;
    case EventKind::LoopSvg: LoopSvg(); return;
    case EventKind::GraphShown:
    case EventKind::GraphFit:
    case EventKind::GraphClear:
    case EventKind::GraphQuantity:
    case EventKind::GraphCompare:
    case EventKind::GraphPointer:
    case EventKind::GraphSvg: GraphEvent(e); return;
    case EventKind::DemoShown:
    case EventKind::DemoReplay: DemoEvent(e); return;
    }
}

// ---------------------------------------------------------------------------
// The page's own commands.

// «Вид → Контрастные цвета»: the grids drawn over in the colours chosen at
// once, the traces from the next display on (as the window does); the
// friction loop drawn anew.
void WebForm::SetContrast(bool contrast) {
    const PaletteChoice choice = contrast ? PaletteChoice::kContrast : PaletteChoice::kDefault;
    if (PaletteInUse() == choice) return;
    UsePalette(choice);
    session_.DrawAnimGrid();
    session_.DrawOscGrid();
    loopDirty_ = true;
    graphDirty_ = true;
    demoDirty_ = true;
}

void WebForm::OpenAbout() { ShowAbout(); }

void WebForm::Close() {
    session_.NoteClosed();
    SetClosed();
}

}  // namespace orlek2::web
