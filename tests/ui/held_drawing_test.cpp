// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing calls that the pictures hold during a run (ui/views/pixel_queue.h)
// and the output fields' numbers made into text only when shown: at every
// moment the window can be seen or read, the pixels and the texts are those
// that drawing and writing at every display give.
#include "ui/views/pixel_queue.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "form/control_numbers.h"
#include "model/display_values.h"
#include "model/number_text.h"
#include "tests/ui/qt_app.h"
#include "tests/ui/tee_surface.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/views/anim_view.h"
#include "ui/views/osc_view.h"
#include "ui/views/pixel_surface.h"

namespace orlek2 {
namespace {

// ---------------------------------------------------------------------------
// The queue alone, against the same calls drawn at once.

struct Pixels {
    int width, height;
    std::vector<std::uint32_t> bits;
    Pixels(int w, int h) : width(w), height(h), bits(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu) {}
    PixelImage Image() { return {bits.data(), width, width, height}; }
    void Fill(std::uint32_t rgb) { std::fill(bits.begin(), bits.end(), rgb); }
    // The first pixel that differs from the other's, or an empty text.
    std::string Differs(const Pixels& other) const {
        for (std::size_t i = 0; i < bits.size(); ++i)
            if (bits[i] != other.bits[i]) return std::to_string(i % width) + "," + std::to_string(i / width);
        return {};
    }
};

// Frames of a dozen elements, each erased at its last place and drawn at its
// new one, most of them still from one frame to the next, some moving, with
// calls of every kind: lines across and beyond the picture, circles too large
// for a key, points, single-pixel lines, and clearings now and then.
TEST(PixelQueueTest, HeldCallsSetThePixelsOfTheCallsDrawnAtOnce) {
    constexpr int kWidth = 90, kHeight = 60;
    Pixels now(kWidth, kHeight), held(kWidth, kHeight);
    PixelQueue queue;
    std::mt19937 random(20260103);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };

    struct Element {
        int kind;  // 0 line, 1 circle, 2 point
        PixelPoint p, q;
        double r;
        std::uint32_t colour;
    };
    auto place = [&](Element& e) {
        e.p = {uniform(-1, kWidth + 1), uniform(-1, kHeight + 1)};
        e.q = chance(0.2) ? e.p : PixelPoint{uniform(-1, kWidth + 1), uniform(-1, kHeight + 1)};
        e.r = chance(0.05) ? 40000.5 : uniform(0, 6);
    };
    std::vector<Element> elements(12);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        elements[i].kind = static_cast<int>(i % 3);
        elements[i].colour = 0xFF000000u | static_cast<std::uint32_t>(random() & 0xFFFFFF);
        place(elements[i]);
    }
    auto draw = [&](const Element& e, std::uint32_t colour) {
        const PixelImage image = now.Image();
        switch (e.kind) {
        case 0:
            DrawPixelLine(image, e.p, e.q, colour);
            queue.Line(WholeSpan::OfLine(e.p, e.q), colour);
            break;
        case 1:
            // A far larger circle than any picture holds: its pixels lie
            // outside, and it has no key.
            DrawPixelCircle(image, e.p, e.r, colour);
            queue.Circle(WholeSpan::OfCircle(e.p, e.r), colour);
            break;
        default:
            DrawPixelPoint(image, e.p, colour);
            queue.Point(WholeSpan::OfPoint(e.p), colour);
            break;
        }
    };

    int looks = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        for (const Element& e : elements) draw(e, 0xFFFAFAFAu);  // erased at the last place
        for (Element& e : elements)
            if (chance(frame % 500 < 250 ? 0.01 : 0.3)) place(e);
        for (const Element& e : elements) draw(e, e.colour);
        if (chance(0.002)) {
            now.Fill(0xFF00FF00u);
            held.Fill(0xFF00FF00u);
            queue.Discard();
        }
        if (queue.Full()) queue.DrawInto(held.Image());
        if (chance(0.01)) {
            queue.DrawInto(held.Image());
            ++looks;
            ASSERT_EQ(held.Differs(now), "") << "frame " << frame;
        }
    }
    queue.DrawInto(held.Image());
    EXPECT_EQ(held.Differs(now), "");
    EXPECT_GT(looks, 20);
}

// A later call drops an earlier one only when it sets the same pixels: of the
// same kind at the same whole pixels, whatever its colour. A point at a
// line's first pixel, a circle whose centre and radius read as a line's ends,
// a line drawn the other way, the same line at other fractions of its pixels.
TEST(PixelQueueTest, ALaterCallDropsAnEarlierOneOnlyWhenItSetsTheSamePixels) {
    struct Case {
        const char* name;
        // The earlier call: a line from (x0, y0) to (x1, y1); then the later.
        double x0, y0, x1, y1;
        int laterKind;  // 0 line, 1 circle, 2 point
        double a, b, c, d;
    };
    const Case cases[] = {
        {"point at the line's start", 5, 5, 0, 0, 2, 5.5, 5.5, 0, 0},
        {"circle at the line's start, radius its end", 7, 3, 2, -1, 1, 7.2, 3.9, 2, 0},
        {"the line the other way", 1, 2, 30, 17, 0, 30, 17, 1, 2},
        {"the line at other fractions of its pixels", 1, 2, 30, 17, 0, 1.9, 2.01, 30.5, 17.99},
    };
    for (const Case& c : cases) {
        Pixels now(40, 30), held(40, 30);
        PixelQueue queue;
        const PixelPoint p{c.x0, c.y0}, q{c.x1, c.y1}, a{c.a, c.b}, b{c.c, c.d};
        DrawPixelLine(now.Image(), p, q, 0xFF0000FFu);
        queue.Line(WholeSpan::OfLine(p, q), 0xFF0000FFu);
        switch (c.laterKind) {
        case 0:
            DrawPixelLine(now.Image(), a, b, 0xFFFF0000u);
            queue.Line(WholeSpan::OfLine(a, b), 0xFFFF0000u);
            break;
        case 1:
            DrawPixelCircle(now.Image(), a, c.c, 0xFFFF0000u);
            queue.Circle(WholeSpan::OfCircle(a, c.c), 0xFFFF0000u);
            break;
        default:
            DrawPixelPoint(now.Image(), a, 0xFFFF0000u);
            queue.Point(WholeSpan::OfPoint(a), 0xFFFF0000u);
            break;
        }
        queue.DrawInto(held.Image());
        EXPECT_EQ(held.Differs(now), "") << c.name;
    }
}

// ---------------------------------------------------------------------------
// The window's runs, against their pictures drawn and their fields written at
// every display.

long Colour(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// The experiment form whose pictures are drawn on pixel surfaces as well,
// every call at once, and whose display texts are kept as written, every one.
class ShadowedForm : public ExperimentForm {
public:
    ShadowedForm() {
        // The pictures' backgrounds, as the form gives them.
        const QColor backgrounds[3] = {{},
                                       palette().color(QPalette::Base),
                                       palette().color(QPalette::HighlightedText)};
        for (int n : {1, 2}) {
            auto* box = findChild<PictureBox*>(QStringLiteral("Picture%1").arg(n));
            boxes_[n] = box;
            shadows_[n] = std::make_unique<PixelSurface>(box->width(), box->height(), Colour(backgrounds[n]));
            tees_[n] = std::make_unique<TeeSurface>(*box, *shadows_[n]);
        }
        // The grids as the load drew them.
        orlek2::DrawAnimGrid(*shadows_[1]);
        orlek2::DrawOscGrid(*shadows_[2]);
    }

    Surface& Picture(int pictureNo) override { return *tees_[pictureNo == 1 ? 1 : 2]; }
    void WriteDisplay(const DisplayValues& values, bool endsRun) override {
        for (int i = 0; i < values.count; ++i)
            texts_[values.items[i].textNo] = FormatNumber(values.items[i].value);
        ExperimentForm::WriteDisplay(values, endsRun);
    }

    // The picture's pixels against the shadow's: the first that differs, or
    // an empty text.
    std::string PictureDiffers(int n) const {
        const QImage& image = boxes_[n]->Image();
        const PixelSurface& shadow = *shadows_[n];
        if (image.width() != shadow.Width() || image.height() != shadow.Height()) return "size";
        for (int y = 0; y < shadow.Height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < shadow.Width(); ++x)
                if (line[x] != shadow.Pixel(x, y))
                    return "Picture" + std::to_string(n) + " at " + std::to_string(x) + "," + std::to_string(y);
        }
        return {};
    }
    // The fields' texts (as the widgets show them, or as the form reads
    // them) against the texts last written.
    std::string TextsDiffer(bool widgets) {
        for (const auto& [textNo, text] : texts_) {
            const std::string shown =
                widgets ? findChild<QLineEdit*>(QStringLiteral("Text%1").arg(textNo))->text().toStdString()
                        : ReadText(textNo);
            if (shown != text) return "Text" + std::to_string(textNo) + ": " + shown + " for " + text;
        }
        return {};
    }
    bool Written() const { return !texts_.empty(); }

private:
    PictureBox* boxes_[3] = {};
    std::unique_ptr<PixelSurface> shadows_[3];
    std::unique_ptr<TeeSurface> tees_[3];
    std::map<int, std::string> texts_;
};

class HeldDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousBox_ = SetMessageBoxHook([this](const QString&, const QString& text) {
            messages_.push_back(text);
            // The window as the message shows it.
            Look(true);
        });
        form_ = std::make_unique<ShadowedForm>();
        form_->show();
        QCoreApplication::processEvents();
        // Beyond a pixel ratio of 1 the painter draws, and holds nothing.
        if (form_->devicePixelRatioF() != 1) GTEST_SKIP() << "pixels at a ratio of 1 only";
        ASSERT_EQ(form_->PictureDiffers(1), "");
        ASSERT_EQ(form_->PictureDiffers(2), "");
        // The screen frames and the run's ends, where the window is seen.
        form_->AddFrameListener([this](const ModelState&, long long displays) {
            ++frames_;
            framedDisplays_ += displays;
            Look(true);
        });
        // Every 97th display, as a reader of the window would look; a short
        // pause every 40th, so that screen frames come between them.
        form_->AddDisplayListener([this](const ModelState&) {
            ++displays_;
            if (displays_ % 97 == 0) Look(false);
            if (displays_ % 40 == 0) ::usleep(1000);
        });
    }
    void TearDown() override {
        SetMessageBoxHook(previousBox_);
        form_.reset();
    }

    void Look(bool widgets) {
        ++looks_;
        for (int n : {1, 2}) {
            const std::string differs = form_->PictureDiffers(n);
            if (!differs.empty() && firstFault_.empty())
                firstFault_ = differs + " at look " + std::to_string(looks_);
        }
        const std::string differs = form_->TextsDiffer(widgets);
        if (!differs.empty() && firstFault_.empty()) firstFault_ = differs + " at look " + std::to_string(looks_);
    }

    void Click(Command command) { form_->CommandButton(command)->click(); }
    void Type(int textNo, const char* text) {
        form_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(textNo))->setText(QString::fromUtf8(text));
    }
    void Tick(int checkNo, bool ticked) {
        form_->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(checkNo))->setChecked(ticked);
    }
    // After a command: the window as it stays, and as frames and looks saw it.
    void ExpectAsDrawnAtEveryDisplay() {
        Look(true);
        EXPECT_EQ(firstFault_, "");
        EXPECT_TRUE(form_->Written());
    }

    std::unique_ptr<ShadowedForm> form_;
    std::vector<QString> messages_;
    MessageBoxHook previousBox_;
    long long displays_ = 0, framedDisplays_ = 0;
    int frames_ = 0, looks_ = 0;
    std::string firstFault_;
};

// examples/03-tilt-and-drop.orlek2: the book tilts over the sheet's edge and
// drops onto the table; the sheet's reactions give way to the table's.
TEST_F(HeldDrawingTest, TiltAndDropShowsThePixelsAndTextsOfEveryDisplay) {
    form_->findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    Type(16, "-0,15");
    Type(24, "-0,25");
    Type(19, "0,05");
    for (int box : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15}) Tick(box, box == 1 || box == 3 || box == 4);
    form_->Session().SetStopTime("0,8");
    Click(Command::Start);
    EXPECT_EQ(form_->RunDepth(), 0);
    EXPECT_GE(form_->State().t, 0.8);
    EXPECT_TRUE(messages_.empty());
    ExpectAsDrawnAtEveryDisplay();
    // Screen frames came during the run, and the frame listeners were told
    // of every display.
    EXPECT_GT(frames_, 3);
    EXPECT_EQ(framedDisplays_, displays_);
    EXPECT_NEAR(displays_, 8000, 1);
}

// Every channel ticked, sweeps of 0,175 s: the oscillogram cleared and its
// grid drawn again at each restart, and the commands inside and between runs:
// «Очистить графики» and a Start inside a run, Stop, Continue, Steps, and a
// run that ends by an error.
TEST_F(HeldDrawingTest, EveryChannelAndTheCommandsShowThePixelsAndTextsOfEveryDisplay) {
    for (int box : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15}) Tick(box, true);
    Type(11, "0,01");
    int yields = 0;
    form_->SetYieldHook([&] {
        ++yields;
        if (yields == 1500) Click(Command::ClearPlots);
        if (yields == 2500) Click(Command::Start);  // a nested run from the start
        if (yields == 6000) Click(Command::Stop);   // both runs end
    });
    Click(Command::Start);
    EXPECT_EQ(form_->RunDepth(), 0);
    ExpectAsDrawnAtEveryDisplay();

    yields = 0;
    form_->SetYieldHook([&] {
        if (++yields == 700) Click(Command::Stop);
    });
    Click(Command::Continue);
    ExpectAsDrawnAtEveryDisplay();
    Click(Command::Steps);
    ExpectAsDrawnAtEveryDisplay();

    // Mx = 0 typed during a run: the next display divides by it.
    yields = 0;
    form_->SetYieldHook([&] {
        if (++yields == 900) Type(12, "0");
    });
    Click(Command::Start);
    ASSERT_EQ(messages_.size(), 1u);
    ExpectAsDrawnAtEveryDisplay();
    EXPECT_GT(frames_, 5);
    EXPECT_EQ(framedDisplays_, displays_);
}

}  // namespace
}  // namespace orlek2
