// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/view_palette.h"

#include <cmath>

namespace orlek2 {

namespace {

PaletteChoice inUse = PaletteChoice::kDefault;

// An sRGB channel of 0..255 as linear light.
double Linear(long channel) {
    const double c = static_cast<double>(channel) / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

void UsePalette(PaletteChoice choice) {
    inUse = choice == PaletteChoice::kContrast ? PaletteChoice::kContrast : PaletteChoice::kDefault;
}

PaletteChoice PaletteInUse() { return inUse; }

const ViewPalette& PaletteOf(PaletteChoice choice) {
    return choice == PaletteChoice::kContrast ? kContrastPalette : kDefaultPalette;
}

const ViewPalette& Palette() { return PaletteOf(inUse); }

double RelativeLuminance(long colour) {
    return 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear((colour >> 8) & 0xFF) +
           0.0722 * Linear((colour >> 16) & 0xFF);
}

double ContrastRatio(long a, long b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return la >= lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

void DrawDotMark(Surface& picture, double x, double y, const OscPen& pen, double hx, double hy) {
    const long c = pen.colour;
    switch (pen.mark) {
    case DotMark::kPixel: picture.SetPoint(x, y, c); return;
    case DotMark::kSquare:
        picture.Line(x - hx, y - hy, x + hx, y - hy, c);
        picture.Line(x + hx, y - hy, x + hx, y + hy, c);
        picture.Line(x + hx, y + hy, x - hx, y + hy, c);
        picture.Line(x - hx, y + hy, x - hx, y - hy, c);
        break;
    case DotMark::kTriangle:  // pointing up when y grows upward
        picture.Line(x - hx, y - hy, x + hx, y - hy, c);
        picture.Line(x + hx, y - hy, x, y + hy, c);
        picture.Line(x, y + hy, x - hx, y - hy, c);
        break;
    case DotMark::kDiamond:
        picture.Line(x - hx, y, x, y + hy, c);
        picture.Line(x, y + hy, x + hx, y, c);
        picture.Line(x + hx, y, x, y - hy, c);
        picture.Line(x, y - hy, x - hx, y, c);
        break;
    case DotMark::kCross:
        picture.Line(x - hx, y - hy, x + hx, y + hy, c);
        picture.Line(x - hx, y + hy, x + hx, y - hy, c);
        return;
    case DotMark::kPlus:
        picture.Line(x - hx, y, x + hx, y, c);
        picture.Line(x, y - hy, x, y + hy, c);
        return;
    case DotMark::kCircle: picture.Circle(x, y, hx, c); break;
    }
    // The hollow marks show their value's own pixel too.
    picture.SetPoint(x, y, c);
}

}  // namespace orlek2
