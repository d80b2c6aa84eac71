// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt drawing surface: where a call lands in the picture, its colour, the
// background, clipping, and that the drawing outlives hiding and resizing.
#include "ui/picture_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>

#include "tests/ui/qt_app.h"

// Readable failure messages.
static void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace orlek2 {
namespace {

const QColor kBackground(12, 34, 56);  // not white, so that Clear shows

// The colour at logical (x, y) of an image kept at some device pixel ratio.
QColor At(const QImage& image, double x, double y) {
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

// Logical rows of column x (logical) that hold the colour.
std::vector<double> RowsWith(const QImage& image, double x, QColor colour) {
    const qreal dpr = image.devicePixelRatio();
    const int column = static_cast<int>(x * dpr);
    std::vector<double> rows;
    for (int r = 0; r < image.height(); ++r)
        if (image.pixelColor(column, r) == colour) rows.push_back(r / dpr);
    return rows;
}

bool AllOf(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour) return false;
    return true;
}

// A 200 x 100 picture, 10 pixels to the unit: x from 0 to 20, y from 10 at
// the top down to 0 at the bottom.
class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        box = std::make_unique<PictureBox>(nullptr, kBackground);
        box->resize(200, 100);
        box->SetScale(0, 10, 20, 0);
    }
    std::unique_ptr<PictureBox> box;
};

TEST_F(PictureBoxTest, LinesLandWhereTheCoordinatesSay) {
    box->Line(2, 7, 18, 7, Rgb(0, 0, 250));  // y = 7 is 30 pixels from the top
    box->Line(5, 1, 5, 9, Rgb(0, 250, 0));   // x = 5 is 50 pixels from the left
    const QImage& im = box->Image();
    const QColor blue(0, 0, 250), green(0, 250, 0);

    const auto rows = RowsWith(im, 100, blue);
    ASSERT_FALSE(rows.empty());
    for (double r : rows) EXPECT_NEAR(r, 30, 1);
    // The line ends at x = 2 and 18.
    EXPECT_EQ(At(im, 10, rows[0]), kBackground);
    EXPECT_EQ(At(im, 190, rows[0]), kBackground);
    EXPECT_EQ(At(im, 25, rows[0]), blue);
    EXPECT_EQ(At(im, 175, rows[0]), blue);

    // The vertical line, from y = 1 (90 pixels down) to y = 9 (10 pixels down).
    EXPECT_EQ(At(im, 50, 50), green);
    EXPECT_EQ(At(im, 50, 15), green);
    EXPECT_EQ(At(im, 50, 85), green);
    EXPECT_EQ(At(im, 50, 5), kBackground);
    EXPECT_EQ(At(im, 50, 95), kBackground);
    EXPECT_EQ(At(im, 60, 50), kBackground);
}

// The pen is one device-independent pixel wide, whatever the scale.
TEST_F(PictureBoxTest, DefaultPenIsOnePixelWide) {
    box->Line(0, 5, 20, 5, 1);
    const QImage& im = box->Image();
    const auto rows = RowsWith(im, 100, QColor(1, 0, 0));
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.size(), static_cast<size_t>(std::ceil(im.devicePixelRatio())));
}

TEST_F(PictureBoxTest, ColoursAreDecodedFromRedGreenBlue) {
    const struct {
        long value;
        QColor colour;
    } cases[] = {
        {1, QColor(1, 0, 0)},  // colour 1 is not black
        {Rgb(10, 20, 30), QColor(10, 20, 30)},
        {Rgb(250, 0, 0), QColor(250, 0, 0)},
        {Rgb(0, 250, 0), QColor(0, 250, 0)},
        {Rgb(0, 0, 255), QColor(0, 0, 255)},
        {Rgb(250, 250, 250), QColor(250, 250, 250)},
        {Rgb(255, 255, 255), QColor(255, 255, 255)},
    };
    double x = 1;
    for (const auto& c : cases) {
        box->SetPoint(x, 5, c.value);
        EXPECT_EQ(At(box->Image(), x * 10, 50), c.colour) << c.value;
        x += 2;
    }
}

// With bottom < top, y grows upward; the animation's scale puts the origin on
// the vertical centre line, 2 of 7 units above the bottom.
TEST_F(PictureBoxTest, UserCoordinatesWithYUpward) {
    box->SetScale(-5, 5, 5, -2);
    box->SetPoint(0, 0, Rgb(255, 0, 0));
    box->SetPoint(-4, 4, Rgb(0, 0, 255));
    const QImage& im = box->Image();
    EXPECT_EQ(At(im, 100, 100 * 5 / 7.0), QColor(255, 0, 0));
    EXPECT_EQ(At(im, 20, 100 / 7.0), QColor(0, 0, 255));
}

TEST_F(PictureBoxTest, ZeroLengthLineSetsOnePoint) {
    box->Line(5, 5, 5, 5, Rgb(0, 250, 0));
    const QImage& im = box->Image();
    EXPECT_EQ(At(im, 50, 50), QColor(0, 250, 0));
    EXPECT_EQ(At(im, 52, 50), kBackground);
    EXPECT_EQ(At(im, 50, 52), kBackground);
}

TEST_F(PictureBoxTest, CircleIsARingAroundItsCentre) {
    box->Circle(10, 5, 2, Rgb(0, 0, 250));  // radius 20 pixels around (100, 50)
    const QImage& im = box->Image();
    const QColor blue(0, 0, 250);
    EXPECT_EQ(At(im, 100, 50), kBackground);
    // Along the axes the ring lies within a pixel of the radius.
    const qreal dpr = im.devicePixelRatio();
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        // Device pixels along the ray, from 18.5 to 21.5 logical pixels out.
        bool found = false;
        for (int d = static_cast<int>(18.5 * dpr); d <= static_cast<int>(21.5 * dpr) && !found; ++d)
            found = im.pixelColor(static_cast<int>(100 * dpr) + dx * d, static_cast<int>(50 * dpr) + dy * d) ==
                    blue;
        EXPECT_TRUE(found) << dx << "," << dy;
        EXPECT_EQ(At(im, 100 + dx * 10, 50 + dy * 10), kBackground);
    }
}

TEST_F(PictureBoxTest, ClearFillsWithTheBackground) {
    EXPECT_TRUE(AllOf(box->Image(), kBackground));
    box->Line(0, 0, 20, 10, 1);
    box->Circle(10, 5, 1, Rgb(250, 0, 0));
    EXPECT_FALSE(AllOf(box->Image(), kBackground));
    box->Clear();
    EXPECT_TRUE(AllOf(box->Image(), kBackground));
    // Drawing goes on after a clear.
    box->SetPoint(10, 5, 1);
    EXPECT_EQ(At(box->Image(), 100, 50), QColor(1, 0, 0));
}

// What lies outside the picture is cut away; far-away coordinates are no error.
TEST_F(PictureBoxTest, ClipsToThePicture) {
    box->Line(-1e300, 5, 1e300, 5, Rgb(250, 0, 0));
    box->SetPoint(30, 5, 1);
    box->SetPoint(10, -3, 1);
    box->Circle(1e200, 5, 1, 1);
    box->Circle(10, 5, 1e250, 1);
    box->Line(0, 1e308, 0, -1e308, 1);  // maps beyond the range of a double
    box->Line(25, 0, 40, 10, 1);        // wholly to the right
    const QImage& im = box->Image();
    const QColor red(250, 0, 0);
    EXPECT_EQ(At(im, 0, 50), red);
    EXPECT_EQ(At(im, 199.5, 50), red);
    int notBackground = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            notBackground += im.pixelColor(x, y) != kBackground && im.pixelColor(x, y) != red;
    EXPECT_EQ(notBackground, 0);
}

// The widget repaints from its image: the drawing survives hiding and showing,
// and what is drawn while hidden appears when shown.
TEST_F(PictureBoxTest, DrawingSurvivesHideAndShow) {
    box->show();
    box->Line(2, 7, 18, 7, Rgb(0, 0, 250));
    box->hide();
    box->SetPoint(10, 2, Rgb(0, 250, 0));
    box->show();
    const QImage shown = box->grab().toImage();
    EXPECT_EQ(shown.size(), box->Image().size());
    const auto rows = RowsWith(shown, 100, QColor(0, 0, 250));
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows[0], 30, 1);
    EXPECT_EQ(At(shown, 100, 80), QColor(0, 250, 0));
    EXPECT_EQ(At(shown, 100, 60), kBackground);
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Drawing only asks for a repaint; the many calls of a display are painted
// together when the window next processes its events.
TEST_F(PictureBoxTest, DrawingAsksForOneRepaintLater) {
    box->show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    box->installEventFilter(&counter);
    for (int i = 0; i < 35; ++i) box->Line(0, i * 0.25, 20, i * 0.25, 1);
    EXPECT_EQ(counter.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    box->removeEventFilter(&counter);
}

TEST_F(PictureBoxTest, ResizeKeepsTheDrawing) {
    box->SetPoint(5, 5, Rgb(0, 250, 0));  // logical (50, 50)
    box->resize(300, 150);
    const QImage& im = box->Image();
    const qreal dpr = im.devicePixelRatio();
    EXPECT_EQ(im.size(), QSize(static_cast<int>(std::ceil(300 * dpr)), static_cast<int>(std::ceil(150 * dpr))));
    EXPECT_EQ(At(im, 50, 50), QColor(0, 250, 0));
    EXPECT_EQ(At(im, 250, 120), kBackground);
    // New drawing uses the new size: x = 20 is now the right edge at 300.
    box->SetPoint(18, 5, 1);
    EXPECT_EQ(At(box->Image(), 270, 75), QColor(1, 0, 0));
}

}  // namespace
}  // namespace orlek2
