// The design of the experiment form Form1: every control with its place and size
// in twips (1/1440 inch) within the client area, its caption and the text it
// shows when the window opens. The window is laid out in device-independent
// pixels at 15 twips to the pixel (96 dpi), which the toolkit scales on high
// DPI screens.
//
// The captions are the Russian source texts; the form shows them through
// ExperimentForm::tr, so that another language takes their place.
#pragma once

#include <QtGlobal>

namespace orlek2::form {

constexpr int kTwipsPerPixel = 15;
// Twips to device-independent pixels, rounded to nearest.
constexpr int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr int kClientWidth = 11955;
constexpr int kClientHeight = 8355;

constexpr int kOutputWidth = 1935;
constexpr int kFieldHeight = 285;

// The input fields stand where their rows of form/inputs.h place them.

// A text field with the label that stands to its left on the same row.
// labelNo 0 is the label named "L". When the row's channel box stands between
// the label and the field, checkNo names it and the label stands left of it.
struct FieldDesign {
    int textNo;
    int left, top, width;
    int labelNo;
    const char* caption;
    int checkNo = 0;
};

// The output fields. Until the first display each shows its own name.
inline constexpr FieldDesign kOutputDesign[] = {
    {25, 4140, 3060, kOutputWidth, 14, QT_TRANSLATE_NOOP("orlek2::ExperimentForm", "Vl, м/с")},
    {26, 4140, 3360, kOutputWidth, 35, QT_TRANSLATE_NOOP("orlek2::ExperimentForm", "Xl, м")},
    {10, 3600, 4080, kOutputWidth, 77, QT_TRANSLATE_NOOP("orlek2::ExperimentForm", "T, с")},
    {28, 8040, 3360, 975, 16, "LZlk ="},
    {53, 8040, 3720, 975, 50, "LXlk ="},
    {55, 8040, 4080, 975, 5, "LXls ="},
    {29, 10800, 3360, 1095, 40, "FZlkSR = EZlk / LZlk = "},
    {54, 10800, 3720, 1095, 51, "FXlkSR = EXlk / LXlk ="},
    {56, 10800, 4080, 1095, 39, "FXlsSR = EXls / LXls ="},
    {41, 7680, 4440, kOutputWidth, 0, "NlL"},
    {42, 7680, 4800, kOutputWidth, 24, "NlP"},
    {43, 7680, 5160, kOutputWidth, 13, "NsL"},
    {44, 7680, 5520, kOutputWidth, 25, "NsP"},
    {45, 7680, 5880, kOutputWidth, 36, "FXlk"},
    {46, 7680, 6240, kOutputWidth, 33, "FXls"},
    {47, 7680, 6600, kOutputWidth, 26, "FXks", 7},
    {48, 7680, 6960, kOutputWidth, 22, "FZlk", 8},
    {49, 7680, 7320, kOutputWidth, 47, "Slk", 9},
    {50, 7680, 7680, kOutputWidth, 27, "Sls", 10},
    {23, 7680, 8040, kOutputWidth, 46, "Sks", 12},
    {31, 9960, 4440, kOutputWidth, 12, "Xk"},
    {32, 9960, 4800, kOutputWidth, 42, "Yk"},
    {33, 9960, 5160, kOutputWidth, 41, "fik"},
    {34, 9960, 5520, kOutputWidth, 45, "VXk"},
    {35, 9960, 5880, kOutputWidth, 30, "VYk"},
    {36, 9960, 6240, kOutputWidth, 28, "wk"},
    {37, 9960, 6600, kOutputWidth, 49, "Ek"},
    {38, 9960, 6960, kOutputWidth, 31, "EZlk"},
    {39, 9960, 7320, kOutputWidth, 10, "EXlk"},
    {40, 9960, 7680, kOutputWidth, 44, "EXls"},
    {30, 9960, 8040, kOutputWidth, 9, "Alfa "},
};

struct BoxDesign {
    int checkNo;
    int left, top, width, height;
    const char* caption;  // empty for the channel boxes
    bool checked;
};

// The channel boxes of the oscillogram and the two friction options. The
// boxes beside the main output block are nearly as tall as their row's field,
// so that the box sits at the field's middle; the two captioned boxes
// reach as far as the next box on their row.
inline constexpr BoxDesign kCheckDesign[] = {
    {1, 6960, 4440, 255, 255, "", true},
    {2, 6960, 4800, 255, 255, "", false},
    {3, 6960, 5160, 255, 255, "", false},
    {4, 6960, 5520, 255, 255, "", true},
    {5, 6960, 5880, 255, 255, "", true},
    {6, 6960, 6240, 255, 255, "", false},
    {7, 7320, 6600, 255, 255, "", false},
    {8, 7320, 6960, 255, 255, "", false},
    {9, 7320, 7320, 255, 255, "", false},
    {10, 7320, 7680, 255, 255, "", false},
    {12, 7320, 8040, 255, 255, "", false},
    {14, 3360, 3120, 185, 195, "", false},
    {15, 3480, 3390, 185, 195, "", true},
    {13, 2400, 3120, 930, 255, "SleepS0", false},
    {11, 2160, 3390, 1290, 255, "VSlk=VX+VZ", false},
};

// Frame1 and its option buttons (places within the frame).
struct FrameDesign {
    int left, top, width, height;
    const char* caption;
};
inline constexpr FrameDesign kFrameDesign = {
    2880, 2520, 3195, 495,
    QT_TRANSLATE_NOOP("orlek2::ExperimentForm", "скорость листа под книгой по оси X")};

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
inline constexpr AreaDesign kPicture1 = {7440, 0, 4395, 3255};  // the animation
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
    {71, QT_TRANSLATE_NOOP("orlek2::ExperimentForm", "T/Mt, см"), 6000, 8040, 855, kAxisLabelHeight},
};

}  // namespace orlek2::form
