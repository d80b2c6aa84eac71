// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a Surface's calls as pixels, one pixel wide: the window's picture
// box at a pixel ratio of 1 and the web page's pictures draw through these,
// so that the same calls set the same pixels in both.
//
// User coordinates are mapped onto the picture's pixels (PixelMapping); a
// line is cut to the picture in double precision and drawn by Bresenham's
// algorithm between the pixels that hold its two ends; a circle is the
// midpoint circle around its centre's pixel; a point is the pixel that holds
// it. A colour arrives as red + 256*green + 65536*blue and is kept as
// 0xFFRRGGBB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/views/surface.h"

namespace orlek2 {

struct PixelPoint {
    double x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Cohen-Sutherland: cuts the segment p-q to the rectangle [x0, x1] x [y0, y1].
// A cut end is put on the edge exactly, so that a horizontal or vertical line
// from far away keeps its place. False when nothing of it lies inside.
bool ClipSegment(PixelPoint& p, PixelPoint& q, double x0, double y0, double x1, double y1);

// Beyond this many pixels a circle cannot belong to a sensible picture; such
// circles are left out.
inline constexpr double kMaxCircleRadius = 1e6;

// User coordinates onto a picture of width x height pixels (the picture's
// logical pixels), and where a Surface call lands on it. Without SetScale a
// unit is a pixel; a scale whose corners coincide in x or y maps every point
// to infinity, and nothing is drawn.
class PixelMapping {
public:
    void SetScale(double left, double top, double right, double bottom);
    void SetSize(double width, double height);

    PixelPoint Map(double x, double y) const { return {(x - left_) * sx_, (y - top_) * sy_}; }
    // Pixels per unit along x (and along y, negative when y grows upward).
    double XScale() const { return sx_; }
    double YScale() const { return sy_; }

    // Line: both ends mapped, cut to the picture with a pixel to spare.
    bool LineSpan(double x1, double y1, double x2, double y2, PixelPoint& p, PixelPoint& q) const;
    // Circle: the centre mapped, the radius measured along x (a circle stays
    // round when the two scales differ); false unless some of it may show.
    bool CircleSpan(double x, double y, double radius, PixelPoint& centre, double& r) const;
    // Point: mapped; false when it lies more than a pixel outside.
    bool PointSpan(double x, double y, PixelPoint& p) const;

private:
    void Update();

    double width_ = 0, height_ = 0;
    bool scaled_ = false;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    double sx_ = 1, sy_ = 1;
};

constexpr std::uint32_t PixelColour(long colour) {
    return 0xFF000000u | (static_cast<std::uint32_t>(colour & 0xFF) << 16) |
           (static_cast<std::uint32_t>((colour >> 8) & 0xFF) << 8) |
           static_cast<std::uint32_t>((colour >> 16) & 0xFF);
}

// An image's pixels, one 32-bit word each, lines of `stride` words; pixels
// outside width x height are left alone.
struct PixelImage {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0, height = 0;
    void Set(int x, int y, std::uint32_t rgb) const {
        if (x >= 0 && y >= 0 && x < width && y < height) bits[y * stride + x] = rgb;
    }
};

// The pixels of a span: p and q as LineSpan gives them, the circle as
// CircleSpan does, the point as PointSpan does.
void DrawPixelLine(const PixelImage& image, PixelPoint p, PixelPoint q, std::uint32_t rgb);
void DrawPixelCircle(const PixelImage& image, PixelPoint centre, double r, std::uint32_t rgb);
void DrawPixelPoint(const PixelImage& image, PixelPoint p, std::uint32_t rgb);

class PixelQueue;

// A persistent Surface on an image of its own, width x height pixels.
class PixelSurface : public Surface {
public:
    PixelSurface(int width, int height, long background);
    ~PixelSurface() override;

    void SetScale(double left, double top, double right, double bottom) override;
    void Line(double x1, double y1, double x2, double y2, long colour) override;
    void Circle(double x, double y, double radius, long colour) override;
    void SetPoint(double x, double y, long colour) override;
    void Clear() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row after row, 0xFFRRGGBB: the calls held drawn first.
    const std::vector<std::uint32_t>& Pixels() const {
        if (held_) DrawHeld();
        return pixels_;
    }
    std::uint32_t Pixel(int x, int y) const { return Pixels()[static_cast<std::size_t>(y) * width_ + x]; }

    // While held, the drawing calls wait (ui/views/pixel_queue.h) until the
    // pixels are read, or DrawHeld is called, or the hold ends; the pixels
    // are then those that drawing every call at once would have made. A run
    // draws thousands of frames a second, and the screen shows a few dozen.
    void Hold(bool held);
    bool Held() const { return held_; }
    // The held calls drawn now.
    void DrawHeld() const;

    // Whether anything was drawn or cleared since the last call.
    bool TakeChanged() {
        const bool changed = changed_;
        changed_ = false;
        return changed;
    }

private:
    PixelImage Image() const { return {pixels_.data(), width_, width_, height_}; }
    // Whether a drawing call is to be held (PixelQueue::Takes).
    bool Holding(bool worth);

    int width_, height_;
    std::uint32_t background_;
    // Drawn into by the held calls when the pixels are read.
    mutable std::vector<std::uint32_t> pixels_;
    // Calls are held only while held_.
    std::unique_ptr<PixelQueue> heldCalls_;
    bool held_ = false;
    PixelMapping mapping_;
    bool changed_ = true;
};

}  // namespace orlek2
