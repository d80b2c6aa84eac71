// The friction loop on the screen: a widget that keeps the loop's lasting
// part (LoopView::DrawBase) in an image of its own, at the device's pixel
// ratio, adds the points of new displays to it, and paints it with the moving
// part (LoopView::DrawOverlay) on top. Displays arrive thousands of times a
// second; the widget repaints at most once per screen refresh, and then only
// where the picture changed: the new segments, and the overlay where it was
// and where it is now. Its context menu copies the picture or saves it as PNG.
// The view's texts follow the language in use: a change redraws the picture
// with the new ones, the trace as it was.
#pragma once

#include <cstdint>

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "ui/views/loop_trace.h"
#include "ui/views/loop_view.h"

namespace orlek2 {

class LoopPlot : public QWidget {
    Q_OBJECT
public:
    explicit LoopPlot(const LoopTrace& trace, QWidget* parent = nullptr);

    LoopView& View() { return view_; }
    const LoopView& View() const { return view_; }

    // A display has been added to the trace: a frame is asked for, at the
    // next screen refresh at the soonest.
    void DisplayAdded();
    // The axes or the shown contacts have changed, or the trace has been
    // emptied: everything is drawn anew.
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

    // Frames painted so far, for tests.
    long Frames() const { return frames_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The view's texts in the language in use, and the picture drawn anew.
    void Retranslate();
    // The lasting image brought to the widget's size, axes and trace;
    // returns where it changed.
    QRegion BringUpToDate();
    // Where the overlay goes as things stand.
    QRegion OverlayRegion();
    void SaveAs();
    qint64 FrameMs() const;

    const LoopTrace& trace_;
    LoopView view_;
    LoopLayout layout_;  // of base_
    QImage base_;
    bool baseValid_ = false;
    std::uint64_t generation_ = 0;
    std::int64_t drawnSerial_ = 0;  // the last display whose point is in base_
    QRegion overlayShown_;  // where the overlay of the last paint went
    QTimer frameTimer_;
    QElapsedTimer sinceFrame_;
    long frames_ = 0;
};

}  // namespace orlek2
