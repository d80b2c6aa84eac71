// SPDX-License-Identifier: GPL-3.0-or-later
// The form in a scroll area, for a screen smaller than the window (200 % on a
// 1080p screen): the window then takes the room there is and every control
// can still be reached. Where the window fits, the area is exactly the form,
// without frame or scroll bars.
#pragma once

#include <QScrollArea>
#include <QSize>

namespace orlek2 {

class FormScrollArea : public QScrollArea {
    Q_OBJECT
public:
    FormScrollArea(QWidget* form, QWidget* parent);

    // The form's own size: the window's layout asks this.
    QSize sizeHint() const override;
};

// The size of a window whose natural size is `natural` on a screen with room
// `available`: natural when it fits; otherwise cut to the room, each direction
// that is cut giving the other the width of a scroll bar where there is room
// for it.
QSize FitWindowSize(QSize natural, QSize available, int scrollBarExtent);

}  // namespace orlek2
