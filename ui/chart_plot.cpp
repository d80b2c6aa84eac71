// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSvgGenerator>

#include "io/text_file.h"
#include "ui/file_dialog.h"
#include "ui/file_messages.h"
#include "ui/message_box.h"
#include "ui/picture_size.h"
#include "ui/plot_painter.h"
#include "ui/window_keys.h"
#include "ui/views/extent_surface.h"

namespace orlek2 {

namespace {

// Keeps a chart's lasting layer in an image and lays the overlay over it at each paint. The
// timer's frame, paintEvent and Render all go through BringUpToDate first, because it renews the
// image and the layout that the overlay is drawn with. A valid image only gets the points after
// drawnSerial_; an invalid one is laid out and drawn whole. RenderAt and SvgAt bypass that image
// and draw the layers anew through DrawWhole. Pictures bound for a file are encoded in memory
// before WriteFile is called.
const char kExportSizeKey[] = "exportPictureSize";

QSettings Settings() { return QSettings(QStringLiteral("Orlek2"), QStringLiteral("orlek2")); }

// The pixels that hold the rectangles.
QRegion Covering(const std::vector<PlotRect>& rects) {
    QRegion region;
    for (const PlotRect& r : rects) {
        // Rounded outwards, so that a pixel touched only in part is repainted too: x = 10.2 with
        // width 5.5 gives left 10 and right 16, six pixels.
        const int left = static_cast<int>(std::floor(r.x)), top = static_cast<int>(std::floor(r.y));
        const int right = static_cast<int>(std::ceil(r.x + r.width));
        const int bottom = static_cast<int>(std::ceil(r.y + r.height));
        region += QRect(left, top, right - left, bottom - top);
    }
    return region;
}

// The height of a report's picture up to which its text is as large as on a
// screen; a taller picture has larger text.
constexpr int kExportTextHeight = 600;

// The pixels of a report's picture per pixel of its layout: the text as large
// as on a screen of some 600 pixels' height.
double ExportScale(QSize pixels) {
    return std::max(1.0, pixels.height() / static_cast<double>(kExportTextHeight));
}

bool IsSvg(const QString& path) { return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

}  // namespace

ChartPlot::ChartPlot(const ChartWords& words, QWidget* parent) : QWidget(parent), words_(words) {
    // paintEvent covers every pixel from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 180);
    // Single shot: one pending frame serves however many displays arrive before it fires.
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        QElapsedTimer clock;
        clock.start();
        // update() only schedules the paint, but NextFrameRegion draws the new points into the
        // image right here, so this time is counted as drawing too.
        update(NextFrameRegion());
        drawingNs_ += clock.nsecsElapsed();
    });
}

QString ChartPlot::Text(const char* source) const { return QCoreApplication::translate(words_.context, source); }

qint64 ChartPlot::FrameMs() const {
    const QScreen* s = screen();
    const double rate = s ? s->refreshRate() : 60;
    // A missing screen or a rate outside 20 to 1000 Hz counts as 60 Hz. Rounded up, so that frames
    // do not outrun the screen: 1000 / 60 = 16.7 gives 17 ms.
    return static_cast<qint64>(std::ceil(1000 / (rate >= 20 && rate <= 1000 ? rate : 60)));
}

void ChartPlot::DisplayAdded() {
    // A frame already pending will pick this display up, since the points are read when it fires.
    // A hidden chart asks for none; its next paint catches up from drawnSerial_.
    if (frameTimer_.isActive() || !isVisible()) return;
    // The wait is what remains of the frame: 5 ms after a paint at 60 Hz it is 12 ms, after 40 ms
    // it is 0. Before the first paint the clock is not valid and the wait is 0 as well.
    const qint64 since = sinceFrame_.isValid() ? sinceFrame_.elapsed() : FrameMs();
    frameTimer_.start(static_cast<int>(std::max<qint64>(0, FrameMs() - since)));
}

void ChartPlot::Redraw() {
    baseValid_ = false;
    update();
}

QRegion ChartPlot::BringUpToDate() {
    const qreal dpr = devicePixelRatioF();
    // Rounded up so that the image reaches the widget's edge at a fractional ratio: 801 wide at
    // 1.25 gives 1002 pixels. At least 1, as a null image cannot be painted on.
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(width() * dpr))),
                       std::max(1, static_cast<int>(std::ceil(height() * dpr))));
    if (base_.size() != pixels || base_.devicePixelRatio() != dpr) {
        // The new image's pixels are unset, so it must not be used before DrawBase has run.
        base_ = QImage(pixels, QImage::Format_RGB32);
        base_.setDevicePixelRatio(dpr);
        baseValid_ = false;
    }
    if (Generation() != generation_) {
        generation_ = Generation();
        baseValid_ = false;
    }
    // Asked before the early return below: new axes move every point already drawn, so adding to
    // the old image would not do.
    if (Widen()) baseValid_ = false;
    if (baseValid_ && LastSerial() == drawnSerial_) return {};

    QPainter painter(&base_);
    PainterSurface surface(painter, width(), height(), dpr);
    QRegion changed;
    if (baseValid_) {
        // Passes the drawing on to the image and notes the rectangles it touched.
        ExtentSurface noted(surface);
        DrawSince(noted, drawnSerial_);
        changed = Covering(noted.Rects());
    } else {
        // The layers draw with the layout kept by the chart, so LayOut has to come before
        // DrawBase.
        LayOut(surface);
        DrawBase(surface);
        changed = rect();
    }
    baseValid_ = true;
    drawnSerial_ = LastSerial();
    return changed;
}

QRegion ChartPlot::OverlayRegion() {
    // This runs outside a paint event, so the overlay is measured here and not painted on the
    // widget.
    MeasureSurface measures(font(), &base_, width(), height());
    ExtentSurface noted(measures);
    DrawOverlay(noted);
    return Covering(noted.Rects());
}

QRegion ChartPlot::NextFrameRegion() {
    // A statement of its own, because OverlayRegion needs the layout this call may renew, and the
    // operands of + have no fixed order. overlayShown_ is added so that the overlay's old place is
    // wiped.
    const QRegion changed = BringUpToDate();
    return changed + overlayShown_ + OverlayRegion();
}

void ChartPlot::paintEvent(QPaintEvent* event) {
    QElapsedTimer clock;
    clock.start();
    const QRegion changed = BringUpToDate();
    QPainter painter(this);
    // Only the parts to repaint, from the image's device pixels.
    const qreal dpr = base_.devicePixelRatio();
    // The source is in device pixels: at a ratio of 1.5 the rectangle 10, 20, 100 × 50 is read
    // from 15, 30, 150 × 75.
    for (const QRect& r : event->region())
        painter.drawImage(QRectF(r), base_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
    PainterSurface surface(painter, width(), height(), dpr);
    ExtentSurface noted(surface);
    DrawOverlay(noted);
    const QRegion overlay = Covering(noted.Rects());
    // What changed since the region was asked for, outside it, goes on the
    // next paint: new segments, and the overlay where it was and is when it
    // has moved. An overlay that has not moved is on the screen already.
    QRegion stale = changed;
    if (overlay != overlayShown_) stale += overlay + overlayShown_;
    overlayShown_ = overlay;
    stale -= event->region();
    // Called inside paintEvent, this posts another paint. With nothing stale none is asked for, so
    // the repainting comes to rest.
    if (!stale.isEmpty()) update(stale);
    ++frames_;
    sinceFrame_.start();
    drawingNs_ += clock.nsecsElapsed();
}

void ChartPlot::changeEvent(QEvent* event) {
    // The text's measures are part of the layout.
    if (event->type() == QEvent::FontChange) Redraw();
    // The legend and the axes in the new language; the trace stays.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

QImage ChartPlot::Render() {
    BringUpToDate();
    // A copy, or the overlay would be painted into the lasting image and stay there.
    QImage picture = base_.copy();
    picture.setDevicePixelRatio(base_.devicePixelRatio());
    QPainter painter(&picture);
    PainterSurface surface(painter, width(), height(), picture.devicePixelRatio());
    DrawOverlay(surface);
    return picture;
}

QImage ChartPlot::RenderAt(QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    // A 1600 × 900 picture has scale 1.5 and is laid out as about 1067 × 600. Below 600 pixels of
    // height the scale stays 1, and the layout shrinks instead of the text.
    const double scale = ExportScale(pixels);
    QImage picture(pixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    painter.setFont(font());
    PainterSurface surface(painter, pixels.width() / scale, pixels.height() / scale, scale);
    DrawWhole(surface);
    painter.end();
    return picture;
}

QByteArray ChartPlot::SvgAt(QSize pixels) {
    pixels = pixels.expandedTo(QSize(1, 1));
    const double scale = ExportScale(pixels);
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(pixels);
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    // The screen's logical resolution, so that the text measures as it does there.
    generator.setResolution(96);
    generator.setTitle(window()->windowTitle());
    generator.setDescription(QStringLiteral("Orlek2"));
    QPainter painter(&generator);
    painter.setFont(font());
    // The painter does here what the device pixel ratio does in RenderAt: it enlarges the layout
    // to fill the view box.
    painter.scale(scale, scale);
    PainterSurface surface(painter, pixels.width() / scale, pixels.height() / scale, scale);
    DrawWhole(surface);
    // The generator completes the document when painting ends, so this must come before svg is
    // returned.
    painter.end();
    return svg;
}

QString ChartPlot::WriteFile(const QString& path, const QByteArray& bytes) {
    const QString error = FileErrorText(
        WriteWholeFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size())));
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path is left as
    // it is.
    if (!error.isEmpty()) return Text(words_.saveFailed).arg(QDir::toNativeSeparators(path), error);
    return {};
}

QString ChartPlot::SavePng(const QString& path) {
    // Encoded first, then written whole or not at all, as every file the
    // program writes.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Render().save(&buffer, "PNG"))
        return Text(words_.saveFailed).arg(QDir::toNativeSeparators(path), Text(words_.encodeFailed));
    return WriteFile(path, png);
}

bool ChartPlot::FitsAt(QSize pixels) const {
    pixels = pixels.expandedTo(QSize(1, 1));
    const double scale = ExportScale(pixels);
    // Measured as RenderAt draws: the layout's pixels at `scale` device pixels each.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDevicePixelRatio(scale);
    const MeasureSurface surface(font(), &device, pixels.width() / scale, pixels.height() / scale);
    return FitsWhole(surface);
}

QSize ChartPlot::SmallestFitting(QSize pixels) const {
    // The layout is not monotone in the size (more ticks on a taller axis
    // may need wider numbers), so the sizes are tried one by one: a fit
    // takes some microseconds, and this is asked only when a size is refused.
    auto first = [](int from, int to, const auto& fits) {
        for (int v = from; v <= to; ++v)
            if (fits(v)) return v;
        return -1;
    };
    const int w = std::max(pixels.width(), 1), h = std::max(pixels.height(), 1);
    // Up to the height at which the text begins to grow with the picture, a
    // greater height adds room; beyond it only a greater width does.
    const int tall = std::min(kMaxPictureSide, std::max(h, kExportTextHeight));
    auto taller = [&](int width) { return first(h, tall, [&](int y) { return FitsAt(QSize(width, y)); }); };
    if (const int y = taller(w); y > 0) return {w, y};
    if (const int x = first(w, kMaxPictureSide, [&](int x) { return FitsAt(QSize(x, h)); }); x > 0) return {x, h};
    if (const int x = first(w, kMaxPictureSide, [&](int x) { return FitsAt(QSize(x, tall)); }); x > 0)
        return {x, taller(x)};
    return {};
}

QString ChartPlot::ExportPicture(const QString& path, QSize pixels) {
    if (!FitsAt(pixels)) {
        const QSize fits = SmallestFitting(pixels);
        const QString tooSmall =
            fits.isValid()
                ? tr("рисунок %1 × %2 пикселей мал для того, что показано: нужно не меньше %3 × %4")
                      .arg(QString::number(pixels.width()), QString::number(pixels.height()),
                           QString::number(fits.width()), QString::number(fits.height()))
                : tr("рисунок %1 × %2 пикселей мал для того, что показано")
                      .arg(QString::number(pixels.width()), QString::number(pixels.height()));
        return Text(words_.saveFailed).arg(QDir::toNativeSeparators(path), tooSmall);
    }
    if (IsSvg(path)) return WriteFile(path, SvgAt(pixels));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!RenderAt(pixels).save(&buffer, "PNG"))
        return Text(words_.saveFailed).arg(QDir::toNativeSeparators(path), Text(words_.encodeFailed));
    return WriteFile(path, png);
}

void ChartPlot::CopyImage() { QGuiApplication::clipboard()->setImage(Render()); }

void ChartPlot::SaveAs() {
    QString path = AskFileName(this,
                               {true, Text(words_.saveTitle), QDir::home().filePath(Text(words_.defaultFileName)),
                                Text(words_.pngFilter), QStringLiteral("png")});
    if (path.isEmpty()) return;
    // This command writes PNG only: "plot" becomes "plot.png" and "plot.svg" becomes
    // "plot.svg.png", while "plot.PNG" is kept.
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
    const QString error = SavePng(path);
    if (!error.isEmpty()) ShowMessageBox(this, error);
}

QSize ChartPlot::ExportSize() {
    QSize size = Settings().value(QString::fromLatin1(kExportSizeKey), kDefaultExportSize).toSize();
    // A stored value that is no size converts to an invalid QSize. Each side is then bounded by
    // itself, so the proportions may change.
    if (!size.isValid()) size = kDefaultExportSize;
    return size.expandedTo(QSize(kMinPictureSide, kMinPictureSide))
        .boundedTo(QSize(kMaxPictureSide, kMaxPictureSide));
}

void ChartPlot::AskExport() {
    QSize size = ExportSize();
    if (!AskPictureSize(this, size)) return;
    // Stored before the file is asked for, so the size is remembered even when the file dialog is
    // cancelled.
    Settings().setValue(QString::fromLatin1(kExportSizeKey), size);
    QString path =
        AskFileName(this, {true, tr("Экспорт изображения"), QDir::home().filePath(Text(words_.defaultFileName)),
                           tr("Изображение PNG (*.png);;Рисунок SVG (*.svg)"), QStringLiteral("png")});
    if (path.isEmpty()) return;
    // The ending picks the format in ExportPicture; a name with neither ending becomes a PNG.
    if (!IsSvg(path) && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    const QString error = ExportPicture(path, size);
    if (!error.isEmpty()) ShowMessageBox(this, error);
}

void ChartPlot::contextMenuEvent(QContextMenuEvent* event) {
    // Made as it opens, in the language in use.
    QMenu menu(this);
    AddMenuItems(menu);
    if (!menu.actions().isEmpty()) menu.addSeparator();
    // The window's keys of the two, shown beside them (window_keys.h).
    menu.addAction(Text(words_.copyImage), this, &ChartPlot::CopyImage)->setShortcut(window_key::kCopy);
    menu.addAction(Text(words_.savePng), this, &ChartPlot::SaveAs);
    menu.addAction(tr("Экспорт изображения (PNG, SVG)…"), this, &ChartPlot::AskExport)
        ->setShortcut(window_key::kExport);
    menu.exec(event->globalPos());
}

}  // namespace orlek2
