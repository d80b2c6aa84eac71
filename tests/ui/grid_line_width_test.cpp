// SPDX-License-Identifier: GPL-3.0-or-later
// The oscillogram's grid on the Qt surface: every line as wide as the next, in
// whole device pixels, at any pixel ratio (ctest runs this at 1, 1,5 and 2).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QImage>

#include "tests/ui/qt_app.h"
#include "ui/form_layout.h"
#include "ui/picture_box.h"
#include "ui/views/osc_view.h"

namespace orlek2 {
namespace {

// The widths of the runs of grid-coloured pixels along a line of the image.
std::vector<int> RunWidths(const QImage& image, bool alongColumn, int at, QRgb grid) {
    std::vector<int> widths;
    const int length = alongColumn ? image.height() : image.width();
    int run = 0;
    for (int i = 0; i < length; ++i) {
        const QRgb pixel = alongColumn ? image.pixel(at, i) : image.pixel(i, at);
        if ((pixel & 0xFFFFFF) == (grid & 0xFFFFFF)) {
            ++run;
        } else if (run > 0) {
            widths.push_back(run);
            run = 0;
        }
    }
    if (run > 0) widths.push_back(run);
    return widths;
}

TEST(GridLineWidth, EveryGridLineIsAsWideAsTheNextInWholeDevicePixels) {
    test::TestApp();
    PictureBox picture(nullptr, Qt::white);
    picture.resize(form::Px(form::kPicture2.width), form::Px(form::kPicture2.height));
    DrawOscGrid(picture);
    const QImage image = picture.Image();
    const double dpr = image.devicePixelRatio();
    const QRgb grid = qRgb(1, 0, 0);
    // Down a column between two vertical lines (x = 1 of 17,5): the nine
    // horizontal lines; along a row between two horizontal lines (y = 0,5):
    // the eight vertical lines inside the picture.
    const int column = static_cast<int>(image.width() * 1 / 17.5);
    const int row = static_cast<int>(image.height() * 4.5 / 10);
    const struct {
        const char* what;
        std::vector<int> widths;
        std::size_t lines;
    } cases[] = {
        {"horizontal lines", RunWidths(image, true, column, grid), 9},
        {"vertical lines", RunWidths(image, false, row, grid), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.widths.size(), c.lines);
        for (int w : c.widths) {
            EXPECT_EQ(w, c.widths.front());
            // About one device-independent pixel.
            EXPECT_LE(std::abs(w - dpr), 0.5);
        }
    }
}

}  // namespace
}  // namespace orlek2
