// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration's view: its drawing on a recording surface, and the
// contacts' states it tells, which come from a display's trace row alone and
// must be the friction law's at every display of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "tests/ui/recording_plot_surface.h"
#include "tools/batch_run.h"
#include "ui/views/demo_view.h"
#include "ui/views/view_palette.h"

namespace orlek2 {
namespace {

using test::PlotCall;
using test::RecordingPlotSurface;

DemoRun DefaultRun() {
    DemoRun r;
    r.Lk = 0.2;
    r.Bk = 0.02;
    r.Bl = 0.01;
    r.mk = 1;
    r.g = 10;
    r.S0 = 0.001;
    r.Lld = 0.3;
    return r;
}

// The book on the sheet, pulled to the right: the sheet's friction drives it.
DemoDisplay Carried() {
    DemoDisplay d;
    d.t = 0.04870001;
    d.Vl = 0.098;
    d.VXk = 0.09;
    d.Xl = -0.19;
    d.Xk = -0.099;
    d.Yk = 0.0191;
    d.NlL = 5;
    d.NlP = 5;
    d.FXlk = 2.99996;
    d.FXls = 0.01;
    d.Slk = 0.0007;
    d.Sls = 0.00101;
    return d;
}

// The arrow shafts drawn in a colour, longest first is not assumed.
std::vector<PlotCall> LinesIn(const RecordingPlotSurface& s, long colour, double minWidth) {
    std::vector<PlotCall> out;
    for (const PlotCall& c : s.Of(PlotCall::kLine))
        if (c.colour == colour && c.width >= minWidth) out.push_back(c);
    return out;
}

TEST(DemoView, DrawsEveryForceWithItsValueAndUnitAndTheStatesInWords) {
    DemoView view;
    view.Show(DefaultRun(), Carried());
    RecordingPlotSurface s(1600, 900);
    view.Draw(s);
    // Each arrow is named and given its force's magnitude, the way being the
    // arrow's: the sheet's friction on the book and the book's on the sheet
    // alike by FXlk, the table's on the sheet by FXls (that of the sheet on
    // the table in the record, −0,0100 N on the sheet).
    for (const char* label : {"mg = 10,0 Н", "NlL = 5,00 Н", "NlP = 5,00 Н", "|FXls| = 0,0100 Н", "тяга = 3,01 Н"})
        EXPECT_TRUE(s.HasText(label)) << label;
    int fxlk = 0;
    for (const PlotCall& c : s.Of(PlotCall::kText)) {
        fxlk += c.text == "|FXlk| = 3,00 Н";
        if (c.text.ends_with(" Н")) {
            EXPECT_EQ(c.text.find('-'), std::string::npos) << c.text;
            EXPECT_EQ(c.text.find("−"), std::string::npos) << c.text;
        }
    }
    EXPECT_EQ(fxlk, 2);
    // No arrow and no label for a force that is 0: the table carries nothing.
    for (const PlotCall& c : s.Of(PlotCall::kText)) {
        EXPECT_EQ(c.text.find("NsL"), std::string::npos) << c.text;
        EXPECT_EQ(c.text.find("FXks"), std::string::npos) << c.text;
    }
    EXPECT_TRUE(s.HasText("T = 0,0487 с"));
    EXPECT_TRUE(s.HasText("лист: 0,098 м/с   книга: 0,090 м/с"));
    // Slk grows with Vl − VXk > 0 below S0; Sls is at 1,01·S0 with the sheet moving.
    EXPECT_TRUE(s.HasText("книга — лист: предварительное смещение"));
    EXPECT_TRUE(s.HasText("лист — стол: скольжение"));
    EXPECT_TRUE(s.HasText("книга — стол: нет касания"));
}

TEST(DemoView, TheSmallestForceStaysVisibleAndALargerOneIsLonger) {
    const double longest = 300;
    const double tiny = DemoView::ArrowLength(0.001, 10, longest);
    EXPECT_GE(tiny, longest * 0.14);
    EXPECT_EQ(DemoView::ArrowLength(0, 10, longest), 0);
    EXPECT_DOUBLE_EQ(DemoView::ArrowLength(10, 10, longest), longest);
    double previous = 0;
    for (const double f : {0.001, 0.01, 0.1, 1.0, 5.0, 10.0, 20.0}) {
        const double len = DemoView::ArrowLength(f, 10, longest);
        EXPECT_GT(len, previous) << f;
        EXPECT_LE(len, longest * 1.3) << f;
        previous = len;
    }
    // A sign changes the way, not the length.
    EXPECT_EQ(DemoView::ArrowLength(-3, 10, longest), DemoView::ArrowLength(3, 10, longest));
    // Bad scales never give an arrow of no size or of infinite size.
    EXPECT_GT(DemoView::ArrowLength(1, 0, longest), 0);
    EXPECT_EQ(DemoView::ArrowLength(NAN, 10, longest), 0);
}

TEST(DemoView, KeepsTheBooksProportionsAtAnySize) {
    for (const auto& [w, h] : std::vector<std::pair<double, double>>{{1920, 1080}, {800, 600}, {600, 1000}}) {
        DemoView view;
        DemoDisplay d = Carried();
        d.fik = 0;
        view.Show(DefaultRun(), d);
        RecordingPlotSurface s(w, h);
        view.Draw(s);
        // The book's outline: the first polyline of five points.
        const PlotCall* book = nullptr;
        for (const PlotCall& c : s.calls)
            if (c.kind == PlotCall::kPolyline && c.points.size() == 5) book = &c;
        ASSERT_NE(book, nullptr);
        const double length = std::hypot(book->points[1].x - book->points[0].x,
                                         book->points[1].y - book->points[0].y);
        const double thickness =
            std::hypot(book->points[2].x - book->points[1].x, book->points[2].y - book->points[1].y);
        EXPECT_NEAR(length / thickness, 0.2 / 0.02, 1e-9) << w << "×" << h;
        EXPECT_LE(length, w);
    }
}

TEST(DemoView, TiltsTheBookByFik) {
    DemoView view;
    DemoDisplay d = Carried();
    d.fik = 0.1;  // counter-clockwise: the right end up, which is up the screen
    view.Show(DefaultRun(), d);
    RecordingPlotSurface s(1600, 900);
    view.Draw(s);
    const PlotCall* book = nullptr;
    for (const PlotCall& c : s.calls)
        if (c.kind == PlotCall::kPolyline && c.points.size() == 5) book = &c;
    ASSERT_NE(book, nullptr);
    const PlotPoint upperLeft = book->points[0], upperRight = book->points[1];
    EXPECT_NEAR(std::atan2(upperLeft.y - upperRight.y, upperRight.x - upperLeft.x), 0.1, 1e-9);
}

// ---- The arrows' labels: each on a box of the background, wholly inside
// the scene, clear of every other label and beside its own arrow, at every
// size and at every display of the examples.

// A recording surface whose text is as large as the window makes it for a
// picture of that size: a character 0,6 of the text's pixels wide (a wide
// face), a line 1,2 of them.
class SizedTextSurface : public RecordingPlotSurface {
public:
    SizedTextSurface(double width, double height, double pixels)
        : RecordingPlotSurface(width, height), pixels_(pixels) {}
    double TextWidth(std::string_view text) const override {
        return RecordingPlotSurface::TextWidth(text) / 7 * 0.6 * pixels_;
    }
    double TextHeight() const override { return 1.2 * pixels_; }

private:
    double pixels_;
};

struct Rect {
    double left, top, right, bottom;
    bool Overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Holds(const Rect& o) const {
        return o.left >= left - 1e-9 && o.right <= right + 1e-9 && o.top >= top - 1e-9 &&
               o.bottom <= bottom + 1e-9;
    }
    double DistanceTo(double x, double y) const {
        return std::hypot(std::max({left - x, 0.0, x - right}), std::max({top - y, 0.0, y - bottom}));
    }
};

// What is wrong with the labels of one picture, the view drawn as the window
// draws it (the headline in its text, the scene in its own); empty if nothing.
std::string LabelFaults(const DemoView& view, double w, double h) {
    SizedTextSurface headline(w, h, DemoHeadlineTextPixels(w, h));
    const double top = view.HeadlineHeight(headline);
    SizedTextSurface s(w, h, DemoSceneTextPixels(w, h));
    view.DrawScene(s, top);
    std::ostringstream faults;
    const std::vector<PlotCall> clips = s.Of(PlotCall::kClipTo);
    if (clips.size() != 1 || s.calls.empty()) return "no scene";
    const Rect view_{0, 0, w, h};
    const Rect scene{clips[0].a, clips[0].b, clips[0].a + clips[0].c, clips[0].b + clips[0].d};
    const long background = s.calls[0].colour;  // the whole picture's fill
    std::vector<std::pair<Rect, std::string>> boxes;
    for (std::size_t i = 0; i < s.calls.size(); ++i) {
        const PlotCall& c = s.calls[i];
        if (c.kind != PlotCall::kText || !c.text.ends_with(" Н") || c.text.find(" = ") == std::string::npos)
            continue;
        const double tw = s.TextWidth(c.text), th = s.TextHeight();
        const double left = c.h == HAlign::kLeft ? c.a : c.h == HAlign::kRight ? c.a - tw : c.a - tw / 2;
        const double upper = c.v == VAlign::kTop ? c.b : c.v == VAlign::kBottom ? c.b - th : c.b - th / 2;
        const Rect text{left, upper, left + tw, upper + th};
        const PlotCall& before = s.calls[i - 1];
        const Rect box{before.a, before.b, before.a + before.c, before.b + before.d};
        if (before.kind != PlotCall::kFillRect || before.colour != background || !box.Holds(text)) {
            faults << "«" << c.text << "» has no box of the background behind it; ";
            continue;
        }
        if (!view_.Holds(box) || !scene.Holds(box)) faults << "«" << c.text << "» leaves the scene; ";
        // Its arrow: a shaft of its colour no farther than two lines and a half off.
        double nearest = 1e300;
        for (const PlotCall& line : s.Of(PlotCall::kLine)) {
            if (line.colour != c.colour || line.width < 2) continue;
            for (int k = 0; k <= 40; ++k)
                nearest = std::min(nearest, box.DistanceTo(line.a + (line.c - line.a) * k / 40,
                                                           line.b + (line.d - line.b) * k / 40));
        }
        if (nearest > 2.5 * th) faults << "«" << c.text << "» is " << nearest << " px from its arrow; ";
        for (const auto& [other, name] : boxes)
            if (box.Overlaps(other)) faults << "«" << c.text << "» overlaps «" << name << "»; ";
        boxes.push_back({box, c.text});
    }
    // The weight's at least (the book may be falling).
    if (std::none_of(boxes.begin(), boxes.end(), [](const auto& b) { return b.second.starts_with("mg = "); }))
        faults << "no weight's label; ";
    return faults.str();
}

// Draws the view at every tenth display of a run at each size, and in the
// contrast palette too when asked, counting the pictures and the faulty ones.
class LabelWatcher : public DisplayWatcher {
public:
    LabelWatcher(bool kineticOnly, std::vector<std::pair<double, double>> sizes)
        : kineticOnly_(kineticOnly), sizes_(std::move(sizes)) {}
    bool Display(const ModelState& s) override {
        if (count_++ % 10 != 0) return true;
        DemoView view;
        view.Show(DemoRunOf(s, kineticOnly_), DemoDisplayOf(s));
        for (const auto& [w, h] : sizes_) {
            ++pictures;
            const std::string fault = LabelFaults(view, w, h);
            if (!fault.empty() && ++faulty <= 5)
                ADD_FAILURE() << "t = " << s.t << " at " << w << "×" << h << ": " << fault;
        }
        return true;
    }
    int pictures = 0, faulty = 0;

private:
    bool kineticOnly_;
    std::vector<std::pair<double, double>> sizes_;
    long count_ = 0;
};

std::string Example(const char* name) { return std::string("--experiment=") + ORLEK2_EXAMPLES + "/" + name; }

TEST(DemoView, EveryLabelOnItsBoxInsideTheSceneBesideItsArrowAndClearOfTheOthers) {
    const std::vector<std::pair<double, double>> sizes =
        {{640, 420}, {1000, 640}, {1920, 1080}, {1908, 930}, {600, 1000}};
    const std::vector<std::vector<std::string>> runs = {
        {Example("01-carried.orlek2")},
        {Example("03-tilt-and-drop.orlek2")},
        {Example("04-sine-loop.orlek2")},
        {Example("06-sideways.orlek2")},
        {Example("07-slip-onset.orlek2"), "Wl=2,01"},
    };
    for (const PaletteChoice palette : {PaletteChoice::kDefault, PaletteChoice::kContrast}) {
        UsePalette(palette);
        for (const auto& args : runs) {
            SCOPED_TRACE(args[0] + (palette == PaletteChoice::kContrast ? " (contrast)" : ""));
            BatchConfig config;
            std::string problem;
            ASSERT_EQ(ReadRunArgs(args, config, problem), kExitOk) << problem;
            LabelWatcher watcher(config.settings.options.kineticOnly, sizes);
            ASSERT_EQ(RunExperiment(config, nullptr, &watcher).code, kExitOk);
            EXPECT_GT(watcher.pictures, 100);
            EXPECT_EQ(watcher.faulty, 0) << "of " << watcher.pictures;
        }
    }
    UsePalette(PaletteChoice::kDefault);
}

TEST(DemoView, DrawsInTheContrastPaletteAndInTheFacesLanguage) {
    DemoView view;
    view.SetTexts(TranslatedDemoTexts([](const char*, const char* source) -> std::string {
        const std::map<std::string, std::string> english =
            {{"скольжение", "sliding"}, {"книга — лист", "book — sheet"}, {"Н", "N"}, {",", "."}};
        const auto it = english.find(source);
        return it == english.end() ? std::string(source) : it->second;
    }));
    DemoDisplay d = Carried();
    d.Slk = 0.00101;  // at the limit: sliding
    view.Show(DefaultRun(), d);
    RecordingPlotSurface usual(1200, 700);
    view.Draw(usual);
    EXPECT_TRUE(usual.HasText("book — sheet: sliding"));
    EXPECT_TRUE(usual.HasText("mg = 10.0 N"));

    UsePalette(PaletteChoice::kContrast);
    RecordingPlotSurface strong(1200, 700);
    view.Draw(strong);
    UsePalette(PaletteChoice::kDefault);
    // The forces in the contrast palette's blue, which stands out from white.
    EXPECT_FALSE(LinesIn(strong, kContrastPalette.anim.force, 2).empty());
    EXPECT_TRUE(LinesIn(strong, kDefaultPalette.anim.force, 2).empty());
    for (const PlotCall& c : strong.Of(PlotCall::kText))
        EXPECT_GE(ContrastRatio(c.colour, contrast::kWhite), 3.0) << c.text;
}

// A display the run has broken (a position not a number, a force without
// bound) is drawn still, its labels inside the picture.
TEST(DemoView, DrawsABrokenDisplayWithItsLabelsInside) {
    for (const auto& broken : std::vector<void (*)(DemoDisplay&)>{
             [](DemoDisplay& d) { d.Xk = NAN; },
             [](DemoDisplay& d) { d.FXlk = INFINITY; },
             [](DemoDisplay& d) {
                 d.fik = NAN;
                 d.NlL = -INFINITY;
             },
             [](DemoDisplay& d) {
                 d.Xl = 1e300;
                 d.Yk = -1e300;
             },
         }) {
        DemoDisplay d = Carried();
        broken(d);
        DemoView view;
        view.Show(DefaultRun(), d);
        RecordingPlotSurface s(640, 420);
        view.Draw(s);
        int labels = 0;
        for (const PlotCall& c : s.Of(PlotCall::kText))
            if (c.text.ends_with(" Н")) {
                ++labels;
                EXPECT_TRUE(c.a >= 0 && c.a + s.TextWidth(c.text) <= 640 && c.b >= 0 && c.b <= 420) << c.text;
            }
        EXPECT_GT(labels, 0);
    }
}

TEST(DemoView, SaysSoBeforeARun) {
    DemoView view;
    RecordingPlotSurface s(800, 600);
    view.Draw(s);
    EXPECT_TRUE(s.HasText(demo_text::kNoRunYet));
    EXPECT_TRUE(s.Of(PlotCall::kLine).empty());
}

TEST(DemoNumber, ThreeSignificantDigitsAndTheSeparator) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},
        {10, "10,0"},
        {2.99996, "3,00"},
        {-0.0442, "-0,0442"},
        {123.4, "123"},
        {0.0001234, "1,23e-04"},
        {-0.0000001, "-1,00e-07"},
        {1234567, "1,23e+06"},
        {-0.0004999, "-5,00e-04"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DemoNumber(value, ","), text) << value;
    EXPECT_EQ(DemoFixed(-0.00001, 3, ","), "0,000");
    EXPECT_EQ(DemoFixed(0.0487, 4, "."), "0.0487");
}

// ---- The contacts' states against the friction law, at every display.

// The states of every display of a run: from its trace row alone, and with
// what the law itself used: the record's limits, the sheet's total normal
// force Nl, and the table's normal forces at the corners, which its force is
// made of (its total Ns only clears Sks).
class StateWatcher : public DisplayWatcher {
public:
    explicit StateWatcher(bool kineticOnly) : kineticOnly_(kineticOnly) {}
    bool Display(const ModelState& s) override {
        const DemoRun run = DemoRunOf(s, kineticOnly_);
        const DemoDisplay d = DemoDisplayOf(s);
        const auto fromRow = DemoContactStates(run, d);
        const std::array<ContactState, kContactKinds> law = {
            ContactStateAt(ContactKind::kBookSheet, {s.Nl, s.Slk, s.Vl - s.VXk}, s.S0lk, kineticOnly_),
            ContactStateAt(ContactKind::kSheetTable, {s.Nl, s.Sls, s.Vl}, s.S0ls),
            ContactStateAt(ContactKind::kBookTable, {s.NsL + s.NsP, s.Sks, s.VXk}, s.S0),
        };
        if (fromRow != law && ++disagreements < 4)
            ADD_FAILURE() << "t = " << s.t << ": from the row " << int(fromRow[0]) << int(fromRow[1])
                          << int(fromRow[2]) << ", the law's " << int(law[0]) << int(law[1]) << int(law[2]);
        rows.push_back({s.t, s.Slk, s.Sls, s.FXlk, s.Nl, s.Vl - s.VXk, fromRow});
        return true;
    }
    struct Row {
        double t, Slk, Sls, FXlk, Nl, d;
        std::array<ContactState, kContactKinds> states;
    };
    std::vector<Row> rows;
    int disagreements = 0;

private:
    bool kineticOnly_;
};

StateWatcher RunWatched(const std::vector<std::string>& args) {
    BatchConfig config;
    std::string problem;
    EXPECT_EQ(ReadRunArgs(args, config, problem), kExitOk) << problem;
    StateWatcher watcher(config.settings.options.kineticOnly);
    EXPECT_EQ(RunExperiment(config, nullptr, &watcher).code, kExitOk);
    return watcher;
}

TEST(DemoContactStates, FromTheTraceRowAreTheLawsAtEveryDisplayOfEveryExample) {
    const std::vector<std::vector<std::string>> runs = {
        {Example("01-carried.orlek2")},
        {Example("02-slipping.orlek2")},
        {Example("03-tilt-and-drop.orlek2")},
        {Example("04-sine-loop.orlek2")},
        {Example("05-sleep-s0.orlek2")},
        {Example("06-sideways.orlek2")},
        {Example("07-slip-onset.orlek2")},
        {Example("07-slip-onset.orlek2"), "Wl=2,01"},
        {"--until=1"},
        {"--mode=sin", "--until=0,5"},
    };
    for (const auto& args : runs) {
        const StateWatcher w = RunWatched(args);
        ASSERT_FALSE(w.rows.empty()) << args[0];
        EXPECT_EQ(w.disagreements, 0) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

const StateWatcher::Row& At(const StateWatcher& w, double t) {
    const StateWatcher::Row* best = &w.rows.front();
    for (const auto& r : w.rows)
        if (std::fabs(r.t - t) < std::fabs(best->t - t)) best = &r;
    return *best;
}

TEST(DemoContactStates, Example07AtWl201SticksThenSlidesThenIsCarriedAgain) {
    const StateWatcher w = RunWatched({Example("07-slip-onset.orlek2"), "Wl=2,01"});
    const double S0 = 0.001, kfP = 0.4, kfD = 0.3;
    const auto bookSheet = [](const StateWatcher::Row& r) { return r.states[0]; };

    // t = 0,02 s: the sheet drags the book, Slk grows below S0, the static
    // force below kfP·N.
    const auto& building = At(w, 0.02);
    EXPECT_EQ(bookSheet(building), ContactState::kPreSliding);
    EXPECT_GT(building.Slk, 0);
    EXPECT_LT(building.Slk, S0);
    EXPECT_GT(building.d, 0);
    EXPECT_LT(building.FXlk, kfP * building.Nl);
    EXPECT_EQ(building.states[1], ContactState::kPreSliding);  // Sls below S0 yet
    EXPECT_EQ(building.states[2], ContactState::kNoContact);   // the book never touches the table

    // t = 0,049 s: Slk at 1,01·S0 and the kinetic force kfD·N: the book slides.
    const auto& sliding = At(w, 0.049);
    EXPECT_EQ(bookSheet(sliding), ContactState::kSliding);
    EXPECT_DOUBLE_EQ(sliding.Slk, 1.01 * S0);
    EXPECT_NEAR(sliding.FXlk, kfD * sliding.Nl, 1e-9);
    EXPECT_EQ(sliding.states[1], ContactState::kSliding);

    // t = 0,06 s: the sheet carries the book again; the book overtakes it a
    // little (Vl − VXk < 0) and Slk springs back, the static force holding.
    const auto& carried = At(w, 0.06);
    EXPECT_EQ(bookSheet(carried), ContactState::kRest);
    EXPECT_LT(carried.d, 0);
    EXPECT_GT(carried.Slk, 0);
    EXPECT_LT(carried.Slk, S0);

    // The one slide: from about 0,047 s for 4 to 5 ms, as the example says.
    double first = -1, last = -1;
    for (const auto& r : w.rows)
        if (bookSheet(r) == ContactState::kSliding) {
            if (first < 0) first = r.t;
            last = r.t;
        }
    EXPECT_NEAR(first, 0.047, 0.001);
    EXPECT_GT(last - first, 0.003);
    EXPECT_LT(last - first, 0.006);
    // At Wl = 1,99 it never slides.
    for (const auto& r : RunWatched({Example("07-slip-onset.orlek2")}).rows)
        ASSERT_NE(bookSheet(r), ContactState::kSliding) << r.t;
}

TEST(DemoContactStates, TheOptionVSlkSlidesAndNoLoadIsNoContact) {
    DemoRun run = DefaultRun();
    DemoDisplay d = Carried();
    run.kineticOnly = true;
    EXPECT_EQ(DemoContactStates(run, d)[0], ContactState::kSliding);
    d.NlL = d.NlP = 0;
    EXPECT_EQ(DemoContactStates(run, d)[0], ContactState::kNoContact);
    EXPECT_EQ(DemoContactStates(run, d)[1], ContactState::kNoContact);
    // The halved limit: a displacement at 1,01·S0/2 slides, one just below
    // S0/2 does not; the sheet/table contact needs |S| above the limit.
    const std::vector<std::tuple<ContactKind, double, ContactState>> cases = {
        {ContactKind::kBookSheet, 1.01 * (0.001 / 2), ContactState::kSliding},
        {ContactKind::kBookSheet, 0.0005, ContactState::kSliding},
        {ContactKind::kSheetTable, 0.0005, ContactState::kPreSliding},
        {ContactKind::kSheetTable, 1.01 * (0.001 / 2), ContactState::kSliding},
        {ContactKind::kBookSheet, 0.00049, ContactState::kPreSliding},
        {ContactKind::kBookSheet, 0.0007, ContactState::kPreSliding},
        {ContactKind::kBookTable, 0.0007, ContactState::kPreSliding},
        {ContactKind::kBookTable, 0.001, ContactState::kSliding},
        {ContactKind::kBookSheet, 0, ContactState::kRest},
    };
    for (const auto& [kind, S, state] : cases)
        EXPECT_EQ(ContactStateOf(kind, {1, S, 1}, 0.001), state) << static_cast<int>(kind) << " " << S;
    // No relative motion, or the displacement going back: at rest.
    EXPECT_EQ(ContactStateOf(ContactKind::kBookSheet, {1, 0.0003, 0}, 0.001), ContactState::kRest);
    EXPECT_EQ(ContactStateOf(ContactKind::kBookSheet, {1, 0.0003, -0.1}, 0.001), ContactState::kRest);
}

}  // namespace
}  // namespace orlek2
