// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/pixel_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/views/pixel_queue.h"

namespace orlek2 {

namespace {

// Turns drawing calls in user coordinates into pixels of an image in memory. PixelMapping keeps
// the scale factors, maps a call's coordinates and refuses what is not finite or falls outside the
// picture by more than a pixel. Only what passes reaches the DrawPixel functions, which turn
// coordinates into ints and so rely on that check having come first. PixelImage::Set then drops
// the pixels of the spare margin. PixelSurface joins the two steps for its own pixel buffer and
// raises a flag that tells its owner of a change.
bool Finite(const PixelPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// Needs finite ends: a NaN fails every comparison in the code test and would count as inside.
// LineSpan checks this beforehand.
bool ClipSegment(PixelPoint& p, PixelPoint& q, double x0, double y0, double x1, double y1) {
    enum { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };
    auto code = [&](const PixelPoint& a) {
        return (a.x < x0 ? kLeft : a.x > x1 ? kRight : 0) | (a.y < y0 ? kAbove : a.y > y1 ? kBelow : 0);
    };
    int cp = code(p);
    int cq = code(q);
    // Each pass puts one end on an edge; a few passes settle any segment.
    for (int pass = 0; pass < 8; ++pass) {
        if ((cp | cq) == 0) return true;
        // Both ends lie beyond the same edge, so no part of the segment can cross the rectangle.
        if ((cp & cq) != 0) return false;
        const int out = cp != 0 ? cp : cq;
        PixelPoint& a = cp != 0 ? p : q;
        const PixelPoint& b = cp != 0 ? q : p;
        double x = 0;
        double y = 0;
        // The divisor cannot be zero here, since b is not beyond this edge while a is. With x0 =
        // -1, a = (-11, 5) and b = (9, 15), the fraction is 10/20 and the cut falls at (-1, 10).
        if (out & kLeft) {
            x = x0;
            y = a.y + (b.y - a.y) * ((x0 - a.x) / (b.x - a.x));
        } else if (out & kRight) {
            x = x1;
            y = a.y + (b.y - a.y) * ((x1 - a.x) / (b.x - a.x));
        } else if (out & kAbove) {
            y = y0;
            x = a.x + (b.x - a.x) * ((y0 - a.y) / (b.y - a.y));
        } else {
            y = y1;
            x = a.x + (b.x - a.x) * ((y1 - a.y) / (b.y - a.y));
        }
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        a = PixelPoint{x, y};
        // Only the moved end needs a new code; it may still lie beyond an edge of the other axis,
        // which a later pass cuts.
        if (cp != 0)
            cp = code(p);
        else
            cq = code(q);
    }
    return (cp | cq) == 0;
}

void PixelMapping::SetScale(double left, double top, double right, double bottom) {
    scaled_ = true;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    Update();
}

void PixelMapping::SetSize(double width, double height) {
    width_ = width;
    height_ = height;
    Update();
}

// Runs after either setter, so size and scale may come in any order. Corners (0, 5) and (20, -5)
// on 400 x 200 pixels give sx_ = 20 and sy_ = -20, so y = 5 lands on row 0 and y = -5 on 200.
void PixelMapping::Update() {
    if (scaled_ && right_ != left_ && bottom_ != top_) {
        sx_ = width_ / (right_ - left_);
        sy_ = height_ / (bottom_ - top_);
    } else if (scaled_) {
        // Map then yields infinity, or NaN for zero times infinity; the Span methods refuse both.
        sx_ = sy_ = HUGE_VAL;
    } else {
        sx_ = sy_ = 1;
    }
}

bool PixelMapping::LineSpan(double x1, double y1, double x2, double y2, PixelPoint& p, PixelPoint& q) const {
    p = Map(x1, y1);
    q = Map(x2, y2);
    if (!Finite(p) || !Finite(q)) return false;
    // Cut in double precision, so that the rasteriser never sees far-away
    // coordinates.
    return ClipSegment(p, q, -1, -1, width_ + 1, height_ + 1);
}

bool PixelMapping::CircleSpan(double x, double y, double radius, PixelPoint& centre, double& r) const {
    centre = Map(x, y);
    r = std::abs(radius * sx_);
    if (!Finite(centre) || !std::isfinite(r) || r > kMaxCircleRadius) return false;
    // Tests the circle's bounding box, so one just off a corner may pass without setting a pixel.
    return !(centre.x + r < -1 || centre.x - r > width_ + 1 || centre.y + r < -1 || centre.y - r > height_ + 1);
}

bool PixelMapping::PointSpan(double x, double y, PixelPoint& p) const {
    p = Map(x, y);
    return Finite(p) && !(p.x < -1 || p.y < -1 || p.x > width_ + 1 || p.y > height_ + 1);
}

// Bresenham's line between the pixels that hold the two ends, both included.
void DrawPixelLine(const PixelImage& image, PixelPoint p, PixelPoint q, std::uint32_t rgb) {
    // Floor, not a plain cast: -0.5 must become pixel -1, outside the image, where a cast would
    // pull it onto pixel 0.
    int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
    const int x1 = static_cast<int>(std::floor(q.x)), y1 = static_cast<int>(std::floor(q.y));
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // From (0, 0) to (3, 1), err starts at 3 - 1 = 2 and the pixels set are (0, 0), (1, 0), (2, 1)
    // and (3, 1).
    int err = dx + dy;
    for (;;) {
        image.Set(x0, y0, rgb);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The midpoint circle around the centre's pixel.
void DrawPixelCircle(const PixelImage& image, PixelPoint c, double r, std::uint32_t rgb) {
    const int cx = static_cast<int>(std::floor(c.x)), cy = static_cast<int>(std::floor(c.y));
    const int radius = static_cast<int>(std::lround(r));
    // One eighth is walked and mirrored eight ways. Radius 3 visits (3, 0), (3, 1) and (2, 2);
    // radius 0 sets the centre alone.
    int x = radius, y = 0, err = 1 - radius;
    while (x >= y) {
        for (const auto& [ox, oy] :
             {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            image.Set(cx + ox, cy + oy, rgb);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void DrawPixelPoint(const PixelImage& image, PixelPoint p, std::uint32_t rgb) {
    image.Set(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), rgb);
}

PixelSurface::PixelSurface(int width, int height, long background)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      background_(PixelColour(background)),
      pixels_(static_cast<std::size_t>(width_) * height_, background_),
      heldCalls_(std::make_unique<PixelQueue>()) {
    mapping_.SetSize(width_, height_);
}

PixelSurface::~PixelSurface() = default;

void PixelSurface::SetScale(double left, double top, double right, double bottom) {
    mapping_.SetScale(left, top, right, bottom);
}

// As the window's picture box holds them (ui/picture_box.cpp).
void PixelSurface::Line(double x1, double y1, double x2, double y2, long colour) {
    PixelPoint p, q;
    if (!mapping_.LineSpan(x1, y1, x2, y2, p, q)) return;
    if (!held_) {
        DrawPixelLine(Image(), p, q, PixelColour(colour));
    } else {
        const WholeSpan span = WholeSpan::OfLine(p, q);
        if (Holding(!span.ShortLine()))
            heldCalls_->Line(span, PixelColour(colour));
        else
            DrawPixelLine(Image(), p, q, PixelColour(colour));
    }
    changed_ = true;
}

void PixelSurface::Circle(double x, double y, double radius, long colour) {
    PixelPoint c;
    double r = 0;
    if (!mapping_.CircleSpan(x, y, radius, c, r)) return;
    if (Holding(false))
        heldCalls_->Circle(WholeSpan::OfCircle(c, r), PixelColour(colour));
    else
        DrawPixelCircle(Image(), c, r, PixelColour(colour));
    changed_ = true;
}

void PixelSurface::SetPoint(double x, double y, long colour) {
    PixelPoint p;
    if (!mapping_.PointSpan(x, y, p)) return;
    if (Holding(false))
        heldCalls_->Point(WholeSpan::OfPoint(p), PixelColour(colour));
    else
        DrawPixelPoint(Image(), p, PixelColour(colour));
    changed_ = true;
}

void PixelSurface::Clear() {
    // What is held would be painted over.
    heldCalls_->Discard();
    std::fill(pixels_.begin(), pixels_.end(), background_);
    changed_ = true;
}

void PixelSurface::Hold(bool held) {
    held_ = held;
    if (!held) DrawHeld();
}

void PixelSurface::DrawHeld() const {
    if (!heldCalls_->Empty()) heldCalls_->DrawInto(Image());
}

bool PixelSurface::Holding(bool worth) { return held_ && heldCalls_->Takes(worth, Image()); }

}  // namespace orlek2
