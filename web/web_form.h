// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment form Form1 on the web page, and the tool bar above it. The
// rules of the commands and the runs are the experiment session's
// (app/experiment_session.h), shared with the desktop's ExperimentForm: it
// owns the model record, plays the core's roles and keeps what the controls
// hold. The controls themselves are the page's (web/page/orlek2-page.js);
// the form passes on the user's events to the session and is its face
// (SessionHost: the message boxes, the focus, the pictures as PixelSurfaces,
// the hand-over to the browser) and its pacer (WebPacer).
//
// A run yields to the browser at most once a screen frame (and while its
// pace makes it wait), through Asyncify.
//
// web_form.cpp: the session's face, the yield and the events;
// web_experiments.cpp: the files, the link, the examples, the exports;
// web_loop.cpp: the friction loop's panel;
// web_lesson.cpp: the panel «Задание», the status line, the implausible marks;
// web_graphs.cpp: the graphs' panel;
// web_demo.cpp: the demonstration's panel and the replay;
// web_scene.cpp: the drawings in words and the run told in the page's status
// region, for a screen reader.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/experiment_document.h"
#include "app/experiment_session.h"
#include "app/run_words.h"
#include "app/session_host.h"
#include "form/commands.h"
#include "form/control_numbers.h"
#include "io/experiment_file.h"
#include "io/trace_recording.h"
#include "model/model_state.h"
#include "model/run_settings.h"
#include "model/run_steps.h"
#include "ui/views/demo_view.h"
#include "ui/views/graph_trace.h"
#include "ui/views/graph_view.h"
#include "ui/views/loop_trace.h"
#include "ui/views/loop_view.h"
#include "ui/views/pixel_surface.h"
#include "ui/views/scene_words.h"
#include "web/page_bridge.h"
#include "web/web_pacer.h"

namespace orlek2::web {

class WebForm final : public app::SessionHost, public app::SessionPacer {
public:
    // How often the page is brought up to date during a run: a screen frame.
    static constexpr double kFrameMs = 1000.0 / 60;
    // How often the pictures' descriptions follow a run: a listener takes in
    // no more, and the page's script is spared the rest.
    static constexpr double kDescribeMs = 500;

    WebForm();

    // The window's load: the controls built, Pi and g, both grids; then the
    // experiment of the page's link, if it has one.
    void Load();
    // The page's event loop: takes the user's events as they come. Never
    // returns.
    [[noreturn]] void Run();

    // What the last Start of the commands made of the inputs: the field at
    // fault and why, the implausible inputs (the session marks them).
    const app::StartNotice& LastStartNotice() const { return startNotice_; }

    // SessionHost.
    void ShowRunMessage(std::string_view text) override;
    void FocusInput(Input input) override;
    void FocusStopTime() override;
    void MarkImplausible(Input input, bool marked) override;
    void WriteText(int textNo, std::string_view text) override;
    void WriteDisplay(const DisplayValues& values, bool endsRun) override;
    void SetLabelCaption(int labelNo, std::string_view text) override;
    Surface& Picture(int pictureNo) override;
    bool Displayed(const ModelState& s) override;
    void StopTimeReached(double time) override;
    bool YieldToEvents() override;
    void RunScopeBegins(int depth) override;
    void RunScopeEnds(int depth) override;
    void RunBegins() override {
        runBegun_ = true;
        shownState_ = RunState::Running;
        // A run ends the replay: the panels follow the run again.
        if (replayAt_ >= 0) {
            replayAt_ = -1;
            loopView_.SetMarker(std::nullopt);
            loopDirty_ = true;
        }
        demoLive_ = true;
    }
    void Started(const ModelState& s) override;
    void StartNoticed(const app::StartNotice& notice) override;
    void PlotsCleared() override {
        LoopClear();
        GraphClear();
        // The loop's marker goes with the loop.
        loopView_.SetMarker(std::nullopt);
    }
    void OpenAbout() override;
    void Close() override;
    // SessionPacer: the browser's clock.
    void Reset() override { pacer_.Reset(); }
    void Pace(double modelTime, Wait& wait) override;

private:
    void SetContrast(bool contrast);

    // The events.
    void DispatchEvents();
    void Dispatch(const PageEvent& event);
    // The page brought up to date: the output fields, the pictures, the loop.
    void Frame();
    RunSettings Settings() const { return session_.Settings(); }
    const ModelState& State() const { return session_.State(); }

    // web_experiments.cpp.
    const Experiment& Current();
    void Apply(const Experiment& e);
    void SetStopTimeText(const std::string& text);
    bool OpenBytes(const std::string& name, std::string_view bytes);
    void OpenPageFile(const PageEvent& file);
    void SaveExperiment();
    void ExportCsv(bool units, bool inputs);
    void SavePictures();
    void CopyLink();
    void OpenLink();
    void ListExamples();
    void OpenExample(int index);
    void ResetInputs();
    std::string BaseName() const;

    // web_loop.cpp.
    void LoopTexts();
    void LoopStart();
    void LoopDisplay();
    void LoopClear();
    void LoopShown(bool shown);
    void LoopFit();
    void LoopContact(int contact, bool shown);
    void DrawLoop();

    // web_graphs.cpp: the graphs' panel, the loop's abscissa and the SVG exports.
    void GraphBuild();
    void GraphTexts();
    void GraphStart(const ModelState& s);
    void GraphDisplay(const ModelState& s);
    void GraphClear();
    void GraphEvent(const PageEvent& e);
    void GraphPointer(const std::string& text);
    void GraphReadout();
    void DrawGraph(bool now = false);
    void GraphSvg();
    void LoopSvg();
    void LoopAbscissaChosen(int index);
    // web_demo.cpp: the demonstration's panel and the replay of the
    // recorded displays, which the graphs' cursor and the loop's marker
    // follow as well.
    void DemoBuild();
    void DemoTexts();
    void DemoStart(const ModelState& s);
    void DemoEvent(const PageEvent& e);
    void DemoReplay(int row);
    void DrawDemo();
    // web_lesson.cpp: the panel «Задание» and the status line.
    void LessonOpened();
    void LessonEvent(const PageEvent& event);
    void ShowLesson();
    void ChooseLessonKeys();
    void UpdateStatusLine();
    // The last Start's notice in the language in use: why it was refused,
    // the implausible inputs.
    std::string NoticeWords() const;

    // web_scene.cpp.
    void NameControls();
    void Describe();
    void WatchScene();
    // The outermost run's scope begins and ends: what it did told.
    void TellRunBegins();
    void TellRunEnds();

    // During a run the pictures hold their drawing calls (PixelSurface::Hold)
    // and draw them when the page is brought up to date (Frame) or their
    // pixels are read otherwise; unless drawAtOnce_.
    PixelSurface picture1_;
    PixelSurface picture2_;
    bool drawAtOnce_ = false;
    std::vector<std::uint32_t> rgba_;  // a picture's pixels for the page, a word each
    // The output fields: the latest display's values, formatted when the
    // page is brought up to date (a display outruns the screen many times).
    std::array<double, kMaxTextNo + 1> outputValues_{};
    std::array<std::string, kMaxTextNo + 1> outputTexts_;
    std::array<char, kMaxTextNo + 1> outputState_{};  // 0 shown, 'v' value, 't' text to show

    // The tool bar.
    WebPacer pacer_;
    int speedChoice_ = 0;

    // The experiments.
    ExperimentDocument document_;  // the experiment as a file holds it, the name it came by
    std::vector<std::pair<std::string, std::string>> examples_;

    // The friction loop.
    LoopTrace loopTrace_;
    LoopView loopView_{loopTrace_};
    bool loopShown_ = false;
    bool loopDirty_ = true;

    // The graphs.
    GraphTrace graphTrace_;
    GraphView graphView_{graphTrace_};
    GraphLayout graphLayout_;  // as last drawn: where the pointer is
    bool graphShown_ = false;
    bool graphDirty_ = true;
    double lastGraphMs_ = 0;
    std::string graphReadout_;

    // The demonstration: the run's constants, whether a display of the run
    // waits to be drawn, the display replayed (-1: none), and what the
    // replay's slider was last told.
    DemoView demoView_;
    DemoRun demoRun_;
    bool demoShown_ = false;
    bool demoDirty_ = true;
    bool demoLive_ = false;
    int replayAt_ = -1;
    std::string replayTold_;
    // The drawings in words, and the moments of a run told once a run.
    SceneWatch sceneWatch_;
    bool started_ = false;  // a Start has prepared a run
    std::string animDescription_;
    std::string oscDescription_;
    double lastDescribedMs_ = -kDescribeMs;
    // The outermost run going: whether a run began in it (a refused Start
    // begins none), whether it reached the stop time, the faults before it.
    bool runBegun_ = false;
    bool stopReached_ = false;
    double stopReachedAt_ = 0;
    unsigned faultsBefore_ = 0;
    app::StartNotice startNotice_;

    // The panel «Задание»: every language's texts, the edits made included;
    // the keys of the texts shown, and whether «Править» is pressed in.
    LessonTexts lesson_;
    std::string titleKey_, taskKey_, editLanguage_;
    bool taskEditing_ = false;
    // The status line: the state the last run left, the notice of the last
    // Start, what the page shows now.
    RunState shownState_ = RunState::Stopped;
    std::string statusNotice_;
    std::string statusShown_;

    double lastFrameMs_ = 0;
    // The clock at the yields (YieldToEvents): when it was read last, the
    // steps made since then and how many may go by before it is read again.
    static constexpr double kClockSlackMs = 0.05;
    static constexpr int kMaxUnreadSteps = 160;
    double lastClockMs_ = 0;
    int unreadSteps_ = 0;
    int unreadAllowed_ = 0;

    // Declared last: the session's face is whole when it is made.
    app::ExperimentSession session_{*this, *this};
};

}  // namespace orlek2::web
