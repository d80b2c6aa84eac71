// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop: the friction force F (N) of each contact against its
// displacement S (mm), or against the relative displacement of its two bodies
// since the start (mm), with which sticking, sliding and reversal trace a
// loop; a jump of S is drawn as a jump, no line across it, and arrows along
// each trace mark the way it went. Drawn through a PlotSurface in three
// layers, so that a window can keep the first and add to it cheaply:
//   DrawBase     the background, grid, ticks, numbers, axis titles, legend
//                and every kept point of the shown contacts;
//   DrawSince    the segments of the points kept after a given display;
//   DrawOverlay  what moves with every display: the dashed guide lines at
//                ±S0 (against S only), ±kfP·N and ±kfD·N for the book/sheet
//                normal force of the latest display, the way from the last
//                kept point to the latest display, and the marks of the
//                current points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/chart.h"
#include "ui/views/loop_texts.h"
#include "ui/views/loop_trace.h"
#include "ui/views/plot_surface.h"

namespace orlek2 {

// One entry of the legend: a contact, or the guide lines (which == kContacts).
struct LegendItem {
    int which = 0;
    double x = 0, y = 0;  // the top left of the entry
};

// The words the view draws, in the window's language (UTF-8); by default the
// Russian sources of loop_texts.h. The window fills them through the
// translation system and sets them again when the language changes.
struct LoopViewTexts {
    std::string contactLegend[kContacts] = {loop_text::kContactLegend[0], loop_text::kContactLegend[1],
                                            loop_text::kContactLegend[2]};
    std::string guideLegend = loop_text::kGuideLegend;
    std::string guideLegendForces = loop_text::kGuideLegendForces;  // against r
    std::string axisS = loop_text::kAxisS;
    std::string axisR = loop_text::kAxisR;
    std::string axisF = loop_text::kAxisF;
    std::string noRunYet = loop_text::kNoRunYet;

    bool operator==(const LoopViewTexts&) const = default;
};

// The words in a face's language: each text of loop_texts.h translated in
// its context.
LoopViewTexts TranslatedLoopTexts(TranslateFn translate);

// Where everything stands on a surface of a given size.
struct LoopLayout {
    double width = 0, height = 0;
    double left = 0, top = 0, right = 0, bottom = 0;  // the plot's rectangle
    AxisRange s, f;                                   // mm, N
    std::vector<double> sTicks, fTicks;
    std::vector<LegendItem> legend;
    double rowHeight = 0;  // of the legend

    bool Drawable() const { return Frame().Drawable(); }
    // The plot's rectangle with S along x and F along y.
    chart::PlotFrame Frame() const { return {left, top, right, bottom, s, f}; }
    PlotPoint Map(double sMm, double fN) const;
    double SAt(double x) const;  // the inverse of Map, mm
    double FAt(double y) const;  // N
};

class LoopView {
public:
    explicit LoopView(const LoopTrace& trace) : trace_(trace) {}

    // The contacts' colours: the book/sheet loop keeps the oscillogram's red
    // of the friction forces; the other two are told apart from it.
    // In the palette in use, with their strokes.
    static long Colour(int contact);
    static Stroke StrokeOf(int contact);

    // The legend's widths are part of the layout: a new one is needed after
    // the texts change.
    void SetTexts(LoopViewTexts texts) { texts_ = std::move(texts); }
    const LoopViewTexts& Texts() const { return texts_; }

    void SetShown(int contact, bool shown) { shown_[contact] = shown; }
    bool Shown(int contact) const { return shown_[contact]; }
    // What the loops are drawn against; S at first. The axes need a Fit after.
    void SetAbscissa(LoopAbscissa abscissa) { abscissa_ = abscissa; }
    LoopAbscissa Abscissa() const { return abscissa_; }
    // The arrows mark the way every this many pixels of a trace's length.
    static constexpr double kArrowSpacing = 150;

    AxisRange SRange() const { return s_; }  // mm, of S or of r
    AxisRange FRange() const { return f_; }  // N
    // The axes around what is drawn: the shown contacts' points and the guide
    // lines, with a tenth of the span to spare on each side.
    void Fit();
    // The axes made larger when something drawn has come to lie outside them,
    // with a tenth of the new span to spare on the side that grew; they never
    // shrink here. True when they changed.
    bool Widen();

    // A marker at a display of the recording (the replay's), drawn in the
    // overlay on every shown contact; none by default.
    void SetMarker(std::optional<LoopSample> marker) { marker_ = marker; }
    const std::optional<LoopSample>& Marker() const { return marker_; }

    // The layout holds for a surface of the same size and text measures as
    // long as neither the axes nor the shown contacts change; the layers take
    // it from the caller, who keeps it from one drawing to the next.
    LoopLayout Layout(const PlotSurface& surface) const;

    void DrawBase(PlotSurface& surface, const LoopLayout& layout) const;
    void DrawSince(PlotSurface& surface, const LoopLayout& layout, std::int64_t serial) const;
    void DrawOverlay(PlotSurface& surface, const LoopLayout& layout) const;

private:
    // The box around what is drawn, S in mm.
    LoopBounds Needed() const;
    // A point's abscissa, mm; and whether the line comes to it by a jump.
    double X(const LoopSample& sample, int contact) const;
    bool JumpsTo(const LoopSample& sample, int contact) const;
    void DrawTrace(PlotSurface& surface, const LoopLayout& layout, int contact, std::size_t from) const;
    const std::string& LegendText(int which) const;

    const LoopTrace& trace_;
    LoopViewTexts texts_;
    bool shown_[kContacts] = {true, true, true};
    LoopAbscissa abscissa_ = LoopAbscissa::kPresliding;
    AxisRange s_, f_;
    std::optional<LoopSample> marker_;
    mutable std::vector<PlotPoint> points_;  // scratch for the polylines
};

}  // namespace orlek2
