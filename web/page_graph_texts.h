// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words for the graphs and the friction loop, beside the
// window's (ui/views/graph_texts.h, loop_texts.h), in the same contexts: the
// window exports SVG through its «Экспорт изображения…» box, the page has a
// button for it.
#pragma once

#include "form/translate_noop.h"

namespace orlek2::page_graph_text {

inline constexpr const char* kGraphSaveSvg = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Сохранить как SVG…");
inline constexpr const char* kLoopSaveSvg = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Сохранить как SVG…");

}  // namespace orlek2::page_graph_text
