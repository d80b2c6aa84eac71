// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/graph_view.h"

#include <cstdio>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orlek2 {

namespace {

using namespace chart;

// The traces' colours, strokes and widths are the palette's in use
// (ui/views/view_palette.h): in the usual one Okabe and Ito's colours, told
// apart with every kind of colour blindness.
constexpr double kPreviousWidth = 1;
constexpr double kStripGap = 6;
constexpr double kTimeGrowth = 1.5;
// Pixels between the value ticks, at least; at least two ticks where the
// strip has room for them.
constexpr double kMinStripTickGap = 30;
// An axis of lengths whose values all lie within this is drawn in millimetres.
constexpr double kMillimetreLimit = 0.1;

bool Finite(double v) { return std::isfinite(v); }

// The first row at or after time t, rows being in time order; Rows() if none.
std::size_t FirstAtOrAfter(const TraceRecording& rows, double t) {
    // Rows before lo are earlier than t, rows from hi on are not; the search ends when the two
    // meet. Column 0 is the time. With times 1, 2, 3, t = 2 gives row 1 and t = 4 gives 3, which
    // is Rows().
    std::size_t lo = 0, hi = rows.Rows();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (rows.Value(mid, 0) < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The row nearest in time to t; Rows() when there are none.
std::size_t Nearest(const TraceRecording& rows, double t) {
    // Here 0 is Rows(), not a valid row, so callers check for rows first.
    if (rows.Rows() == 0) return 0;
    const std::size_t after = FirstAtOrAfter(rows, t);
    if (after == 0) return 0;
    if (after == rows.Rows()) return after - 1;
    // A tie goes to the earlier row: 2.5 between rows at 2 and 3 takes the one at 2.
    return t - rows.Value(after - 1, 0) <= rows.Value(after, 0) - t ? after - 1 : after;
}

AxisRange Scaled(AxisRange r, double scale) { return {r.lo * scale, r.hi * scale}; }

}  // namespace

bool GraphLayout::Drawable() const {
    if (strips.empty() || right - left < 20) return false;
    for (const GraphStrip& s : strips)
        if (!s.frame.Drawable()) return false;
    return true;
}

// The inverse of XOf, linear and not clamped: an x left of the frame gives a time before t.lo.
// With left 50, right 250 and t from 0 to 10, x = 100 gives 2.5.
double GraphLayout::TAt(double x) const { return t.lo + (x - left) / (right - left) * (t.hi - t.lo); }

double GraphLayout::XOf(double tValue) const { return left + (tValue - t.lo) / (t.hi - t.lo) * (right - left); }

// Both edges of a frame count as inside; a y in a strip's title or in the gap between strips gives
// -1.
int GraphLayout::StripAt(double y) const {
    for (std::size_t i = 0; i < strips.size(); ++i)
        if (y >= strips[i].frame.top && y <= strips[i].frame.bottom) return static_cast<int>(i);
    return -1;
}

long GraphView::Colour(int slot) { return Colours().graph[static_cast<std::size_t>(slot) % kGraphSlots]; }

Stroke GraphView::StrokeOf(int slot) {
    return Colours().graphStroke[static_cast<std::size_t>(slot) % kGraphStrokes];
}

double GraphView::WidthOf(int slot) {
    return Colours().graphWidth[static_cast<std::size_t>(slot) / kGraphStrokes % 2];
}

long GraphView::PreviousColour(int slot) {
    const long fixed = Colours().previousRun;
    return fixed >= 0 ? fixed : Faint(Colour(slot));
}

long GraphView::Faint(long colour) {
    // Moves a channel 62 % of the way to white, cutting off the fraction: 0 becomes 158, 255 stays
    // 255.
    auto mix = [](long c) { return static_cast<int>(c + (255 - c) * 0.62); };
    return Rgb(mix(colour & 0xFF), mix((colour >> 8) & 0xFF), mix((colour >> 16) & 0xFF));
}

// In ascending order, so that a quantity's place in the list equals its SlotOf; Layout relies on
// this when it colours the legend by place.
std::vector<int> GraphView::ShownList() const {
    std::vector<int> list;
    for (std::size_t q = 0; q < kGraphQuantityCount; ++q)
        if (shown_[q]) list.push_back(static_cast<int>(q));
    return list;
}

// Counts the shown quantities before this one. With 2, 5 and 7 shown, 5 has slot 1; hiding 2 moves
// it to slot 0, and its colour and stroke change with it.
int GraphView::SlotOf(int quantity) const {
    int slot = 0;
    for (int q = 0; q < quantity; ++q) slot += shown_[q];
    return slot;
}

std::string GraphView::ReadoutText(double value) {
    // Five significant digits; the C library's conversion, which every
    // platform's library has (the browser's has no floating std::to_chars).
    char buffer[40];
    const int n = std::snprintf(buffer, sizeof buffer, "%.5g", value);
    // snprintf returns the length the whole text would need, so a result of the buffer's size or
    // more means it was cut short.
    if (n <= 0 || n >= static_cast<int>(sizeof buffer)) return "?";
    std::string text(buffer, static_cast<std::size_t>(n));
    for (char& c : text) {
        // 1234567 is printed as 1.2346e+06 and becomes 1,2346E+06.
        if (c == '.') c = ',';
        if (c == 'e') c = 'E';
    }
    // Negative zero prints with its sign, which would look odd in the readout.
    if (text == "-0") text = "0";
    return text;
}

// The union of the ranges of the shown quantities of one unit, with the previous run's while
// comparing. Empty when none is shown or none has a finite value yet.
ValueBounds GraphView::Needed(GraphUnit unit) const {
    ValueBounds need;
    for (std::size_t q = 0; q < kGraphQuantityCount; ++q) {
        if (!shown_[q] || kGraphQuantities[q].unit != unit) continue;
        need.Add(trace_.Bounds(static_cast<int>(q)));
        if (compare_) need.Add(trace_.PreviousBounds(static_cast<int>(q)));
    }
    return need;
}

ValueBounds GraphView::TimeSpan() const {
    ValueBounds span;
    const TraceRecording& rows = trace_.Current();
    if (trace_.HasLatest()) {
        // The origin can lie before the first display, as Start sets it from t0. Were it not a
        // number, ValueBounds would leave it out.
        span.Add(trace_.Origin());
        if (rows.Rows() > 0) span.Add(rows.Value(0, 0));
        span.Add(trace_.Latest()[0]);
    }
    const TraceRecording& previous = trace_.Previous();
    if (compare_ && previous.Rows() > 0) {
        span.Add(trace_.PreviousOrigin());
        // Rows are in time order, so the first and the last give the whole span.
        span.Add(previous.Value(0, 0));
        span.Add(previous.Value(previous.Rows() - 1, 0));
    }
    return span;
}

void GraphView::Fit() {
    following_ = true;
    const ValueBounds span = TimeSpan();
    // The axis must have a width even without one in the data: nothing recorded gives 0 to 1, a
    // single display at 0 gives 0 to 0.001, and one at 5 gives 5 to 10.
    if (span.empty)
        t_ = {0, 1};
    else if (span.hi > span.lo)
        t_ = {span.lo, span.hi};
    else
        t_ = {span.lo, span.lo + std::max(1e-3, std::fabs(span.lo))};
    FitValues();
}

void GraphView::FitRun() {
    Fit();
    const double origin = trace_.Origin();
    // The last test holds when the axis begins at or before the origin. A run from 0 with a sweep
    // of 20 and displays up to 3 then gets an axis from 0 to 20; data already past the sweep keep
    // their own end.
    if (trace_.Sweep() > 0 && std::isfinite(origin) && t_.lo == std::min(origin, t_.lo))
        t_.hi = std::max(t_.hi, origin + trace_.Sweep());
}

void GraphView::FitUnit(GraphUnit unit) {
    const ValueBounds need = Needed(unit);
    // Without values the axis goes back to a default AxisRange; while following, Widen replaces it
    // once a value falls outside.
    y_[static_cast<int>(unit)] = need.empty ? AxisRange{} : PaddedRange(need.lo, need.hi);
}

void GraphView::FitValues() {
    for (int u = 0; u < kGraphUnits; ++u) FitUnit(static_cast<GraphUnit>(u));
}

// Enlarges the axes for new data and returns whether one changed. A GraphLayout holds copies of
// the ranges, so after true an earlier layout no longer matches the view.
bool GraphView::Widen() {
    // Once the user has zoomed, panned or set a range, the axes stay put until Fit turns following
    // on again.
    if (!following_) return false;
    bool changed = false;
    const ValueBounds span = TimeSpan();
    // With an axis from 0 to 10, a display at 10.2 extends it to 15.3.
    if (!span.empty && span.hi > t_.hi) {
        // Half the time so far to spare: drawn anew a dozen times in a run
        // a thousand times its first span, and a third at most left empty.
        t_.hi = t_.lo + kTimeGrowth * (span.hi - t_.lo);
        changed = true;
    }
    if (!span.empty && span.lo < t_.lo) {
        t_.lo = span.lo;
        changed = true;
    }
    // A value outside its axis: the axis around every value so far, a tenth
    // to spare each side.
    for (int u = 0; u < kGraphUnits; ++u) {
        const ValueBounds need = Needed(static_cast<GraphUnit>(u));
        // An axis that still holds its values is left alone, so that its ticks do not shift with
        // each display.
        if (need.empty || (y_[u].Contains(need.lo) && y_[u].Contains(need.hi))) continue;
        y_[u] = PaddedRange(need.lo, need.hi);
        changed = true;
    }
    return changed;
}

namespace {

// A range zoomed by factor about centre; nothing when that leaves no span.
std::optional<AxisRange> Zoomed(AxisRange r, double centre, double factor) {
    // The centre keeps its place on the axis, and a factor below 1 zooms in: 0 to 10 about 2 by
    // 0.5 becomes 1 to 6.
    const AxisRange z{centre - (centre - r.lo) * factor, centre + (r.hi - centre) * factor};
    // The negated comparison also refuses not-a-number. The last test stops the zoom before
    // neighbouring positions run into the precision of a double: about a centre of 1000 the span
    // may not fall below 1e-9.
    if (!(z.hi > z.lo) || !Finite(z.lo) || !Finite(z.hi) ||
        (z.hi - z.lo) < 1e-12 * std::max(1.0, std::fabs(centre)))
        return std::nullopt;
    return z;
}

// An infinite bound could pass hi > lo, hence the separate tests.
bool Good(AxisRange r) { return Finite(r.lo) && Finite(r.hi) && r.hi > r.lo; }

}  // namespace

// A refused zoom changes nothing, so the view goes on following the run.
void GraphView::ZoomT(double centre, double factor) {
    if (const auto z = Zoomed(t_, centre, factor)) {
        t_ = *z;
        following_ = false;
    }
}

// The centre is in the unit of y_, which for lengths is metres even while the strip shows
// millimetres. The same holds for the values of ShowY and the shift of PanY.
void GraphView::ZoomY(GraphUnit unit, double centre, double factor) {
    AxisRange& y = y_[static_cast<int>(unit)];
    if (const auto z = Zoomed(y, centre, factor)) {
        y = *z;
        // One flag serves all axes: changing the values by hand also stops the time axis from
        // growing.
        following_ = false;
    }
}

void GraphView::ShowT(AxisRange t) {
    // An empty or reversed range, such as a drag without width would give, leaves both the view
    // and the following as they were.
    if (!Good(t)) return;
    t_ = t;
    following_ = false;
}

void GraphView::ShowY(GraphUnit unit, AxisRange values) {
    if (!Good(values)) return;
    y_[static_cast<int>(unit)] = values;
    following_ = false;
}

void GraphView::PanT(double dt) {
    // A shift that is not finite would stay in t_ and spoil every later pan, until a new range is
    // set.
    if (!Finite(dt)) return;
    t_ = {t_.lo + dt, t_.hi + dt};
    following_ = false;
}

void GraphView::PanY(GraphUnit unit, double dv) {
    if (!Finite(dv)) return;
    AxisRange& y = y_[static_cast<int>(unit)];
    y = {y.lo + dv, y.hi + dv};
    following_ = false;
}

std::optional<GraphView::Reading> GraphView::ReadAt(double t) const {
    const TraceRecording& rows = trace_.Current();
    const double* row = nullptr;
    // The reading snaps to a recorded row; values between rows are not interpolated.
    if (rows.Rows() > 0) row = rows.Row(Nearest(rows, t));
    // The latest display, when it is not among the rows, may be nearer.
    if (trace_.HasLatest() && !trace_.LatestKept() &&
        (!row || std::fabs(trace_.Latest()[0] - t) < std::fabs(row[0] - t)))
        row = trace_.Latest();
    if (!row) return std::nullopt;
    Reading reading;
    reading.t = row[0];
    const TraceRecording& previous = trace_.Previous();
    // Looked up at the time of the row chosen, not at t, so that both runs are compared at the
    // same moment as nearly as their rows allow. Model times are compared as they are, without
    // subtracting the origins.
    const double* before = compare_ && previous.Rows() > 0 ? previous.Row(Nearest(previous, row[0])) : nullptr;
    // previous is either empty or filled in step with values, so one index serves both in
    // DrawReadout.
    for (const int q : ShownList()) {
        reading.values.push_back({q, GraphValue(kGraphQuantities[q], row)});
        if (before) reading.previous.push_back({q, GraphValue(kGraphQuantities[q], before)});
    }
    return reading;
}

GraphLayout GraphView::Layout(const PlotSurface& surface) const {
    GraphLayout L;
    L.width = surface.Width();
    L.height = surface.Height();
    L.t = t_;
    const double th = surface.TextHeight();
    L.rowHeight = th + 4;

    // The legend along the bottom: the shown quantities, then the previous run.
    const std::vector<int> shown = ShownList();
    std::vector<double> widths;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        L.legend.push_back({std::string(kGraphQuantities[shown[k]].name), Colour(static_cast<int>(k)),
                            WidthOf(static_cast<int>(k)), StrokeOf(static_cast<int>(k))});
    }
    if (compare_ && trace_.Previous().Rows() > 0 && !shown.empty())
        L.legend.push_back({texts_.previousRun, Colours().previousLegend, kPreviousWidth, Stroke::kSolid});
    for (const LegendEntry& e : L.legend) widths.push_back(LegendEntryWidth(surface, e.text));
    const double legendTop =
        L.legend.empty()
            ? L.height - kPad
            : LayOutLegend(widths, kPad, L.width - kPad, L.height - kPad, L.rowHeight, L.legendPlaces);

    // Below the strips the time's numbers and title; a title above each strip.
    L.top = kPad;
    L.bottom = legendTop - 6 - th - 4 - th - kTickLength - 2;
    std::vector<GraphUnit> units;
    for (const int q : shown)
        if (std::find(units.begin(), units.end(), kGraphQuantities[q].unit) == units.end())
            units.push_back(kGraphQuantities[q].unit);
    const double n = static_cast<double>(units.size());
    const double stripHeight = units.empty() ? 0 : (L.bottom - L.top - n * (th + 4) - (n - 1) * kStripGap) / n;
    double labelWidth = surface.TextWidth("0");
    for (std::size_t i = 0; i < units.size(); ++i) {
        GraphStrip strip;
        strip.unit = units[i];
        const AxisRange y = y_[static_cast<int>(strip.unit)];
        strip.scale = strip.unit == GraphUnit::kLength &&
                              std::max(std::fabs(y.lo), std::fabs(y.hi)) < kMillimetreLimit
                          ? 1000
                          : 1;
        strip.unitText = strip.scale == 1000 ? texts_.millimetres : texts_.unit[static_cast<int>(strip.unit)];
        for (const int q : shown)
            if (kGraphQuantities[q].unit == strip.unit) {
                strip.quantities.push_back(q);
                strip.title += std::string(kGraphQuantities[q].name) + ", ";
            }
        strip.title += strip.unitText;
        strip.frame.top = L.top + th + 4 + static_cast<double>(i) * (stripHeight + th + 4 + kStripGap);
        strip.frame.bottom = strip.frame.top + stripHeight;
        strip.frame.x = t_;
        strip.frame.y = Scaled(y, strip.scale);
        int count = std::max(2, static_cast<int>(stripHeight / kMinStripTickGap));
        strip.yTicks = NiceTicks(strip.frame.y.lo, strip.frame.y.hi, count);
        while (strip.yTicks.size() < 2 && count < stripHeight / 12)
            strip.yTicks = NiceTicks(strip.frame.y.lo, strip.frame.y.hi, ++count);
        labelWidth = std::max(labelWidth, TickNumbersWidth(surface, strip.yTicks));
        L.strips.push_back(std::move(strip));
    }
    L.left = kPad + labelWidth + kTickLength + 4;
    // Room at the right for half of the last time tick's number.
    auto timeTicks = [&L, this] {
        return NiceTicks(t_.lo, t_.hi, std::max(2, static_cast<int>((L.right - L.left) / kMinXTickGap)));
    };
    L.right = L.width - kPad;
    L.tTicks = timeTicks();
    const double lastWidth = L.tTicks.empty() ? 0 : surface.TextWidth(TickText(L.tTicks.back()));
    L.right = L.width - kPad - lastWidth / 2;
    L.tTicks = timeTicks();
    for (GraphStrip& strip : L.strips) {
        strip.frame.left = L.left;
        strip.frame.right = L.right;
    }
    return L;
}

// Draws one quantity as a single polyline of at most four points for each pixel column, so a long
// recording costs little more than the plot's width. from is the first row that may be used. The
// points are gathered in points_, a buffer shared by all calls.
void GraphView::DrawRows(PlotSurface& p, const GraphStrip& strip, const GraphLayout& L, int quantity,
                         const TraceRecording& rows, std::size_t from, long colour, double width,
                         Stroke stroke) const {
    const std::size_t count = rows.Rows();
    if (count == 0 || from >= count) return;
    // The rows in view, and one each side so that the line reaches the edges.
    std::size_t first = FirstAtOrAfter(rows, L.t.lo);
    // The extra row on the left must not reach back before from.
    first = std::max(from, first > 0 ? first - 1 : 0);
    std::size_t last = FirstAtOrAfter(rows, L.t.hi);
    // last is one past the end, so the added 1 takes in the first row at or after the right edge.
    last = std::min(count, last + 1);
    // Happens when from already lies beyond the right edge.
    if (first >= last) return;

    const GraphQuantity& q = kGraphQuantities[quantity];
    points_.clear();
    // Per pixel column: the first, the least and the greatest in their order,
    // and the last of its rows.
    double column = -std::numeric_limits<double>::infinity();
    PlotPoint a{}, lo{}, hi{}, z{};
    std::size_t loAt = 0, hiAt = 0;
    bool any = false;
    auto push = [this](const PlotPoint& point) {
        // A column with a single row has the same point as first, least, greatest and last; it
        // goes in once.
        if (points_.empty() || points_.back().x != point.x || points_.back().y != point.y)
            points_.push_back(point);
    };
    auto flush = [&] {
        if (!any) return;
        push(a);
        // The extremes go in the order of their rows, so the line does not run back in time. Rows
        // with y 10, 30, 5, 20 in one column give exactly 10, 30, 5, 20.
        if (loAt <= hiAt) {
            push(lo);
            push(hi);
        } else {
            push(hi);
            push(lo);
        }
        push(z);
    };
    for (std::size_t i = first; i < last; ++i) {
        const double* row = rows.Row(i);
        const PlotPoint point = strip.Map(row[0], GraphValue(q, row));
        // Such a row is skipped without ending the line, which joins its neighbours directly.
        if (!Finite(point.x) || !Finite(point.y)) continue;
        const double c = std::floor(point.x);
        if (c != column) {
            // The first call finds any still false and adds nothing.
            flush();
            column = c;
            a = lo = hi = z = point;
            loAt = hiAt = i;
            any = true;
            continue;
        }
        z = point;
        if (point.y < lo.y) {
            lo = point;
            loAt = i;
        }
        if (point.y > hi.y) {
            hi = point;
            hiAt = i;
        }
    }
    // The loop closes a column only when the next begins, so the last one is still open here.
    flush();
    if (points_.size() >= 2) p.Polyline(points_.data(), static_cast<int>(points_.size()), colour, width, stroke);
}

void GraphView::DrawBase(PlotSurface& p, const GraphLayout& L) const {
    p.FillRect(0, 0, L.width, L.height, Colours().background);
    if (!L.Drawable()) return;
    const double th = p.TextHeight();
    for (const GraphStrip& strip : L.strips) {
        DrawGrid(p, strip.frame, L.tTicks, strip.yTicks);
        DrawYTickNumbers(p, strip.frame, strip.yTicks);
        p.Text(kPad, strip.frame.top - 2, strip.title, Colours().text, HAlign::kLeft, VAlign::kBottom);
    }
    DrawXTickNumbers(p, L.strips.back().frame, L.tTicks);
    p.Text((L.left + L.right) / 2, L.strips.back().frame.bottom + kTickLength + 2 + th + 4, texts_.axisT,
           Colours().text, HAlign::kCentre, VAlign::kTop);
    for (std::size_t i = 0; i < L.legend.size(); ++i)
        DrawLegendEntry(p, L.legendPlaces[i], L.rowHeight, L.legend[i]);

    const bool previous = compare_ && trace_.Previous().Rows() > 0;
    for (const GraphStrip& strip : L.strips) {
        const PlotFrame& f = strip.frame;
        p.ClipTo(f.left, f.top, f.right - f.left, f.bottom - f.top);
        if (previous)
            for (const int q : strip.quantities)
                DrawRows(p, strip, L, q, trace_.Previous(), 0, PreviousColour(SlotOf(q)), kPreviousWidth,
                         StrokeOf(SlotOf(q)));
        for (const int q : strip.quantities)
            DrawRows(p, strip, L, q, trace_.Current(), 0, Colour(SlotOf(q)), WidthOf(SlotOf(q)),
                     StrokeOf(SlotOf(q)));
        p.NoClip();
    }
}

void GraphView::DrawSince(PlotSurface& p, const GraphLayout& L, std::int64_t serial) const {
    if (!L.Drawable()) return;
    const std::size_t first = trace_.FirstAfter(serial);
    if (first >= trace_.Current().Rows()) return;
    for (const GraphStrip& strip : L.strips) {
        const PlotFrame& f = strip.frame;
        p.ClipTo(f.left, f.top, f.right - f.left, f.bottom - f.top);
        for (const int q : strip.quantities)
            DrawRows(p, strip, L, q, trace_.Current(), first > 0 ? first - 1 : 0, Colour(SlotOf(q)),
                     WidthOf(SlotOf(q)), StrokeOf(SlotOf(q)));
        p.NoClip();
    }
}

void GraphView::DrawOverlay(PlotSurface& p, const GraphLayout& L, bool withCursor) const {
    if (!L.Drawable()) {
        if (L.strips.empty() && L.width > 40 && L.height > 40)
            p.Text(L.width / 2, L.height / 2, texts_.nothingChosen, Colours().hint, HAlign::kCentre,
                   VAlign::kMiddle);
        return;
    }
    if (!trace_.HasLatest() && trace_.Previous().Rows() == 0) {
        const PlotFrame& f = L.strips.front().frame;
        p.Text((f.left + f.right) / 2, (f.top + f.bottom) / 2, texts_.noRunYet, Colours().hint, HAlign::kCentre,
               VAlign::kMiddle);
        return;
    }
    // From the last row kept to the latest display.
    const TraceRecording& rows = trace_.Current();
    if (trace_.HasLatest() && !trace_.LatestKept() && rows.Rows() > 0) {
        const double* last = rows.Row(rows.Rows() - 1);
        const double* latest = trace_.Latest();
        for (const GraphStrip& strip : L.strips) {
            const PlotFrame& f = strip.frame;
            p.ClipTo(f.left, f.top, f.right - f.left, f.bottom - f.top);
            for (const int q : strip.quantities) {
                const PlotPoint a = strip.Map(last[0], GraphValue(kGraphQuantities[q], last));
                const PlotPoint b = strip.Map(latest[0], GraphValue(kGraphQuantities[q], latest));
                if (Finite(a.x) && Finite(a.y) && Finite(b.x) && Finite(b.y))
                    p.Line(a.x, a.y, b.x, b.y, Colour(SlotOf(q)), WidthOf(SlotOf(q)), StrokeOf(SlotOf(q)));
            }
            p.NoClip();
        }
    }
    if (!withCursor || !cursor_) return;
    const std::optional<Reading> reading = ReadAt(*cursor_);
    if (!reading) return;
    const double x = L.XOf(reading->t);
    if (!(x >= L.left && x <= L.right)) return;
    for (const GraphStrip& strip : L.strips) {
        const PlotFrame& f = strip.frame;
        p.Line(x, f.top, x, f.bottom, Colours().cursorLine, 1, Stroke::kSolid);
        p.ClipTo(f.left, f.top, f.right - f.left, f.bottom - f.top);
        for (const auto& [q, value] : reading->values) {
            if (kGraphQuantities[q].unit != strip.unit) continue;
            const PlotPoint m = strip.Map(reading->t, value);
            if (Finite(m.y)) p.Dot(m.x, m.y, 3, Colour(SlotOf(q)), Colours().text);
        }
        p.NoClip();
    }
    DrawReadout(p, L, *reading);
}

void GraphView::DrawReadout(PlotSurface& p, const GraphLayout& L, const Reading& reading) const {
    // One line for t, one for each quantity with its sample line.
    std::vector<std::string> lines;
    lines.push_back("t = " + ReadoutText(reading.t) + " " + texts_.seconds);
    for (std::size_t k = 0; k < reading.values.size(); ++k) {
        const auto [q, value] = reading.values[k];
        const GraphStrip* strip = nullptr;
        for (const GraphStrip& s : L.strips)
            if (s.unit == kGraphQuantities[q].unit) strip = &s;
        const double scale = strip ? strip->scale : 1;
        const std::string unit = strip ? strip->unitText : std::string();
        std::string line = std::string(kGraphQuantities[q].name) + " = " + ReadoutText(value * scale) + " " + unit;
        if (k < reading.previous.size()) line += "  (" + ReadoutText(reading.previous[k].second * scale) + ")";
        lines.push_back(std::move(line));
    }
    double textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, p.TextWidth(line));
    const double th = p.TextHeight();
    const double rowHeight = th + 2;
    const double boxWidth = 6 + kSampleLength + 6 + textWidth + 6;
    const double boxHeight = 4 + rowHeight * static_cast<double>(lines.size()) + 2;
    const double x = L.XOf(reading.t);
    double left = x + 10;
    if (left + boxWidth > L.right) left = x - 10 - boxWidth;
    left = std::max(left, L.left + 1);
    const double top = L.strips.front().frame.top + 4;
    p.FillRect(left, top, boxWidth, boxHeight, Colours().background);
    p.Line(left, top, left + boxWidth, top, Colours().frame, 1, Stroke::kSolid);
    p.Line(left, top + boxHeight, left + boxWidth, top + boxHeight, Colours().frame, 1, Stroke::kSolid);
    p.Line(left, top, left, top + boxHeight, Colours().frame, 1, Stroke::kSolid);
    p.Line(left + boxWidth, top, left + boxWidth, top + boxHeight, Colours().frame, 1, Stroke::kSolid);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = top + 4 + rowHeight * static_cast<double>(i) + rowHeight / 2;
        if (i > 0) {
            const int q = reading.values[i - 1].first;
            p.Line(left + 6, y, left + 6 + kSampleLength, y, Colour(SlotOf(q)), WidthOf(SlotOf(q)),
                   StrokeOf(SlotOf(q)));
        }
        p.Text(left + 6 + kSampleLength + 6, y, lines[i], Colours().text, HAlign::kLeft, VAlign::kMiddle);
    }
}

GraphViewTexts TranslatedGraphTexts(TranslateFn translate) {
    auto t = [translate](const char* source) { return translate(graph_text::kContext, source); };
    GraphViewTexts texts;
    for (int u = 0; u < kGraphUnits; ++u) texts.unit[u] = t(graph_text::kUnit[u]);
    texts.millimetres = t(graph_text::kMillimetres);
    texts.axisT = t(graph_text::kAxisT);
    texts.seconds = t(graph_text::kSeconds);
    texts.previousRun = t(graph_text::kPreviousRun);
    texts.noRunYet = t(graph_text::kNoRunYet);
    texts.nothingChosen = t(graph_text::kNothingChosen);
    return texts;
}

}  // namespace orlek2
