// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface for charts: logical pixels with y growing downward, text
// with its measures, dashed lines and polylines. Colours as in surface.h
// (red + 256*green + 65536*blue).
#pragma once

#include <string_view>

namespace orlek2 {

struct PlotPoint {
    double x = 0, y = 0;
};

// Lines: solid, dashed, dotted, and dashes with dots between them.
enum class Stroke { kSolid, kDashed, kDotted, kDashDot };
enum class HAlign { kLeft, kCentre, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

class PlotSurface {
public:
    virtual ~PlotSurface() = default;

    // The drawable size and the text's measures, in logical pixels.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual double TextWidth(std::string_view text) const = 0;
    virtual double TextHeight() const = 0;

    virtual void FillRect(double x, double y, double width, double height, long colour) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) = 0;
    // Joined segments through count points.
    virtual void Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) = 0;
    // A filled polygon through count points, without an outline.
    virtual void Polygon(const PlotPoint* points, int count, long fill) = 0;
    // A filled disc with an outline.
    virtual void Dot(double x, double y, double radius, long fill, long outline) = 0;
    // Text (UTF-8) placed by the point and the alignments.
    virtual void Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) = 0;
    // Drawing is cut to the rectangle until NoClip.
    virtual void ClipTo(double x, double y, double width, double height) = 0;
    virtual void NoClip() = 0;
};

}  // namespace orlek2
