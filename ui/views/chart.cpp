// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/chart.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"

namespace orlek2 {

namespace {

// Works out axis ranges and round ticks, converts between values and pixels, and draws the grid,
// tick numbers and legend. The drawing functions place ticks through PlotFrame::Map, so a grid
// line and its number agree when given the same frame and ticks. A legend is measured first, then
// laid out, then drawn entry by entry. StraightRuns thins a polyline as points arrive through Add,
// and needs Finish to write out the last one.
bool Finite(double v) { return std::isfinite(v); }

}  // namespace

// An empty or reversed range, a bound that is not finite, or a maxCount below 1 gives no ticks.
std::vector<double> NiceTicks(double lo, double hi, int maxCount) {
    std::vector<double> ticks;
    if (!Finite(lo) || !Finite(hi) || !(hi > lo) || maxCount < 1) return ticks;
    // The smallest step the count allows, rounded up below to 1, 2 or 5 times a power of ten. For
    // 0 to 7 with maxCount 5 it is 1.4, the step becomes 2 and the ticks are 0, 2, 4, 6.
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
        // Above 5 units the next round step is one of the next power: 7 becomes 10.
        m = 1;
        ++e;
    }
    // Keeps the power of ten below within a double's range.
    if (e < -300 || e > 300) return ticks;
    // The k-th tick is k*m*10^e; for a negative e it is divided by 10^-e,
    // which gives the double nearest to the decimal.
    const double ten = std::pow(10.0, std::abs(e));
    const double step = e >= 0 ? m * ten : m / ten;
    // Rounding inward keeps the ticks inside the range: with step 2, a lo of -3 gives k = -1 and a
    // first tick at -2.
    const double kFirst = std::ceil(lo / step);
    const double kLast = std::floor(hi / step);
    // Bounds the loop when maxCount is large; written as a negation so that a NaN also ends here.
    if (!(kLast - kFirst < 1000)) return ticks;
    for (double k = kFirst; k <= kLast; ++k) {
        double v = e >= 0 ? k * m * ten : (k * m) / ten;
        if (v == 0) v = 0;  // never -0
        ticks.push_back(v);
    }
    return ticks;
}

std::string TickText(double value) { return FormatNumber(value); }

AxisRange PaddedRange(double lo, double hi) {
    if (!(hi > lo)) {
        // A single value 5 gives 2.5 to 7.5, and 0 gives -1 to 1, so the range always has some
        // width to divide by in Map.
        const double d = lo == 0 ? 1 : std::fabs(lo) / 2;
        return {lo - d, hi + d};
    }
    const double m = (hi - lo) / 10;
    return {lo - m, hi + m};
}

bool WidenRange(AxisRange& r, double lo, double hi) {
    if (lo >= r.lo && hi <= r.hi) return false;
    const double newLo = std::min(r.lo, lo);
    const double newHi = std::max(r.hi, hi);
    const double spare = (newHi - newLo) / 10;
    // Only the side that was passed gets spare room: 0 to 10 widened for 5 to 20 becomes 0 to 22.
    // The spare lets later values creep outward without a change each time.
    r = {lo < r.lo ? newLo - spare : newLo, hi > r.hi ? newHi + spare : newHi};
    return true;
}

namespace chart {

// Linear and not clamped, so values outside the range land outside the rectangle. Pixel y grows
// downward, hence y is measured up from the bottom. Both ranges need a width other than zero.
PlotPoint PlotFrame::Map(double xValue, double yValue) const {
    return {left + (xValue - x.lo) / (x.hi - x.lo) * (right - left),
            bottom - (yValue - y.lo) / (y.hi - y.lo) * (bottom - top)};
}

double PlotFrame::XAt(double px) const { return x.lo + (px - left) / (right - left) * (x.hi - x.lo); }

double PlotFrame::YAt(double py) const { return y.lo + (bottom - py) / (bottom - top) * (y.hi - y.lo); }

void DrawGrid(PlotSurface& p, const PlotFrame& f, const std::vector<double>& xTicks,
              const std::vector<double>& yTicks) {
    for (double v : xTicks) {
        const double x = f.Map(v, 0).x;
        p.Line(x, f.top, x, f.bottom, v == 0 ? Colours().zeroLine : Colours().grid, 1,
               v == 0 ? Stroke::kSolid : Colours().gridStroke);
    }
    for (double v : yTicks) {
        const double y = f.Map(0, v).y;
        p.Line(f.left, y, f.right, y, v == 0 ? Colours().zeroLine : Colours().grid, 1,
               v == 0 ? Stroke::kSolid : Colours().gridStroke);
    }
    p.Line(f.left, f.top, f.right, f.top, Colours().frame, 1, Stroke::kSolid);
    p.Line(f.left, f.bottom, f.right, f.bottom, Colours().frame, 1, Stroke::kSolid);
    p.Line(f.left, f.top, f.left, f.bottom, Colours().frame, 1, Stroke::kSolid);
    p.Line(f.right, f.top, f.right, f.bottom, Colours().frame, 1, Stroke::kSolid);
}

void DrawXTickNumbers(PlotSurface& p, const PlotFrame& f, const std::vector<double>& ticks) {
    for (double v : ticks) {
        const double x = f.Map(v, 0).x;
        p.Line(x, f.bottom, x, f.bottom + kTickLength, Colours().frame, 1, Stroke::kSolid);
        p.Text(x, f.bottom + kTickLength + 2, TickText(v), Colours().text, HAlign::kCentre, VAlign::kTop);
    }
}

void DrawYTickNumbers(PlotSurface& p, const PlotFrame& f, const std::vector<double>& ticks) {
    for (double v : ticks) {
        const double y = f.Map(0, v).y;
        p.Line(f.left - kTickLength, y, f.left, y, Colours().frame, 1, Stroke::kSolid);
        p.Text(f.left - kTickLength - 3, y, TickText(v), Colours().text, HAlign::kRight, VAlign::kMiddle);
    }
}

double TickNumbersWidth(const PlotSurface& p, const std::vector<double>& ticks) {
    double width = p.TextWidth("0");
    for (double v : ticks) width = std::max(width, p.TextWidth(TickText(v)));
    return width;
}

double LegendEntryWidth(const PlotSurface& p, const std::string& text) {
    // The gap of 6 must match the text offset in DrawLegendEntry.
    return kSampleLength + 6 + p.TextWidth(text);
}

// Works in two passes, as the top is known only once the rows are counted. With left 0, right 100
// and widths 40, 40, 30, the second entry ends at 98 and the third wraps; with bottom 200 and rows
// of 15 the tops are 170 and 185.
double LayOutLegend(const std::vector<double>& widths, double left, double right, double bottom, double rowHeight,
                    std::vector<LegendPlace>& places) {
    places.clear();
    double x = left;
    int row = 0;
    std::vector<int> rowOf;
    for (const double w : widths) {
        // The first test keeps an entry wider than the whole row from leaving an empty row before
        // it.
        if (x > left && x + w > right) {
            ++row;
            x = left;
        }
        places.push_back({x, 0});
        rowOf.push_back(row);
        x += w + 18;
    }
    const double top = bottom - (row + 1) * rowHeight;
    for (std::size_t i = 0; i < places.size(); ++i) places[i].y = top + rowOf[i] * rowHeight;
    return top;
}

void DrawLegendEntry(PlotSurface& p, const LegendPlace& place, double rowHeight, const LegendEntry& entry) {
    const double y = place.y + rowHeight / 2;
    p.Line(place.x, y, place.x + kSampleLength, y, entry.colour, entry.width, entry.stroke);
    p.Text(place.x + kSampleLength + 6, y, entry.text, Colours().text, HAlign::kLeft, VAlign::kMiddle);
}

// The last point in out_ starts the current run, and pending_ is the newest point on it, held back
// because the next may make it needless.
void StraightRuns::Add(const PlotPoint& q) {
    if (out_.empty()) {
        out_.push_back(q);
        return;
    }
    // When q leaves the run, the pending point becomes a corner and the start of a new run, whose
    // direction is then taken towards q.
    if (hasPending_ && !OnRun(q)) {
        out_.push_back(pending_);
        hasDirection_ = false;
    }
    pending_ = q;
    hasPending_ = true;
    if (!hasDirection_) StartRun(q);
}

void StraightRuns::Finish() {
    // Without this the polyline would stop at its last corner.
    if (hasPending_) out_.push_back(pending_);
    hasPending_ = false;
}

void StraightRuns::Restart() {
    out_.clear();
    hasPending_ = false;
    hasDirection_ = false;
}

void StraightRuns::StartRun(const PlotPoint& q) {
    const PlotPoint& a = out_.back();
    const double dx = q.x - a.x, dy = q.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Too close to give a reliable direction; the next point tries again.
    if (length < onLine_) return;  // on top of the last point kept
    ux_ = dx / length;
    uy_ = dy / length;
    along_ = length;
    hasDirection_ = true;
}

bool StraightRuns::OnRun(const PlotPoint& q) {
    const PlotPoint& a = out_.back();
    const double dx = q.x - a.x, dy = q.y - a.y;
    if (!hasDirection_) return dx * dx + dy * dy < onLine_ * onLine_;
    const double along = dx * ux_ + dy * uy_;
    // Distance from the run's line, by cross product with the unit direction.
    const double across = dx * uy_ - dy * ux_;
    if (std::fabs(across) >= onLine_ || along < along_ - onLine_) return false;
    // Remembers the farthest point reached, so that many small steps back cannot add up unnoticed.
    // After reaching 12 with onLine 0.25, a point at 11.5 ends the run.
    along_ = std::max(along_, along);
    return true;
}

}  // namespace chart
}  // namespace orlek2
