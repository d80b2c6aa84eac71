// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/svg_plot_surface.h"

#include <cmath>
#include <cstdio>

namespace orlek2::web {
namespace {

std::string Number(double v) {
    if (!std::isfinite(v)) v = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string s(buffer);
    // "12.50" as "12.5", "3.00" as "3".
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string Colour(long colour) {
    // 0x00BBGGRR, as the views keep colours.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", static_cast<unsigned>(colour & 255),
                  static_cast<unsigned>((colour >> 8) & 255), static_cast<unsigned>((colour >> 16) & 255));
    return buffer;
}

}  // namespace

std::string SvgEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters have no place in XML 1.0.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

SvgPlotSurface::SvgPlotSurface(double width, double height, double textHeight, Measure measure)
    : width_(width), height_(height), textHeight_(textHeight), measure_(std::move(measure)) {}

void SvgPlotSurface::Stroked(long colour, double width, Stroke stroke) {
    body_ += " fill=\"none\" stroke=\"" + Colour(colour) + "\" stroke-width=\"" + Number(width) + "\"";
    // The window's dash patterns, in line widths.
    static const double kPatterns[3][4] = {{5, 4, 0, 0}, {1.5, 2.5, 0, 0}, {6, 3, 1.5, 3}};
    if (stroke != Stroke::kSolid) {
        const double* p = kPatterns[static_cast<int>(stroke) - 1];
        body_ += " stroke-dasharray=\"";
        for (int i = 0; i < 4 && p[i] > 0; ++i) body_ += (i ? " " : "") + Number(p[i] * width);
        body_ += "\"";
    }
    body_ += "/>\n";
}

void SvgPlotSurface::FillRect(double x, double y, double width, double height, long colour) {
    body_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
             Number(height) + "\" fill=\"" + Colour(colour) + "\"/>\n";
}

void SvgPlotSurface::Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) {
    body_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" +
             Number(y2) + "\"";
    Stroked(colour, width, stroke);
}

void SvgPlotSurface::Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) {
    if (count < 2) return;
    body_ += "<polyline points=\"";
    for (int i = 0; i < count; ++i) {
        if (i) body_ += ' ';
        body_ += Number(points[i].x) + "," + Number(points[i].y);
    }
    body_ += "\" stroke-linejoin=\"bevel\"";
    Stroked(colour, width, stroke);
}

void SvgPlotSurface::Polygon(const PlotPoint* points, int count, long fill) {
    if (count < 3) return;
    body_ += "<polygon points=\"";
    for (int i = 0; i < count; ++i) {
        if (i) body_ += ' ';
        body_ += Number(points[i].x) + "," + Number(points[i].y);
    }
    body_ += "\" fill=\"" + Colour(fill) + "\"/>\n";
}

void SvgPlotSurface::Dot(double x, double y, double radius, long fill, long outline) {
    body_ += "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" + Number(radius) + "\" fill=\"" +
             Colour(fill) + "\" stroke=\"" + Colour(outline) + "\" stroke-width=\"1\"/>\n";
}

void SvgPlotSurface::Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) {
    static const char* const kAnchor[] = {"start", "middle", "end"};
    static const char* const kBaseline[] = {"text-before-edge", "central", "text-after-edge"};
    body_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" fill=\"" + Colour(colour) +
             "\" text-anchor=\"" + kAnchor[static_cast<int>(h)] + "\" dominant-baseline=\"" +
             kBaseline[static_cast<int>(v)] + "\">" + SvgEscaped(text) + "</text>\n";
}

void SvgPlotSurface::ClipTo(double x, double y, double width, double height) {
    NoClip();
    const std::string id = "c" + std::to_string(++clips_);
    body_ += "<clipPath id=\"" + id + "\"><rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" +
             Number(width) + "\" height=\"" + Number(height) + "\"/></clipPath>\n<g clip-path=\"url(#" + id +
             ")\">\n";
    clipped_ = true;
}

void SvgPlotSurface::NoClip() {
    if (clipped_) body_ += "</g>\n";
    clipped_ = false;
}

std::string SvgPlotSurface::Document() const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        Number(width_) + "\" height=\"" + Number(height_) + "\" viewBox=\"0 0 " + Number(width_) + " " +
        Number(height_) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    out += body_;
    if (clipped_) out += "</g>\n";
    out += "</svg>\n";
    return out;
}

}  // namespace orlek2::web
