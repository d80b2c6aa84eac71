// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs against time: any quantities of graph_quantities.h against the
// model time t in seconds, the whole run since Start. The quantities of one
// kind of unit share a strip with its own axis, titled with their names and
// the unit; the strips lie one above the other on one time axis. Each shown
// quantity has a colour of a palette that colour-blind readers tell apart
// (Okabe and Ito's) and a stroke of its own (solid, dashed, dotted, dash-dot),
// named in the legend; the previous run is drawn faintly beneath when asked.
//
// Drawn through a PlotSurface in three layers, as the friction loop is:
//   DrawBase     the strips' grids, axes, titles, the legend and every kept
//                row of the shown quantities (the previous run's first);
//   DrawSince    the rows kept after a given display;
//   DrawOverlay  the way from the last kept row to the latest display, and the
//                cursor: a line at the display nearest to it, a mark on every
//                shown quantity and a box that reads out t and their values.
// A run's rows are many more than a plot has pixels across: each pixel column
// draws the first, the least, the greatest and the last of its rows.
//
// The axes follow the run (the time axis grows when the run reaches its end,
// the value axes when a value leaves them) until the user zooms or pans;
// Fit() follows again.
#pragma once

#include <array>
#include <iterator>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/chart.h"
#include "ui/views/graph_quantities.h"
#include "ui/views/graph_texts.h"
#include "ui/views/graph_trace.h"
#include "ui/views/plot_surface.h"

namespace orlek2 {

// A kind of axis added to GraphUnit needs its unit's text in graph_texts.h.
static_assert(std::size(graph_text::kUnit) == kGraphUnits, "every kind of axis has its unit's text");

// The units' Russian sources, by GraphUnit.
inline std::array<std::string, kGraphUnits> SourceUnitTexts() {
    std::array<std::string, kGraphUnits> units;
    for (int u = 0; u < kGraphUnits; ++u) units[u] = graph_text::kUnit[u];
    return units;
}

// The words the view draws, in the window's language (UTF-8); by default the
// Russian sources of graph_texts.h.
struct GraphViewTexts {
    std::array<std::string, kGraphUnits> unit = SourceUnitTexts();
    std::string millimetres = graph_text::kMillimetres;
    std::string axisT = graph_text::kAxisT;
    std::string seconds = graph_text::kSeconds;
    std::string previousRun = graph_text::kPreviousRun;
    std::string noRunYet = graph_text::kNoRunYet;
    std::string nothingChosen = graph_text::kNothingChosen;

    bool operator==(const GraphViewTexts&) const = default;
};

// The words in a face's language: each text of graph_texts.h translated in
// its context.
GraphViewTexts TranslatedGraphTexts(TranslateFn translate);

// One strip: the quantities of one kind of unit on an axis of their own.
struct GraphStrip {
    GraphUnit unit = GraphUnit::kLength;
    chart::PlotFrame frame;  // x: t in s; y: the values in the shown unit
    double scale = 1;        // shown unit per axis unit: 1000 for millimetres
    std::vector<double> yTicks;
    std::vector<int> quantities;  // shown, in the list's order
    std::string unitText;         // "Н", "мм"
    std::string title;            // "NsL, NsP, Н"

    PlotPoint Map(double t, double value) const { return frame.Map(t, value * scale); }
    double ValueAt(double y) const { return frame.YAt(y) / scale; }
};

// Where everything stands on a surface of a given size.
struct GraphLayout {
    double width = 0, height = 0;
    double left = 0, right = 0, top = 0, bottom = 0;  // around the strips
    AxisRange t;
    std::vector<double> tTicks;
    std::vector<GraphStrip> strips;
    std::vector<chart::LegendEntry> legend;
    std::vector<chart::LegendPlace> legendPlaces;
    double rowHeight = 0;

    bool Drawable() const;
    double TAt(double x) const;
    double XOf(double t) const;
    // The strip at height y, or -1.
    int StripAt(double y) const;
};

class GraphView {
public:
    explicit GraphView(const GraphTrace& trace) : trace_(trace) {}

    // The k-th shown quantity's colour and stroke: 7 colours and 4 strokes,
    // so that no two of the first 28 look alike.
    static long Colour(int slot);
    static Stroke StrokeOf(int slot);
    // A colour as the previous run's trace draws it.
    static long Faint(long colour);
    // The k-th shown quantity's line width, and its colour in the previous
    // run, in the palette in use.
    static double WidthOf(int slot);
    static long PreviousColour(int slot);

    void SetTexts(GraphViewTexts texts) { texts_ = std::move(texts); }
    const GraphViewTexts& Texts() const { return texts_; }

    void SetShown(int quantity, bool shown) { shown_[quantity] = shown; }
    bool Shown(int quantity) const { return shown_[quantity]; }
    // The shown quantities in the list's order.
    std::vector<int> ShownList() const;
    void SetCompare(bool on) { compare_ = on; }
    bool Compare() const { return compare_; }

    // The axes: t in s, the values in their axis' unit (degrees, SI).
    AxisRange TRange() const { return t_; }
    AxisRange YRange(GraphUnit unit) const { return y_[static_cast<int>(unit)]; }
    bool Following() const { return following_; }
    // The whole run (and the previous one when compared) and every shown
    // value with a tenth to spare; following the run again.
    void Fit();
    // The same for a run that has just begun: the time axis at least as long
    // as the run's oscillogram sweeps (GraphTrace::Sweep), the span the user
    // chose for the experiment, so that it seldom has to grow.
    void FitRun();
    // The values of one unit, or of all, fitted again; the time axis stays.
    void FitUnit(GraphUnit unit);
    void FitValues();
    // While following: the time axis made half as long again as the run so
    // far when the latest display has passed its end, a value axis fitted
    // anew when a value lies outside it. True when they changed.
    bool Widen();
    // Zoom by `factor` (below 1: in) about a time or a value; show a range;
    // move. Each stops the following.
    void ZoomT(double centre, double factor);
    void ZoomY(GraphUnit unit, double centre, double factor);
    void ShowT(AxisRange t);
    void ShowY(GraphUnit unit, AxisRange values);
    void PanT(double dt);
    void PanY(GraphUnit unit, double dv);

    // The cursor, at a time; the reading at the display nearest to it.
    void SetCursor(double t) { cursor_ = t; }
    void ClearCursor() { cursor_.reset(); }
    std::optional<double> Cursor() const { return cursor_; }
    struct Reading {
        double t = 0;
        std::vector<std::pair<int, double>> values;    // shown quantity, its value in its axis' unit
        std::vector<std::pair<int, double>> previous;  // the previous run's at the nearest time, when compared
    };
    std::optional<Reading> ReadAt(double t) const;

    GraphLayout Layout(const PlotSurface& surface) const;
    void DrawBase(PlotSurface& surface, const GraphLayout& layout) const;
    void DrawSince(PlotSurface& surface, const GraphLayout& layout, std::int64_t serial) const;
    void DrawOverlay(PlotSurface& surface, const GraphLayout& layout, bool withCursor = true) const;

    // A value of the readout: five significant digits, a decimal comma.
    static std::string ReadoutText(double value);

private:
    // The range of the shown quantities of one unit (the previous run's too
    // when compared).
    ValueBounds Needed(GraphUnit unit) const;
    ValueBounds TimeSpan() const;
    int SlotOf(int quantity) const;
    void DrawRows(PlotSurface& p, const GraphStrip& strip, const GraphLayout& L, int quantity,
                  const TraceRecording& rows, std::size_t from, long colour, double width, Stroke stroke) const;
    void DrawReadout(PlotSurface& p, const GraphLayout& L, const Reading& reading) const;

    const GraphTrace& trace_;
    GraphViewTexts texts_;
    std::array<bool, kGraphQuantityCount> shown_{};
    bool compare_ = false;
    AxisRange t_{0, 1};
    std::array<AxisRange, kGraphUnits> y_{};
    bool following_ = true;
    std::optional<double> cursor_;
    mutable std::vector<PlotPoint> points_;  // scratch for the polylines
};

}  // namespace orlek2
