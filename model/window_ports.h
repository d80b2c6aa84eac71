// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the run loop sees it: three roles, each its own interface.
// The main window plays all three; the batch runner serves fixed inputs and
// turns displays into CSV rows; a test double plays only the roles it watches
// and lets a default object play the rest.
#pragma once

#include "model/display_sink.h"
#include "model/run_host.h"
#include "model/run_settings.h"

#include <type_traits>

namespace orlek2 {

struct WindowPorts {
    InputSource& inputs;
    DisplaySink& display;
    RunHost& host;

    WindowPorts(InputSource& i, DisplaySink& d, RunHost& h) : inputs(i), display(d), host(h) {}
    // One object that plays every role.
    template <class Window>
    requires std::is_base_of_v<InputSource, Window> && std::is_base_of_v<DisplaySink, Window> &&
        std::is_base_of_v<RunHost, Window>
        WindowPorts(Window& w) : inputs(w), display(w), host(w) {}  // NOLINT: implicit on purpose
};

}  // namespace orlek2
