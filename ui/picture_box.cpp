// SPDX-License-Identifier: GPL-3.0-or-later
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

QPointF ToQt(const PixelPoint& p) { return QPointF(p.x, p.y); }

// The pen's width in device pixels: the whole number nearest to one
// device-independent pixel, at least 1.
int DevicePenWidth(qreal devicePixelRatio) { return std::max(1, static_cast<int>(std::lround(devicePixelRatio))); }

}  // namespace

PictureBox::PictureBox(QWidget* parent, QColor background) : QWidget(parent), background_(background) {
    // paintEvent covers every pixel from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    EnsureImage();
}

void PictureBox::SetScale(double left, double top, double right, double bottom) {
    mapping_.SetScale(left, top, right, bottom);
    UpdateMapping();
}

// Where each call lands is worked out by the mapping of ui/views/pixel_surface.h;
// at a pixel ratio of 1 its pixels are set as that file sets them too.
void PictureBox::Line(double x1, double y1, double x2, double y2, long colour) {
    FollowSize();
    PixelPoint p, q;
    if (!mapping_.LineSpan(x1, y1, x2, y2, p, q)) return;
    if (Direct()) {
        if (!held_) {
            DrawPixelLine(DirectPixels(), p, q, PixelColour(colour));
        } else {
            const WholeSpan span = WholeSpan::OfLine(p, q);
            if (Holding(!span.ShortLine()))
                heldCalls_.Line(span, PixelColour(colour));
            else
                DrawPixelLine(DirectPixels(), p, q, PixelColour(colour));
        }
    } else {
        QPainter& painter = Painter();
        UsePen(colour);
        // A line whose ends coincide sets the one point.
        if (p == q)
            painter.drawPoint(ToQt(p));
        else
            painter.drawLine(ToQt(p), ToQt(q));
    }
    Touched();
}

void PictureBox::Circle(double x, double y, double radius, long colour) {
    FollowSize();
    PixelPoint c;
    double r = 0;
    if (!mapping_.CircleSpan(x, y, radius, c, r)) return;
    if (Direct()) {
        if (Holding(false))
            heldCalls_.Circle(WholeSpan::OfCircle(c, r), PixelColour(colour));
        else
            DrawPixelCircle(DirectPixels(), c, r, PixelColour(colour));
    } else {
        QPainter& painter = Painter();
        UsePen(colour);
        if (r == 0)
            painter.drawPoint(ToQt(c));
        else
            painter.drawEllipse(ToQt(c), r, r);
    }
    Touched();
}

void PictureBox::SetPoint(double x, double y, long colour) {
    FollowSize();
    PixelPoint p;
    if (!mapping_.PointSpan(x, y, p)) return;
    if (Direct()) {
        // The pixel that holds the point, as DrawPixelPoint sets it.
        const WholeSpan span = WholeSpan::OfPoint(p);
        if (Holding(false))
            heldCalls_.Point(span, PixelColour(colour));
        else
            DirectPixels().Set(span.x0, span.y0, PixelColour(colour));
    } else {
        QPainter& painter = Painter();
        UsePen(colour);
        painter.drawPoint(ToQt(p));
    }
    Touched();
}

void PictureBox::Clear() {
    EndPainting();
    // What is held would be painted over.
    heldCalls_.Discard();
    EnsureImage();
    image_.fill(background_);
    pixelsKnown_ = false;
    Touched();
}

const QImage& PictureBox::Image() const {
    EndPainting();
    EnsureImage();
    DrawHeld();
    pixelsKnown_ = false;
    return image_;
}

void PictureBox::Hold(bool held) {
    held_ = held;
    if (!held) DrawHeld();
}

void PictureBox::DrawHeld() const {
    if (heldCalls_.Empty()) return;
    heldCalls_.DrawInto(DirectPixels());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    EndPainting();
    EnsureImage();
    DrawHeld();
    pixelsKnown_ = false;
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
        DrawHeld();
        pixelsKnown_ = false;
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
    DrawHeld();
    QImage next(wanted, QImage::Format_RGB32);
    next.setDevicePixelRatio(dpr);
    next.fill(background_);
    if (!image_.isNull()) {
        QPainter copy(&next);
        copy.drawImage(QPointF(0, 0), image_);
    }
    image_ = std::move(next);
    pixelsKnown_ = false;
    // At a pixel ratio of 1 a one-pixel pen is a run of single pixels, which
    // are set directly: a display draws some thirty lines, and the painter's
    // set-up per line costs far more than the pixels themselves.
    direct_ = dpr == 1.0;
    UpdateMapping();
}

void PictureBox::UpdateMapping() const { mapping_.SetSize(width(), height()); }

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

// The image's Format_RGB32 pixels are 0xFFRRGGBB, as PixelColour makes them.
// Their place is kept while nothing else can hold the image: it is looked up
// again after the image has been handed out, painted, cleared or replaced,
// which may have shared or moved its pixels.
const PixelImage& PictureBox::DirectPixels() const {
    if (!pixelsKnown_) {
        EndPainting();
        pixels_ = PixelImage{reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine() / 4,
                             image_.width(), image_.height()};
        pixelsKnown_ = true;
    }
    return pixels_;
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
