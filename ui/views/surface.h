// SPDX-License-Identifier: GPL-3.0-or-later
// A persistent drawing surface in user coordinates. Colours are passed as
// red + 256*green + 65536*blue.
#pragma once

namespace orlek2 {

class Surface {
public:
    virtual ~Surface() = default;
    // User coordinates by the top-left and bottom-right corners; y grows
    // upward when bottom < top.
    virtual void SetScale(double left, double top, double right, double bottom) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, long colour) = 0;
    virtual void Circle(double x, double y, double radius, long colour) = 0;
    virtual void SetPoint(double x, double y, long colour) = 0;
    // Fill with the background colour.
    virtual void Clear() = 0;
};

constexpr long Rgb(int red, int green, int blue) { return red + 256L * green + 65536L * blue; }

}  // namespace orlek2
