// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's windows go on the screen: every top-level window lies
// inside the available area of its screen (the screen less the task bars and
// docks), whatever its first size, the layout's minimum that may widen it as
// it is shown, or the room beside the main window.
//
// The window system puts its frame (the title bar and the borders) round a
// window only once it is shown; until then a frame of kAssumedFrame is
// allowed for, and once it is known the window is placed again by the real one.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace orlek2 {

// The frame allowed for before the window system has given one.
inline constexpr QMargins kAssumedFrame{8, 32, 8, 8};

// Where a window's frame `frame` goes so as to lie inside `area`: moved in
// the least, and where it is wider or taller than the area cut to it at the
// area's left or top. An empty area leaves the frame as it is.
QRect FitIntoArea(const QRect& frame, const QRect& area);

// Where a window whose frame is `outer` large goes beside the window whose
// frame is `main`, within the screen's free area: to its right, else to its
// left, else as far right as the area allows; level with its top.
QPoint PlaceBeside(const QRect& main, const QSize& outer, const QRect& free);

// The available area of the screen the window is on (or `near`'s when
// given), in the program's coordinates; empty without a screen.
QRect AvailableArea(const QWidget& window, const QWidget* near = nullptr);

// The window's frame as it is, or as it will be when the window system has
// not framed it yet (kAssumedFrame round the window's own place and size);
// the size counts the minimum the window's layout gives it as it is shown.
QRect ExpectedFrame(const QWidget& window);

// Moves a top-level window, and makes it smaller where it is larger and may
// be, so that its frame lies inside its screen's available area.
void PlaceInsideScreen(QWidget& window);

// From now on a top-level window is placed inside its screen each time it is
// shown (a dock panel: each time it floats, unless the user is dragging it
// out), and again once the window system has framed it, by the real frame.
// A window the program has not moved is left where the window system puts
// it, if that is inside, and only made smaller at once if it must be.
void KeepInsideScreen(QWidget& window);

// Shows a window beside `beside` the first time (`placed` then set), where
// it was left after that; inside the screen either way, restored from a
// minimised state and brought to the front.
void OpenBeside(QWidget& window, const QWidget* beside, bool& placed);

}  // namespace orlek2
