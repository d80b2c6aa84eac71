// The window as Start and the run loop see it: three roles, each its own
// interface. The main window plays all three; the batch runner reads its
// arguments as controls and turns displays into CSV rows; a test double
// plays only the roles it watches and lets a default object play the rest.
#pragma once

#include "model/control_reader.h"
#include "model/display_sink.h"
#include "model/run_host.h"

#include <type_traits>

namespace orlek2 {

struct WindowPorts {
    ControlReader& controls;
    DisplaySink& display;
    RunHost& host;

    WindowPorts(ControlReader& c, DisplaySink& d, RunHost& h) : controls(c), display(d), host(h) {}
    // One object that plays every role.
    template <class Window>
        requires std::is_base_of_v<ControlReader, Window> && std::is_base_of_v<DisplaySink, Window> &&
                 std::is_base_of_v<RunHost, Window>
    WindowPorts(Window& w) : controls(w), display(w), host(w) {}  // NOLINT: implicit on purpose
};

}  // namespace orlek2
