// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop on the screen: the chart widget (chart_plot.h) over the
// loop's view (LoopView), which draws the loop's lasting part, the points of
// new displays and the moving guides and marks.
#pragma once

#include "ui/chart_plot.h"
#include "ui/views/loop_trace.h"
#include "ui/views/loop_view.h"

namespace orlek2 {

class LoopPlot : public ChartPlot {
    Q_OBJECT
public:
    explicit LoopPlot(const LoopTrace& trace, QWidget* parent = nullptr);

    LoopView& View() { return view_; }
    const LoopView& View() const { return view_; }

protected:
    void LayOut(const PlotSurface& surface) override { layout_ = view_.Layout(surface); }
    void DrawBase(PlotSurface& surface) const override { view_.DrawBase(surface, layout_); }
    void DrawSince(PlotSurface& surface, std::int64_t serial) const override {
        view_.DrawSince(surface, layout_, serial);
    }
    void DrawOverlay(PlotSurface& surface) const override { view_.DrawOverlay(surface, layout_); }
    void DrawWhole(PlotSurface& surface) const override;
    bool FitsWhole(const PlotSurface& surface) const override;
    bool Widen() override { return view_.Widen(); }
    std::uint64_t Generation() const override { return trace_.Generation(); }
    std::int64_t LastSerial() const override { return trace_.LastSerial(); }
    void Retranslate() override;

private:
    const LoopTrace& trace_;
    LoopView view_;
    LoopLayout layout_;  // of the picture on the screen
};

}  // namespace orlek2
