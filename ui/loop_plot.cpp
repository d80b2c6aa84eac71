#include "ui/loop_plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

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

#include "io/text_file.h"
#include "ui/file_dialog.h"
#include "ui/file_messages.h"
#include "ui/message_box.h"
#include "ui/plot_painter.h"
#include "ui/views/extent_surface.h"
#include "ui/views/loop_texts.h"

namespace orlek2 {

namespace {

// A text of loop_texts.h in the language in use.
QString Text(const char* source) { return QCoreApplication::translate(loop_text::kContext, source); }

std::string Utf8(const char* source) { return Text(source).toStdString(); }

}  // namespace

LoopPlot::LoopPlot(const LoopTrace& trace, QWidget* parent) : QWidget(parent), trace_(trace), view_(trace) {
    setObjectName(QStringLiteral("LoopPlot"));
    // paintEvent covers every pixel from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 180);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { update(NextFrameRegion()); });
    Retranslate();
}

void LoopPlot::Retranslate() {
    LoopViewTexts texts;
    for (int c = 0; c < kContacts; ++c) texts.contactLegend[c] = Utf8(loop_text::kContactLegend[c]);
    texts.guideLegend = Utf8(loop_text::kGuideLegend);
    texts.axisS = Utf8(loop_text::kAxisS);
    texts.axisF = Utf8(loop_text::kAxisF);
    texts.noRunYet = Utf8(loop_text::kNoRunYet);
    view_.SetTexts(std::move(texts));
    Redraw();
}

qint64 LoopPlot::FrameMs() const {
    const QScreen* s = screen();
    const double rate = s ? s->refreshRate() : 60;
    return static_cast<qint64>(std::ceil(1000 / (rate >= 20 && rate <= 1000 ? rate : 60)));
}

void LoopPlot::DisplayAdded() {
    if (frameTimer_.isActive() || !isVisible()) return;
    const qint64 since = sinceFrame_.isValid() ? sinceFrame_.elapsed() : FrameMs();
    frameTimer_.start(static_cast<int>(std::max<qint64>(0, FrameMs() - since)));
}

void LoopPlot::Redraw() {
    baseValid_ = false;
    update();
}

namespace {

// The pixels that hold the rectangles.
QRegion Covering(const std::vector<PlotRect>& rects) {
    QRegion region;
    for (const PlotRect& r : rects) {
        const int left = static_cast<int>(std::floor(r.x)), top = static_cast<int>(std::floor(r.y));
        const int right = static_cast<int>(std::ceil(r.x + r.width));
        const int bottom = static_cast<int>(std::ceil(r.y + r.height));
        region += QRect(left, top, right - left, bottom - top);
    }
    return region;
}

}  // namespace

QRegion LoopPlot::BringUpToDate() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(width() * dpr))),
                       std::max(1, static_cast<int>(std::ceil(height() * dpr))));
    if (base_.size() != pixels || base_.devicePixelRatio() != dpr) {
        base_ = QImage(pixels, QImage::Format_RGB32);
        base_.setDevicePixelRatio(dpr);
        baseValid_ = false;
    }
    if (trace_.Generation() != generation_) {
        generation_ = trace_.Generation();
        baseValid_ = false;
    }
    if (view_.Widen()) baseValid_ = false;
    if (baseValid_ && trace_.LastSerial() == drawnSerial_) return {};

    QPainter painter(&base_);
    PainterSurface surface(painter, width(), height(), dpr);
    QRegion changed;
    if (baseValid_) {
        ExtentSurface noted(surface);
        view_.DrawSince(noted, layout_, drawnSerial_);
        changed = Covering(noted.Rects());
    } else {
        layout_ = view_.Layout(surface);
        view_.DrawBase(surface, layout_);
        changed = rect();
    }
    baseValid_ = true;
    drawnSerial_ = trace_.LastSerial();
    return changed;
}

QRegion LoopPlot::OverlayRegion() {
    MeasureSurface measures(font(), &base_, width(), height());
    ExtentSurface noted(measures);
    view_.DrawOverlay(noted, layout_);
    return Covering(noted.Rects());
}

QRegion LoopPlot::NextFrameRegion() {
    const QRegion changed = BringUpToDate();
    return changed + overlayShown_ + OverlayRegion();
}

void LoopPlot::paintEvent(QPaintEvent* event) {
    const QRegion changed = BringUpToDate();
    QPainter painter(this);
    // Only the parts to repaint, from the image's device pixels.
    const qreal dpr = base_.devicePixelRatio();
    for (const QRect& r : event->region())
        painter.drawImage(QRectF(r), base_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
    PainterSurface surface(painter, width(), height(), dpr);
    ExtentSurface noted(surface);
    view_.DrawOverlay(noted, layout_);
    const QRegion overlay = Covering(noted.Rects());
    // What changed since the region was asked for, outside it, goes on the
    // next paint: new segments, and the overlay where it was and is when it
    // has moved. An overlay that has not moved is on the screen already.
    QRegion stale = changed;
    if (overlay != overlayShown_) stale += overlay + overlayShown_;
    overlayShown_ = overlay;
    stale -= event->region();
    if (!stale.isEmpty()) update(stale);
    ++frames_;
    sinceFrame_.start();
}

void LoopPlot::changeEvent(QEvent* event) {
    // The text's measures are part of the layout.
    if (event->type() == QEvent::FontChange) Redraw();
    // The legend and the axes in the new language; the trace stays.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

QImage LoopPlot::Render() {
    BringUpToDate();
    QImage picture = base_.copy();
    picture.setDevicePixelRatio(base_.devicePixelRatio());
    QPainter painter(&picture);
    PainterSurface surface(painter, width(), height(), picture.devicePixelRatio());
    view_.DrawOverlay(surface, layout_);
    return picture;
}

QString LoopPlot::SavePng(const QString& path) {
    // Encoded first, then written whole or not at all, as every file the
    // program writes.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Render().save(&buffer, "PNG"))
        return Text(loop_text::kSaveFailed).arg(QDir::toNativeSeparators(path), Text(loop_text::kEncodeFailed));
    const QString error = FileErrorText(
        WriteWholeFile(QFile::encodeName(path).toStdString(), std::string_view(png.constData(), png.size())));
    if (!error.isEmpty()) return Text(loop_text::kSaveFailed).arg(QDir::toNativeSeparators(path), error);
    return {};
}

void LoopPlot::CopyImage() { QGuiApplication::clipboard()->setImage(Render()); }

void LoopPlot::SaveAs() {
    QString path = AskFileName(this, {true, Text(loop_text::kSaveTitle),
                                      QDir::home().filePath(Text(loop_text::kDefaultFileName)),
                                      Text(loop_text::kPngFilter), QStringLiteral("png")});
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
    const QString error = SavePng(path);
    if (!error.isEmpty()) ShowMessageBox(this, error);
}

void LoopPlot::contextMenuEvent(QContextMenuEvent* event) {
    // Made as it opens, in the language in use.
    QMenu menu(this);
    menu.addAction(Text(loop_text::kCopyImage), this, &LoopPlot::CopyImage);
    menu.addAction(Text(loop_text::kSavePng), this, &LoopPlot::SaveAs);
    menu.exec(event->globalPos());
}

}  // namespace orlek2
