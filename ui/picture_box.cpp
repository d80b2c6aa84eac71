#include "ui/picture_box.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPen>
#include <QResizeEvent>

#include "io/text_file.h"
#include "ui/file_dialog.h"
#include "ui/file_messages.h"
#include "ui/message_box.h"

namespace orlek2 {

namespace {

// Colours arrive as red + 256*green + 65536*blue.
QColor DecodeColour(long colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Cohen-Sutherland: cuts the segment p-q to the rectangle [x0, x1] x [y0, y1].
// A cut end is put on the edge exactly, so that a horizontal or vertical line
// from far away keeps its place. False when nothing of it lies inside.
bool ClipSegment(QPointF& p, QPointF& q, double x0, double y0, double x1, double y1) {
    enum { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };
    auto code = [&](const QPointF& a) {
        return (a.x() < x0 ? kLeft : a.x() > x1 ? kRight : 0) |
               (a.y() < y0 ? kAbove : a.y() > y1 ? kBelow : 0);
    };
    int cp = code(p);
    int cq = code(q);
    // Each pass puts one end on an edge; a few passes settle any segment.
    for (int pass = 0; pass < 8; ++pass) {
        if ((cp | cq) == 0) return true;
        if ((cp & cq) != 0) return false;
        const int out = cp != 0 ? cp : cq;
        QPointF& a = cp != 0 ? p : q;
        const QPointF& b = cp != 0 ? q : p;
        double x = 0;
        double y = 0;
        if (out & kLeft) {
            x = x0;
            y = a.y() + (b.y() - a.y()) * ((x0 - a.x()) / (b.x() - a.x()));
        } else if (out & kRight) {
            x = x1;
            y = a.y() + (b.y() - a.y()) * ((x1 - a.x()) / (b.x() - a.x()));
        } else if (out & kAbove) {
            y = y0;
            x = a.x() + (b.x() - a.x()) * ((y0 - a.y()) / (b.y() - a.y()));
        } else {
            y = y1;
            x = a.x() + (b.x() - a.x()) * ((y1 - a.y()) / (b.y() - a.y()));
        }
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        a = QPointF(x, y);
        if (cp != 0)
            cp = code(p);
        else
            cq = code(q);
    }
    return (cp | cq) == 0;
}

bool Finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Beyond this many pixels a circle cannot belong to a sensible picture; such
// circles are left out rather than handed to the rasteriser.
constexpr double kMaxCircleRadius = 1e6;

// The pen's width in device pixels: the whole number nearest to one
// device-independent pixel, at least 1.
int DevicePenWidth(qreal devicePixelRatio) {
    return std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, QColor background)
    : QWidget(parent), background_(background) {
    // paintEvent covers every pixel from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    EnsureImage();
}

void PictureBox::SetScale(double left, double top, double right, double bottom) {
    scaled_ = true;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    UpdateMapping();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, long colour) {
    FollowSize();
    QPointF p = Map(x1, y1);
    QPointF q = Map(x2, y2);
    if (!Finite(p) || !Finite(q)) return;
    // Cut to the picture (with a pixel to spare) in double precision, so that
    // the rasteriser never sees far-away coordinates.
    if (!ClipSegment(p, q, -1, -1, width() + 1, height() + 1)) return;
    if (Direct()) {
        DirectLine(p, q, colour);
    } else {
        QPainter& painter = Painter();
        UsePen(colour);
        // A line whose ends coincide sets the one point.
        if (p == q)
            painter.drawPoint(p);
        else
            painter.drawLine(p, q);
    }
    Touched();
}

void PictureBox::Circle(double x, double y, double radius, long colour) {
    FollowSize();
    const QPointF c = Map(x, y);
    // The radius is measured along x, so a circle stays round when the two
    // scales differ.
    const double r = std::abs(radius * sx_);
    if (!Finite(c) || !std::isfinite(r) || r > kMaxCircleRadius) return;
    const double w = width();
    const double h = height();
    if (c.x() + r < -1 || c.x() - r > w + 1 || c.y() + r < -1 || c.y() - r > h + 1) return;
    if (Direct()) {
        DirectCircle(c, r, colour);
    } else {
        QPainter& painter = Painter();
        UsePen(colour);
        if (r == 0)
            painter.drawPoint(c);
        else
            painter.drawEllipse(c, r, r);
    }
    Touched();
}

void PictureBox::SetPoint(double x, double y, long colour) {
    FollowSize();
    const QPointF p = Map(x, y);
    if (!Finite(p) || p.x() < -1 || p.y() < -1 || p.x() > width() + 1 || p.y() > height() + 1)
        return;
    if (Direct()) {
        Pixels pixels = DirectPixels();
        pixels.Set(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())), Rgb32(colour));
    } else {
        QPainter& painter = Painter();
        UsePen(colour);
        painter.drawPoint(p);
    }
    Touched();
}

void PictureBox::Clear() {
    EndPainting();
    EnsureImage();
    image_.fill(background_);
    Touched();
}

const QImage& PictureBox::Image() const {
    EndPainting();
    EnsureImage();
    return image_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    EndPainting();
    EnsureImage();
    updatePending_ = false;
    QPainter widgetPainter(this);
    const QRect r = event->rect();
    const qreal dpr = image_.devicePixelRatio();
    const QRectF source(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    widgetPainter.drawImage(QRectF(r), image_, source);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    EndPainting();
    EnsureImage();
    QWidget::resizeEvent(event);
}

QPainter& PictureBox::Painter() {
    if (!painter_.isActive()) {
        EnsureImage();
        painter_.begin(&image_);
        penColour_ = -1;
    }
    return painter_;
}

void PictureBox::EndPainting() const {
    if (painter_.isActive()) painter_.end();
}

void PictureBox::EnsureImage() const {
    const qreal dpr = devicePixelRatioF();
    const QSize wanted(std::max(1, static_cast<int>(std::ceil(width() * dpr))),
                       std::max(1, static_cast<int>(std::ceil(height() * dpr))));
    imageFor_ = size();
    if (!image_.isNull() && image_.size() == wanted && image_.devicePixelRatio() == dpr) {
        UpdateMapping();
        return;
    }
    EndPainting();
    QImage next(wanted, QImage::Format_RGB32);
    next.setDevicePixelRatio(dpr);
    next.fill(background_);
    if (!image_.isNull()) {
        QPainter copy(&next);
        copy.drawImage(QPointF(0, 0), image_);
    }
    image_ = std::move(next);
    UpdateMapping();
}

void PictureBox::UpdateMapping() const {
    if (scaled_ && right_ != left_ && bottom_ != top_) {
        sx_ = width() / (right_ - left_);
        sy_ = height() / (bottom_ - top_);
    } else if (scaled_) {
        // A degenerate scale: every point maps to infinity and nothing is drawn.
        sx_ = sy_ = HUGE_VAL;
    } else {
        sx_ = sy_ = 1;
    }
}

QPointF PictureBox::Map(double x, double y) const {
    return QPointF((x - left_) * sx_, (y - top_) * sy_);
}

void PictureBox::UsePen(long colour) {
    if (colour == penColour_) return;
    // About one device-independent pixel wide whatever the user coordinates:
    // a cosmetic pen, whose width counts in the image's device pixels. A whole
    // number of them, so that every line is as wide as the next (a pen of 1,5
    // pixels lands on one or two rows, by where the line falls).
    QPen pen(DecodeColour(colour));
    pen.setCosmetic(true);
    pen.setWidth(DevicePenWidth(image_.devicePixelRatio()));
    painter_.setPen(pen);
    penColour_ = colour;
}

// At a pixel ratio of 1 a one-pixel pen is a run of single pixels, which are
// set here directly: a display draws some thirty lines, and the painter's
// set-up per line costs far more than the pixels themselves.
bool PictureBox::Direct() const { return image_.devicePixelRatio() == 1.0; }

QRgb PictureBox::Rgb32(long colour) {
    return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

PictureBox::Pixels PictureBox::DirectPixels() {
    EndPainting();
    return Pixels{reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / 4, image_.width(),
                  image_.height()};
}

// Bresenham's line between the pixels that hold the two ends, both included.
void PictureBox::DirectLine(QPointF p, QPointF q, long colour) {
    Pixels pixels = DirectPixels();
    const QRgb rgb = Rgb32(colour);
    int x0 = static_cast<int>(std::floor(p.x())), y0 = static_cast<int>(std::floor(p.y()));
    const int x1 = static_cast<int>(std::floor(q.x())), y1 = static_cast<int>(std::floor(q.y()));
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        pixels.Set(x0, y0, rgb);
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
void PictureBox::DirectCircle(QPointF c, double r, long colour) {
    Pixels pixels = DirectPixels();
    const QRgb rgb = Rgb32(colour);
    const int cx = static_cast<int>(std::floor(c.x())), cy = static_cast<int>(std::floor(c.y()));
    const int radius = static_cast<int>(std::lround(r));
    int x = radius, y = 0, err = 1 - radius;
    while (x >= y) {
        for (const auto& [ox, oy] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            pixels.Set(cx + ox, cy + oy, rgb);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void PictureBox::Touched() {
    if (updatePending_) return;
    updatePending_ = true;
    update();
}

}  // namespace orlek2

namespace orlek2 {

QString PictureBox::SaveImageFile(const QString& path) const {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Image().save(&buffer, "PNG")) return tr("не удаётся записать PNG");
    return FileErrorText(
        WriteWholeFile(QFile::encodeName(path).toStdString(), std::string_view(png.constData(), png.size())));
}

void PictureBox::CopyImage() const { QGuiApplication::clipboard()->setImage(Image()); }

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // Made as it opens, in the language in use.
    QAction* copy = menu.addAction(tr("&Копировать изображение"));
    QAction* save = menu.addAction(tr("&Сохранить изображение…"));
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copy) {
        CopyImage();
    } else if (chosen == save) {
        const QString path = AskFileName(window(), {true, tr("Сохранить изображение"),
                                                    QDir::homePath() + QStringLiteral("/") + suggestedFileName_,
                                                    tr("Изображения PNG (*.png)"), QStringLiteral("png")});
        if (path.isEmpty()) return;
        if (const QString error = SaveImageFile(path); !error.isEmpty())
            ShowMessageBox(window(), tr("Изображение не сохранено.") + QLatin1Char('\n') +
                                         QDir::toNativeSeparators(path) + QStringLiteral(": ") + error);
    }
}

}  // namespace orlek2
