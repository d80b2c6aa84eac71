// SPDX-License-Identifier: GPL-3.0-or-later
// The choices the physics takes as values: the sheet's law and the two
// book/sheet friction options. The run loop takes them from its InputSource
// (model/run_settings.h) when it starts and again after every hand-over to the
// window's events, the only place where the user can change them; the
// derivative function, the friction law and the sheet's law take them as given.
#pragma once

namespace orlek2 {

enum class SheetLawKind {
    Wl,   // "Wl*t": the law that stands when neither of the other two is selected
    Sin,  // "V0+dVl*sin(w0*t)"
    Pm,   // "V0+/-dVl"
};

struct RunOptions {
    SheetLawKind law = SheetLawKind::Wl;
    bool kineticOnly = false;  // "VSlk=VX+VZ": only the kinetic force at the book/sheet contact
    bool sleepS0 = false;      // "SleepS0": the static force at its maximum while pre-sliding

    bool operator==(const RunOptions&) const = default;
};

}  // namespace orlek2
