// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs on the screen: the chart widget (chart_plot.h) over the graphs'
// view (GraphView), with the mouse: the wheel zooms the time about the
// pointer (with Ctrl the values of the strip under it), a drag with the left
// button zooms into the rectangle dragged (its times, and its values when it
// lies in one strip and is tall enough), a drag with the middle button, or
// with Shift, moves the axes, a double click fits them again, and
// the pointer's place reads out the display nearest to it.
#pragma once

#include <optional>

#include <QPoint>

#include "ui/chart_plot.h"
#include "ui/views/graph_trace.h"
#include "ui/views/graph_view.h"

namespace orlek2 {

class GraphPlot : public ChartPlot {
    Q_OBJECT
public:
    explicit GraphPlot(const GraphTrace& trace, QWidget* parent = nullptr);

    GraphView& View() { return view_; }
    const GraphView& View() const { return view_; }
    // The layout of the picture on the screen, as last drawn.
    const GraphLayout& ScreenLayout() const { return layout_; }

    // The cursor where the pointer leaves it (the replay's display), or none.
    void SetRestingCursor(std::optional<double> t);

signals:
    // The axes were zoomed, moved or fitted by the mouse.
    void AxesChanged();

protected:
    void LayOut(const PlotSurface& surface) override { layout_ = view_.Layout(surface); }
    void DrawBase(PlotSurface& surface) const override { view_.DrawBase(surface, layout_); }
    void DrawSince(PlotSurface& surface, std::int64_t serial) const override {
        view_.DrawSince(surface, layout_, serial);
    }
    void DrawOverlay(PlotSurface& surface) const override;
    void DrawWhole(PlotSurface& surface) const override;
    bool FitsWhole(const PlotSurface& surface) const override;
    bool Widen() override { return view_.Widen(); }
    std::uint64_t Generation() const override { return trace_.Generation(); }
    std::int64_t LastSerial() const override { return trace_.LastSerial(); }
    void Retranslate() override;

    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Changed();
    // The cursor at the pointer's place, when it is over a strip.
    void Follow(const QPoint& at);

    const GraphTrace& trace_;
    GraphView view_;
    GraphLayout layout_;
    enum class Drag { kNone, kZoom, kPan } drag_ = Drag::kNone;
    QPoint pressedAt_, lastAt_;
    int dragStrip_ = -1;
    std::optional<QRect> band_;  // the rectangle being dragged
    std::optional<double> resting_;
};

}  // namespace orlek2
