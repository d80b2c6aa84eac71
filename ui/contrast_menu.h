// SPDX-License-Identifier: GPL-3.0-or-later
// «Вид → Контрастные цвета»: the drawings (the animation, the oscillogram,
// the friction loop and the graphs) in the contrast palette of
// ui/views/view_palette.h, or in their usual colours. The choice is
// remembered for the next start.
#pragma once

class QAction;

namespace orlek2 {

class MainWindow;

// Adds the checkable item to the window's «Вид» menu and applies the choice
// remembered from the last start.
QAction* AddContrastMenu(MainWindow& window);

// The palette chosen: every chart of the program drawn anew in it, the form's
// grids at once, its traces from the next display on. Remembered when
// `remember` (the menu's choice).
void ApplyContrast(MainWindow& window, bool contrast, bool remember);

// The choice remembered in the settings; false when none was made.
bool SavedContrast();

}  // namespace orlek2
