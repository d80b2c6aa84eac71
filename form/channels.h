// SPDX-License-Identifier: GPL-3.0-or-later
// The 13 channel boxes of the oscillogram, one row each, in the order the
// form places them and experiment files list them (`channels=`): each gates
// the traces PlotPoints draws for it (ui/views/osc_view.cpp) and is named by
// the first quantity it plots. The form builds its boxes and their tool tips
// from these rows; the experiment files key them by name.
//
// To add a channel: a row here, its traces in PlotPoints, its English tip in
// translations/orlek2_en.ts.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "form/translate_noop.h"

namespace orlek2 {

// A box's place on the form, in twips.
struct BoxPlace {
    int left, top, width, height;
};

struct ChannelRow {
    std::string_view name;  // the first quantity it plots: the file's name for it
    int checkNo;            // the box is CheckN
    BoxPlace place;
    bool tickedAtStart;  // ticked when the window opens
    int tabOrder;        // 1.. among the channel boxes; Vl and Xl, beside the law, come first
    const char* tip;     // the tool tip (Russian source, context kTipContext)
    std::string_view plots;  // the quantities it plots, as their fields are labelled
};

inline constexpr ChannelRow kChannels[] = {
    {"NlL",
     1,
     {6960, 4440, 255, 255},
     true,
     3,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Осциллограмма: NlL — синие точки (масштаб MF) и Xk — чёрные (масштаб Mx)."),
     "NlL, Xk"},
    {"NlP",
     2,
     {6960, 4800, 255, 255},
     false,
     4,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Осциллограмма: NlP — синие точки (масштаб MF) и Yk — чёрные (масштаб Mx)."),
     "NlP, Yk"},
    {"NsL",
     3,
     {6960, 5160, 255, 255},
     false,
     5,
     ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "Осциллограмма: NsL — синие точки (масштаб MF) и fik в радианах — чёрные (масштаб Mw)."),
     "NsL, fik"},
    {"NsP",
     4,
     {6960, 5520, 255, 255},
     true,
     6,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Осциллограмма: NsP — синие точки (масштаб MF) и VXk — зелёные (масштаб MV)."),
     "NsP, VXk"},
    {"FXlk",
     5,
     {6960, 5880, 255, 255},
     true,
     7,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Осциллограмма: FXlk — красные точки (масштаб MF) и VYk — зелёные (масштаб MV)."),
     "FXlk, VYk"},
    {"FXls",
     6,
     {6960, 6240, 255, 255},
     false,
     8,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Осциллограмма: FXls — красные точки (масштаб MF) и wk — зелёные (масштаб Mw)."),
     "FXls, wk"},
    {"FXks",
     7,
     {7320, 6600, 255, 255},
     false,
     9,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: FXks — красные точки (масштаб MF)."),
     "FXks"},
    {"FZlk",
     8,
     {7320, 6960, 255, 255},
     false,
     10,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: FZlk — красные точки (масштаб MF)."),
     "FZlk"},
    {"Slk",
     9,
     {7320, 7320, 255, 255},
     false,
     11,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Slk — синие точки, в 20 раз крупнее масштаба Mx."),
     "Slk"},
    {"Sls",
     10,
     {7320, 7680, 255, 255},
     false,
     12,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Sls — синие точки, в 20 раз крупнее масштаба Mx."),
     "Sls"},
    {"Sks",
     12,
     {7320, 8040, 255, 255},
     false,
     13,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Sks — синие точки, в 20 раз крупнее масштаба Mx."),
     "Sks"},
    {"Vl",
     14,
     {3360, 3120, 185, 195},
     false,
     1,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Vl — зелёные точки (масштаб MV)."),
     "Vl"},
    {"Xl",
     15,
     {3480, 3390, 185, 195},
     true,
     2,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Xl — чёрные точки (масштаб Mx)."),
     "Xl"},
};
inline constexpr std::size_t kChannelCount = std::size(kChannels);

// The channel of a name, or null.
constexpr const ChannelRow* FindChannel(std::string_view name) {
    for (const ChannelRow& row : kChannels)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace orlek2
