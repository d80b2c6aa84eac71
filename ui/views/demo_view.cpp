// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/demo_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "numerics/cr_math.h"
#include "ui/views/scene_words.h"
#include "ui/views/view_palette.h"

namespace orlek2 {
namespace {

constexpr std::size_t Column(std::string_view name) {
    for (std::size_t c = 0; c < kTraceColumnCount; ++c)
        if (name == kTraceColumns[c].name) return c;
    return kTraceColumnCount;
}

// The demonstration's own colours, by palette.
struct DemoColours {
    long background, text, table, tableFill, sheetFill, bookFill, marks;
    long state[4];  // by ContactState
    long pull;
};

constexpr DemoColours kUsual = {
    Rgb(255, 255, 255),
    Rgb(30, 30, 30),
    1,
    Rgb(236, 228, 214),
    Rgb(255, 222, 222),
    Rgb(214, 226, 244),
    Rgb(120, 120, 120),
    {Rgb(120, 120, 120), Rgb(0, 120, 40), Rgb(190, 110, 0), Rgb(210, 0, 0)},
    Rgb(0, 140, 0),
};
constexpr DemoColours kContrast = {
    contrast::kWhite,   contrast::kBlack,
    contrast::kBlack,   Rgb(228, 228, 228),
    Rgb(255, 226, 226), Rgb(222, 230, 255),
    contrast::kInkGrey, {contrast::kInkGrey, contrast::kGreen, contrast::kBrown, contrast::kRed},
    contrast::kGreen,
};

const DemoColours& Colours() { return PaletteInUse() == PaletteChoice::kContrast ? kContrast : kUsual; }

std::string WithSeparator(std::string text, std::string_view separator) {
    if (const std::size_t p = text.find('.'); p != std::string::npos) text.replace(p, 1, separator);
    if (text == "-0") text = "0";
    // "-0,00" and the like: no sign on a zero.
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.,") == std::string::npos) text.erase(0, 1);
    return text;
}

// A filled arrow from (x1, y1) to (x2, y2), its head at the second point.
void Arrow(PlotSurface& p, double x1, double y1, double x2, double y2, long colour, double width) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    if (!(length > 0)) return;
    const double ux = dx / length, uy = dy / length;
    const double head = std::min(length * 0.6, width * 4.5);
    const double half = head * 0.45;
    const double bx = x2 - ux * head, by = y2 - uy * head;
    p.Line(x1, y1, bx, by, colour, width, Stroke::kSolid);
    const PlotPoint tip[] = {{x2, y2}, {bx - uy * half, by + ux * half}, {bx + uy * half, by - ux * half}};
    p.Polygon(tip, 3, colour);
}

// An arrow's label: the force's name and its magnitude with the unit. The
// arrow shows the way; a friction force's name is its x component's in the
// record, whose magnitude the label gives ("|FXlk| = 3,00 Н"), the same on
// the two bodies a contact joins; the others are magnitudes already.
std::string Label(std::string_view name, double force, const DemoViewTexts& t) {
    return std::string(name) + " = " + DemoNumber(std::fabs(force), t.separator) + " " + t.newton;
}

struct Box {
    double x = 0, y = 0, w = 0, h = 0;  // the upper left corner and the size
    bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool Inside(const Box& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
};

// Whether the segment from a to b passes through the box (Liang–Barsky).
bool Crosses(const Box& box, PlotPoint a, PlotPoint b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.x, box.x + box.w - a.x, a.y - box.y, box.y + box.h - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

// An arrow of the scene, from its tail to its head, and its label.
struct SceneArrow {
    PlotPoint tail, head;
    long colour = 0;
    std::string label;
    bool labelAtTail = false;  // the free end: the tail of a push drawn from outside
};

// The places a label may take around its arrow, the likeliest first: along
// the arrow at its free end, beside that end, along its middle and at the
// other end, then the same a line farther off, and farther.
std::vector<Box> Candidates(const SceneArrow& a, double w, double h, double gap) {
    std::vector<Box> out;
    const PlotPoint end = a.labelAtTail ? a.tail : a.head;
    const PlotPoint other = a.labelAtTail ? a.head : a.tail;
    const PlotPoint mid = {(a.tail.x + a.head.x) / 2, (a.tail.y + a.head.y) / 2};
    const bool horizontal = std::fabs(a.head.x - a.tail.x) >= std::fabs(a.head.y - a.tail.y);
    // Boxes by the point they hang from: cx, cy are -1, 0 or 1 for a box
    // left of / centred on / right of the point, and above / on / beneath it.
    auto at = [&](PlotPoint p, int cx, int cy, double shift) {
        Box b{0, 0, w, h};
        b.x = cx < 0 ? p.x - gap - w : cx > 0 ? p.x + gap : p.x - w / 2;
        b.y = cy < 0 ? p.y - gap - h - shift : cy > 0 ? p.y + gap + shift : p.y - h / 2;
        out.push_back(b);
    };
    for (int ring = 0; ring < 4; ++ring) {
        const double shift = ring * (h + gap);
        if (horizontal) {
            // Along the arrow: ending at its free end (it points outward), or
            // beginning at the other.
            const int back = end.x >= other.x ? -1 : 1;
            auto along = [&](PlotPoint p, int side, int cy) {
                Box b{side < 0 ? p.x - w : p.x, 0, w, h};
                b.y = cy < 0 ? p.y - gap - h - shift : p.y + gap + shift;
                out.push_back(b);
            };
            along(end, back, -1);
            along(end, back, 1);
            if (ring == 0) at(end, -back, 0, 0);
            at(mid, 0, -1, shift);
            at(mid, 0, 1, shift);
            along(other, -back, -1);
            along(other, -back, 1);
            if (ring == 0) at(other, back, 0, 0);
        } else {
            const int away = end.y >= other.y ? 1 : -1;  // beyond the free end
            at(end, 0, away, shift);
            at({end.x + shift, end.y}, 1, 0, 0);
            at({end.x - shift, end.y}, -1, 0, 0);
            at({end.x + w / 2 + gap, end.y}, 0, away, shift);
            at({end.x - w / 2 - gap, end.y}, 0, away, shift);
            at({mid.x + shift, mid.y}, 1, 0, 0);
            at({mid.x - shift, mid.y}, -1, 0, 0);
        }
    }
    return out;
}

// Each label in the likeliest of its places that lies inside `area` and
// clear of the labels placed before it, a place being the less likely for
// crossing an arrow (much) or an outline given (a little); with no such
// place, the free place of the area nearest its arrow's end.
std::vector<Box> PlaceLabels(const std::vector<SceneArrow>& arrows, const std::vector<double>& widths, double h,
                             double gap, const Box& area,
                             const std::vector<std::pair<PlotPoint, PlotPoint>>& outlines) {
    constexpr double kCrossesArrow = 12, kCrossesOutline = 4;  // in places further down the list
    std::vector<Box> placed;
    auto free = [&](const Box& b) {
        if (!b.Inside(area)) return false;
        for (const Box& o : placed)
            if (b.Overlaps(o)) return false;
        return true;
    };
    auto cost = [&](const Box& b, std::size_t order) {
        double c = static_cast<double>(order);
        for (const SceneArrow& a : arrows)
            if (Crosses(b, a.tail, a.head)) {
                c += kCrossesArrow;
                break;
            }
        for (const auto& [p, q] : outlines)
            if (Crosses(b, p, q)) {
                c += kCrossesOutline;
                break;
            }
        return c;
    };
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const double w = widths[i];
        const std::vector<Box> candidates = Candidates(arrows[i], w, h, gap);
        const Box* chosen = nullptr;
        double chosenCost = 0;
        for (std::size_t j = 0; j < candidates.size(); ++j) {
            if (chosen && static_cast<double>(j) >= chosenCost) break;  // none further down can be better
            if (!free(candidates[j])) continue;
            const double c = cost(candidates[j], j);
            if (!chosen || c < chosenCost) {
                chosen = &candidates[j];
                chosenCost = c;
            }
        }
        if (chosen) {
            placed.push_back(*chosen);
            continue;
        }
        // The area in steps of a line and of a quarter of the label, the
        // nearest free place to the arrow's end.
        const PlotPoint end = arrows[i].labelAtTail ? arrows[i].tail : arrows[i].head;
        Box best{std::clamp(end.x - w / 2, area.x, std::max(area.x, area.x + area.w - w)),
                 std::clamp(end.y - h / 2, area.y, std::max(area.y, area.y + area.h - h)), w, h};
        double bestDistance = -1;
        const double dx = std::max(4.0, w / 4), dy = std::max(4.0, h / 2);
        for (double y = area.y; y + h <= area.y + area.h; y += dy)
            for (double x = area.x; x + w <= area.x + area.w; x += dx) {
                const Box b{x, y, w, h};
                if (!free(b)) continue;
                const double d = std::hypot(x + w / 2 - end.x, y + h / 2 - end.y);
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = b;
                }
            }
        placed.push_back(best);
    }
    return placed;
}

}  // namespace

DemoRun DemoRunOf(const ModelState& s, bool kineticOnly) {
    DemoRun r;
    r.Lk = s.Lk;
    r.Bk = s.Bk;
    r.Bl = s.Bl;
    r.mk = s.mk;
    r.g = s.g;
    r.S0 = s.S0;
    r.Lld = s.Lld;
    r.kineticOnly = kineticOnly;
    return r;
}

namespace {

// A column found at compile time.
template <std::size_t column>
double At(const double* row) {
    static_assert(column < kTraceColumnCount, "a column of the trace");
    return row[column];
}

}  // namespace

DemoDisplay DemoDisplayOf(const double* row) {
    DemoDisplay d;
    d.t = At<Column("t")>(row);
    d.Vl = At<Column("Vl")>(row);
    d.Xl = At<Column("Xl")>(row);
    d.Xk = At<Column("Xk")>(row);
    d.Yk = At<Column("Yk")>(row);
    d.fik = At<Column("fik")>(row);
    d.VXk = At<Column("VXk")>(row);
    d.NlL = At<Column("NlL")>(row);
    d.NlP = At<Column("NlP")>(row);
    d.NsL = At<Column("NsL")>(row);
    d.NsP = At<Column("NsP")>(row);
    d.FXlk = At<Column("FXlk")>(row);
    d.FXls = At<Column("FXls")>(row);
    d.FXks = At<Column("FXks")>(row);
    d.Slk = At<Column("Slk")>(row);
    d.Sls = At<Column("Sls")>(row);
    d.Sks = At<Column("Sks")>(row);
    return d;
}

DemoDisplay DemoDisplayOf(const ModelState& s) {
    DemoDisplay d;
    d.t = s.t;
    d.Vl = s.Vl;
    d.Xl = s.Xl;
    d.Xk = s.Xk;
    d.Yk = s.Yk;
    d.fik = s.fik;
    d.VXk = s.VXk;
    d.NlL = s.NlL;
    d.NlP = s.NlP;
    d.NsL = s.NsL;
    d.NsP = s.NsP;
    d.FXlk = s.FXlk;
    d.FXls = s.FXls;
    d.FXks = s.FXks;
    d.Slk = s.Slk;
    d.Sls = s.Sls;
    d.Sks = s.Sks;
    return d;
}

std::array<ContactState, kContactKinds> DemoContactStates(const DemoRun& run, const DemoDisplay& d) {
    const double sheetLoad = d.NlL + d.NlP;
    return {
        ContactStateOf(ContactKind::kBookSheet, {sheetLoad, d.Slk, d.Vl - d.VXk}, run.S0, run.kineticOnly),
        ContactStateOf(ContactKind::kSheetTable, {sheetLoad, d.Sls, d.Vl}, run.S0),
        ContactStateOf(ContactKind::kBookTable, {d.NsL + d.NsP, d.Sks, d.VXk}, run.S0),
    };
}

DemoViewTexts TranslatedDemoTexts(TranslateFn translate) {
    auto t = [translate](const char* source) { return translate(demo_text::kContext, source); };
    DemoViewTexts texts;
    texts.separator = t(demo_text::kDecimalSeparator);
    texts.time = t(demo_text::kTime);
    texts.sheetSpeed = t(demo_text::kSheetSpeed);
    texts.bookSpeed = t(demo_text::kBookSpeed);
    texts.noRunYet = t(demo_text::kNoRunYet);
    for (int c = 0; c < kContactKinds; ++c) texts.contact[c] = t(demo_text::kContact[c]);
    for (int s = 0; s < 4; ++s) texts.state[s] = t(demo_text::kState[s]);
    texts.newton = t(demo_text::kNewton);
    texts.pull = t(demo_text::kPull);
    return texts;
}

std::string DemoNumber(double value, std::string_view separator) {
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "∞" : "-∞");
    char buffer[64];
    const double a = std::fabs(value);
    if (a == 0) return "0";
    if (a < 0.001 || a >= 1e6) {
        std::snprintf(buffer, sizeof buffer, "%.2e", value);
    } else {
        const int digits = static_cast<int>(std::floor(std::log10(a)));
        std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 2 - digits), value);
    }
    return WithSeparator(buffer, separator);
}

std::string DemoFixed(double value, int decimals, std::string_view separator) {
    if (!std::isfinite(value)) return DemoNumber(value, separator);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 9), value);
    return WithSeparator(buffer, separator);
}

double DemoSceneTextPixels(double width, double height) {
    return std::max(12.0, std::min(width / 56, height / 34));
}
double DemoHeadlineTextPixels(double width, double height) {
    return std::max(18.0, std::min(width / 40, height / 15));
}

void DemoView::Show(const DemoRun& run, const DemoDisplay& display) {
    run_ = run;
    display_ = display;
    shown_ = true;
}

double DemoView::ArrowLength(double force, double weight, double longest) {
    const double a = std::fabs(force);
    if (!(a > 0) || !std::isfinite(a)) return 0;
    if (!(weight > 0) || !std::isfinite(weight)) weight = 1;
    const double shortest = longest * 0.14;
    // ln(1 + F/f1) against the weight's, f1 a twentieth of the weight.
    const double f1 = weight / 20;
    const double share = std::log1p(a / f1) / std::log1p(weight / f1);
    return std::min(longest * 1.3, shortest + (longest - shortest) * share);
}

std::string DemoView::TimeText() const { return FillIn(texts_.time, DemoFixed(display_.t, 4, texts_.separator)); }

std::string DemoView::SpeedsText() const {
    return FillIn(texts_.sheetSpeed, DemoFixed(display_.Vl, 3, texts_.separator)) + "   " +
           FillIn(texts_.bookSpeed, DemoFixed(display_.VXk, 3, texts_.separator));
}

// T and the speeds on one line when they fit, else the speeds beneath T.
bool DemoView::HeadlineFits(const PlotSurface& p) const {
    // The widest the numbers get, so that the layout does not jump.
    DemoView widest = *this;
    widest.display_.t = 888.8888;
    widest.display_.Vl = widest.display_.VXk = -88.888;
    return p.TextWidth(widest.TimeText()) + p.TextWidth(widest.SpeedsText()) + p.TextHeight() * 2.5 <= p.Width();
}

double DemoView::HeadlineHeight(const PlotSurface& headline) const {
    return headline.TextHeight() * (HeadlineFits(headline) ? 1.4 : 2.4);
}

void DemoView::DrawHeadline(PlotSurface& p) const {
    const DemoColours& c = Colours();
    const double th = p.TextHeight();
    const double pad = th * 0.5;
    if (!shown_) return;
    if (HeadlineFits(p)) {
        p.Text(pad, th * 0.7, TimeText(), c.text, HAlign::kLeft, VAlign::kMiddle);
        p.Text(p.Width() - pad, th * 0.7, SpeedsText(), c.text, HAlign::kRight, VAlign::kMiddle);
    } else {
        p.Text(pad, th * 0.7, TimeText(), c.text, HAlign::kLeft, VAlign::kMiddle);
        p.Text(pad, th * 1.75, SpeedsText(), c.text, HAlign::kLeft, VAlign::kMiddle);
    }
}

void DemoView::Draw(PlotSurface& surface) const {
    const double h = HeadlineHeight(surface);
    DrawScene(surface, h);
    DrawHeadline(surface);
}

void DemoView::DrawScene(PlotSurface& p, double headlineHeight) const {
    const DemoColours& c = Colours();
    const AnimColours& anim = Palette().anim;
    const ChartColours& chart = Palette().chart;
    const double W = p.Width(), H = p.Height();
    const double th = p.TextHeight();
    p.FillRect(0, 0, W, H, c.background);
    if (!shown_) {
        p.Text(W / 2, H / 2, texts_.noRunYet, c.text, HAlign::kCentre, VAlign::kMiddle);
        return;
    }
    const DemoRun& r = run_;
    const DemoDisplay& d = display_;

    // The states' band at the bottom: one line of three columns, or three
    // lines when a column cannot hold its words.
    const std::array<ContactState, kContactKinds> states = DemoContactStates(run_, display_);
    std::array<std::string, kContactKinds> stateTexts;
    bool oneLine = true;
    for (int i = 0; i < kContactKinds; ++i) {
        stateTexts[i] = texts_.contact[i] + ": " + texts_.state[static_cast<int>(states[i])];
        oneLine = oneLine && p.TextWidth(stateTexts[i]) + th * 2 <= W / kContactKinds;
    }
    const double stateTop = H - th * (oneLine ? 2.2 : 4.6);
    const double top = headlineHeight + th * 0.5;
    const double sceneH = std::max(1.0, stateTop - top);
    // The scale, one for both directions: the book takes three fifths of the
    // width, or less when the picture is low; above the table two fifths of
    // the scene hold the book on the sheet, room for a tilt of 0,08 of
    // its length, and two lines of labels, the rest beneath is the arrows'.
    const double length = r.Lk > 0 ? r.Lk : 0.2;
    const double thick = std::max(r.Bk + r.Bl, 1e-9);
    const double aboveMetres = thick + length * 0.08;
    const double k = std::max(1e-9, std::min(W * 0.6 / length, sceneH * 0.4 / aboveMetres));  // pixels per metre
    const double above = std::min(aboveMetres * k + th * 2.5, sceneH * 0.5);
    // The longest arrow but one (the weight's) reaches from the book's lower
    // face down to a label's height above the states' band, and across at
    // most three tenths of the width; what it leaves is shared above and
    // beneath.
    const double below = sceneH - above;
    const double sheetPixels = std::max(0.0, r.Bl * k);
    const double longest = std::max(th * 2, std::min(below + sheetPixels - th * 1.8, W * 0.3));
    const double slack = std::max(0.0, below - (longest - sheetPixels + th * 1.8));
    const double cx = W / 2, tableY = top + above + slack / 2;
    auto X = [&](double x) { return cx + (x - d.Xk) * k; };
    auto Y = [&](double y) { return tableY - y * k; };
    const double weight = r.mk * r.g;
    const double lineWidth = std::max(2.0, th / 7);

    p.ClipTo(0, top, W, stateTop - top);
    // The table: its top at y = 0, marks every quarter of the book's length.
    p.FillRect(0, tableY, W, stateTop - tableY, c.tableFill);
    const double step = length / 4;
    if (step > 0 && std::isfinite(d.Xk)) {
        const double first = std::ceil((d.Xk - W / 2 / k) / step);
        for (double i = first; X(i * step) <= W && i < first + 400; ++i)
            p.Line(X(i * step), tableY, X(i * step), tableY + th * 0.6, c.marks, 1, Stroke::kSolid);
    }
    p.Line(0, tableY, W, tableY, c.table, lineWidth, Stroke::kSolid);
    std::vector<std::pair<PlotPoint, PlotPoint>> outlines = {{{0, tableY}, {W, tableY}}};

    // The sheet from Xl over its drawn length, marked like the table.
    const double sheetLeft = X(d.Xl), sheetRight = X(d.Xl + r.Lld);
    const double sheetTop = Y(r.Bl);
    if (sheetRight > sheetLeft) {
        p.FillRect(sheetLeft, sheetTop, sheetRight - sheetLeft, tableY - sheetTop, c.sheetFill);
        if (step > 0)
            for (double x = d.Xl + step; x < d.Xl + r.Lld && X(x) <= W; x += step)
                if (X(x) >= 0) p.Line(X(x), sheetTop, X(x), tableY, anim.sheet, 1, Stroke::kDotted);
        const PlotPoint outline[] =
            {{sheetLeft, tableY}, {sheetLeft, sheetTop}, {sheetRight, sheetTop}, {sheetRight, tableY}};
        p.Polyline(outline, 4, anim.sheet, lineWidth, Stroke::kSolid);
        for (int i = 0; i < 3; ++i) outlines.push_back({outline[i], outline[i + 1]});
    }

    // The book: its corners as the animation finds them (upper left, upper
    // right, lower right, lower left).
    const double cs = CrCos(d.fik), sn = CrSin(d.fik), a = r.Lk / 2, b = r.Bk / 2;
    auto corner = [&](double u, double v) {
        return PlotPoint{X(d.Xk + cs * u - sn * v), Y(d.Yk + sn * u + cs * v)};
    };
    const PlotPoint book[] = {corner(-a, b), corner(a, b), corner(a, -b), corner(-a, -b), corner(-a, b)};
    p.Polygon(book, 4, c.bookFill);
    p.Polyline(book, 5, anim.book, lineWidth, Stroke::kSolid);
    for (int i = 0; i < 4; ++i) outlines.push_back({book[i], book[i + 1]});
    const PlotPoint centre = {X(d.Xk), Y(d.Yk)};
    p.Dot(centre.x, centre.y, lineWidth * 1.5, anim.book, anim.book);

    // The arrows; their labels are placed once all are drawn.
    std::vector<SceneArrow> arrows;
    auto vertical = [&](double x, double y, double force, std::string_view name, long colour, bool down) {
        const double len = ArrowLength(force, weight, longest);
        if (len <= 0) return;
        if (down)
            arrows.push_back({{x, y}, {x, y + len}, colour, Label(name, force, texts_), false});
        else  // pushing up at (x, y), drawn from beneath
            arrows.push_back({{x, y + len}, {x, y}, colour, Label(name, force, texts_), true});
    };
    // The left point of contact with the sheet: the lower-left corner, or the
    // point of the lower face above the sheet's edge.
    const PlotPoint lowerLeft = book[3], lowerRight = book[2];
    PlotPoint sheetLeftPoint = lowerLeft;
    if (lowerLeft.x < sheetLeft && lowerRight.x > lowerLeft.x) {
        const double share = (sheetLeft - lowerLeft.x) / (lowerRight.x - lowerLeft.x);
        sheetLeftPoint = {sheetLeft, lowerLeft.y + (lowerRight.y - lowerLeft.y) * share};
    }

    auto horizontal = [&](double x, double y, double force, const std::string& name, long colour) {
        const double len = ArrowLength(force, weight, longest);
        if (len <= 0) return;
        arrows.push_back({{x, y}, {x + (force > 0 ? len : -len), y}, colour, Label(name, force, texts_), false});
    };
    // The friction of the sheet on the book, at the book's lower face; the
    // book's on the sheet, opposite, in the sheet: the same force's two
    // sides, both named by FXlk.
    const double faceY = (lowerLeft.y + lowerRight.y) / 2;
    horizontal(centre.x, faceY - th * 0.4, d.FXlk, "|FXlk|", chart.contact[0]);
    horizontal(std::max(centre.x, sheetLeft), (sheetTop + tableY) / 2, -d.FXlk, "|FXlk|", chart.contact[0]);
    // The table's on the book, at its lower-left corner.
    horizontal(lowerLeft.x, lowerLeft.y - th * 0.4, -d.FXks, "|FXks|", chart.contact[2]);
    // The table's on the sheet, right of the book; the pull at the sheet's
    // drawn right end (or the picture's edge).
    const double sheetX = std::min(std::max(lowerRight.x, sheetLeft) + W * 0.08, W * 0.92);
    horizontal(sheetX, tableY + th * 1.6, -d.FXls, "|FXls|", chart.contact[1]);
    const double pull = d.FXlk + d.FXls;
    const double pullLength = ArrowLength(pull, weight, longest);
    const double pullX = pull > 0 ? std::min(sheetRight, W - pullLength - th) : std::min(sheetRight, W - th);
    horizontal(pullX, (sheetTop + tableY) / 2, pull, texts_.pull, c.pull);
    // The vertical forces after the horizontal ones, whose labels, in the
    // crowd about the sheet, are placed first.
    vertical(centre.x, centre.y, weight, "mg", anim.force, true);
    vertical(sheetLeftPoint.x, sheetLeftPoint.y, d.NlL, "NlL", anim.force, false);
    vertical(lowerRight.x, lowerRight.y, d.NlP, "NlP", anim.force, false);
    vertical(lowerLeft.x, lowerLeft.y, d.NsL, "NsL", anim.force, false);
    vertical(lowerRight.x, lowerRight.y, d.NsP, "NsP", anim.force, false);
    for (const SceneArrow& arrow : arrows)
        Arrow(p, arrow.tail.x, arrow.tail.y, arrow.head.x, arrow.head.y, arrow.colour, lineWidth);

    // The labels on boxes of the background, over whatever they cross,
    // inside the scene and clear of each other.
    const double padX = th * 0.25, padY = th * 0.08, gap = th * 0.25;
    const double boxH = th + 2 * padY;
    std::vector<double> widths;
    widths.reserve(arrows.size());
    for (const SceneArrow& arrow : arrows) widths.push_back(p.TextWidth(arrow.label) + 2 * padX);
    const Box area{2, top + 2, W - 4, stateTop - top - 4};
    const std::vector<Box> boxes = PlaceLabels(arrows, widths, boxH, gap, area, outlines);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const Box& box = boxes[i];
        p.FillRect(box.x, box.y, box.w, box.h, c.background);
        p.Text(box.x + padX, box.y + box.h / 2, arrows[i].label, arrows[i].colour, HAlign::kLeft, VAlign::kMiddle);
    }
    p.NoClip();

    // The contacts' states.
    for (int i = 0; i < kContactKinds; ++i) {
        const long colour = c.state[static_cast<int>(states[i])];
        const double x = oneLine ? W / kContactKinds * i + th * 0.6 : th * 0.6;
        const double y = oneLine ? stateTop + th * 1.1 : stateTop + th * (0.9 + 1.3 * i);
        p.Dot(x + th * 0.3, y, th * 0.3, colour, colour);
        p.Text(x + th * 0.9, y, stateTexts[i], colour, HAlign::kLeft, VAlign::kMiddle);
    }
}

}  // namespace orlek2
