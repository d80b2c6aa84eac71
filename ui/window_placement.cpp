// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace orlek2 {
namespace {

// Whether the window system has put its frame round the window (or Qt
// knows the frame it will have).
bool HasFrame(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// The frame round the window: the window system's once it has framed the
// window, none for a window without one, else the one allowed for (a window
// not shown yet has none; nor has one where no window manager runs).
QMargins FrameOf(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    if (HasFrame(window))
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    return kAssumedFrame;
}

// Moves the window's frame to `to`. A window's position is its frame's once
// it is framed, and its own before, the frame then to come round it.
void MoveFrameTo(QWidget& window, const QPoint& to) {
    const QMargins frame = FrameOf(window);
    window.move(HasFrame(window) ? to : to + QPoint(frame.left(), frame.top()));
}

// The window's size as it is shown: its layout's minimum may widen it then.
QSize ShownSize(const QWidget& window) {
    QSize size = window.size();
    if (!window.isVisible()) size = size.expandedTo(window.minimumSizeHint());
    return size.expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
}

// Moves the window inside its screen (unless `move` is false); and makes it
// smaller where it is larger than the screen when `resize`.
void Place(QWidget& window, bool resize, bool move = true) {
    if (!window.isWindow()) return;
    const QRect area = AvailableArea(window);
    const QRect frame = ExpectedFrame(window);
    const QRect inside = FitIntoArea(frame, area);
    if (resize && inside.size() != frame.size()) {
        const QSize client = inside.size().shrunkBy(FrameOf(window));
        window.resize(client.expandedTo(window.minimumSize()));
    }
    if (move && inside.topLeft() != frame.topLeft()) MoveFrameTo(window, inside.topLeft());
}

// Keeps its window inside the screen as it is shown.
class InsideScreen : public QObject {
public:
    explicit InsideScreen(QWidget& window) : QObject(&window), window_(&window) {
        setObjectName(QStringLiteral("InsideScreen"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Not while the user drags it: a dock panel torn off is shown as the
        // drag begins, and follows the pointer.
        if (watched == window_ && event->type() == QEvent::Show && window_->isWindow() &&
            QGuiApplication::mouseButtons() == Qt::NoButton) {
            // A window the program has not placed the window system places
            // as it is framed: only its size is seen to now.
            Place(*window_, true, window_->testAttribute(Qt::WA_Moved) || HasFrame(*window_));
            // Again once the window system has framed it, and the frame has
            // settled: while the frame is being put round it, the window's
            // place reads for a moment as the frame's corner.
            const QMargins allowed = FrameOf(*window_);
            for (const int ms : {300, 1000, 2500})
                QTimer::singleShot(ms, this, [this, allowed] { Framed(allowed); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Moved inside again by the real frame, and made smaller only if the
    // frame has turned out otherwise than allowed for: its size is the
    // user's by then. Not while the user drags it (a dock panel torn off).
    void Framed(const QMargins& allowed) {
        if (!window_->isVisible() || !window_->isWindow() || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        Place(*window_, FrameOf(*window_) != allowed);
    }

    QWidget* window_;
};

}  // namespace

QRect FitIntoArea(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) return frame;
    const QSize size = frame.size().boundedTo(area.size());
    const int x = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

QPoint PlaceBeside(const QRect& main, const QSize& outer, const QRect& free) {
    constexpr int kGap = 8;
    int x = main.right() + 1 + kGap;
    if (x + outer.width() > free.right() + 1) x = main.left() - kGap - outer.width();
    if (x < free.left()) x = free.right() + 1 - outer.width();
    x = std::max(x, free.left());
    const int y = std::clamp(main.top(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height()));
    return {x, y};
}

QRect AvailableArea(const QWidget& window, const QWidget* near) {
    const QScreen* screen = near ? near->screen() : nullptr;
    if (!screen) screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen) screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect ExpectedFrame(const QWidget& window) {
    const QMargins frame = FrameOf(window);
    // A framed window's position is its frame's.
    const QPoint corner = HasFrame(window) ? window.pos() : window.pos() - QPoint(frame.left(), frame.top());
    return {corner, ShownSize(window).grownBy(frame)};
}

void PlaceInsideScreen(QWidget& window) { Place(window, true); }

void KeepInsideScreen(QWidget& window) {
    if (window.findChild<InsideScreen*>(QStringLiteral("InsideScreen"), Qt::FindDirectChildrenOnly)) return;
    new InsideScreen(window);
}

void OpenBeside(QWidget& window, const QWidget* beside, bool& placed) {
    KeepInsideScreen(window);
    if (!placed && beside) {
        const QRect area = AvailableArea(window, beside);
        const QRect main = beside->frameGeometry();
        const QSize outer = ExpectedFrame(window).size();
        MoveFrameTo(window,
                    PlaceBeside(main, outer, area.isEmpty() ? QRect(main.topLeft(), main.size() * 3) : area));
    }
    placed = true;
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace orlek2
