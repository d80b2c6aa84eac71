// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the experiment form Form1: every control with its place and size
// in twips (1/1440 inch) within the client area, its caption and the text it
// shows when the window opens. The window is laid out in device-independent
// pixels at 15 twips to the pixel (96 dpi), which the toolkit scales on high
// DPI screens; the web page lays it out in CSS pixels the same way.
//
// The captions are the Russian source texts; the window and the page show
// them translated, so that another language takes their place.
#pragma once

#include "form/control_numbers.h"
#include "form/translate_noop.h"

namespace orlek2::form {

constexpr int kTwipsPerPixel = 15;
// Twips to device-independent pixels, rounded to nearest.
constexpr int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr int kClientWidth = 11955;
constexpr int kClientHeight = 8355;

constexpr int kFieldHeight = 285;

// The input fields, the output fields and the channel boxes stand where
// their rows of form/inputs.h, form/outputs.h and form/channels.h place them.

struct BoxDesign {
    int checkNo;
    int left, top, width, height;
    const char* caption;
    bool checked;
};

// The two book/sheet friction options: their boxes reach as far as the next
// box on their row.
inline constexpr BoxDesign kFrictionBoxDesign[] = {
    {13, 2400, 3120, 930, 255, "SleepS0", false},
    {11, 2160, 3390, 1290, 255, "VSlk=VX+VZ", false},
};

// Frame1 and its option buttons (places within the frame).
struct FrameDesign {
    int left, top, width, height;
    const char* caption;
};
inline constexpr FrameDesign kFrameDesign = {
    2880, 2520, 3195, 495, ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "скорость листа под книгой по оси X")};

struct OptionDesign {
    int optionNo;
    int left, top, width, height;
    const char* caption;
    bool checked;
};
inline constexpr OptionDesign kOptionDesign[] = {
    {1, 60, 240, 645, 240, "Wl*t", false},
    {2, 720, 240, 1505, 240, "V0+dVl*sin(w0*t)", false},
    {3, 2240, 240, 925, 240, "V0+/-dVl", true},
};

struct AreaDesign {
    int left, top, width, height;
};
inline constexpr AreaDesign kPicture1 = {7440, 0, 4395, 3255};    // the animation
inline constexpr AreaDesign kPicture2 = {360, 4440, 6495, 3615};  // the oscillogram
inline constexpr AreaDesign kImage1 = {2895, 0, 4515, 2520};      // the explanatory drawing

// The oscillogram's axis labels. The vertical axis is labelled in the margin
// left of Picture2, right-aligned against it (its captions change with dY at
// every Start and may be several characters long); the horizontal axis below
// Picture2, each caption from its grid line.
struct AxisLabelDesign {
    int labelNo;
    const char* caption;
    int left, top, width, height;
};
inline constexpr int kAxisLabelHeight = 240;
inline constexpr AxisLabelDesign kAxisLabelDesign[] = {
    {61, "4", 0, 4680, 345, kAxisLabelHeight},
    {60, "3", 0, 5040, 345, kAxisLabelHeight},
    {59, "2", 0, 5400, 345, kAxisLabelHeight},
    {58, "1", 0, 5760, 345, kAxisLabelHeight},
    {57, "0", 0, 6120, 345, kAxisLabelHeight},
    {62, "-1", 0, 6480, 345, kAxisLabelHeight},
    {63, "-2", 0, 6840, 345, kAxisLabelHeight},
    {64, "-3", 0, 7200, 345, kAxisLabelHeight},
    {65, "-4", 0, 7560, 345, kAxisLabelHeight},
    {66, "0", 360, 8040, 705, kAxisLabelHeight},
    {67, "2", 1080, 8040, 705, kAxisLabelHeight},
    {68, "4", 1800, 8040, 705, kAxisLabelHeight},
    {69, "6", 2520, 8040, 705, kAxisLabelHeight},
    {70, "8", 3240, 8040, 705, kAxisLabelHeight},
    {80, "10", 3960, 8040, 705, kAxisLabelHeight},
    {81, "12", 4680, 8040, 705, kAxisLabelHeight},
    {20, "14", 5400, 8040, 585, kAxisLabelHeight},
    {71, ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "T/Mt, см"), 6000, 8040, 855, kAxisLabelHeight},
};
// The labels are kept in arrays of kMaxLabelNo + 1, which the fields' rows size.
constexpr bool AxisLabelsFit() {
    for (const AxisLabelDesign& d : kAxisLabelDesign)
        if (d.labelNo < 1 || d.labelNo > kMaxLabelNo) return false;
    return true;
}
static_assert(AxisLabelsFit(), "an axis label's number lies beyond the fields' labels");

}  // namespace orlek2::form
