// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/loop_plot.h"

#include <string>
#include <utility>

#include "ui/scene_speaker.h"
#include "ui/views/loop_texts.h"

namespace orlek2 {

namespace {

// Joins the loop's view to the chart widget: ChartPlot gets the loop's wording, and the view gets
// its legends and axis titles in the language in use. Screen drawing works from the layout kept in
// the class, while a whole picture is laid out for its own surface.
constexpr ChartWords kLoopWords = {loop_text::kContext,    loop_text::kCopyImage,   loop_text::kSavePng,
                                   loop_text::kSaveTitle,  loop_text::kPngFilter,   loop_text::kDefaultFileName,
                                   loop_text::kSaveFailed, loop_text::kEncodeFailed};

}  // namespace

LoopPlot::LoopPlot(const LoopTrace& trace, QWidget* parent)
    : ChartPlot(kLoopWords, parent), trace_(trace), view_(trace) {
    setObjectName(QStringLiteral("LoopPlot"));
    // The base constructor cannot reach this class's override, so the first texts are set here,
    // once view_ exists.
    Retranslate();
}

void LoopPlot::Retranslate() {
    view_.SetTexts(TranslatedLoopTexts(&QtTranslate));
    Redraw();
}

// The layout is local, so drawing to a surface of another size leaves the screen's layout_ as it
// was.
void LoopPlot::DrawWhole(PlotSurface& surface) const {
    const LoopLayout layout = view_.Layout(surface);
    view_.DrawBase(surface, layout);
    view_.DrawOverlay(surface, layout);
}

bool LoopPlot::FitsWhole(const PlotSurface& surface) const { return view_.Layout(surface).Drawable(); }

}  // namespace orlek2
