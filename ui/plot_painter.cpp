// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_painter.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPen>
#include <QString>

namespace orlek2 {

namespace {

QColor Decode(long colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A pen's dashes and gaps, in line widths.
void SetDashes(QPen& pen, Stroke stroke) {
    switch (stroke) {
    case Stroke::kSolid: return;
    case Stroke::kDashed: pen.setDashPattern({5, 4}); return;
    case Stroke::kDotted: pen.setDashPattern({1.5, 2.5}); return;
    case Stroke::kDashDot: pen.setDashPattern({6, 3, 1.5, 3}); return;
    }
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, double width, double height, double dpr)
    : painter_(painter), width_(width), height_(height), dpr_(dpr), metrics_(painter.font(), painter.device()) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

double PainterSurface::TextWidth(std::string_view text) const { return metrics_.horizontalAdvance(Utf8(text)); }

double PainterSurface::TextHeight() const { return metrics_.height(); }

double MeasureSurface::TextWidth(std::string_view text) const { return metrics_.horizontalAdvance(Utf8(text)); }

void PainterSurface::FillRect(double x, double y, double width, double height, long colour) {
    painter_.fillRect(QRectF(x, y, width, height), Decode(colour));
}

double PainterSurface::Snap(double c, int devicePixels) const {
    const double d = c * dpr_;
    const double centre = devicePixels % 2 == 1 ? std::floor(d) + 0.5 : std::round(d);
    return centre / dpr_;
}

void PainterSurface::Line(double x1, double y1, double x2, double y2, long colour, double width, Stroke stroke) {
    const int devicePixels = std::max(1, static_cast<int>(std::lround(width * dpr_)));
    const double w = devicePixels / dpr_;
    if (y1 == y2 || x1 == x2) {
        // Along an axis a line is a band of whole device pixels, filled as
        // rectangles: sharp, and far cheaper than an antialiased stroke.
        const bool horizontal = y1 == y2;
        const double lo = Snap(horizontal ? y1 : x1, devicePixels) - w / 2;
        // Cut to the surface first.
        const double extent = horizontal ? width_ : height_;
        const double from =
            std::round(std::max(-1.0, std::min(horizontal ? x1 : y1, horizontal ? x2 : y2)) * dpr_) / dpr_;
        double to = std::round(std::min(extent + 1, std::max(horizontal ? x1 : y1, horizontal ? x2 : y2)) * dpr_) /
                    dpr_;
        if (!(to > from)) to = from + 1 / dpr_;
        const QColor c = Decode(colour);
        auto band = [&](double a, double b) {
            painter_.fillRect(horizontal ? QRectF(a, lo, b - a, w) : QRectF(lo, a, w, b - a), c);
        };
        if (stroke == Stroke::kSolid) {
            band(from, to);
            return;
        }
        // Dashed: the pen's dashes of 5 line widths and gaps of 4, along the
        // band's middle without antialiasing, which puts them on whole
        // device pixels as well.
        QPen pen(c, w);
        pen.setCapStyle(Qt::FlatCap);
        SetDashes(pen, stroke);
        painter_.setPen(pen);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        const double mid = lo + w / 2;
        painter_.drawLine(horizontal ? QLineF(from, mid, to, mid) : QLineF(mid, from, mid, to));
        painter_.setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    QPen pen(Decode(colour), w);
    pen.setCapStyle(Qt::FlatCap);
    SetDashes(pen, stroke);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// Traces run to thousands of segments per second. A line of one device pixel
// is antialiased along the painter's fast path; a wider one is drawn
// without antialiasing, which at a pixel ratio above 1 hardly shows and costs
// a tenth of an antialiased wide stroke. Dashes are antialiased at any width:
// without, their ends jump from pixel to pixel.
void PainterSurface::Polyline(const PlotPoint* points, int count, long colour, double width, Stroke stroke) {
    if (count < 2) return;
    const int devicePixels = std::max(1, static_cast<int>(std::lround(width * dpr_)));
    QPen pen(Decode(colour), devicePixels / dpr_);
    pen.setJoinStyle(Qt::BevelJoin);
    pen.setCapStyle(Qt::FlatCap);
    SetDashes(pen, stroke);
    painter_.setPen(pen);
    painter_.setRenderHint(QPainter::Antialiasing, devicePixels == 1 || stroke != Stroke::kSolid);
    points_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) points_[i] = QPointF(points[i].x, points[i].y);
    painter_.drawPolyline(points_.data(), count);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

void PainterSurface::Polygon(const PlotPoint* points, int count, long fill) {
    if (count < 3) return;
    points_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) points_[i] = QPointF(points[i].x, points[i].y);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Decode(fill));
    painter_.drawPolygon(points_.data(), count);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::Dot(double x, double y, double radius, long fill, long outline) {
    painter_.setPen(QPen(Decode(outline), 1));
    painter_.setBrush(Decode(fill));
    painter_.drawEllipse(QPointF(x, y), radius, radius);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::Text(double x, double y, std::string_view text, long colour, HAlign h, VAlign v) {
    const QString s = Utf8(text);
    const double w = metrics_.horizontalAdvance(s);
    if (h == HAlign::kCentre) x -= w / 2;
    if (h == HAlign::kRight) x -= w;
    double baseline = y + metrics_.ascent();
    if (v == VAlign::kMiddle) baseline = y - metrics_.height() / 2 + metrics_.ascent();
    if (v == VAlign::kBottom) baseline = y - metrics_.descent();
    painter_.setPen(Decode(colour));
    painter_.drawText(QPointF(x, baseline), s);
}

void PainterSurface::ClipTo(double x, double y, double width, double height) {
    painter_.setClipRect(QRectF(x, y, width, height));
}

void PainterSurface::NoClip() { painter_.setClipping(false); }

}  // namespace orlek2
