// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt widget that is a persistent drawing surface: it keeps its drawing in an
// image of its own, at the device pixel ratio, and repaints from it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <QWidget>

#include "ui/views/pixel_queue.h"
#include "ui/views/pixel_surface.h"
#include "ui/views/surface.h"

namespace orlek2 {

class PictureBox : public QWidget, public Surface {
    Q_OBJECT
public:
    // background: the colour that Clear() fills with.
    PictureBox(QWidget* parent, QColor background);

    void SetScale(double left, double top, double right, double bottom) override;
    void Line(double x1, double y1, double x2, double y2, long colour) override;
    void Circle(double x, double y, double radius, long colour) override;
    void SetPoint(double x, double y, long colour) override;
    void Clear() override;

    // The drawing as it stands, at the device pixel ratio.
    const QImage& Image() const;

    // While held, the drawing calls wait (ui/views/pixel_queue.h) until the
    // picture is painted or looked at (Image, a repaint), or DrawHeld is
    // called, or the hold ends; what the picture shows then is what drawing
    // every call at once would have made of it. During a run the animation
    // draws thousands of frames a second, and the screen shows a few dozen.
    void Hold(bool held);
    bool Held() const { return held_; }
    // The held calls drawn now.
    void DrawHeld() const;

    // The drawing as a PNG file, written whole or not at all; an empty
    // result, or what went wrong.
    QString SaveImageFile(const QString& path) const;
    // The drawing onto the clipboard.
    void CopyImage() const;
    // The name the save dialog of the context menu proposes.
    void SetSuggestedFileName(const QString& name) { suggestedFileName_ = name; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // «Копировать изображение», «Сохранить изображение…».
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The painter on the image, begun on the first drawing call after a
    // repaint and kept until the next repaint, so that a display's calls share
    // one painting session.
    QPainter& Painter();
    void EndPainting() const;
    // Reallocates the image when the widget's size or pixel ratio changed,
    // keeping the drawing at the top left. A hidden widget gets its resize
    // event only when shown, so this also runs before drawing and in Image().
    void EnsureImage() const;
    // The cheap part of it, for every drawing call: the widget's size only.
    void FollowSize() const {
        if (size() != imageFor_) EnsureImage();
    }
    void UpdateMapping() const;
    void UsePen(long colour);
    void Touched();
    // Whether a drawing call at a pixel ratio of 1 is to be held (worth: a
    // call that costs more to draw than to hold): PixelQueue::Takes.
    bool Holding(bool worth) { return held_ && heldCalls_.Takes(worth, DirectPixels()); }

    // Setting the pixels directly, at a pixel ratio of 1.
    bool Direct() const { return direct_; }
    const PixelImage& DirectPixels() const;

    // The calls held back, at a pixel ratio of 1; they are drawn before the
    // image is read, reallocated or painted on by the painter.
    mutable PixelQueue heldCalls_;
    bool held_ = false;

    QColor background_;
    QString suggestedFileName_ = QStringLiteral("orlek2.png");
    mutable QImage image_;
    mutable bool direct_ = false;
    mutable PixelImage pixels_;
    mutable bool pixelsKnown_ = false;
    mutable QSize imageFor_;  // the widget's size when the image was made
    mutable QPainter painter_;
    long penColour_ = -1;  // the painter's pen colour, -1 when not set
    bool updatePending_ = false;

    // User coordinates onto the widget's logical pixels; without SetScale,
    // logical pixels.
    mutable PixelMapping mapping_;
};

}  // namespace orlek2
