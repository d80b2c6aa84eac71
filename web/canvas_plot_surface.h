// SPDX-License-Identifier: GPL-3.0-or-later
// A PlotSurface on a plot's canvas of the page (the friction loop's, the graphs'): logical (CSS)
// pixels, drawn by the canvas's 2D context at the screen's pixel ratio; text
// measured in the page's font. Lines along the axes are put on whole device
// pixels, as the window's painter surface puts them.
#pragma once

#include <vector>

#include "ui/views/plot_surface.h"

namespace orlek2::web {

// The width of a text in the font of the canvas drawn on last.
double CanvasTextWidth(std::string_view text);

class CanvasPlotSurface : public PlotSurface {
public:
    enum class Canvas { kLoop = 0, kGraphs = 1, kDemo = 2 };
    // The canvas cleared to its size in logical pixels now.
    explicit CanvasPlotSurface(Canvas canvas = Canvas::kLoop);

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double TextWidth(std::string_view text) const override;
    double TextHeight() const override { return textHeight_; }
    // The text from now on in this size, logical pixels, bold or not; not
    // between ClipTo and NoClip.
    void SetTextPixels(double pixels, bool bold);

    void FillRect(double x, double y, double width, double height, long colour) override;
    void Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) override;
    void Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) override;
    // Drawn as its outline in the fill colour, unless filled polygons are
    // asked for (the demonstration's arrow heads and bodies).
    void Polygon(const PlotPoint* points, int count, long fill) override;
    void SetFillPolygons(bool fill) { fillPolygons_ = fill; }
    void Dot(double x, double y, double radius, long fill, long outline) override;
    void Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) override;
    void ClipTo(double x, double y, double width, double height) override;
    void NoClip() override;

private:
    double width_ = 0, height_ = 0, dpr_ = 1, textHeight_ = 0;
    std::vector<double> coordinates_;
    bool fillPolygons_ = false;
};

}  // namespace orlek2::web
