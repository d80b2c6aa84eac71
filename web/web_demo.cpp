// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration's panel of the page, as the window's «Демонстрация»
// (ui/demo_window.h): the view is ui/views/demo_view, drawn on the panel's
// canvas at most once a screen frame, with the record read only then; the
// buttons, the speed, the replay's slider and the full screen are the
// page's. The replay goes through the session's recording, the rows the CSV
// export writes: the scene, the graphs' cursor and the loop's marker show the
// row chosen. What the scene shows is written out beside it as well, for
// whoever cannot see the picture.
#include <algorithm>
#include <string>

#include <emscripten.h>

#include "form/commands.h"
#include "ui/views/demo_texts.h"
#include "ui/views/scene_words.h"
#include "web/canvas_plot_surface.h"
#include "web/page_design.h"
#include "web/web_form.h"

// clang-format off
EM_JS(void, orlek2_js_demo_build, (const char* json), { Orlek2Page.buildDemo(JSON.parse(UTF8ToString(json))); });
EM_JS(void, orlek2_js_demo_replay, (int available, int last, int at, const char* caption), {
    Orlek2Page.demoReplay(available != 0, last, at, UTF8ToString(caption));
});
EM_JS(void, orlek2_js_demo_readout, (const char* text), { Orlek2Page.demoReadout(UTF8ToString(text)); });
// clang-format on

namespace orlek2::web {
namespace {

std::string T(const char* source) { return Translate(demo_text::kContext, source); }

const form::CommandDesign& Design(Command command) {
    for (const form::CommandDesign& d : form::kCommands)
        if (d.command == command) return d;
    return form::kCommands[0];
}

}  // namespace

// The panel's controls, made by the page's script from these words.
void WebForm::DemoBuild() {
    using namespace demo_text;
    std::string json = "{\"menuItem\":" + JsonTextPair(kContext, kMenuItem) +
                       ",\"title\":" + JsonTextPair(kContext, kWindowTitle) +
                       ",\"fullScreen\":" + JsonTextPair(kContext, kFullScreen) +
                       ",\"fullScreenTip\":" + JsonTextPair(kContext, kFullScreenTip) +
                       ",\"replayTip\":" + JsonTextPair(kContext, kReplayTip) + ",\"commands\":[";
    bool first = true;
    for (const Command c : {Command::Start, Command::Stop, Command::Continue}) {
        const form::CommandDesign& d = Design(c);
        json += std::string(first ? "" : ",") + "[" + std::to_string(static_cast<int>(c)) + "," +
                JsonTextPair("orlek2::ExperimentForm", d.caption) + "," + JsonString(d.key.portable) + "]";
        first = false;
    }
    json += "]}";
    orlek2_js_demo_build(json.c_str());
}

void WebForm::DemoTexts() {
    demoView_.SetTexts(TranslatedDemoTexts(&Translate));
    replayTold_.clear();
    demoDirty_ = true;
}

void WebForm::DemoStart(const ModelState& s) {
    demoRun_ = DemoRunOf(s, Settings().options.kineticOnly);
    demoView_.ShowNothing();
    demoLive_ = false;
    demoDirty_ = true;
}

void WebForm::DemoEvent(const PageEvent& e) {
    switch (e.kind) {
    case EventKind::DemoShown:
        demoShown_ = e.flag;
        demoDirty_ = true;
        DrawDemo();
        return;
    case EventKind::DemoReplay: DemoReplay(e.number); return;
    default: return;
    }
}

// The recorded display `row`, when no run goes: its values, and nothing run
// again.
void WebForm::DemoReplay(int row) {
    const TraceRecording& recording = session_.Recording();
    if (session_.RunDepth() > 0 || recording.Rows() == 0) return;
    row = std::clamp(row, 0, static_cast<int>(recording.Rows()) - 1);
    replayAt_ = row;
    const double* values = recording.Row(static_cast<std::size_t>(row));
    const DemoDisplay display = DemoDisplayOf(values);
    demoView_.Show(demoRun_, display);
    demoLive_ = false;
    demoDirty_ = true;
    graphView_.SetCursor(display.t);
    graphDirty_ = true;
    loopView_.SetMarker(loopTrace_.SampleOfRow(values));
    loopDirty_ = true;
    DrawDemo();
    DrawGraph(true);
    DrawLoop();
}

void WebForm::DrawDemo() {
    // The replay's slider, told when anything of it changed.
    const TraceRecording& recording = session_.Recording();
    const int rows = static_cast<int>(std::min<std::size_t>(recording.Rows(), 1u << 30));
    const bool available = session_.RunDepth() == 0 && rows > 0;
    const int at = replayAt_ >= 0 ? replayAt_ : std::max(0, rows - 1);
    const std::string caption =
        available || rows == 0
            ? FillIn(T(demo_text::kReplay), std::to_string(replayAt_ >= 0 ? replayAt_ + 1 : rows),
                     std::to_string(rows))
            : T(demo_text::kLive);
    const std::string told = std::to_string(available) + " " + std::to_string(at) + " " + caption;
    if (told != replayTold_) {
        replayTold_ = told;
        orlek2_js_demo_replay(available ? 1 : 0, std::max(0, rows - 1), at, caption.c_str());
    }
    if (!demoShown_) return;
    if (demoLive_ && replayAt_ < 0 && started_) {
        demoView_.Show(demoRun_, DemoDisplayOf(State()));
        demoLive_ = false;
        demoDirty_ = true;
    }
    if (!demoDirty_) return;
    demoDirty_ = false;
    CanvasPlotSurface surface(CanvasPlotSurface::Canvas::kDemo);
    surface.SetFillPolygons(true);
    const double w = surface.Width(), h = surface.Height();
    surface.SetTextPixels(DemoHeadlineTextPixels(w, h), true);
    const double top = demoView_.HeadlineHeight(surface);
    surface.SetTextPixels(DemoSceneTextPixels(w, h), false);
    demoView_.DrawScene(surface, top);
    surface.SetTextPixels(DemoHeadlineTextPixels(w, h), true);
    demoView_.DrawHeadline(surface);
    // The same in words: T and the speeds, then each contact's state.
    std::string words;
    if (demoView_.Showing()) {
        const DemoViewTexts& t = demoView_.Texts();
        words = demoView_.TimeText() + "\n" + demoView_.SpeedsText();
        const auto states = DemoContactStates(demoView_.Run(), demoView_.Display());
        for (int i = 0; i < kContactKinds; ++i)
            words += "\n" + t.contact[i] + ": " + t.state[static_cast<int>(states[i])];
    }
    orlek2_js_demo_readout(words.c_str());
}

}  // namespace orlek2::web
