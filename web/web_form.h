// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment form Form1 on the web page, and the tool bar above it: it
// owns the model record and plays the three roles the core asks of a window,
// as the desktop's ExperimentForm (ui/experiment_form.h) does: its inputs
// are read (InputSource), each display is shown on it (DisplaySink), and it
// hosts the run's messages and the hand-over to the browser (RunHost). The
// controls themselves are the page's (web/page/orlek2-page.js); the form
// keeps what they hold, as the user's events tell it, and tells the page
// what to show.
//
// The commands behave as on the desktop: pressed during a run they run inside
// its yield, and Start, Continue and Steps then start a nested run on the
// same record, up to kMaxNestedRuns deep; a run that ends by an error ends
// every run it interrupted. A run yields to the browser at most once a screen
// frame (and while its pace makes it wait), through Asyncify.
//
// web_form.cpp: the core's roles, the yield and the commands;
// web_experiments.cpp: the files, the link, the examples, the exports;
// web_loop.cpp: the friction loop's panel;
// web_scene.cpp: the drawings in words and the run told in the page's status
// region, for a screen reader.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/experiment_document.h"
#include "form/commands.h"
#include "form/control_numbers.h"
#include "io/experiment_file.h"
#include "io/trace_recording.h"
#include "model/display_sink.h"
#include "model/model_state.h"
#include "model/run_host.h"
#include "model/run_settings.h"
#include "model/run_steps.h"
#include "ui/views/anim_view.h"
#include "ui/views/loop_trace.h"
#include "ui/views/loop_view.h"
#include "ui/views/osc_view.h"
#include "ui/views/pixel_surface.h"
#include "ui/views/scene_words.h"
#include "web/page_bridge.h"
#include "web/web_pacer.h"

namespace orlek2::web {

class WebForm final : public InputSource, public DisplaySink, public RunHost, public ChannelBoxes {
public:
    static constexpr int kMaxNestedRuns = 32;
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

    // InputSource.
    std::string_view InputText(Input input) override { return texts_[input]; }
    RunOptions Options() override;
    // ChannelBoxes.
    int CheckBoxValue(int checkNo) override;
    // DisplaySink.
    void WriteText(int textNo, std::string_view text) override;
    void SetLabelCaption(int labelNo, std::string_view text) override;
    void WriteDisplay(const DisplayValues& values) override;
    void DrawAnimGrid() override { orlek2::DrawAnimGrid(picture1_); }
    void DrawOscGrid() override { orlek2::DrawOscGrid(picture2_); }
    void RestartSweep() override;
    void PlotPoints() override { orlek2::PlotPoints(state_, picture2_, *this); }
    void DrawFrame() override { orlek2::DrawFrame(state_, state_, anim_, picture1_); }
    bool DisplayDone() override;
    // RunHost.
    void ShowMessage(std::string_view text) override;
    bool ProcessEvents() override;

private:
    class RunScope;

    // The commands.
    void OnCommand(Command command);
    void OnStart();
    void OnStop();
    void OnContinue();
    void OnSteps();
    void OnClearPlots();
    void OnAbout();
    void OnExit();
    void SetContrast(bool contrast);
    bool PrepareStart();
    void NoteRunEnd(RunEnd end) {
        if (end == RunEnd::Failed) ++runFaults_;
    }

    // The events.
    void DispatchEvents();
    void Dispatch(const PageEvent& event);
    // The page brought up to date: the output fields, the pictures, the loop.
    void Frame();
    RunSettings Settings() const;

    // The stop time of the tool bar (as ui/stop_time.h).
    void ArmStopTime();
    bool StopTimeIsGood() const;

    // web_experiments.cpp.
    const Experiment& Current();
    void Apply(const Experiment& e);
    void SetStopTimeText(const std::string& text);
    bool OpenBytes(const std::string& name, std::string_view bytes);
    void OpenPageFile(const PageEvent& file);
    void SaveExperiment();
    void ExportCsv();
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

    // web_scene.cpp.
    void NameControls();
    void Describe();
    void WatchScene();
    void RunBegins();
    void RunEnds();

    ModelState state_;
    AnimMemory anim_;
    PixelSurface picture1_;
    PixelSurface picture2_;
    std::vector<std::uint8_t> rgba_;  // a picture's pixels for the page

    InputTexts texts_;
    std::array<bool, 4> options_{};               // OptionN selected
    std::array<bool, check::kMax + 1> checks_{};  // CheckN ticked
    // The output fields: the latest display's values, formatted when the
    // page is brought up to date (a display outruns the screen many times).
    std::array<double, kMaxTextNo + 1> outputValues_{};
    std::array<std::string, kMaxTextNo + 1> outputTexts_;
    std::array<char, kMaxTextNo + 1> outputState_{};  // 0 shown, 'v' value, 't' text to show

    // The tool bar.
    WebPacer pacer_;
    int speedChoice_ = 0;
    std::string stopText_;
    std::string armedStopText_;
    bool stopArmed_ = false;
    double stopTime_ = 0;

    // The experiments.
    TraceRecording recording_;
    ExperimentDocument document_;  // the experiment as a file holds it, the name it came by
    std::vector<std::pair<std::string, std::string>> examples_;

    // The friction loop.
    LoopTrace loopTrace_;
    LoopView loopView_{loopTrace_};
    bool loopShown_ = false;
    bool loopDirty_ = true;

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
    unsigned faultsBefore_ = 0;

    int runDepth_ = 0;
    bool closed_ = false;
    unsigned runFaults_ = 0;
    double lastFrameMs_ = 0;
};

}  // namespace orlek2::web
