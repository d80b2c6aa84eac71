// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's charts share (the friction loop, the graphs against
// time): ranges and their round ticks, a plot's rectangle with its grid,
// frame and tick numbers, a legend laid out in rows, and the polyline that
// leaves out the points lying on its straight stretches. Qt-free, drawn
// through a PlotSurface.
#pragma once

#include <string>
#include <vector>

#include "ui/views/plot_surface.h"
#include "ui/views/surface.h"
#include "ui/views/view_palette.h"

namespace orlek2 {

struct AxisRange {
    double lo = -1, hi = 1;
    bool Contains(double v) const { return v >= lo && v <= hi; }
    bool operator==(const AxisRange&) const = default;
};

// Ticks at whole multiples of a step of 1, 2 or 5 times a power of ten, at
// most maxCount + 1 of them inside [lo, hi]; each value is the decimal it
// stands for, as near as a double gets.
std::vector<double> NiceTicks(double lo, double hi, int maxCount);
// A tick's text: the program's number style (decimal comma).
std::string TickText(double value);

// A range around [lo, hi] with a tenth of the span to spare each side; around
// a single value, half of it (or 1) each side.
AxisRange PaddedRange(double lo, double hi);
// The range made larger to hold [lo, hi], with a tenth of the new span to
// spare on the side that grew; it never shrinks. True when it changed.
bool WidenRange(AxisRange& r, double lo, double hi);

namespace chart {

// The charts' colours in the palette in use (ui/views/view_palette.h).
inline const ChartColours& Colours() { return Palette().chart; }

inline constexpr double kPad = 8;  // around the whole picture
inline constexpr double kTickLength = 4;
inline constexpr double kSampleLength = 22;  // of a legend entry's line
inline constexpr double kMinXTickGap = 80;   // pixels between ticks, at least
inline constexpr double kMinYTickGap = 45;

// A plot's rectangle on the surface and the ranges of its two axes.
struct PlotFrame {
    double left = 0, top = 0, right = 0, bottom = 0;
    AxisRange x, y;

    bool Drawable() const { return right - left >= 20 && bottom - top >= 20; }
    PlotPoint Map(double xValue, double yValue) const;
    double XAt(double px) const;  // the inverse of Map
    double YAt(double py) const;
};

// The grid at the ticks (the zero lines darker) and the frame around it.
void DrawGrid(PlotSurface& p, const PlotFrame& f, const std::vector<double>& xTicks,
              const std::vector<double>& yTicks);
// The tick marks and their numbers: below the bottom, at the left.
void DrawXTickNumbers(PlotSurface& p, const PlotFrame& f, const std::vector<double>& ticks);
void DrawYTickNumbers(PlotSurface& p, const PlotFrame& f, const std::vector<double>& ticks);
// The width the numbers of the y ticks take, at least that of "0".
double TickNumbersWidth(const PlotSurface& p, const std::vector<double>& ticks);

// One entry of a legend: a short line in the trace's colour, width and
// stroke, and its words.
struct LegendEntry {
    std::string text;
    long colour = 0;
    double width = 1;
    Stroke stroke = Stroke::kSolid;
};
struct LegendPlace {
    double x = 0, y = 0;  // the entry's top left
};
// How wide an entry with these words is.
double LegendEntryWidth(const PlotSurface& p, const std::string& text);
// Entries of the given widths in rows, left to right from `left` and wrapped
// at `right`, the last row ending at `bottom`; returns the first row's top.
double LayOutLegend(const std::vector<double>& widths, double left, double right, double bottom, double rowHeight,
                    std::vector<LegendPlace>& places);
void DrawLegendEntry(PlotSurface& p, const LegendPlace& place, double rowHeight, const LegendEntry& entry);

// A polyline with the points left out that lie on the straight stretches of
// it: from each point kept, the line goes on in the direction of the first
// point more than `onLine` pixels away, and the points that follow stay while
// they lie within `onLine` of that line and do not turn back along it.
class StraightRuns {
public:
    explicit StraightRuns(std::vector<PlotPoint>& out, double onLine = 0.25) : out_(out), onLine_(onLine) {
        out_.clear();
    }

    void Add(const PlotPoint& q);
    void Finish();
    // A new polyline into the same output, emptied.
    void Restart();

private:
    void StartRun(const PlotPoint& q);
    bool OnRun(const PlotPoint& q);

    std::vector<PlotPoint>& out_;
    double onLine_;
    PlotPoint pending_{};
    bool hasPending_ = false;
    bool hasDirection_ = false;
    double ux_ = 0, uy_ = 0, along_ = 0;
};

}  // namespace chart
}  // namespace orlek2
