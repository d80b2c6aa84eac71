// SPDX-License-Identifier: GPL-3.0-or-later
// The upper halves of the processor's vector registers, cleared after the
// event loop. Some of the code the event loop runs (the window system's and
// the drawing libraries') returns with them in use; the model's arithmetic,
// built for the basic instruction set, then runs at a third of its speed on
// some processors, until code that clears them happens to run. Clearing them
// changes no number: no function call keeps anything there.
#pragma once

namespace orlek2 {

// Clears them where the processor has them; elsewhere does nothing.
void ClearUpperVectorHalves();

}  // namespace orlek2
