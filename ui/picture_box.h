// A Qt widget that is a persistent drawing surface: it keeps its drawing in an
// image of its own, at the device pixel ratio, and repaints from it.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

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

    // The drawing as it stands, for tests.
    const QImage& Image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // implementation details are the implementer's
};

}  // namespace orlek2
