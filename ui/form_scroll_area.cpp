// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_scroll_area.h"

#include <algorithm>

#include <QApplication>

namespace orlek2 {

FormScrollArea::FormScrollArea(QWidget* form, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("FormScrollArea"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(form);
    // The area is no stop of its own for Tab: the focus goes to the form's
    // controls (and from the window's start to its first field).
    setFocusPolicy(Qt::NoFocus);
    // A control that gets the focus in any way (a click, Tab, a bad field
    // shown to the user) is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
    });
}

QSize FormScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->size() + QSize(frame, frame) : QScrollArea::sizeHint();
}

QSize FitWindowSize(QSize natural, QSize available, int scrollBarExtent) {
    const int w = natural.width(), h = natural.height();
    bool vertical = h > available.height();
    bool horizontal = w > available.width();
    // A scroll bar takes room from the other direction, which may need a bar
    // of its own then.
    for (int pass = 0; pass < 2; ++pass) {
        if (vertical && w + scrollBarExtent > available.width()) horizontal = true;
        if (horizontal && h + scrollBarExtent > available.height()) vertical = true;
    }
    return QSize(std::min(w + (vertical ? scrollBarExtent : 0), available.width()),
                 std::min(h + (horizontal ? scrollBarExtent : 0), available.height()));
}

}  // namespace orlek2
