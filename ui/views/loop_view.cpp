#include "ui/views/loop_view.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"
#include "ui/views/loop_texts.h"
#include "ui/views/surface.h"

namespace orlek2 {

namespace {

constexpr double kMmPerM = 1000;

constexpr long kWhite = Rgb(255, 255, 255);
constexpr long kGrid = Rgb(230, 230, 230);
constexpr long kZeroLine = Rgb(165, 165, 165);
constexpr long kFrame = Rgb(110, 110, 110);
constexpr long kText = Rgb(40, 40, 40);
constexpr long kGuide = Rgb(80, 80, 80);
constexpr long kHint = Rgb(120, 120, 120);
constexpr long kMarkOutline = Rgb(0, 0, 0);

constexpr long kContactColour[kContacts] = {
    Rgb(255, 0, 0),    // book/sheet: the oscillogram's friction red
    Rgb(0, 90, 230),   // sheet/table
    Rgb(200, 120, 0),  // book/table
};
// Drawn bottom to top: the book/sheet loop, the one the window is for, last.
constexpr int kDrawOrder[kContacts] = {kBookTable, kSheetTable, kBookSheet};

constexpr double kPad = 8;          // around the whole picture
constexpr double kTickLength = 4;
constexpr double kTraceWidth = 1;
constexpr double kMarkRadius = 4;
constexpr double kSampleLength = 22;  // of a legend entry's line
constexpr double kMinXTickGap = 80;   // pixels between ticks, at least
constexpr double kMinYTickGap = 45;
// How far a point may lie off a straight stretch of a trace, in pixels, and
// be left out of it.
constexpr double kOnLine = 0.25;

bool Finite(double v) { return std::isfinite(v); }

// A range around [lo, hi] with a tenth of the span to spare each side; around
// a single value, half of it (or 1) each side.
AxisRange Padded(double lo, double hi) {
    if (!(hi > lo)) {
        const double d = lo == 0 ? 1 : std::fabs(lo) / 2;
        return {lo - d, hi + d};
    }
    const double m = (hi - lo) / 10;
    return {lo - m, hi + m};
}

}  // namespace

std::vector<double> NiceTicks(double lo, double hi, int maxCount) {
    std::vector<double> ticks;
    if (!Finite(lo) || !Finite(hi) || !(hi > lo) || maxCount < 1) return ticks;
    const double raw = (hi - lo) / maxCount;
    int e = static_cast<int>(std::floor(std::log10(raw)));
    int m = 1;
    const double unit = std::pow(10.0, e);
    if (unit * 1 >= raw)
        m = 1;
    else if (unit * 2 >= raw)
        m = 2;
    else if (unit * 5 >= raw)
        m = 5;
    else {
        m = 1;
        ++e;
    }
    if (e < -300 || e > 300) return ticks;
    // The k-th tick is k*m*10^e; for a negative e it is divided by 10^-e,
    // which gives the double nearest to the decimal.
    const double ten = std::pow(10.0, std::abs(e));
    const double step = e >= 0 ? m * ten : m / ten;
    const double kFirst = std::ceil(lo / step);
    const double kLast = std::floor(hi / step);
    if (!(kLast - kFirst < 1000)) return ticks;
    for (double k = kFirst; k <= kLast; ++k) {
        double v = e >= 0 ? k * m * ten : (k * m) / ten;
        if (v == 0) v = 0;  // never -0
        ticks.push_back(v);
    }
    return ticks;
}

std::string TickText(double value) { return FormatNumber(value); }

PlotPoint LoopLayout::Map(double sMm, double fN) const {
    return {left + (sMm - s.lo) / (s.hi - s.lo) * (right - left),
            bottom - (fN - f.lo) / (f.hi - f.lo) * (bottom - top)};
}

double LoopLayout::SAt(double x) const { return s.lo + (x - left) / (right - left) * (s.hi - s.lo); }

double LoopLayout::FAt(double y) const { return f.lo + (bottom - y) / (bottom - top) * (f.hi - f.lo); }

long LoopView::Colour(int contact) { return kContactColour[contact]; }

const std::string& LoopView::LegendText(int which) const {
    return which < kContacts ? texts_.contactLegend[which] : texts_.guideLegend;
}

LoopBounds LoopView::Needed() const {
    LoopBounds need;
    for (int c = 0; c < kContacts; ++c) {
        if (!shown_[c]) continue;
        const LoopBounds b = trace_.Bounds(c);
        if (b.empty) continue;
        need.Add(b.sMin * kMmPerM, b.fMin);
        need.Add(b.sMax * kMmPerM, b.fMax);
    }
    if (trace_.HasGuides()) {
        const LoopGuides& g = trace_.Guides();
        const double s0 = std::fabs(g.S0 * kMmPerM);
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
    s_ = Padded(need.sMin, need.sMax);
    f_ = Padded(need.fMin, need.fMax);
}

bool LoopView::Widen() {
    const LoopBounds need = Needed();
    if (need.empty) return false;
    auto widen = [](AxisRange& r, double lo, double hi) {
        if (lo >= r.lo && hi <= r.hi) return false;
        const double newLo = std::min(r.lo, lo);
        const double newHi = std::max(r.hi, hi);
        const double spare = (newHi - newLo) / 10;
        r = {lo < r.lo ? newLo - spare : newLo, hi > r.hi ? newHi + spare : newHi};
        return true;
    };
    const bool sWider = widen(s_, need.sMin, need.sMax);
    const bool fWider = widen(f_, need.fMin, need.fMax);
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
    double x = kPad;
    int row = 0;
    std::vector<int> rowOf;
    for (int which = 0; which <= kContacts; ++which) {
        if (which < kContacts && !shown_[which]) continue;
        const double w = kSampleLength + 6 + surface.TextWidth(LegendText(which));
        if (x > kPad && x + w > L.width - kPad) {
            ++row;
            x = kPad;
        }
        L.legend.push_back({which, x, 0});
        rowOf.push_back(row);
        x += w + 18;
    }
    const double legendTop = L.height - kPad - (row + 1) * L.rowHeight;
    for (std::size_t i = 0; i < L.legend.size(); ++i) L.legend[i].y = legendTop + rowOf[i] * L.rowHeight;

    // The F title above the plot; below it the S numbers and the S title.
    L.top = kPad + th + 6;
    L.bottom = legendTop - 6 - th - 4 - th - kTickLength - 2;
    const int fCount = std::max(2, static_cast<int>((L.bottom - L.top) / kMinYTickGap));
    L.fTicks = NiceTicks(f_.lo, f_.hi, fCount);
    double labelWidth = surface.TextWidth("0");
    for (double v : L.fTicks) labelWidth = std::max(labelWidth, surface.TextWidth(TickText(v)));
    L.left = kPad + labelWidth + kTickLength + 4;
    L.right = L.width - kPad - surface.TextWidth(TickText(s_.hi)) / 2;
    const int sCount = std::max(2, static_cast<int>((L.right - L.left) / kMinXTickGap));
    L.sTicks = NiceTicks(s_.lo, s_.hi, sCount);
    return L;
}

void LoopView::DrawBase(PlotSurface& p, const LoopLayout& L) const {
    p.FillRect(0, 0, L.width, L.height, kWhite);
    if (!L.Drawable()) return;
    const double th = p.TextHeight();

    for (double v : L.sTicks) {
        const double x = L.Map(v, 0).x;
        p.Line(x, L.top, x, L.bottom, v == 0 ? kZeroLine : kGrid, 1, Stroke::kSolid);
    }
    for (double v : L.fTicks) {
        const double y = L.Map(0, v).y;
        p.Line(L.left, y, L.right, y, v == 0 ? kZeroLine : kGrid, 1, Stroke::kSolid);
    }
    p.Line(L.left, L.top, L.right, L.top, kFrame, 1, Stroke::kSolid);
    p.Line(L.left, L.bottom, L.right, L.bottom, kFrame, 1, Stroke::kSolid);
    p.Line(L.left, L.top, L.left, L.bottom, kFrame, 1, Stroke::kSolid);
    p.Line(L.right, L.top, L.right, L.bottom, kFrame, 1, Stroke::kSolid);

    for (double v : L.sTicks) {
        const double x = L.Map(v, 0).x;
        p.Line(x, L.bottom, x, L.bottom + kTickLength, kFrame, 1, Stroke::kSolid);
        p.Text(x, L.bottom + kTickLength + 2, TickText(v), kText, HAlign::kCentre, VAlign::kTop);
    }
    for (double v : L.fTicks) {
        const double y = L.Map(0, v).y;
        p.Line(L.left - kTickLength, y, L.left, y, kFrame, 1, Stroke::kSolid);
        p.Text(L.left - kTickLength - 3, y, TickText(v), kText, HAlign::kRight, VAlign::kMiddle);
    }
    p.Text(kPad, kPad, texts_.axisF, kText, HAlign::kLeft, VAlign::kTop);
    p.Text((L.left + L.right) / 2, L.bottom + kTickLength + 2 + th + 4, texts_.axisS, kText,
           HAlign::kCentre, VAlign::kTop);

    for (const LegendItem& item : L.legend) {
        const double y = item.y + L.rowHeight / 2;
        if (item.which < kContacts)
            p.Line(item.x, y, item.x + kSampleLength, y, kContactColour[item.which], 2, Stroke::kSolid);
        else
            p.Line(item.x, y, item.x + kSampleLength, y, kGuide, 1, Stroke::kDashed);
        p.Text(item.x + kSampleLength + 6, y, LegendText(item.which), kText, HAlign::kLeft, VAlign::kMiddle);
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

// A polyline with the points left out that lie on the straight stretches of
// it: from each point kept, the line goes on in the direction of the first
// point more than kOnLine pixels away, and the points that follow stay while
// they lie within kOnLine of that line and do not turn back along it.
class StraightRuns {
public:
    explicit StraightRuns(std::vector<PlotPoint>& out) : out_(out) { out_.clear(); }

    void Add(const PlotPoint& q) {
        if (out_.empty()) {
            out_.push_back(q);
            return;
        }
        if (hasPending_ && !OnRun(q)) {
            out_.push_back(pending_);
            hasDirection_ = false;
        }
        pending_ = q;
        hasPending_ = true;
        if (!hasDirection_) StartRun(q);
    }
    void Finish() {
        if (hasPending_) out_.push_back(pending_);
    }

private:
    void StartRun(const PlotPoint& q) {
        const PlotPoint& a = out_.back();
        const double dx = q.x - a.x, dy = q.y - a.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length < kOnLine) return;  // on top of the last point kept
        ux_ = dx / length;
        uy_ = dy / length;
        along_ = length;
        hasDirection_ = true;
    }
    bool OnRun(const PlotPoint& q) {
        const PlotPoint& a = out_.back();
        const double dx = q.x - a.x, dy = q.y - a.y;
        if (!hasDirection_) return dx * dx + dy * dy < kOnLine * kOnLine;
        const double along = dx * ux_ + dy * uy_;
        const double across = dx * uy_ - dy * ux_;
        if (std::fabs(across) >= kOnLine || along < along_ - kOnLine) return false;
        along_ = std::max(along_, along);
        return true;
    }

    std::vector<PlotPoint>& out_;
    PlotPoint pending_{};
    bool hasPending_ = false;
    bool hasDirection_ = false;
    double ux_ = 0, uy_ = 0, along_ = 0;
};

void LoopView::DrawTrace(PlotSurface& p, const LoopLayout& L, int c, std::size_t from) const {
    // The static and sliding branches are straight or nearly so: a loop
    // traced a thousand times a second costs a few segments per branch.
    StraightRuns runs(points_);
    for (std::size_t i = from; i < trace_.Size(); ++i) {
        const LoopSample& sample = trace_.At(i);
        const PlotPoint q = L.Map(sample.s[c] * kMmPerM, sample.f[c]);
        if (Finite(q.x) && Finite(q.y)) runs.Add(q);
    }
    runs.Finish();
    if (points_.size() >= 2)
        p.Polyline(points_.data(), static_cast<int>(points_.size()), kContactColour[c], kTraceWidth);
}

void LoopView::DrawOverlay(PlotSurface& p, const LoopLayout& L) const {
    if (!L.Drawable()) return;
    if (!trace_.HasGuides()) {
        p.Text((L.left + L.right) / 2, (L.top + L.bottom) / 2, texts_.noRunYet, kHint, HAlign::kCentre,
               VAlign::kMiddle);
        return;
    }
    const LoopGuides& g = trace_.Guides();
    const double s0 = g.S0 * kMmPerM;
    const double fStatic = g.kfP * g.Nl;
    const double fKinetic = g.kfD * g.Nl;

    p.ClipTo(L.left, L.top, L.right - L.left, L.bottom - L.top);
    for (double s : {-s0, s0}) {
        const double x = L.Map(s, 0).x;
        p.Line(x, L.top, x, L.bottom, kGuide, 1, Stroke::kDashed);
    }
    for (double f : {-fStatic, fStatic, -fKinetic, fKinetic}) {
        const double y = L.Map(0, f).y;
        p.Line(L.left, y, L.right, y, kGuide, 1, Stroke::kDashed);
    }
    if (trace_.HasLatest()) {
        const LoopSample& now = trace_.Latest();
        for (int c : kDrawOrder) {
            if (!shown_[c]) continue;
            const PlotPoint q = L.Map(now.s[c] * kMmPerM, now.f[c]);
            if (!Finite(q.x) || !Finite(q.y)) continue;
            if (!trace_.LatestKept() && trace_.Size() > 0) {
                const LoopSample& last = trace_.At(trace_.Size() - 1);
                const PlotPoint a = L.Map(last.s[c] * kMmPerM, last.f[c]);
                if (Finite(a.x) && Finite(a.y)) p.Line(a.x, a.y, q.x, q.y, kContactColour[c], kTraceWidth, Stroke::kSolid);
            }
            p.Dot(q.x, q.y, kMarkRadius, kContactColour[c], kMarkOutline);
        }
    }
    p.NoClip();

    // The labels stand where a loop of positive slope leaves room: ±S0 at the
    // bottom, outside the lines, and the force levels at the left end, above
    // the positive lines.
    const double s0Label = std::fabs(s0);
    if (s0Label != 0 && L.s.Contains(-s0Label) && L.s.Contains(s0Label)) {
        // Each outside its line, unless that runs past the plot's edge.
        const double xMinus = L.Map(-s0Label, 0).x;
        const double xPlus = L.Map(s0Label, 0).x;
        const double wMinus = p.TextWidth(loop_text::kGuideMinusS0);
        const double wPlus = p.TextWidth(loop_text::kGuideS0);
        if (xMinus - 3 - wMinus >= L.left + 2)
            p.Text(xMinus - 3, L.bottom - 3, loop_text::kGuideMinusS0, kGuide, HAlign::kRight, VAlign::kBottom);
        else if (xMinus + 3 + wMinus <= xPlus - 3)
            p.Text(xMinus + 3, L.bottom - 3, loop_text::kGuideMinusS0, kGuide, HAlign::kLeft, VAlign::kBottom);
        if (xPlus + 3 + wPlus <= L.right - 2)
            p.Text(xPlus + 3, L.bottom - 3, loop_text::kGuideS0, kGuide, HAlign::kLeft, VAlign::kBottom);
        else if (xPlus - 3 - wPlus >= xMinus + 3)
            p.Text(xPlus - 3, L.bottom - 3, loop_text::kGuideS0, kGuide, HAlign::kRight, VAlign::kBottom);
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
            p.Text(L.left + 4, yTop - 2, topText, kGuide, HAlign::kLeft, VAlign::kBottom);
        else
            p.Text(L.left + 4, yTop + 2, topText, kGuide, HAlign::kLeft, VAlign::kTop);
        // The lower line's label only when it fits between the two lines.
        const double yLow = L.Map(0, fLow).y;
        const double room = yLow - yTop - (above ? 0 : th + 2);
        if (fLow > 0 && room > th + 2)
            p.Text(L.left + 4, yLow - 2, lowText, kGuide, HAlign::kLeft, VAlign::kBottom);
    }
}

}  // namespace orlek2
