// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of ui/views/pixel_surface.h against the window's picture box at
// a pixel ratio of 1: the same calls set the same pixels, for a run's views
// and for the awkward calls (far away, on the edges, degenerate scales, not
// finite). The web page draws through PixelSurface, so its pictures are the
// window's.
#include "ui/views/pixel_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <string>

#include "model/display_sink.h"
#include "model/run_host.h"
#include "model/run_settings.h"
#include "model/run_steps.h"
#include "model/start_run.h"
#include "tests/ui/qt_app.h"
#include "tests/ui/tee_surface.h"
#include "ui/picture_box.h"
#include "ui/views/anim_view.h"
#include "ui/views/osc_view.h"

namespace orlek2 {
namespace {

constexpr long kBackground = Rgb(255, 255, 255);

class PixelSurfaceTest : public ::testing::Test {
protected:
    // A picture box and a pixel surface of the animation's size on the form.
    void Make(int width, int height) {
        test::TestApp();
        box_ = std::make_unique<PictureBox>(nullptr, QColor(255, 255, 255));
        box_->resize(width, height);
        pixels_ = std::make_unique<PixelSurface>(width, height, kBackground);
        tee_ = std::make_unique<TeeSurface>(*box_, *pixels_);
    }
    void SetUp() override { Make(293, 217); }

    // The number of pixels that differ, and the first of them.
    void ExpectSamePixels(const std::string& what) {
        const QImage& image = box_->Image();
        if (image.devicePixelRatio() != 1.0) GTEST_SKIP() << "the picture box draws through its painter here";
        ASSERT_EQ(image.width(), pixels_->Width());
        ASSERT_EQ(image.height(), pixels_->Height());
        int differ = 0;
        std::string first;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == (pixels_->Pixel(x, y) & 0xFFFFFF)) continue;
                if (differ++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        EXPECT_EQ(differ, 0) << what << ": first at " << first;
    }

    std::unique_ptr<PictureBox> box_;
    std::unique_ptr<PixelSurface> pixels_;
    std::unique_ptr<TeeSurface> tee_;
};

// A run's views drawn into both: the animation on one pair, the oscillogram
// on the other, at every display.
class BothViews : public DisplaySink, public ChannelBoxes {
public:
    BothViews(ModelState& s, Surface& anim, Surface& osc) : s_(s), anim_(anim), osc_(osc) {}
    void DrawAnimGrid() override { orlek2::DrawAnimGrid(anim_); }
    void DrawOscGrid() override { orlek2::DrawOscGrid(osc_); }
    void RestartSweep() override {
        osc_.Clear();
        orlek2::DrawOscGrid(osc_);
    }
    void PlotPoints() override { orlek2::PlotPoints(s_, osc_, *this); }
    void DrawFrame() override { orlek2::DrawFrame(s_, s_, memory_, anim_); }
    bool DisplayDone() override { return s_.t < until; }
    int CheckBoxValue(int) override { return 1; }  // every channel
    double until = 0;

private:
    ModelState& s_;
    Surface& anim_;
    Surface& osc_;
    AnimMemory memory_;
};

TEST_F(PixelSurfaceTest, ARunsViewsSetTheSamePixels) {
    test::TestApp();
    PictureBox oscBox(nullptr, QColor(255, 255, 255));
    oscBox.resize(433, 241);
    PixelSurface oscPixels(433, 241, kBackground);
    TeeSurface osc(oscBox, oscPixels);

    // The sheet pulled away fast: the book tilts, drops onto the table and
    // slides, and the sweep restarts, so that every element moves.
    RunSettings settings = DefaultSettings();
    settings.options.law = SheetLawKind::Wl;
    settings.texts[Input::Wl] = "30";
    settings.texts[Input::Mt] = "0,01";
    ModelState s;
    LoadModel(s);
    BothViews views(s, *tee_, osc);
    views.until = 0.3;
    FixedInputs inputs(settings);
    RunHost host;
    ASSERT_TRUE(StartPrepare(s, settings, views, host));
    RunSteps(s, WindowPorts(inputs, views, host));
    ASSERT_GE(s.t, views.until);
    ASSERT_NE(s.fik, 0);

    ExpectSamePixels("the animation");
    const QImage& image = oscBox.Image();
    if (image.devicePixelRatio() != 1.0) GTEST_SKIP();
    int differ = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differ += (image.pixel(x, y) & 0xFFFFFF) != (oscPixels.Pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differ, 0) << "the oscillogram";
}

TEST_F(PixelSurfaceTest, AwkwardCallsSetTheSamePixels) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Unscaled: pixels.
    tee_->Line(-5, 10, 400, 12, Rgb(1, 2, 3));
    tee_->SetPoint(-1, -1, Rgb(4, 5, 6));
    tee_->SetPoint(292.9, 216.9, Rgb(4, 5, 6));
    tee_->SetPoint(294.5, 10, Rgb(4, 5, 6));
    tee_->Circle(0, 0, 30, Rgb(7, 8, 9));
    tee_->Circle(300, 220, 10.4, Rgb(7, 8, 9));
    tee_->Circle(150, 100, 0, Rgb(7, 8, 9));
    // The animation's scale, y upward.
    tee_->SetScale(-5, 5, 5, -2);
    tee_->Line(-1e300, 1, 1e300, 1, Rgb(10, 0, 0));  // from far away, keeps its row
    tee_->Line(2.5, -1e300, 2.5, 1e300, Rgb(0, 10, 0));
    tee_->Line(-1e12, -1e12, 1e12, 1e12, Rgb(0, 0, 10));
    tee_->Line(-5, 5, 5, -2, Rgb(20, 0, 0));  // corner to corner
    tee_->Line(5, 5, 5, -2, Rgb(30, 0, 0));   // on the right edge
    tee_->Line(1, 1, 1, 1, Rgb(40, 0, 0));    // a point
    tee_->Line(inf, 0, 0, 0, Rgb(50, 0, 0));
    tee_->Line(nan, 0, 0, 0, Rgb(50, 0, 0));
    tee_->Circle(0, 0, 1e9, Rgb(60, 0, 0));  // too large to draw
    tee_->Circle(4.95, -1.95, 0.1, Rgb(70, 0, 0));
    tee_->Circle(nan, 0, 0.1, Rgb(70, 0, 0));
    tee_->SetPoint(0.123456, 0.654321, Rgb(80, 0, 0));
    tee_->SetPoint(inf, 0, Rgb(80, 0, 0));
    ExpectSamePixels("after the lines, circles and points");
    // A scale whose corners coincide draws nothing; a later one draws again.
    tee_->SetScale(1, 1, 1, 1);
    tee_->Line(0, 0, 1, 1, Rgb(90, 0, 0));
    tee_->SetScale(0, 5, 17.5, -5);
    tee_->Line(0, 0, 20, 0, Rgb(100, 0, 0));
    ExpectSamePixels("after the degenerate scale");
    tee_->Clear();
    ExpectSamePixels("after Clear");
}

// The web page's pictures hold their calls during a run: whenever their
// pixels are read (every 97th display here, as the page's frames read them,
// and at the run's end), they are those of every call drawn at once. The
// same run as above: every element moves, and the sweep restarts.
TEST(PixelSurface, HeldCallsReadAsTheCallsDrawnAtOnce) {
    struct Pair {
        PixelSurface atOnce, held;
        TeeSurface tee{atOnce, held};
        Pair(int width, int height) : atOnce(width, height, kBackground), held(width, height, kBackground) {
            held.Hold(true);
        }
        int Differ() const {
            const auto& a = atOnce.Pixels();
            const auto& b = held.Pixels();
            return static_cast<int>(std::inner_product(a.begin(), a.end(), b.begin(), std::size_t{0},
                                                       std::plus<>(), std::not_equal_to<>()));
        }
    };
    Pair anim(293, 217), osc(433, 241);
    int looks = 0, faults = 0;
    struct Looking : BothViews {
        using BothViews::BothViews;
        std::function<void()> look;
        int displays = 0;
        bool DisplayDone() override {
            if (++displays % 97 == 0) look();
            return BothViews::DisplayDone();
        }
    };
    RunSettings settings = DefaultSettings();
    settings.options.law = SheetLawKind::Wl;
    settings.texts[Input::Wl] = "30";
    settings.texts[Input::Mt] = "0,01";
    ModelState s;
    LoadModel(s);
    Looking views(s, anim.tee, osc.tee);
    views.until = 0.3;
    views.look = [&] {
        ++looks;
        // Something was drawn since the last look, held or not.
        faults += !anim.held.TakeChanged() + !osc.held.TakeChanged();
        faults += anim.Differ() + osc.Differ();
    };
    FixedInputs inputs(settings);
    RunHost host;
    ASSERT_TRUE(StartPrepare(s, settings, views, host));
    RunSteps(s, WindowPorts(inputs, views, host));
    ASSERT_NE(s.fik, 0);
    EXPECT_GT(looks, 20);
    EXPECT_EQ(faults, 0);
    // Ending the hold draws what is held; a clearing forgets it.
    anim.tee.Line(0, 0, 100, 100, Rgb(1, 2, 3));
    anim.held.Hold(false);
    EXPECT_FALSE(anim.held.Held());
    EXPECT_EQ(anim.Differ(), 0);
    osc.tee.Line(0, 0, 400, 200, Rgb(1, 2, 3));
    osc.tee.Clear();
    EXPECT_EQ(osc.Differ(), 0);
    osc.held.Hold(false);
    EXPECT_EQ(osc.Differ(), 0);
}

TEST(PixelSurface, ColoursAreKeptAsARGBAndTheBackgroundFills) {
    PixelSurface surface(4, 3, Rgb(10, 20, 30));
    EXPECT_EQ(surface.Pixel(3, 2), 0xFF0A141Eu);
    EXPECT_TRUE(surface.TakeChanged());  // a new picture counts as changed
    EXPECT_FALSE(surface.TakeChanged());
    surface.SetPoint(1, 1, Rgb(255, 0, 1));
    EXPECT_EQ(surface.Pixel(1, 1), 0xFFFF0001u);
    EXPECT_TRUE(surface.TakeChanged());
    surface.SetPoint(100, 100, Rgb(1, 1, 1));  // outside: nothing drawn
    EXPECT_FALSE(surface.TakeChanged());
    surface.Clear();
    EXPECT_EQ(surface.Pixel(1, 1), 0xFF0A141Eu);
}

}  // namespace
}  // namespace orlek2
