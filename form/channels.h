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

// One channel box; the rows name their fields, in the order of this
// declaration.
struct ChannelRow {
    std::string_view name;  // the first quantity it plots: the file's name for it
    int checkNo;            // the box is CheckN
    BoxPlace place;
    bool tickedAtStart;      // ticked when the window opens
    int tabOrder;            // 1.. among the channel boxes; Vl and Xl, beside the law, come first
    const char* tip;         // the tool tip (Russian source, context kTipContext)
    std::string_view plots;  // the quantities it plots, as their fields are labelled
};

inline constexpr ChannelRow kChannels[] = {
    {.name = "NlL",
     .checkNo = 1,
     .place = {6960, 4440, 255, 255},
     .tickedAtStart = true,
     .tabOrder = 3,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Осциллограмма: NlL — синие точки (масштаб MF) и Xk — чёрные (масштаб Mx)."),
     .plots = "NlL, Xk"},
    {.name = "NlP",
     .checkNo = 2,
     .place = {6960, 4800, 255, 255},
     .tickedAtStart = false,
     .tabOrder = 4,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Осциллограмма: NlP — синие точки (масштаб MF) и Yk — чёрные (масштаб Mx)."),
     .plots = "NlP, Yk"},
    {.name = "NsL",
     .checkNo = 3,
     .place = {6960, 5160, 255, 255},
     .tickedAtStart = false,
     .tabOrder = 5,
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "Осциллограмма: NsL — синие точки (масштаб MF) и fik в радианах — чёрные (масштаб Mw)."),
     .plots = "NsL, fik"},
    {.name = "NsP",
     .checkNo = 4,
     .place = {6960, 5520, 255, 255},
     .tickedAtStart = true,
     .tabOrder = 6,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Осциллограмма: NsP — синие точки (масштаб MF) и VXk — зелёные (масштаб MV)."),
     .plots = "NsP, VXk"},
    {.name = "FXlk",
     .checkNo = 5,
     .place = {6960, 5880, 255, 255},
     .tickedAtStart = true,
     .tabOrder = 7,
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips", "Осциллограмма: FXlk — красные точки (масштаб MF) и VYk — зелёные (масштаб MV)."),
     .plots = "FXlk, VYk"},
    {.name = "FXls",
     .checkNo = 6,
     .place = {6960, 6240, 255, 255},
     .tickedAtStart = false,
     .tabOrder = 8,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Осциллограмма: FXls — красные точки (масштаб MF) и wk — зелёные (масштаб Mw)."),
     .plots = "FXls, wk"},
    {.name = "FXks",
     .checkNo = 7,
     .place = {7320, 6600, 255, 255},
     .tickedAtStart = false,
     .tabOrder = 9,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: FXks — красные точки (масштаб MF)."),
     .plots = "FXks"},
    {.name = "FZlk",
     .checkNo = 8,
     .place = {7320, 6960, 255, 255},
     .tickedAtStart = false,
     .tabOrder = 10,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: FZlk — красные точки (масштаб MF)."),
     .plots = "FZlk"},
    {.name = "Slk",
     .checkNo = 9,
     .place = {7320, 7320, 255, 255},
     .tickedAtStart = false,
     .tabOrder = 11,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Осциллограмма: Slk — синие точки, в 20 раз крупнее масштаба Mx."),
     .plots = "Slk"},
    {.name = "Sls",
     .checkNo = 10,
     .place = {7320, 7680, 255, 255},
     .tickedAtStart = false,
     .tabOrder = 12,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Осциллограмма: Sls — синие точки, в 20 раз крупнее масштаба Mx."),
     .plots = "Sls"},
    {.name = "Sks",
     .checkNo = 12,
     .place = {7320, 8040, 255, 255},
     .tickedAtStart = false,
     .tabOrder = 13,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Осциллограмма: Sks — синие точки, в 20 раз крупнее масштаба Mx."),
     .plots = "Sks"},
    {.name = "Vl",
     .checkNo = 14,
     .place = {3360, 3120, 185, 195},
     .tickedAtStart = false,
     .tabOrder = 1,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Vl — зелёные точки (масштаб MV)."),
     .plots = "Vl"},
    {.name = "Xl",
     .checkNo = 15,
     .place = {3480, 3390, 185, 195},
     .tickedAtStart = true,
     .tabOrder = 2,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Осциллограмма: Xl — чёрные точки (масштаб Mx)."),
     .plots = "Xl"},
};
inline constexpr std::size_t kChannelCount = std::size(kChannels);

// The channel of a name, or null.
constexpr const ChannelRow* FindChannel(std::string_view name) {
    for (const ChannelRow& row : kChannels)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace orlek2
