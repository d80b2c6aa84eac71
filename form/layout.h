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
    {.checkNo = 13, .left = 2400, .top = 3120, .width = 930, .height = 255, .caption = "SleepS0", .checked = false},
    {.checkNo = 11,
     .left = 2160,
     .top = 3390,
     .width = 1290,
     .height = 255,
     .caption = "VSlk=VX+VZ",
     .checked = false},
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
    {.optionNo = 1, .left = 60, .top = 240, .width = 645, .height = 240, .caption = "Wl*t", .checked = false},
    {.optionNo = 2,
     .left = 720,
     .top = 240,
     .width = 1505,
     .height = 240,
     .caption = "V0+dVl*sin(w0*t)",
     .checked = false},
    {.optionNo = 3, .left = 2240, .top = 240, .width = 925, .height = 240, .caption = "V0+/-dVl", .checked = true},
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
    {.labelNo = 61, .caption = "4", .left = 0, .top = 4680, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 60, .caption = "3", .left = 0, .top = 5040, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 59, .caption = "2", .left = 0, .top = 5400, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 58, .caption = "1", .left = 0, .top = 5760, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 57, .caption = "0", .left = 0, .top = 6120, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 62, .caption = "-1", .left = 0, .top = 6480, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 63, .caption = "-2", .left = 0, .top = 6840, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 64, .caption = "-3", .left = 0, .top = 7200, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 65, .caption = "-4", .left = 0, .top = 7560, .width = 345, .height = kAxisLabelHeight},
    {.labelNo = 66, .caption = "0", .left = 360, .top = 8040, .width = 705, .height = kAxisLabelHeight},
    {.labelNo = 67, .caption = "2", .left = 1080, .top = 8040, .width = 705, .height = kAxisLabelHeight},
    {.labelNo = 68, .caption = "4", .left = 1800, .top = 8040, .width = 705, .height = kAxisLabelHeight},
    {.labelNo = 69, .caption = "6", .left = 2520, .top = 8040, .width = 705, .height = kAxisLabelHeight},
    {.labelNo = 70, .caption = "8", .left = 3240, .top = 8040, .width = 705, .height = kAxisLabelHeight},
    {.labelNo = 80, .caption = "10", .left = 3960, .top = 8040, .width = 705, .height = kAxisLabelHeight},
    {.labelNo = 81, .caption = "12", .left = 4680, .top = 8040, .width = 705, .height = kAxisLabelHeight},
    {.labelNo = 20, .caption = "14", .left = 5400, .top = 8040, .width = 585, .height = kAxisLabelHeight},
    {.labelNo = 71,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "T/Mt, см"),
     .left = 6000,
     .top = 8040,
     .width = 855,
     .height = kAxisLabelHeight},
};
// The labels are kept in arrays of kMaxLabelNo + 1, which the fields' rows size.
constexpr bool AxisLabelsFit() {
    for (const AxisLabelDesign& d : kAxisLabelDesign)
        if (d.labelNo < 1 || d.labelNo > kMaxLabelNo) return false;
    return true;
}
static_assert(AxisLabelsFit(), "an axis label's number lies beyond the fields' labels");

}  // namespace orlek2::form
