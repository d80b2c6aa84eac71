// SPDX-License-Identifier: GPL-3.0-or-later
// The speed of a run in the real experiment form: model seconds per wall second
// and displays per second, with the default inputs and every channel box of
// the oscillogram ticked, beside the same run of the core alone (RunSteps with
// a window that does nothing); and how soon a Stop click ends a run. Then the
// paced runs: at a speed, how closely the model time keeps to the wall clock,
// how much of a processor the waiting leaves used, and how soon Stop answers.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise, e.g.
//   xvfb-run -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb orlek2_bench_window
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSettings>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QAbstractEventDispatcher>

#include "form/control_numbers.h"
#include "form/inputs.h"
#include "model/run_commands.h"
#include "model/start_run.h"
#include "ui/demo_window.h"
#include "ui/graph_plot.h"
#include "ui/graph_window.h"
#include "ui/loop_plot.h"
#include "ui/loop_window.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"
#include "ui/views/surface.h"

namespace orlek2 {
namespace {

constexpr double kModelSeconds = 0.5;
constexpr double kLongModelSeconds = 3;

// A picture that adds up the wall time spent drawing on it.
class TimedSurface final : public Surface {
public:
    TimedSurface(Surface& picture, qint64& ns) : picture_(picture), ns_(ns) {}
    void SetScale(double left, double top, double right, double bottom) override {
        Timed([&] { picture_.SetScale(left, top, right, bottom); });
    }
    void Line(double x1, double y1, double x2, double y2, long colour) override {
        Timed([&] { picture_.Line(x1, y1, x2, y2, colour); });
    }
    void Circle(double x, double y, double radius, long colour) override {
        Timed([&] { picture_.Circle(x, y, radius, colour); });
    }
    void SetPoint(double x, double y, long colour) override {
        Timed([&] { picture_.SetPoint(x, y, colour); });
    }
    void Clear() override {
        Timed([&] { picture_.Clear(); });
    }

private:
    template <class Draw>
    void Timed(const Draw& draw) {
        QElapsedTimer clock;
        clock.start();
        draw();
        ns_ += clock.nsecsElapsed();
    }
    Surface& picture_;
    qint64& ns_;
};

// The experiment form, with a look at every yield: counts the displays, measures
// the longest wall time between two yields, and stops the run once the model
// time has come.
class TimedWindow : public ExperimentForm {
public:
    double stopAt = 1e300;
    long yields = 0;
    qint64 longestGapNs = 0;
    // With timeViews, the wall time spent drawing on the two pictures: the
    // oscillogram's (its dots, and its grid when the sweep restarts) and the
    // animation's (its frames).
    bool timeViews = false;
    qint64 plotNs = 0;
    qint64 frameNs = 0;

    Surface& Picture(int pictureNo) override {
        if (!timeViews) return ExperimentForm::Picture(pictureNo);
        return pictureNo == 2 ? plotPicture_ : framePicture_;
    }

    bool YieldToEvents() override {
        ++yields;
        if (sinceYield_.isValid()) longestGapNs = std::max(longestGapNs, sinceYield_.nsecsElapsed());
        if (State().t >= stopAt && State().stopFlag == 0) OnStop();
        const bool open = ExperimentForm::YieldToEvents();
        sinceYield_.start();
        return open;
    }

private:
    QElapsedTimer sinceYield_;
    TimedSurface plotPicture_{ExperimentForm::Picture(2), plotNs};
    TimedSurface framePicture_{ExperimentForm::Picture(1), frameNs};
};

void TickEveryChannel(QWidget& window) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15})
        window.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(n))->setChecked(true);
}

QPushButton* Button(ExperimentForm& window, Command command) { return window.CommandButton(command); }

void Label(benchmark::State& state) { state.SetLabel(QGuiApplication::platformName().toStdString()); }

// The graph window as a lesson uses it: six quantities on four axes, solid,
// dashed, dotted and dash-dot, and the previous run beneath.
void OpenGraphs(GraphWindow& graphs, const QWidget& beside) {
    for (std::size_t q = 0; q < kGraphQuantityCount; ++q) graphs.SetShown(static_cast<int>(q), false);
    for (const char* name : {"Xk", "fik", "VXk", "FXlk", "NsL+NsP", "Slk"})
        graphs.SetShown(GraphQuantityOf(name), true);
    graphs.CompareBox()->setChecked(true);
    graphs.Open(&beside);
}

// state.range(0) = 1: the views' share is measured as well; 2: the friction
// loop window is open beside it, all three loops shown; 3: the graph window
// is open beside it (OpenGraphs), after a first run that it compares with;
// 4: the demonstration is open beside it, 1920 × 1080 large; 5: the same,
// 1280 × 720 large.
void WindowRun(benchmark::State& state, double modelSeconds) {
    const bool timeViews = state.range(0) == 1;
    const bool loopWindow = state.range(0) == 2;
    const bool graphWindow = state.range(0) == 3;
    const bool demoWindow = state.range(0) == 4 || state.range(0) == 5;
    const QSize demoSize = state.range(0) == 4 ? QSize(1920, 1080) : QSize(1280, 720);
    long demoPaintings = 0;
    qint64 demoNs = 0;  // in its listener and its pictures
    qint64 demoPaintNs = 0;
    qint64 demoPictureNs = 0;  // painted and copied to the screen
    qint64 plotNs = 0, frameNs = 0;
    long loopFrames = 0, graphFrames = 0;
    qint64 graphNs = 0;          // in the graph window's listener and its frames
    qint64 graphListenerNs = 0;  // in its listener alone
    int messages = 0;
    const MessageBoxHook previous = SetMessageBoxHook([&](const QString&, const QString&) { ++messages; });
    double model = 0, wall = 0, displays = 0;
    qint64 longestGap = 0;
    for (auto _ : state) {
        TimedWindow window;
        TickEveryChannel(window);
        window.show();
        std::unique_ptr<LoopWindow> loop;
        if (loopWindow) {
            loop = std::make_unique<LoopWindow>(window);
            loop->Open(&window);
        }
        std::unique_ptr<GraphWindow> graphs;
        // The graph window's listener, timed by one listener before it and
        // one after.
        auto listenerNs = std::make_shared<qint64>(0);
        if (graphWindow) {
            auto since = std::make_shared<QElapsedTimer>();
            window.AddDisplayListener([since](const ModelState&) { since->start(); });
            graphs = std::make_unique<GraphWindow>(window);
            window.AddDisplayListener([since, listenerNs](const ModelState&) {
                *listenerNs += since->nsecsElapsed();
            });
            OpenGraphs(*graphs, window);
            // A first run, for the comparison, not measured.
            window.stopAt = kModelSeconds;
            Button(window, Command::Start)->click();
            window.yields = 0;
            window.longestGapNs = 0;
            *listenerNs = 0;
        }
        std::unique_ptr<DemoWindow> demo;
        auto demoListenerNs = std::make_shared<qint64>(0);
        if (demoWindow) {
            auto since = std::make_shared<QElapsedTimer>();
            window.AddDisplayListener([since](const ModelState&) { since->start(); });
            demo = std::make_unique<DemoWindow>(window, nullptr);
            window.AddDisplayListener([since, demoListenerNs](const ModelState&) {
                *demoListenerNs += since->nsecsElapsed();
            });
            demo->Open(&window);
            demo->resize(demoSize);
            // Shown and painted at its size before the run, as a window the
            // user has opened: a window system maps it and asks for its
            // painting in its own time.
            QElapsedTimer shown;
            shown.start();
            const auto painted = [&] {
                return demo->windowHandle() && demo->windowHandle()->isExposed() && demo->size() == demoSize &&
                       demo->Picture().Paintings() > 0;
            };
            while (shown.elapsed() < 2000 && !painted())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // What the painting set going (the layout, the copy) settles.
            while (shown.elapsed() < 2000 && QCoreApplication::instance()->eventDispatcher()->processEvents({}))
                ;
        }
        QCoreApplication::processEvents();
        window.stopAt = modelSeconds;
        window.timeViews = timeViews;
        const long demoPaintingsBefore = demo ? demo->Picture().Paintings() : 0;
        const qint64 demoPaintingBefore = demo ? demo->Picture().PaintingNs() : 0;
        const qint64 demoCostBefore = demo ? demo->Picture().CostNs() : 0;
        *demoListenerNs = 0;
        const long framesBefore = loop ? loop->Plot().Frames() : 0;
        const long graphFramesBefore = graphs ? graphs->Plot().Frames() : 0;
        const qint64 graphDrawingBefore = graphs ? graphs->Plot().DrawingNs() : 0;
        QElapsedTimer clock;
        clock.start();
        Button(window, Command::Start)->click();
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        model += window.State().t;
        wall += seconds;
        displays += window.yields + 1;  // the last display does not yield
        longestGap = std::max(longestGap, window.longestGapNs);
        plotNs += window.plotNs;
        frameNs += window.frameNs;
        if (loop) loopFrames += loop->Plot().Frames() - framesBefore;
        if (demo) {
            demoPaintings += demo->Picture().Paintings() - demoPaintingsBefore;
            demoNs += demo->Picture().CostNs() - demoCostBefore + *demoListenerNs;
            demoPaintNs += demo->Picture().PaintingNs() - demoPaintingBefore;
            demoPictureNs += demo->Picture().CostNs() - demoCostBefore;
        }
        if (graphs) {
            graphFrames += graphs->Plot().Frames() - graphFramesBefore;
            graphNs += graphs->Plot().DrawingNs() - graphDrawingBefore + *listenerNs;
            graphListenerNs += *listenerNs;
        }
    }
    SetMessageBoxHook(previous);
    if (messages) state.SkipWithError("the run reported an error");
    state.counters["model_s_per_wall_s"] = model / wall;
    state.counters["displays_per_s"] = displays / wall;
    state.counters["longest_yield_gap_ms"] = longestGap / 1e6;
    if (timeViews) {
        state.counters["us_per_display"] = wall * 1e6 / displays;
        state.counters["plot_points_us_per_display"] = plotNs / 1e3 / displays;
        state.counters["draw_frame_us_per_display"] = frameNs / 1e3 / displays;
    }
    if (loopWindow) state.counters["loop_frames_per_s"] = loopFrames / wall;
    if (demoWindow) {
        state.counters["demo_paintings_per_s"] = demoPaintings / wall;
        // The demonstration's share of the run's wall time: its listener and
        // its pictures, each from the record's reading through the painting
        // to the copy to the screen.
        state.counters["demo_share_pct"] = 100 * demoNs / 1e9 / wall;
        state.counters["demo_painting_ms"] = demoPaintings ? demoPaintNs / 1e6 / demoPaintings : 0;
        state.counters["demo_picture_ms"] = demoPaintings ? demoPictureNs / 1e6 / demoPaintings : 0;
    }
    if (graphWindow) {
        state.counters["graph_frames_per_s"] = graphFrames / wall;
        // The graph window's share of the run's wall time: what it takes from
        // the model seconds per wall second.
        state.counters["graph_share_pct"] = 100 * graphNs / 1e9 / wall;
        state.counters["graph_listener_pct"] = 100 * graphListenerNs / 1e9 / wall;
    }
    Label(state);
}
void BM_WindowRun(benchmark::State& state) { WindowRun(state, kModelSeconds); }
BENCHMARK(BM_WindowRun)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same, 3 s of model time: a run of the main window alone, and with the
// demonstration open, which paints at its own pace (a twentieth of the wall
// time at most) and so is seen at its share over a run longer than its
// first few pictures.
void BM_LongWindowRun(benchmark::State& state) { WindowRun(state, kLongModelSeconds); }
BENCHMARK(BM_LongWindowRun)->Arg(0)->Arg(4)->Arg(5)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same run with a window that shows nothing: the core's own speed,
// number formatting of the display included.
// Every box ticked, both friction options included, as the window's run has them.
RunSettings EveryBoxTicked() {
    RunSettings settings = DefaultSettings();
    settings.options.kineticOnly = settings.options.sleepS0 = true;
    return settings;
}

class HeadlessWindow : public FixedInputs, public DisplaySink, public RunHost {
public:
    explicit HeadlessWindow(ModelState& s) : FixedInputs(settings), s_(s) {}
    long yields = 0;

    const RunSettings settings = EveryBoxTicked();
    void ShowMessage(std::string_view) override { ++messages; }
    bool ProcessEvents() override {
        ++yields;
        if (s_.t >= kModelSeconds) StopCommand(s_);
        return true;
    }
    int messages = 0;

private:
    ModelState& s_;
};

void BM_CoreRun(benchmark::State& state) {
    double model = 0, wall = 0, displays = 0;
    bool failed = false;
    for (auto _ : state) {
        ModelState s;
        LoadModel(s);
        HeadlessWindow window(s);
        QElapsedTimer clock;
        clock.start();
        StartRun(s, window.settings, window);
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        model += s.t;
        wall += seconds;
        displays += window.yields + 1;
        failed = failed || window.messages > 0;
    }
    if (failed) state.SkipWithError("the run reported an error");
    state.counters["model_s_per_wall_s"] = model / wall;
    state.counters["displays_per_s"] = displays / wall;
    state.counters["us_per_display"] = wall * 1e6 / displays;
}
BENCHMARK(BM_CoreRun)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A Stop click posted from a timer while a run goes, like a click from the
// window system: the time from the click until the run has returned.
void BM_StopLatency(benchmark::State& state) {
    qint64 worst = 0, total = 0;
    long clicks = 0;
    for (auto _ : state) {
        TimedWindow window;
        TickEveryChannel(window);
        window.show();
        QCoreApplication::processEvents();
        QElapsedTimer sinceClick;
        QTimer::singleShot(200, &window, [&] {
            sinceClick.start();
            QMetaObject::invokeMethod(Button(window, Command::Stop), &QAbstractButton::click,
                                      Qt::QueuedConnection);
        });
        Button(window, Command::Start)->click();
        const qint64 latency = sinceClick.isValid() ? sinceClick.nsecsElapsed() : 0;
        state.SetIterationTime(latency / 1e9);
        worst = std::max(worst, latency);
        total += latency;
        ++clicks;
    }
    state.counters["stop_latency_ms"] = total / 1e6 / clicks;
    state.counters["worst_stop_latency_ms"] = worst / 1e6;
    Label(state);
}
BENCHMARK(BM_StopLatency)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The processor time of the whole process so far, in seconds.
double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// A Stop click posted from a timer after wallMs, as from the window system.
// Returns the model time reached at the click, the wall time from Start to
// the click, and the time from the click until the run had returned.
struct PacedRun {
    double modelAtClick = 0, wallAtClick = 0, latencyMs = 0, wall = 0, cpu = 0;
};
PacedRun RunPaced(double speed, int wallMs) {
    TimedWindow window;
    TickEveryChannel(window);
    window.show();
    QCoreApplication::processEvents();
    window.Pacer().SetSpeed(speed);
    PacedRun run;
    QElapsedTimer clock, sinceClick;
    QTimer::singleShot(wallMs, Qt::PreciseTimer, &window, [&] {
        run.wallAtClick = clock.nsecsElapsed() / 1e9;
        run.modelAtClick = window.State().t;
        sinceClick.start();
        QMetaObject::invokeMethod(Button(window, Command::Stop), &QAbstractButton::click, Qt::QueuedConnection);
    });
    const double cpu0 = ProcessCpuSeconds();
    clock.start();
    Button(window, Command::Start)->click();
    run.wall = clock.nsecsElapsed() / 1e9;
    run.cpu = ProcessCpuSeconds() - cpu0;
    run.latencyMs = sinceClick.isValid() ? sinceClick.nsecsElapsed() / 1e6 : -1;
    return run;
}

// state.range(0): the speed in hundredths (100 = x1). 5 s of wall time.
void BM_PacedRun(benchmark::State& state) {
    const double speed = state.range(0) / 100.0;
    PacedRun run;
    for (auto _ : state) {
        run = RunPaced(speed, 5000);
        state.SetIterationTime(run.wall);
    }
    // The model time against the wall time times the speed, in per cent.
    state.counters["model_vs_expected_pct"] = 100 * run.modelAtClick / (speed * run.wallAtClick);
    state.counters["cpu_pct_of_a_core"] = 100 * run.cpu / run.wall;
    state.counters["stop_latency_ms"] = run.latencyMs;
    Label(state);
}
BENCHMARK(BM_PacedRun)->Arg(100)->Arg(10)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Stop while paced, clicked at different moments of the waits: ten runs of
// about a third of a second each.
void BM_PacedStopLatency(benchmark::State& state) {
    const double speed = state.range(0) / 100.0;
    double worst = 0, total = 0;
    int clicks = 0;
    for (auto _ : state) {
        const PacedRun run = RunPaced(speed, 300 + 7 * clicks);
        state.SetIterationTime(run.latencyMs / 1e3);
        worst = std::max(worst, run.latencyMs);
        total += run.latencyMs;
        ++clicks;
    }
    state.counters["stop_latency_ms"] = total / clicks;
    state.counters["worst_stop_latency_ms"] = worst;
    Label(state);
}
BENCHMARK(BM_PacedStopLatency)
    ->Arg(100)
    ->Arg(10)
    ->Arg(1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlek2

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows' choices go to a settings file of the benchmark's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QDir::tempPath() + QStringLiteral("/orlek2-bench"));
    {
        // The first run in a process pays for the font and glyph caches and
        // a slow start of the processor; it is not measured.
        orlek2::TimedWindow window;
        window.show();
        QCoreApplication::processEvents();
        window.stopAt = 0.05;
        orlek2::Button(window, orlek2::Command::Start)->click();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
