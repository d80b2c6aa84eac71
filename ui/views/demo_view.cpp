// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/demo_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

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

std::string Label(std::string_view name, double force, const DemoViewTexts& t) {
    return std::string(name) + " = " + DemoNumber(force, t.separator) + " " + t.newton;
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
    return std::max(12.0, std::min(width / 60, height / 38));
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
    // The scale: the book takes two fifths of the width, or less when the
    // picture is low.
    const double length = r.Lk > 0 ? r.Lk : 0.2;
    double k = W * 0.4 / length;                                   // pixels per metre
    k = std::min(k, sceneH * 0.25 / std::max(r.Bk + r.Bl, 1e-9));  // room for the arrows
    const double cx = W / 2, tableY = top + sceneH * 0.4;
    auto X = [&](double x) { return cx + (x - d.Xk) * k; };
    auto Y = [&](double y) { return tableY - y * k; };
    const double longest = sceneH * 0.34;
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
    const PlotPoint centre = {X(d.Xk), Y(d.Yk)};
    p.Dot(centre.x, centre.y, lineWidth * 1.5, anim.book, anim.book);

    // The arrows, each with its label.
    auto vertical = [&](double x, double y, double force, std::string_view name, long colour, bool down) {
        const double len = ArrowLength(force, weight, longest);
        if (len <= 0) return;
        if (down) {
            Arrow(p, x, y, x, y + len, colour, lineWidth);
            p.Text(x + th * 0.4, y + len, Label(name, force, texts_), colour, HAlign::kLeft, VAlign::kBottom);
        } else {  // pushing up at (x, y), drawn from beneath
            Arrow(p, x, y + len, x, y, colour, lineWidth);
            p.Text(x, y + len + th * 0.1, Label(name, force, texts_), colour, HAlign::kCentre, VAlign::kTop);
        }
    };
    // The left point of contact with the sheet: the lower-left corner, or the
    // point of the lower face above the sheet's edge.
    const PlotPoint lowerLeft = book[3], lowerRight = book[2];
    PlotPoint sheetLeftPoint = lowerLeft;
    if (lowerLeft.x < sheetLeft && lowerRight.x > lowerLeft.x) {
        const double share = (sheetLeft - lowerLeft.x) / (lowerRight.x - lowerLeft.x);
        sheetLeftPoint = {sheetLeft, lowerLeft.y + (lowerRight.y - lowerLeft.y) * share};
    }
    vertical(sheetLeftPoint.x, sheetLeftPoint.y, d.NlL, "NlL", anim.force, false);
    vertical(lowerRight.x, lowerRight.y, d.NlP, "NlP", anim.force, false);
    vertical(lowerLeft.x, lowerLeft.y, d.NsL, "NsL", anim.force, false);
    vertical(lowerRight.x, lowerRight.y, d.NsP, "NsP", anim.force, false);
    vertical(centre.x, centre.y, weight, "mg", anim.force, true);

    auto horizontal = [&](double x, double y, double force, const std::string& name, long colour, bool above) {
        const double len = ArrowLength(force, weight, longest);
        if (len <= 0) return;
        const double x2 = x + (force > 0 ? len : -len);
        Arrow(p, x, y, x2, y, colour, lineWidth);
        // Along the arrow, above or beneath it, ending at its head.
        p.Text(x2, above ? y - th * 0.3 : y + th * 0.3, Label(name, force, texts_), colour,
               force > 0 ? HAlign::kRight : HAlign::kLeft, above ? VAlign::kBottom : VAlign::kTop);
    };
    // The friction of the sheet on the book, at the book's lower face; the
    // book's on the sheet, opposite, in the sheet.
    const double faceY = (lowerLeft.y + lowerRight.y) / 2;
    horizontal(centre.x, faceY - th * 0.4, d.FXlk, "FXlk", chart.contact[0], true);
    horizontal(std::max(centre.x, sheetLeft), (sheetTop + tableY) / 2, -d.FXlk, "−FXlk", chart.contact[0], false);
    // The table's on the book, at its lower-left corner.
    horizontal(lowerLeft.x, lowerLeft.y - th * 0.4, -d.FXks, "−FXks", chart.contact[2], true);
    // The table's on the sheet, right of the book; the pull at the sheet's
    // drawn right end (or the picture's edge).
    const double sheetX = std::min(std::max(lowerRight.x, sheetLeft) + W * 0.08, W * 0.92);
    horizontal(sheetX, tableY + th * 1.6, -d.FXls, "−FXls", chart.contact[1], false);
    const double pull = d.FXlk + d.FXls;
    const double pullLength = ArrowLength(pull, weight, longest);
    const double pullX = pull > 0 ? std::min(sheetRight, W - pullLength - th) : std::min(sheetRight, W - th);
    horizontal(pullX, (sheetTop + tableY) / 2, pull, texts_.pull, c.pull, false);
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
