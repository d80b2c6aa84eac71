// SPDX-License-Identifier: GPL-3.0-or-later
// A chart on the screen, the part the friction loop and the graphs share: a
// widget that keeps the chart's lasting part (its view's base layer) in an
// image of its own, at the device's pixel ratio, adds the points of new
// displays to it, and paints it with the moving part (the overlay) on top.
// Displays arrive thousands of times a second; the widget repaints at most
// once per screen refresh, and then only where the picture changed: the new
// segments, and the overlay where it was and where it is now.
//
// The picture as on the screen is copied or saved as PNG; for a report it is
// exported at a size of its own (PNG, or SVG through Qt's SVG module), laid out
// anew for that size with its axes, units and legend. Its context menu offers
// the three. The view's texts follow the language in use: a change redraws
// the picture with the new ones, the trace as it was.
//
// A chart supplies its layers through the virtual functions below; each one
// holds its view and the view's layout of the screen's picture.
#pragma once

#include <cstdint>

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "ui/views/plot_surface.h"

class QMenu;

namespace orlek2 {

// The words a chart's menu, dialogs and messages use: Russian sources in the
// translation context `context`.
struct ChartWords {
    const char* context;
    const char* copyImage;        // «Копировать изображение»
    const char* savePng;          // «Сохранить как PNG…»
    const char* saveTitle;        // the save dialog's title
    const char* pngFilter;        // «Изображение PNG (*.png)»
    const char* defaultFileName;  // «петля-трения.png»
    const char* saveFailed;       // %1 the path, %2 what went wrong
    const char* encodeFailed;     // the picture could not be encoded
};

class ChartPlot : public QWidget {
    Q_OBJECT
public:
    // A display has been added to the trace: a frame is asked for, at the
    // next screen refresh at the soonest.
    void DisplayAdded();
    // The axes or what is shown have changed, or the trace has been emptied:
    // everything is drawn anew.
    void Redraw();

    // What the next frame repaints, in the widget's coordinates; for the
    // frame's timer and for tests. Brings the lasting image up to date.
    QRegion NextFrameRegion();

    // The picture as it stands, in device pixels.
    QImage Render();
    // Writes Render() as a PNG file, whole or not at all. Returns an empty
    // text, or the message that says what went wrong, in the language in use.
    QString SavePng(const QString& path);
    void CopyImage();

    // The picture for a report, `pixels` large: laid out anew for that size,
    // with the text as large as on a screen of some 600 pixels' height.
    QImage RenderAt(QSize pixels);
    QByteArray SvgAt(QSize pixels);
    // Writes it as PNG, or as SVG when the path ends in ".svg", whole or not
    // at all; the message as SavePng's. A size too small for what is shown
    // (the strips, the axes and the legend) is refused, with the smallest
    // size that holds it, and nothing is written.
    QString ExportPicture(const QString& path, QSize pixels);
    // Whether what is shown has room on a picture `pixels` large; the
    // smallest picture at least as large as `pixels` that has it (the same
    // width when a greater height is enough), or an invalid size when none
    // up to kMaxPictureSide has.
    bool FitsAt(QSize pixels) const;
    QSize SmallestFitting(QSize pixels) const;
    // Asks for the size (remembered; 1600 × 900 the first time) and the file,
    // then exports. The default size of a report's picture:
    static constexpr QSize kDefaultExportSize{1600, 900};
    void AskExport();
    // The size last chosen, or the default.
    static QSize ExportSize();

    // Frames painted so far, for tests; the wall time its frames took so far
    // (bringing the kept image up to date and painting), for the benchmarks.
    long Frames() const { return frames_; }
    qint64 DrawingNs() const { return drawingNs_; }

protected:
    ChartPlot(const ChartWords& words, QWidget* parent);

    // The layout of the screen's picture for this surface, kept by the chart.
    virtual void LayOut(const PlotSurface& surface) = 0;
    // The layers, with the layout kept.
    virtual void DrawBase(PlotSurface& surface) const = 0;
    virtual void DrawSince(PlotSurface& surface, std::int64_t serial) const = 0;
    virtual void DrawOverlay(PlotSurface& surface) const = 0;
    // Base and overlay on a surface of another size, laid out for it; the
    // layout kept for the screen stays.
    virtual void DrawWhole(PlotSurface& surface) const = 0;
    // Whether DrawWhole has room on the surface for what is shown; a chart
    // that cannot tell draws on any.
    virtual bool FitsWhole(const PlotSurface& surface) const {
        (void)surface;
        return true;
    }
    // The axes made larger when something drawn lies outside them; true when
    // they changed.
    virtual bool Widen() = 0;
    // Changes whenever the trace is emptied; the display number of the last
    // point kept.
    virtual std::uint64_t Generation() const = 0;
    virtual std::int64_t LastSerial() const = 0;
    // The view's texts in the language in use; then Redraw().
    virtual void Retranslate() = 0;
    // Items of the chart's own before the shared ones of the context menu.
    virtual void AddMenuItems(QMenu& menu) { (void)menu; }

    QString Text(const char* source) const;

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The lasting image brought to the widget's size, axes and trace;
    // returns where it changed.
    QRegion BringUpToDate();
    // Where the overlay goes as things stand.
    QRegion OverlayRegion();
    void SaveAs();
    qint64 FrameMs() const;
    QString WriteFile(const QString& path, const QByteArray& bytes);

    const ChartWords& words_;
    QImage base_;
    bool baseValid_ = false;
    std::uint64_t generation_ = 0;
    std::int64_t drawnSerial_ = 0;  // the last display whose point is in base_
    QRegion overlayShown_;          // where the overlay of the last paint went
    QTimer frameTimer_;
    QElapsedTimer sinceFrame_;
    long frames_ = 0;
    qint64 drawingNs_ = 0;
};

}  // namespace orlek2
