// SPDX-License-Identifier: GPL-3.0-or-later
// What the core asks of the program that hosts a run: a message box, and the
// hand-over to the window's event processing between two displays. The
// defaults show nothing and let the run go on.
#pragma once

#include <string_view>

namespace orlek2 {

class RunHost {
public:
    virtual ~RunHost() = default;

    // A modal message box titled "Orlek" with one OK button.
    virtual void ShowMessage(std::string_view /*text*/) {}
    // Process every pending event; false when the run must end at once,
    // without another step: the main window has been closed, or a run nested
    // in this yield has ended by an error (one fault ends every run it
    // interrupted, with its one message).
    virtual bool ProcessEvents() { return true; }
};

}  // namespace orlek2
