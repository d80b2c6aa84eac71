// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs' panel of the page, as the window's «Графики»
// (ui/graph_window.h): every display of the runs is kept in a GraphTrace,
// shown or not (the window keeps it while closed too); the view is
// ui/views/graph_view, drawn on the panel's canvas when the panel is open,
// at most once a screen frame and less often while a run goes, so that the
// run keeps its pace. The list of quantities, «Сравнить с прошлым запуском»,
// «Вписать», «Очистить», the wheel and the drag are the page's; the cursor's
// reading is also written out beside the plot, for whoever cannot see the
// plot, in the readout's numbers. The graphs and the friction loop are
// exported as SVG here as well (web/svg_plot_surface.h).
#include <cmath>
#include <cstdlib>
#include <string>

#include <emscripten.h>

#include "form/control_numbers.h"
#include "ui/views/graph_texts.h"
#include "ui/views/loop_texts.h"
#include "web/canvas_plot_surface.h"
#include "web/page_design.h"
#include "web/page_graph_texts.h"
#include "web/svg_plot_surface.h"
#include "web/web_form.h"

// clang-format off
EM_JS(void, orlek2_js_graph_readout, (const char* text), { Orlek2Page.graphReadout(UTF8ToString(text)); });
EM_JS(void, orlek2_js_graph_build, (const char* json), { Orlek2Page.buildGraphs(JSON.parse(UTF8ToString(json))); });
// What the plot shows, on its canvas's data (the time axis, whether it
// follows the run, whether the previous run is drawn beneath).
EM_JS(void, orlek2_js_graph_axes, (double lo, double hi, int following, int previous), {
    Orlek2Page.graphAxes(lo, hi, following, previous);
});
// clang-format on

namespace orlek2::web {
namespace {

// While a run goes, the graphs are drawn anew at most this often: a drawing
// goes over every kept row.
constexpr double kRunDrawMs = 100;
// A drag shorter than this, in pixels, is a click.
constexpr double kMinDrag = 5;

std::string T(const char* source) { return Translate(graph_text::kContext, source); }

}  // namespace

// The panel's controls, made by the page's script from these words (each a
// context and its Russian source, translated there as the language changes).
void WebForm::GraphBuild() {
    using namespace graph_text;
    std::string json =
        "{\"menuItem\":" + JsonTextPair(kContext, kMenuItem) +
        ",\"title\":" + JsonTextPair(kContext, kWindowTitle) + ",\"compare\":" + JsonTextPair(kContext, kCompare) +
        ",\"compareTip\":" + JsonTextPair(kContext, kCompareTip) + ",\"fit\":" + JsonTextPair(kContext, kFit) +
        ",\"fitTip\":" + JsonTextPair(kContext, kFitTip) + ",\"clear\":" + JsonTextPair(kContext, kClear) +
        ",\"copy\":" + JsonTextPair(kContext, kCopyImage) + ",\"png\":" + JsonTextPair(kContext, kSavePng) +
        ",\"svg\":" + JsonTextPair(kContext, page_graph_text::kGraphSaveSvg) +
        ",\"hint\":" + JsonTextPair(kContext, kMouseHint) +
        ",\"fileName\":" + JsonTextPair(kContext, kDefaultFileName) +
        ",\"sheetTip\":" + JsonTextPair(kContext, kSheetLoadTip) +
        ",\"tableTip\":" + JsonTextPair(kContext, kTableLoadTip) + ",\"units\":[";
    for (int u = 0; u < kGraphUnits; ++u) json += (u ? "," : "") + JsonTextPair(kContext, kUnit[u]);
    json += "],\"quantities\":[";
    for (std::size_t q = 0; q < kGraphQuantityCount; ++q)
        json += (q ? "," : "") + std::string("[") + JsonString(kGraphQuantities[q].name) + "," +
                std::to_string(static_cast<int>(kGraphQuantities[q].unit)) + "]";
    json += "],\"loopAbscissa\":" + JsonTextPair(loop_text::kContext, loop_text::kAbscissaCaption) +
            ",\"loopAbscissaS\":" + JsonTextPair(loop_text::kContext, loop_text::kAbscissaS) +
            ",\"loopAbscissaR\":" + JsonTextPair(loop_text::kContext, loop_text::kAbscissaR) +
            ",\"loopAbscissaTip\":" + JsonTextPair(loop_text::kContext, loop_text::kAbscissaTip) +
            ",\"loopCopy\":" + JsonTextPair(loop_text::kContext, loop_text::kCopyImage) +
            ",\"loopSvg\":" + JsonTextPair(loop_text::kContext, page_graph_text::kLoopSaveSvg) +
            ",\"loopFileName\":" + JsonTextPair(loop_text::kContext, loop_text::kDefaultFileName) + "}";
    orlek2_js_graph_build(json.c_str());
}

void WebForm::GraphTexts() {
    graphView_.SetTexts(TranslatedGraphTexts(&Translate));
    graphDirty_ = true;
}

void WebForm::GraphStart(const ModelState& s) {
    graphTrace_.Start(s.tStart, kSweepCells * s.Mt);
    graphView_.FitRun();
    graphDirty_ = true;
}

void WebForm::GraphDisplay(const ModelState& s) {
    graphTrace_.Add(s);
    // The first display of a record sets the axes.
    if (graphTrace_.Current().Displays() == 1) graphView_.FitRun();
    graphDirty_ = true;
}

void WebForm::GraphClear() {
    graphTrace_.Clear();
    graphView_.Fit();
    graphDirty_ = true;
}

// The panel's events: the list, the buttons and the pointer over the plot,
// the pointer's in the plot's logical pixels ("move x y", "wheel x y steps
// ctrl", "band x0 y0 x1 y1", "pan x0 y0 x1 y1", "leave", "fit").
void WebForm::GraphEvent(const PageEvent& e) {
    switch (e.kind) {
    case EventKind::GraphShown: graphShown_ = e.flag; break;
    case EventKind::GraphFit: graphView_.Fit(); break;
    case EventKind::GraphClear: GraphClear(); break;
    case EventKind::GraphQuantity:
        if (e.number < 0 || e.number >= static_cast<int>(kGraphQuantityCount)) return;
        graphView_.SetShown(e.number, e.flag);
        graphView_.FitUnit(kGraphQuantities[e.number].unit);
        break;
    case EventKind::GraphCompare:
        graphView_.SetCompare(e.flag);
        graphView_.FitValues();
        break;
    case EventKind::GraphSvg: GraphSvg(); return;
    case EventKind::GraphPointer: GraphPointer(e.text); break;
    default: return;
    }
    graphDirty_ = true;
    DrawGraph(true);
}

void WebForm::GraphPointer(const std::string& text) {
    // The word, then up to four numbers; what is not a number reads as 0.
    const std::size_t space = text.find(' ');
    const std::string what = text.substr(0, space);
    double a[4] = {};
    const char* p = space == std::string::npos ? "" : text.c_str() + space;
    for (double& v : a) {
        char* end = nullptr;
        v = std::strtod(p, &end);
        if (end == p) break;
        p = end;
        if (!std::isfinite(v)) v = 0;
    }
    const GraphLayout& L = graphLayout_;
    if (what == "leave") {
        graphView_.ClearCursor();
    } else if (what == "fit") {
        graphView_.Fit();
    } else if (!L.Drawable()) {
        return;
    } else if (what == "move") {
        if (L.StripAt(a[1]) >= 0 && a[0] >= L.left && a[0] <= L.right)
            graphView_.SetCursor(L.TAt(a[0]));
        else
            graphView_.ClearCursor();
    } else if (what == "wheel") {
        if (a[2] == 0) return;
        const double factor = std::pow(0.8, std::max(-10.0, std::min(10.0, a[2])));  // a notch away: in by a fifth
        const int strip = L.StripAt(a[1]);
        if (a[3] != 0 && strip >= 0) {
            const GraphStrip& s = L.strips[strip];
            graphView_.ZoomY(s.unit, s.ValueAt(a[1]), factor);
        } else {
            graphView_.ZoomT(L.TAt(a[0]), factor);
        }
    } else if (what == "pinch") {
        // Two fingers: the time axis by the ratio of their spans about their middle.
        if (a[2] <= 0) return;
        graphView_.ZoomT(L.TAt(a[0]), std::max(0.05, std::min(20.0, a[2])));
    } else if (what == "band") {
        const double x0 = std::min(a[0], a[2]), x1 = std::max(a[0], a[2]);
        const double y0 = std::min(a[1], a[3]), y1 = std::max(a[1], a[3]);
        if (x1 - x0 < kMinDrag) return;
        graphView_.ShowT({L.TAt(x0), L.TAt(x1)});
        const int top = L.StripAt(y0), bottom = L.StripAt(y1);
        if (y1 - y0 >= kMinDrag && top >= 0 && top == bottom) {
            const GraphStrip& s = L.strips[top];
            graphView_.ShowY(s.unit, {s.ValueAt(y1), s.ValueAt(y0)});
        }
    } else if (what == "pan") {
        graphView_.PanT(L.TAt(a[0]) - L.TAt(a[2]));
        const int strip = L.StripAt(a[1]);
        if (strip >= 0) {
            const GraphStrip& s = L.strips[strip];
            graphView_.PanY(s.unit, s.ValueAt(a[1]) - s.ValueAt(a[3]));
        }
    }
}

// The cursor's reading in words: "t = 0,0123 с" and each shown quantity's
// value in its axis' unit, one a line.
void WebForm::GraphReadout() {
    std::string text;
    if (const std::optional<double> at = graphView_.Cursor()) {
        if (const std::optional<GraphView::Reading> r = graphView_.ReadAt(*at)) {
            const GraphViewTexts& words = graphView_.Texts();
            text = "t = " + GraphView::ReadoutText(r->t) + " " + words.seconds;
            for (const auto& [q, value] : r->values)
                text += "\n" + std::string(kGraphQuantities[q].name) + " = " + GraphView::ReadoutText(value) +
                        " " + words.unit[static_cast<int>(kGraphQuantities[q].unit)];
        }
    }
    if (text != graphReadout_) {
        graphReadout_ = text;
        orlek2_js_graph_readout(text.c_str());
    }
}

void WebForm::DrawGraph(bool now) {
    if (!graphShown_ || !graphDirty_) return;
    const double ms = NowMs();
    if (!now && session_.RunDepth() > 0 && ms - lastGraphMs_ < kRunDrawMs) return;
    lastGraphMs_ = ms;
    graphDirty_ = false;
    graphView_.Widen();
    CanvasPlotSurface surface(CanvasPlotSurface::Canvas::kGraphs);
    graphLayout_ = graphView_.Layout(surface);
    graphView_.DrawBase(surface, graphLayout_);
    graphView_.DrawOverlay(surface, graphLayout_);
    GraphReadout();
    const AxisRange t = graphView_.TRange();
    orlek2_js_graph_axes(t.lo, t.hi, graphView_.Following() ? 1 : 0,
                         graphView_.Compare() && graphTrace_.Previous().Rows() > 0 ? 1 : 0);
}

// The drawings as SVG, at the size they have on the page and without the
// cursor, as the window's export draws them.
void WebForm::GraphSvg() {
    CanvasPlotSurface canvas(CanvasPlotSurface::Canvas::kGraphs);
    SvgPlotSurface svg(canvas.Width(), canvas.Height(), canvas.TextHeight(), CanvasTextWidth);
    const GraphLayout layout = graphView_.Layout(svg);
    graphView_.DrawBase(svg, layout);
    graphView_.DrawOverlay(svg, layout, false);
    graphDirty_ = true;
    DrawGraph(true);
    std::string name = T(graph_text::kDefaultFileName);
    if (name.size() > 4) name = name.substr(0, name.size() - 4) + ".svg";
    Download(name, "image/svg+xml", svg.Document());
}

void WebForm::LoopSvg() {
    CanvasPlotSurface canvas(CanvasPlotSurface::Canvas::kLoop);
    SvgPlotSurface svg(canvas.Width(), canvas.Height(), canvas.TextHeight(), CanvasTextWidth);
    loopView_.Widen();
    const LoopLayout layout = loopView_.Layout(svg);
    loopView_.DrawBase(svg, layout);
    loopView_.DrawOverlay(svg, layout);
    loopDirty_ = true;
    DrawLoop();
    std::string name = Translate(loop_text::kContext, loop_text::kDefaultFileName);
    if (name.size() > 4) name = name.substr(0, name.size() - 4) + ".svg";
    Download(name, "image/svg+xml", svg.Document());
}

void WebForm::LoopAbscissaChosen(int index) {
    loopView_.SetAbscissa(index == 1 ? LoopAbscissa::kRelative : LoopAbscissa::kPresliding);
    loopView_.Fit();
    loopDirty_ = true;
    DrawLoop();
}

}  // namespace orlek2::web
