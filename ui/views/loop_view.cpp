// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/loop_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "numerics/cr_math.h"
#include "model/number_text.h"
#include "ui/views/loop_texts.h"
#include "ui/views/surface.h"

namespace orlek2 {

namespace {

using namespace chart;

constexpr double kMmPerM = 1000;

// The contacts' colours, strokes and width, the guides' and the marks' are
// the palette's in use (ui/views/view_palette.h).
static_assert(std::size(ChartColours{}.contact) == kContacts);
// Drawn bottom to top: the book/sheet loop, the one the window is for, last.
constexpr int kDrawOrder[kContacts] = {kBookTable, kSheetTable, kBookSheet};

constexpr double kMarkRadius = 4;
// How far a point may lie off a straight stretch of a trace, in pixels, and
// be left out of it.
constexpr double kOnLine = 0.25;

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

PlotPoint LoopLayout::Map(double sMm, double fN) const { return Frame().Map(sMm, fN); }

double LoopLayout::SAt(double x) const { return Frame().XAt(x); }

double LoopLayout::FAt(double y) const { return Frame().YAt(y); }

long LoopView::Colour(int contact) { return Colours().contact[contact]; }

Stroke LoopView::StrokeOf(int contact) { return Colours().contactStroke[contact]; }

const std::string& LoopView::LegendText(int which) const {
    if (which < kContacts) return texts_.contactLegend[which];
    return abscissa_ == LoopAbscissa::kRelative ? texts_.guideLegendForces : texts_.guideLegend;
}

double LoopView::X(const LoopSample& sample, int contact) const {
    return (abscissa_ == LoopAbscissa::kRelative ? sample.r[contact] : sample.s[contact]) * kMmPerM;
}

bool LoopView::JumpsTo(const LoopSample& sample, int contact) const {
    // The relative displacement has no jumps: the bodies move on.
    return abscissa_ == LoopAbscissa::kPresliding && sample.jump[contact];
}

LoopBounds LoopView::Needed() const {
    LoopBounds need;
    for (int c = 0; c < kContacts; ++c) {
        if (!shown_[c]) continue;
        const LoopBounds b = trace_.Bounds(c, abscissa_);
        if (b.empty) continue;
        need.Add(b.sMin * kMmPerM, b.fMin);
        need.Add(b.sMax * kMmPerM, b.fMax);
    }
    if (trace_.HasGuides()) {
        const LoopGuides& g = trace_.Guides();
        // Against r the force levels only, at the start's place.
        const double s0 = abscissa_ == LoopAbscissa::kRelative ? 0 : std::fabs(g.S0 * kMmPerM);
        const double f = std::max(std::fabs(g.kfP * g.Nl), std::fabs(g.kfD * g.Nl));
        need.Add(-s0, -f);
        need.Add(s0, f);
    }
    return need;
}

void LoopView::Fit() {
    const LoopBounds need = Needed();
    if (need.empty) {
        s_ = {};
        f_ = {};
        return;
    }
    s_ = PaddedRange(need.sMin, need.sMax);
    f_ = PaddedRange(need.fMin, need.fMax);
}

bool LoopView::Widen() {
    const LoopBounds need = Needed();
    if (need.empty) return false;
    const bool sWider = WidenRange(s_, need.sMin, need.sMax);
    const bool fWider = WidenRange(f_, need.fMin, need.fMax);
    return sWider || fWider;
}

LoopLayout LoopView::Layout(const PlotSurface& surface) const {
    LoopLayout L;
    L.width = surface.Width();
    L.height = surface.Height();
    L.s = s_;
    L.f = f_;
    const double th = surface.TextHeight();

    // The legend: rows of entries along the bottom.
    L.rowHeight = th + 4;
    std::vector<int> entries;
    std::vector<double> widths;
    for (int which = 0; which <= kContacts; ++which) {
        if (which < kContacts && !shown_[which]) continue;
        entries.push_back(which);
        widths.push_back(LegendEntryWidth(surface, LegendText(which)));
    }
    std::vector<LegendPlace> places;
    const double legendTop = LayOutLegend(widths, kPad, L.width - kPad, L.height - kPad, L.rowHeight, places);
    for (std::size_t i = 0; i < entries.size(); ++i) L.legend.push_back({entries[i], places[i].x, places[i].y});

    // The F title above the plot; below it the S numbers and the S title.
    L.top = kPad + th + 6;
    L.bottom = legendTop - 6 - th - 4 - th - kTickLength - 2;
    const int fCount = std::max(2, static_cast<int>((L.bottom - L.top) / kMinYTickGap));
    L.fTicks = NiceTicks(f_.lo, f_.hi, fCount);
    L.left = kPad + TickNumbersWidth(surface, L.fTicks) + kTickLength + 4;
    L.right = L.width - kPad - surface.TextWidth(TickText(s_.hi)) / 2;
    const int sCount = std::max(2, static_cast<int>((L.right - L.left) / kMinXTickGap));
    L.sTicks = NiceTicks(s_.lo, s_.hi, sCount);
    return L;
}

void LoopView::DrawBase(PlotSurface& p, const LoopLayout& L) const {
    p.FillRect(0, 0, L.width, L.height, Colours().background);
    if (!L.Drawable()) return;
    const double th = p.TextHeight();

    const PlotFrame frame = L.Frame();
    DrawGrid(p, frame, L.sTicks, L.fTicks);
    DrawXTickNumbers(p, frame, L.sTicks);
    DrawYTickNumbers(p, frame, L.fTicks);
    p.Text(kPad, kPad, texts_.axisF, Colours().text, HAlign::kLeft, VAlign::kTop);
    p.Text((L.left + L.right) / 2, L.bottom + kTickLength + 2 + th + 4,
           abscissa_ == LoopAbscissa::kRelative ? texts_.axisR : texts_.axisS, Colours().text, HAlign::kCentre,
           VAlign::kTop);

    for (const LegendItem& item : L.legend) {
        const LegendEntry entry =
            item.which < kContacts
                ? LegendEntry{LegendText(item.which), Colours().contact[item.which],
                              std::max(2.0, Colours().contactWidth), Colours().contactStroke[item.which]}
                : LegendEntry{LegendText(item.which), Colours().guide, 1, Stroke::kDashed};
        DrawLegendEntry(p, {item.x, item.y}, L.rowHeight, entry);
    }

    p.ClipTo(L.left, L.top, L.right - L.left, L.bottom - L.top);
    for (int c : kDrawOrder)
        if (shown_[c]) DrawTrace(p, L, c, 0);
    p.NoClip();
}

void LoopView::DrawSince(PlotSurface& p, const LoopLayout& L, std::int64_t serial) const {
    if (!L.Drawable()) return;
    const std::size_t first = trace_.FirstAfter(serial);
    if (first >= trace_.Size()) return;
    p.ClipTo(L.left, L.top, L.right - L.left, L.bottom - L.top);
    for (int c : kDrawOrder)
        if (shown_[c]) DrawTrace(p, L, c, first > 0 ? first - 1 : 0);
    p.NoClip();
}

void LoopView::DrawTrace(PlotSurface& p, const LoopLayout& L, int c, std::size_t from) const {
    // The static and sliding branches are straight or nearly so: a loop
    // traced a thousand times a second costs a few segments per branch. A
    // jump ends one polyline and begins the next.
    const long colour = Colours().contact[c];
    auto draw = [&] {
        if (points_.size() >= 2)
            p.Polyline(points_.data(), static_cast<int>(points_.size()), colour, Colours().contactWidth,
                       Colours().contactStroke[c]);
    };
    {
        StraightRuns runs(points_, kOnLine);
        for (std::size_t i = from; i < trace_.Size(); ++i) {
            const LoopSample& sample = trace_.At(i);
            const PlotPoint q = L.Map(X(sample, c), sample.f[c]);
            if (!Finite(q.x) || !Finite(q.y)) continue;
            if (i > from && JumpsTo(sample, c)) {
                runs.Finish();
                draw();
                runs.Restart();
            }
            runs.Add(q);
        }
        runs.Finish();
        draw();
    }

    // The arrows: every kArrowSpacing pixels of the trace's length from its
    // first point, on the segments this call draws, pointing the way the
    // trace went. The length is counted from the first point whatever is
    // drawn, so that a trace drawn in parts gets the arrows it would get whole.
    double length = 0;
    double next = kArrowSpacing / 2;
    bool hasLast = false;
    PlotPoint last{};
    for (std::size_t i = 0; i < trace_.Size(); ++i) {
        const LoopSample& sample = trace_.At(i);
        const PlotPoint q = L.Map(X(sample, c), sample.f[c]);
        if (!Finite(q.x) || !Finite(q.y)) continue;
        if (!hasLast || JumpsTo(sample, c)) {
            last = q;
            hasLast = true;
            continue;
        }
        const double dx = q.x - last.x, dy = q.y - last.y;
        const double step = std::sqrt(dx * dx + dy * dy);
        while (step > 0 && length + step >= next) {
            if (i > from) {
                const double k = (next - length) / step;
                const double ux = dx / step, uy = dy / step;
                const PlotPoint at{last.x + k * dx, last.y + k * dy};
                const PlotPoint head[3] = {{at.x + ux * 4, at.y + uy * 4},
                                           {at.x - ux * 3 - uy * 3, at.y - uy * 3 + ux * 3},
                                           {at.x - ux * 3 + uy * 3, at.y - uy * 3 - ux * 3}};
                p.Polygon(head, 3, colour);
            }
            next += kArrowSpacing;
        }
        length += step;
        last = q;
    }
}

void LoopView::DrawOverlay(PlotSurface& p, const LoopLayout& L) const {
    if (!L.Drawable()) return;
    if (!trace_.HasGuides()) {
        p.Text((L.left + L.right) / 2, (L.top + L.bottom) / 2, texts_.noRunYet, chart::Colours().hint,
               HAlign::kCentre, VAlign::kMiddle);
        return;
    }
    const LoopGuides& g = trace_.Guides();
    const double s0 = g.S0 * kMmPerM;
    const double fStatic = g.kfP * g.Nl;
    const double fKinetic = g.kfD * g.Nl;

    const bool relative = abscissa_ == LoopAbscissa::kRelative;
    p.ClipTo(L.left, L.top, L.right - L.left, L.bottom - L.top);
    if (!relative)
        for (double s : {-s0, s0}) {
            const double x = L.Map(s, 0).x;
            p.Line(x, L.top, x, L.bottom, Colours().guide, 1, Stroke::kDashed);
        }
    for (double f : {-fStatic, fStatic, -fKinetic, fKinetic}) {
        const double y = L.Map(0, f).y;
        p.Line(L.left, y, L.right, y, Colours().guide, 1, Stroke::kDashed);
    }
    if (trace_.HasLatest()) {
        const LoopSample& now = trace_.Latest();
        for (int c : kDrawOrder) {
            if (!shown_[c]) continue;
            const PlotPoint q = L.Map(X(now, c), now.f[c]);
            if (!Finite(q.x) || !Finite(q.y)) continue;
            const bool jumped = !relative && trace_.LatestJumped(c);
            if (!trace_.LatestKept() && trace_.Size() > 0 && !jumped) {
                const LoopSample& last = trace_.At(trace_.Size() - 1);
                const PlotPoint a = L.Map(X(last, c), last.f[c]);
                if (Finite(a.x) && Finite(a.y))
                    p.Line(a.x, a.y, q.x, q.y, Colours().contact[c], Colours().contactWidth,
                           Colours().contactStroke[c]);
            }
            p.Dot(q.x, q.y, kMarkRadius, Colours().contact[c], Colours().markOutline);
        }
    }
    if (marker_)
        for (int c : kDrawOrder) {
            if (!shown_[c]) continue;
            const PlotPoint q = L.Map(X(*marker_, c), marker_->f[c]);
            if (!Finite(q.x) || !Finite(q.y)) continue;
            // A ring around the replayed point, in the contact's colour.
            PlotPoint ring[25];
            for (int i = 0; i < 25; ++i)
                ring[i] = {q.x + kMarkRadius * 2.5 * CrCos(i * 0.2617993877991494),
                           q.y + kMarkRadius * 2.5 * CrSin(i * 0.2617993877991494)};
            p.Polyline(ring, 25, Colours().contact[c], 2, Stroke::kSolid);
            p.Dot(q.x, q.y, kMarkRadius, Colours().contact[c], Colours().markOutline);
        }
    p.NoClip();

    // The labels stand where a loop of positive slope leaves room: ±S0 at the
    // bottom, outside the lines, and the force levels at the left end, above
    // the positive lines.
    const double s0Label = std::fabs(s0);
    if (!relative && s0Label != 0 && L.s.Contains(-s0Label) && L.s.Contains(s0Label)) {
        // Each outside its line, unless that runs past the plot's edge.
        const double xMinus = L.Map(-s0Label, 0).x;
        const double xPlus = L.Map(s0Label, 0).x;
        const double wMinus = p.TextWidth(loop_text::kGuideMinusS0);
        const double wPlus = p.TextWidth(loop_text::kGuideS0);
        if (xMinus - 3 - wMinus >= L.left + 2)
            p.Text(xMinus - 3, L.bottom - 3, loop_text::kGuideMinusS0, Colours().guideText, HAlign::kRight,
                   VAlign::kBottom);
        else if (xMinus + 3 + wMinus <= xPlus - 3)
            p.Text(xMinus + 3, L.bottom - 3, loop_text::kGuideMinusS0, Colours().guideText, HAlign::kLeft,
                   VAlign::kBottom);
        if (xPlus + 3 + wPlus <= L.right - 2)
            p.Text(xPlus + 3, L.bottom - 3, loop_text::kGuideS0, Colours().guideText, HAlign::kLeft,
                   VAlign::kBottom);
        else if (xPlus - 3 - wPlus >= xMinus + 3)
            p.Text(xPlus - 3, L.bottom - 3, loop_text::kGuideS0, Colours().guideText, HAlign::kRight,
                   VAlign::kBottom);
    }
    const bool staticOnTop = std::fabs(fStatic) >= std::fabs(fKinetic);
    const double fTop = staticOnTop ? std::fabs(fStatic) : std::fabs(fKinetic);
    const double fLow = staticOnTop ? std::fabs(fKinetic) : std::fabs(fStatic);
    const char* topText = staticOnTop ? loop_text::kGuideStatic : loop_text::kGuideKinetic;
    const char* lowText = staticOnTop ? loop_text::kGuideKinetic : loop_text::kGuideStatic;
    if (fTop > 0 && L.f.Contains(fTop)) {
        const double th = p.TextHeight();
        const double yTop = L.Map(0, fTop).y;
        // Above its line, or below it when the plot's top is too near.
        const bool above = yTop - 2 - th >= L.top;
        if (above)
            p.Text(L.left + 4, yTop - 2, topText, Colours().guideText, HAlign::kLeft, VAlign::kBottom);
        else
            p.Text(L.left + 4, yTop + 2, topText, Colours().guideText, HAlign::kLeft, VAlign::kTop);
        // The lower line's label only when it fits between the two lines.
        const double yLow = L.Map(0, fLow).y;
        const double room = yLow - yTop - (above ? 0 : th + 2);
        if (fLow > 0 && room > th + 2)
            p.Text(L.left + 4, yLow - 2, lowText, Colours().guideText, HAlign::kLeft, VAlign::kBottom);
    }
}

LoopViewTexts TranslatedLoopTexts(TranslateFn translate) {
    auto t = [translate](const char* source) { return translate(loop_text::kContext, source); };
    LoopViewTexts texts;
    for (int c = 0; c < kContacts; ++c) texts.contactLegend[c] = t(loop_text::kContactLegend[c]);
    texts.guideLegend = t(loop_text::kGuideLegend);
    texts.guideLegendForces = t(loop_text::kGuideLegendForces);
    texts.axisS = t(loop_text::kAxisS);
    texts.axisR = t(loop_text::kAxisR);
    texts.axisF = t(loop_text::kAxisF);
    texts.noRunYet = t(loop_text::kNoRunYet);
    return texts;
}

}  // namespace orlek2
