// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graph_plot.h"

#include <cmath>
#include <string>
#include <utility>

#include <QMouseEvent>
#include <QWheelEvent>

#include "ui/scene_speaker.h"
#include "ui/views/graph_texts.h"

namespace orlek2 {

namespace {

constexpr ChartWords kGraphWords = {
    graph_text::kContext,   graph_text::kCopyImage,       graph_text::kSavePng,    graph_text::kSaveTitle,
    graph_text::kPngFilter, graph_text::kDefaultFileName, graph_text::kSaveFailed, graph_text::kEncodeFailed};

// A drag shorter than this, in pixels, is a click.
constexpr int kMinDrag = 5;

constexpr long kBand = Rgb(90, 90, 90);

}  // namespace

// The widget keeps a reference to the trace, not a copy, so the trace's owner must keep it in
// place while the plot is in use.
GraphPlot::GraphPlot(const GraphTrace& trace, QWidget* parent)
    : ChartPlot(kGraphWords, parent), trace_(trace), view_(trace) {
    setObjectName(QStringLiteral("GraphPlot"));
    // Without tracking, Qt sends move events only while a button is held, and Follow would not see
    // a pointer that merely passes over the strips.
    setMouseTracking(true);
    Retranslate();
}

void GraphPlot::Retranslate() {
    view_.SetTexts(TranslatedGraphTexts(&QtTranslate));
    Redraw();
}

void GraphPlot::DrawOverlay(PlotSurface& surface) const {
    view_.DrawOverlay(surface, layout_);
    if (band_) {
        const QRect& r = *band_;
        surface.Line(r.left(), r.top(), r.right(), r.top(), kBand, 1, Stroke::kDashed);
        surface.Line(r.left(), r.bottom(), r.right(), r.bottom(), kBand, 1, Stroke::kDashed);
        surface.Line(r.left(), r.top(), r.left(), r.bottom(), kBand, 1, Stroke::kDashed);
        surface.Line(r.right(), r.top(), r.right(), r.bottom(), kBand, 1, Stroke::kDashed);
    }
}

// Makes a layout for the surface given and leaves layout_ alone: that one describes the screen,
// and the mouse handlers use it to turn pixels into times and values.
void GraphPlot::DrawWhole(PlotSurface& surface) const {
    // A report's picture has no cursor.
    const GraphLayout layout = view_.Layout(surface);
    view_.DrawBase(surface, layout);
    view_.DrawOverlay(surface, layout, false);
}

bool GraphPlot::FitsWhole(const PlotSurface& surface) const {
    // Nothing chosen is said in words, which fit the smallest picture.
    const GraphLayout layout = view_.Layout(surface);
    return layout.strips.empty() || layout.Drawable();
}

// The common end of the mouse gestures that change the axes; view_ must hold the new axes before
// this is called.
void GraphPlot::Changed() {
    Redraw();
    emit AxesChanged();
}

// Both edges of the strip area count as inside. In a margin or between strips StripAt is negative,
// and the old cursor is cleared.
void GraphPlot::Follow(const QPoint& at) {
    if (layout_.Drawable() && layout_.StripAt(at.y()) >= 0 && at.x() >= layout_.left && at.x() <= layout_.right)
        view_.SetCursor(layout_.TAt(at.x()));
    else
        view_.ClearCursor();
    update();
}

void GraphPlot::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one wheel notch, and finer wheels report parts of it. The power makes the
    // parts add up: two half notches give the same factor as a whole one, 0.8, and a notch back
    // gives 1.25.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0 || !layout_.Drawable()) return;
    const double factor = std::pow(0.8, steps);  // a notch away zooms in by a fifth
    const QPointF at = event->position();
    const int strip = layout_.StripAt(at.y());
    // With Ctrl but outside the strips there are no values to zoom, so the wheel falls back to the
    // time.
    if ((event->modifiers() & Qt::ControlModifier) && strip >= 0) {
        const GraphStrip& s = layout_.strips[strip];
        view_.ZoomY(s.unit, s.ValueAt(at.y()), factor);
    } else {
        view_.ZoomT(layout_.TAt(at.x()), factor);
    }
    Changed();
    event->accept();
}

void GraphPlot::mousePressEvent(QMouseEvent* event) {
    // pressedAt_ stays put as the corner of the zoom rectangle, while lastAt_ moves along with
    // each pan step.
    pressedAt_ = lastAt_ = event->position().toPoint();
    // The strip is fixed at the press, so a pan goes on moving the same values when the pointer
    // strays into another strip.
    dragStrip_ = layout_.StripAt(pressedAt_.y());
    // The right button keeps the context menu.
    const bool pan = event->button() == Qt::MiddleButton ||
                     (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    if (pan)
        drag_ = Drag::kPan;
    else if (event->button() == Qt::LeftButton)
        drag_ = Drag::kZoom;
    event->accept();
}

void GraphPlot::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (drag_ == Drag::kZoom) {
        band_ = QRect(pressedAt_, at).normalized();
        update();
    } else if (drag_ == Drag::kPan && layout_.Drawable()) {
        // The time under the last place minus the time under the new one: a move from 2.0 s to 2.5
        // s gives -0.5.
        const double dt = layout_.TAt(lastAt_.x()) - layout_.TAt(at.x());
        view_.PanT(dt);
        if (dragStrip_ >= 0) {
            const GraphStrip& s = layout_.strips[dragStrip_];
            view_.PanY(s.unit, s.ValueAt(lastAt_.y()) - s.ValueAt(at.y()));
        }
        lastAt_ = at;
        Changed();
    }
    Follow(at);
}

void GraphPlot::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (drag_ == Drag::kZoom && layout_.Drawable()) {
        const QRect r = QRect(pressedAt_, at).normalized();
        // QRect counts both end pixels: a drag rightwards from x = 10 to x = 14 has width 5 and
        // just counts as a zoom.
        if (r.width() >= kMinDrag) {
            view_.ShowT({layout_.TAt(r.left()), layout_.TAt(r.right())});
            // The values change only when both corners lie in one strip; a flat drag, or one
            // across strips, zooms the time alone.
            const int top = layout_.StripAt(r.top()), bottom = layout_.StripAt(r.bottom());
            if (r.height() >= kMinDrag && top >= 0 && top == bottom) {
                const GraphStrip& s = layout_.strips[top];
                // Pixels grow downwards and values upwards, so the bottom edge gives the lower end
                // of the range.
                view_.ShowY(s.unit, {s.ValueAt(r.bottom()), s.ValueAt(r.top())});
            }
            band_.reset();
            Changed();
        }
    }
    // Also reached after a pan and after a drag too short to zoom, whose band must vanish.
    band_.reset();
    drag_ = Drag::kNone;
    update();
    event->accept();
}

// Qt sends this in place of the second press. As mousePressEvent is not called, no drag begins and
// the release that follows changes no axes.
void GraphPlot::mouseDoubleClickEvent(QMouseEvent* event) {
    view_.Fit();
    Changed();
    event->accept();
}

void GraphPlot::SetRestingCursor(std::optional<double> t) {
    resting_ = t;
    if (t)
        view_.SetCursor(*t);
    else
        view_.ClearCursor();
    update();
}

void GraphPlot::leaveEvent(QEvent* event) {
    if (resting_)
        view_.SetCursor(*resting_);
    else
        view_.ClearCursor();
    update();
    ChartPlot::leaveEvent(event);
}

}  // namespace orlek2
