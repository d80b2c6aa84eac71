// SPDX-License-Identifier: GPL-3.0-or-later
// The scale of the whole program, for a projector: the form, the drawings,
// the bars and every other window, all at once and sharp (Qt draws at the
// screen's pixels). Qt takes its scale factor when the application starts
// and cannot change it later, so the scale is set before the QApplication is
// made: the one given by --scale=F for that start, or else the one chosen in
// «Вид → Масштаб» before and remembered. A choice in the menu applies at the
// next start; the menu offers to restart at once with the same experiment.
// «По размеру экрана» (--scale=fit) is the largest scale at which the main
// window fits its screen, found anew at each start.
#pragma once

#include <optional>
#include <string_view>

#include <QByteArray>
#include <QMargins>
#include <QProcessEnvironment>
#include <QSize>
#include <QStringList>

namespace orlek2 {

// The menu's choices, in per cent.
inline constexpr int kScalePercents[] = {100, 125, 150, 200, 250};
// The scales --scale takes.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 4;

// The value of --scale=F: a number (a decimal point or comma) from kMinScale
// to kMaxScale; none otherwise.
std::optional<double> ParseScale(std::string_view text);
// --scale=fit, «По размеру экрана»: the scale found at each start (FitScale).
inline constexpr std::string_view kFitScale = "fit";

// The scale chosen in the menu at an earlier start, 1 when none was (or the
// settings hold something else, or the choice was to fit the screen); and
// the remembering of a choice.
double SavedScale();
void SaveScale(double scale);
// Whether the choice remembered is «По размеру экрана»; and remembering it.
bool SavedScaleFits();
void SaveFitScale();

// «По размеру экрана»: the largest scale in whole per cent, from kMinScale
// to kMaxScale, at which a window whose size at 100 % is `natural` fits the
// available area `available` of its screen with the window system's frame
// `frame` round it. All in the screen's pixels at 100 %: the program's
// windows grow with the scale, the frame the window system draws does not.
double FitScale(QSize natural, QMargins frame, QSize available);

// Before the QApplication is made: the program runs at `scale` times
// whatever scale factor the environment gives it already (QT_SCALE_FACTOR),
// which is kept for a restart. A scale of 1 leaves the environment alone.
void ApplyScaleBeforeStart(double scale);
// The scale this start runs at; 1 until ApplyScaleBeforeStart.
double ScaleInUse();

// Qt's own options of this start's command line, given on to a restart.
void SetRestartOptions(const QStringList& qtOptions);
QStringList RestartOptions();

// The environment of a restart: this one, with QT_SCALE_FACTOR as it was
// before ApplyScaleBeforeStart (if that was called), so that the new start
// applies its own scale to the same base.
QProcessEnvironment RestartEnvironment();

}  // namespace orlek2
