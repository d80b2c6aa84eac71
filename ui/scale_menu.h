// SPDX-License-Identifier: GPL-3.0-or-later
// «Вид → Масштаб»: the scale of the whole program, 100 to 250 % or «По
// размеру экрана», for a projector (ui/scale.h). A choice is remembered and
// applies at the next start; the program offers to restart at once with the
// same experiment.
#pragma once

#include <functional>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace orlek2 {

class MainWindow;
struct CommandLine;

// Adds the submenu to the window's «Вид» menu.
QMenu* AddScaleMenu(MainWindow& window);

// Starts the program anew with the window's experiment, its language and
// Qt's options of this start, then closes the window. The experiment is the
// file last opened or saved when the window still holds exactly what it
// holds; or else a temporary .orlek2 copy, which the new start opens as
// unsaved changes to that file (--unsaved=COPY), so that it shows the same
// title, saves to the same file and asks before they are lost. This start
// then closes without asking. Returns false, with a message, when it could
// not restart.
bool RestartWithSameExperiment(MainWindow& window);

// The experiment a start opens with: the command line's FILE, or with
// --unsaved=COPY the copy's experiment as unsaved changes to FILE.
void OpenStartExperiment(MainWindow& window, const CommandLine& line);

// «По размеру экрана»: the largest scale at which the window fits its
// screen's available area (ui/scale.h FitScale), from its size now.
double FitScaleOf(const QWidget& window);
// The same before the program's application object is made, which fixes the
// scale: a window is made in an application object of its own to be
// measured, at the scale the environment gives, in the language given.
// argv: Qt's arguments, which the application object takes out (the
// caller's copy).
double MeasureFitScale(int argc, char** argv, const QString& language);

// Whether the file is one that RestartWithSameExperiment made: it is not the
// user's, and is not kept among the recent experiments.
bool IsRestartFile(const QString& path);

// Receives the restart instead of a new process: the program, its arguments
// and environment; answers whether it started. An empty function brings the
// process back. Returns the replacement set before.
using RestartHook = std::function<bool(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment)>;
RestartHook SetRestartHook(RestartHook hook);

}  // namespace orlek2
