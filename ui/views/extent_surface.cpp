// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/extent_surface.h"

#include <algorithm>
#include <cmath>

namespace orlek2 {

namespace {

// Antialiasing reaches a pixel beyond a shape's edge.
constexpr double kInkSpare = 1;

}  // namespace

// Takes the corners in either order, so callers can pass a line's ends as they come.
void ExtentSurface::Note(double x0, double y0, double x1, double y1, double spare) {
    double left = std::min(x0, x1) - spare, right = std::max(x0, x1) + spare;
    double top = std::min(y0, y1) - spare, bottom = std::max(y0, y1) + spare;
    if (clipped_) {
        // Cut after widening, so the spare never reaches past the clip. A shape wholly outside
        // gets a negative size and is dropped as empty: with a clip ending at x = 100, a box from
        // 118.5 gives a width of -18.5.
        left = std::max(left, clip_.x);
        top = std::max(top, clip_.y);
        right = std::min(right, clip_.x + clip_.width);
        bottom = std::min(bottom, clip_.y + clip_.height);
    }
    const PlotRect r{left, top, right - left, bottom - top};
    // Coordinates that are not finite leave no rectangle, though the call itself has gone to the
    // target.
    if (std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom) && !r.Empty())
        rects_.push_back(r);
}

void ExtentSurface::FillRect(double x, double y, double width, double height, long colour) {
    target_.FillRect(x, y, width, height, colour);
    Note(x, y, x + width, y + height, 0);
}

void ExtentSurface::Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) {
    target_.Line(x1, y1, x2, y2, colour, width, stroke);
    // The stroke is centred on the line, so half its width lies on each side: a width of 3 widens
    // the box by 2.5.
    Note(x1, y1, x2, y2, width / 2 + kInkSpare);
}

void ExtentSurface::NotePoints(const PlotPoint* points, int count, double spare) {
    // Must come before points[0] is read.
    if (count < 1) return;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    Note(x0, y0, x1, y1, spare);
}

void ExtentSurface::Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) {
    target_.Polyline(points, count, colour, width, stroke);
    // One box holds the whole polyline, so a long diagonal notes a large area.
    NotePoints(points, count, width / 2 + kInkSpare);
}

void ExtentSurface::Polygon(const PlotPoint* points, int count, long fill) {
    target_.Polygon(points, count, fill);
    NotePoints(points, count, kInkSpare);
}

void ExtentSurface::Dot(double x, double y, double radius, long fill, long outline) {
    target_.Dot(x, y, radius, fill, outline);
    Note(x - radius, y - radius, x + radius, y + radius, kInkSpare);
}

void ExtentSurface::Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) {
    target_.Text(x, y, text, colour, h, v);
    const double w = TextWidth(text), th = TextHeight();
    // Turns the anchor into the text's left and top edges: at x = 100 and a width of 40, the left
    // edge is 100, 80 or 60 for left, centre or right alignment.
    const double left = h == HAlign::kLeft ? x : h == HAlign::kCentre ? x - w / 2 : x - w;
    const double top = v == VAlign::kTop ? y : v == VAlign::kMiddle ? y - th / 2 : y - th;
    Note(left, top, left + w, top + th, 2 * kInkSpare);  // glyphs may overhang their advance
}

void ExtentSurface::ClipTo(double x, double y, double width, double height) {
    target_.ClipTo(x, y, width, height);
    clipped_ = true;
    // Replaces the previous clip rather than intersecting with it; rectangles already noted stay
    // as they are.
    clip_ = {x, y, width, height};
}

void ExtentSurface::NoClip() {
    target_.NoClip();
    // The old clip_ stays behind but is not read while this is false.
    clipped_ = false;
}

}  // namespace orlek2
