// SPDX-License-Identifier: GPL-3.0-or-later
// A PlotSurface that passes every call on to another and notes where it
// drew: a rectangle (logical pixels) around each call's ink, cut to the
// clipping rectangle in force. A window repaints just those places.
#pragma once

#include <vector>

#include "ui/views/plot_surface.h"

namespace orlek2 {

struct PlotRect {
    double x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return !(width > 0 && height > 0); }
};

class ExtentSurface : public PlotSurface {
public:
    explicit ExtentSurface(PlotSurface& target) : target_(target) {}

    // The rectangles noted so far, none of them empty.
    const std::vector<PlotRect>& Rects() const { return rects_; }

    double Width() const override { return target_.Width(); }
    double Height() const override { return target_.Height(); }
    double TextWidth(std::string_view text) const override { return target_.TextWidth(text); }
    double TextHeight() const override { return target_.TextHeight(); }

    void FillRect(double x, double y, double width, double height, long colour) override;
    void Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) override;
    void Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) override;
    void Polygon(const PlotPoint* points, int count, long fill) override;
    void Dot(double x, double y, double radius, long fill, long outline) override;
    void Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) override;
    void ClipTo(double x, double y, double width, double height) override;
    void NoClip() override;

private:
    // Notes the box around the points, widened by `spare` each way.
    void NotePoints(const PlotPoint* points, int count, double spare);
    // Notes the box from (x0, y0) to (x1, y1), widened by `spare` each way.
    void Note(double x0, double y0, double x1, double y1, double spare);

    PlotSurface& target_;
    std::vector<PlotRect> rects_;
    bool clipped_ = false;
    PlotRect clip_;
};

}  // namespace orlek2
