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
    // Process every pending event; false once the main window has been closed.
    virtual bool ProcessEvents() { return true; }
};

}  // namespace orlek2
