// SPDX-License-Identifier: GPL-3.0-or-later
// The program as ui/main.cpp makes it, closed by itself: once the window is
// up (and, with "running", a run is going), a timer asks the window to close
// as «Выход» does and prints the moment of that request on stdout, in seconds
// of CLOCK_MONOTONIC. scripts/exit_time.py measures from there to the end of
// the process. The offscreen platform takes no input from outside, so this is
// how its exit is measured; under X the script closes the real program
// through the window system as well.
//
//   orlek2_bench_exit [idle|running]
#include <cstdio>
#include <cstring>
#include <ctime>

#include <QApplication>
#include <QTimer>

#include "ui/main_window.h"
#include "ui/experiment_form.h"

namespace {

void RequestClose(orlek2::MainWindow& window) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
    window.Form().OnExit();
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool running = argc > 1 && std::strcmp(argv[1], "running") == 0;
    QApplication app(argc, argv);
    orlek2::MainWindow window;
    window.show();
    // The close comes from a timer: in a run it fires inside one of its yields.
    QTimer::singleShot(running ? 600 : 300, &window, [&] { RequestClose(window); });
    if (running) QTimer::singleShot(300, &window, [&] { window.Form().OnStart(); });
    return app.exec();
}
