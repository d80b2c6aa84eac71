// SPDX-License-Identifier: GPL-3.0-or-later
// A PlotSurface that writes an SVG drawing: the page's graphs and friction
// loop exported as the window exports them, lines and words rather than
// pixels. Text is measured by the caller's measure (the page's canvas font),
// so that the layout is the one on the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/views/plot_surface.h"

namespace orlek2::web {

class SvgPlotSurface : public PlotSurface {
public:
    using Measure = std::function<double(std::string_view)>;
    SvgPlotSurface(double width, double height, double textHeight, Measure measure);

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double TextWidth(std::string_view text) const override { return measure_ ? measure_(text) : 0; }
    double TextHeight() const override { return textHeight_; }

    void FillRect(double x, double y, double width, double height, long colour) override;
    void Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) override;
    void Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) override;
    void Polygon(const PlotPoint* points, int count, long fill) override;
    void Dot(double x, double y, double radius, long fill, long outline) override;
    void Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) override;
    void ClipTo(double x, double y, double width, double height) override;
    void NoClip() override;

    // The whole document, closed.
    std::string Document() const;

private:
    void Stroked(long colour, double width, Stroke stroke);

    double width_, height_, textHeight_;
    Measure measure_;
    std::string body_;
    int clips_ = 0;
    bool clipped_ = false;
};

// Text put in an SVG document: the markup's characters escaped.
std::string SvgEscaped(std::string_view text);

}  // namespace orlek2::web
