// SPDX-License-Identifier: GPL-3.0-or-later
// A PlotSurface on a QPainter: logical pixels, drawn at the device's pixel
// ratio. Lines along the axes are put on whole device pixels, so that the
// grid stays sharp at any scale factor; the rest is antialiased.
#pragma once

#include <vector>

#include <QFontMetricsF>
#include <QPointF>

#include "ui/views/plot_surface.h"

class QPainter;

namespace orlek2 {

class PainterSurface : public PlotSurface {
public:
    // width, height: the painted area in logical pixels; dpr: device pixels
    // per logical pixel.
    PainterSurface(QPainter& painter, double width, double height, double dpr);

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double TextWidth(std::string_view text) const override;
    double TextHeight() const override;

    void FillRect(double x, double y, double width, double height, long colour) override;
    void Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) override;
    void Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) override;
    void Polygon(const PlotPoint* points, int count, long fill) override;
    void Dot(double x, double y, double radius, long fill, long outline) override;
    void Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) override;
    void ClipTo(double x, double y, double width, double height) override;
    void NoClip() override;

private:
    // The centre of a line of `devicePixels` across, at logical coordinate c.
    double Snap(double c, int devicePixels) const;

    QPainter& painter_;
    double width_, height_, dpr_;
    QFontMetricsF metrics_;
    std::vector<QPointF> points_;
};

// The measures of a font on a paint device and no drawing at all: for an
// ExtentSurface that finds where a drawing would go.
class MeasureSurface : public PlotSurface {
public:
    MeasureSurface(const QFont& font, QPaintDevice* device, double width, double height)
        : width_(width), height_(height), metrics_(font, device) {}

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double TextWidth(std::string_view text) const override;
    double TextHeight() const override { return metrics_.height(); }

    void FillRect(double, double, double, double, long) override {}
    void Line(double, double, double, double, long, double, Stroke) override {}
    void Polyline(const PlotPoint*, int, long, double, Stroke) override {}
    void Polygon(const PlotPoint*, int, long) override {}
    void Dot(double, double, double, long, long) override {}
    void Text(double, double, std::string_view, long, HAlign, VAlign) override {}
    void ClipTo(double, double, double, double) override {}
    void NoClip() override {}

private:
    double width_, height_;
    QFontMetricsF metrics_;
};

}  // namespace orlek2
