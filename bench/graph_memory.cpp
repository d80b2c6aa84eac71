// SPDX-License-Identifier: GPL-3.0-or-later
// Where the memory of a long run goes: the program's window at «Максимальная»
// with «Графики» open, two runs of the given model seconds each (the second
// compared with the first), and after each the process's resident size, the
// heap in use (mallinfo2) and what the recordings hold.
//
//   orlek2_bench_graph_memory [model seconds, default 60]
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>

#include "ui/experiment_form.h"
#include "ui/graph_window.h"
#include "ui/main_window.h"
#include "ui/views/graph_quantities.h"

namespace {

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

double MiB(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

void Report(const char* when, orlek2::MainWindow& window) {
    const orlek2::GraphTrace& trace = window.Graphs()->Trace();
    std::printf(
        "%-16s resident %7.1f MiB  heap %7.1f MiB  | session recording %6.1f MiB (%zu rows, stride %lld)  graph "
        "current %6.1f MiB (%zu rows)  graph previous %6.1f MiB (%zu rows)\n",
        when, ResidentMiB(), HeapMiB(), MiB(window.Form().Session().Recording().HeldBytes()),
        window.Form().Session().Recording().Rows(), window.Form().Session().Recording().Stride(),
        MiB(trace.Current().HeldBytes()), trace.Current().Rows(), MiB(trace.Previous().HeldBytes()),
        trace.Previous().Rows());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QDir::tempPath() + QStringLiteral("/orlek2-bench-memory"));
    const std::string seconds = argc > 1 ? argv[1] : "60";

    orlek2::MainWindow window;
    window.findChild<QAction*>(QStringLiteral("Speed5"))->trigger();  // «Максимальная»
    window.show();
    orlek2::GraphWindow& graphs = *window.Graphs();
    for (std::size_t q = 0; q < orlek2::kGraphQuantityCount; ++q) graphs.SetShown(static_cast<int>(q), false);
    for (const char* name : {"Xk", "fik", "VXk", "FXlk", "NsL+NsP", "Slk"})
        graphs.SetShown(orlek2::GraphQuantityOf(name), true);
    graphs.CompareBox()->setChecked(true);
    graphs.Open(&window);
    QCoreApplication::processEvents();
    Report("idle", window);

    window.SetStopTimeText(QString::fromStdString(seconds));
    for (const char* run : {"after run 1", "after run 2"}) {
        QElapsedTimer clock;
        clock.start();
        window.Form().OnStart();
        QCoreApplication::processEvents();
        std::printf("%s: %.1f model s in %.1f s\n", run, window.Form().State().t, clock.nsecsElapsed() / 1e9);
        Report(run, window);
    }
    malloc_stats();
    return 0;
}
