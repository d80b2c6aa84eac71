// SPDX-License-Identifier: GPL-3.0-or-later
// A chart surface that records every call, for the tests of the charts' views
// (the friction loop, the graphs). Text is measured as 7 pixels a character and 14 a line.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/plot_surface.h"

namespace orlek2::test {

// Turns each drawing call into a PlotCall appended to one list, so a test can check what a view
// drew, and in what order, without rendering pixels. Each override fills in the coordinates
// through MakeCall, adds the fields its kind uses and pushes the record; fields a kind doesn't use
// keep their defaults. The measuring methods record nothing and return fixed or computed sizes, so
// layouts don't depend on installed fonts. Tests read the list directly or through Of and HasText,
// and the stream operator makes a record readable in failure messages.
struct PlotCall {
    enum Kind { kFillRect, kLine, kPolyline, kDot, kText, kClipTo, kNoClip, kPolygon };
    Kind kind = kFillRect;
    // FillRect, ClipTo: x, y, width, height. Line: x1, y1, x2, y2.
    // Dot: x, y, radius. Text: x, y.
    double a = 0, b = 0, c = 0, d = 0;
    long colour = 0;                 // Dot: the fill
    long outline = 0;                // Dot
    double width = 0;                // Line, Polyline
    Stroke stroke = Stroke::kSolid;  // Line, Polyline
    std::vector<PlotPoint> points;   // Polyline, Polygon
    std::string text;
    HAlign h = HAlign::kLeft;
    VAlign v = VAlign::kTop;
};

inline std::ostream& operator<<(std::ostream& os, const PlotCall& c) {
    // Indexed by the value of Kind, so the names must stay in the enum's order and a new kind
    // needs its name at the same position.
    static const char* kNames[] = {"FillRect", "Line", "Polyline", "Dot", "Text", "ClipTo", "NoClip", "Polygon"};
    os << kNames[c.kind] << "(" << c.a << ", " << c.b << ", " << c.c << ", " << c.d << "; colour " << c.colour;
    if (c.kind == PlotCall::kPolyline || c.kind == PlotCall::kPolygon) os << "; " << c.points.size() << " points";
    if (c.kind == PlotCall::kText) os << "; \"" << c.text << "\"";
    return os << ")";
}

inline PlotCall MakeCall(PlotCall::Kind kind, double a = 0, double b = 0, double c = 0, double d = 0) {
    PlotCall call;
    call.kind = kind;
    call.a = a;
    call.b = b;
    call.c = c;
    call.d = d;
    return call;
}

class RecordingPlotSurface : public PlotSurface {
public:
    RecordingPlotSurface(double width = 700, double height = 500) : width_(width), height_(height) {}

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double TextWidth(std::string_view text) const override {
        double n = 0;
        // Skips UTF-8 continuation bytes (10xxxxxx): "kя" is three bytes, 6B D1 8F, but counts as
        // 2 and measures 14.
        for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;  // code points
        return 7 * n;
    }
    double TextHeight() const override { return 14; }

    void FillRect(double x, double y, double w, double h, long colour) override {
        PlotCall c = MakeCall(PlotCall::kFillRect, x, y, w, h);
        c.colour = colour;
        calls.push_back(c);
    }
    void Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) override {
        PlotCall c = MakeCall(PlotCall::kLine, x1, y1, x2, y2);
        c.colour = colour;
        c.width = width;
        c.stroke = stroke;
        calls.push_back(c);
    }
    void Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) override {
        PlotCall c = MakeCall(PlotCall::kPolyline);
        // Copies the points, so the record stays valid after the caller's array is gone or reused.
        c.points.assign(points, points + count);
        c.colour = colour;
        c.width = width;
        c.stroke = stroke;
        calls.push_back(c);
    }
    void Polygon(const PlotPoint* points, int count, long fill) override {
        PlotCall c = MakeCall(PlotCall::kPolygon);
        c.points.assign(points, points + count);
        c.colour = fill;
        calls.push_back(c);
    }
    void Dot(double x, double y, double radius, long fill, long outline) override {
        PlotCall c = MakeCall(PlotCall::kDot, x, y, radius);
        c.colour = fill;
        c.outline = outline;
        calls.push_back(c);
    }
    void Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) override {
        PlotCall c = MakeCall(PlotCall::kText, x, y);
        // An owned copy, since the view's characters need not outlive the call.
        c.text = std::string(text);
        c.colour = colour;
        c.h = h;
        c.v = v;
        calls.push_back(c);
    }
    void ClipTo(double x, double y, double w, double h) override {
        // Clipping is only recorded: later calls are kept whole even where they fall outside the
        // rectangle.
        calls.push_back(MakeCall(PlotCall::kClipTo, x, y, w, h));
    }
    void NoClip() override { calls.push_back(MakeCall(PlotCall::kNoClip)); }

    // Copies the matching calls in drawing order; their order relative to other kinds can only be
    // seen in the full list.
    std::vector<PlotCall> Of(PlotCall::Kind kind) const {
        std::vector<PlotCall> out;
        for (const PlotCall& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    bool HasText(std::string_view text) const {
        // Matches the whole text of one call: after drawing "T, s", asking for "T" gives false.
        for (const PlotCall& c : calls)
            if (c.kind == PlotCall::kText && c.text == text) return true;
        return false;
    }

    // Grows with each drawing call and is never emptied here, so a test that draws twice sees both
    // passes unless it clears the list between them.
    std::vector<PlotCall> calls;

private:
    double width_, height_;
};

}  // namespace orlek2::test
