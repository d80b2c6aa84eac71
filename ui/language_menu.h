// SPDX-License-Identifier: GPL-3.0-or-later
// «Язык / Language»: the choice of the program's language in a menu.
#pragma once

class QMenu;

namespace orlek2 {

// Adds the submenu to menu: one item for each language, named in that
// language, the one in use checked. Choosing an item switches every open
// window to it and remembers it for the next start. The submenu's title is in
// both Russian and English and is not translated, so that it can be found
// whatever language is shown.
QMenu* AddLanguageMenu(QMenu* menu);

}  // namespace orlek2
