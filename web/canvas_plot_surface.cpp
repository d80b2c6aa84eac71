// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/canvas_plot_surface.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <emscripten.h>

// clang-format off
EM_JS(void, orlek2_js_loop_begin, (int canvas, double* size), {
    const s = Orlek2Page.plotBegin(canvas);
    HEAPF64[size >> 3] = s[0];
    HEAPF64[(size >> 3) + 1] = s[1];
    HEAPF64[(size >> 3) + 2] = s[2];
    HEAPF64[(size >> 3) + 3] = s[3];
});
EM_JS(double, orlek2_js_plot_font, (double pixels, int bold), {
    return Orlek2Page.plotFont(pixels, bold != 0);
});
EM_JS(double, orlek2_js_loop_text_width, (const char* text), {
    return Orlek2Page.plotContext().measureText(UTF8ToString(text)).width;
});
EM_JS(void, orlek2_js_loop_fill, (double x, double y, double w, double h, int colour), {
    const c = Orlek2Page.plotContext();
    c.fillStyle = Orlek2Page.colour(colour);
    c.fillRect(x, y, w, h);
});
EM_JS(void, orlek2_js_loop_line, (const double* xy, int count, int colour, double width, int stroke, int smooth), {
    const c = Orlek2Page.plotContext();
    c.strokeStyle = Orlek2Page.colour(colour);
    c.lineWidth = width;
    c.lineCap = "butt";
    c.lineJoin = "bevel";
    // The window's dash patterns, in line widths.
    const pattern = [[], [5, 4], [1.5, 2.5], [6, 3, 1.5, 3]][stroke] || [];
    c.setLineDash(pattern.map((d) => d * width));
    c.imageSmoothingEnabled = smooth != 0;
    c.beginPath();
    const p = xy >> 3;
    c.moveTo(HEAPF64[p], HEAPF64[p + 1]);
    for (let i = 1; i < count; ++i) c.lineTo(HEAPF64[p + 2 * i], HEAPF64[p + 2 * i + 1]);
    c.stroke();
    c.setLineDash([]);
});
EM_JS(void, orlek2_js_plot_polygon, (const double* xy, int count, int colour), {
    const c = Orlek2Page.plotContext();
    c.fillStyle = Orlek2Page.colour(colour);
    c.beginPath();
    const p = xy >> 3;
    c.moveTo(HEAPF64[p], HEAPF64[p + 1]);
    for (let i = 1; i < count; ++i) c.lineTo(HEAPF64[p + 2 * i], HEAPF64[p + 2 * i + 1]);
    c.closePath();
    c.fill();
});
EM_JS(void, orlek2_js_loop_dot, (double x, double y, double r, int fill, int outline), {
    const c = Orlek2Page.plotContext();
    c.beginPath();
    c.arc(x, y, r, 0, 2 * Math.PI);
    c.fillStyle = Orlek2Page.colour(fill);
    c.fill();
    c.lineWidth = 1;
    c.strokeStyle = Orlek2Page.colour(outline);
    c.stroke();
});
EM_JS(void, orlek2_js_loop_text, (double x, double y, const char* text, int colour, int h, int v), {
    const c = Orlek2Page.plotContext();
    c.fillStyle = Orlek2Page.colour(colour);
    c.textAlign = ["left", "center", "right"][h];
    c.textBaseline = ["top", "middle", "bottom"][v];
    c.fillText(UTF8ToString(text), x, y);
});
EM_JS(void, orlek2_js_loop_clip, (double x, double y, double w, double h), {
    const c = Orlek2Page.plotContext();
    c.restore();
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
});
EM_JS(void, orlek2_js_loop_no_clip, (), {
    const c = Orlek2Page.plotContext();
    c.restore();
    c.save();
});
// clang-format on

namespace orlek2::web {

CanvasPlotSurface::CanvasPlotSurface(Canvas canvas) {
    double size[4] = {};
    orlek2_js_loop_begin(static_cast<int>(canvas), size);
    width_ = size[0];
    height_ = size[1];
    dpr_ = size[2] > 0 ? size[2] : 1;
    textHeight_ = size[3];
}

void CanvasPlotSurface::SetTextPixels(double pixels, bool bold) {
    textHeight_ = orlek2_js_plot_font(pixels, bold ? 1 : 0);
}

double CanvasTextWidth(std::string_view text) { return orlek2_js_loop_text_width(std::string(text).c_str()); }

double CanvasPlotSurface::TextWidth(std::string_view text) const {
    // A string_view need not end in a NUL, which UTF8ToString looks for; the temporary copy adds
    // one and lives until the call returns.
    return orlek2_js_loop_text_width(std::string(text).c_str());
}

void CanvasPlotSurface::FillRect(double x, double y, double width, double height, long colour) {
    orlek2_js_loop_fill(x, y, width, height, static_cast<int>(colour));
}

void CanvasPlotSurface::Line(double x1, double y1, double x2, double y2, long colour, double width,
                             Stroke stroke) {
    const int devicePixels = std::max(1, static_cast<int>(std::lround(width * dpr_)));
    const double w = devicePixels / dpr_;
    // Along an axis: on the middle of whole device pixels, so that it stays sharp.
    auto snap = [&](double c) {
        const double d = c * dpr_;
        return (devicePixels % 2 == 1 ? std::floor(d) + 0.5 : std::round(d)) / dpr_;
    };
    if (y1 == y2) y1 = y2 = snap(y1);
    if (x1 == x2) x1 = x2 = snap(x1);
    const double xy[4] = {x1, y1, x2, y2};
    orlek2_js_loop_line(xy, 2, static_cast<int>(colour), w, static_cast<int>(stroke), 1);
}

void CanvasPlotSurface::Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) {
    if (count < 2) return;
    coordinates_.resize(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        coordinates_[2 * i] = points[i].x;
        coordinates_[2 * i + 1] = points[i].y;
    }
    const int devicePixels = std::max(1, static_cast<int>(std::lround(width * dpr_)));
    orlek2_js_loop_line(coordinates_.data(), count, static_cast<int>(colour), devicePixels / dpr_,
                        static_cast<int>(stroke), 1);
}

void CanvasPlotSurface::Polygon(const PlotPoint* points, int count, long fill) {
    if (count < 2) return;
    coordinates_.resize(static_cast<std::size_t>(count + 1) * 2);
    for (int i = 0; i <= count; ++i) {
        coordinates_[2 * i] = points[i % count].x;
        coordinates_[2 * i + 1] = points[i % count].y;
    }
    if (fillPolygons_) {
        orlek2_js_plot_polygon(coordinates_.data(), count, static_cast<int>(fill));
        return;
    }
    orlek2_js_loop_line(coordinates_.data(), count + 1, static_cast<int>(fill), 1 / dpr_, 0, 1);
}

void CanvasPlotSurface::Dot(double x, double y, double radius, long fill, long outline) {
    orlek2_js_loop_dot(x, y, radius, static_cast<int>(fill), static_cast<int>(outline));
}

void CanvasPlotSurface::Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) {
    orlek2_js_loop_text(x, y, std::string(text).c_str(), static_cast<int>(colour), static_cast<int>(h),
                        static_cast<int>(v));
}

void CanvasPlotSurface::ClipTo(double x, double y, double width, double height) {
    orlek2_js_loop_clip(x, y, width, height);
}

void CanvasPlotSurface::NoClip() { orlek2_js_loop_no_clip(); }

}  // namespace orlek2::web
