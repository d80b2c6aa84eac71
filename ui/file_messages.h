// SPDX-License-Identifier: GPL-3.0-or-later
// What went wrong with a file, as the window says it. The core gives its
// problems as data (FileError, ExperimentError) and words them in Russian for
// the batch runner; the window words the same problems through its
// translatable texts, in the language in use. In Russian both read the same.
#pragma once

#include <QString>

#include "io/experiment_file.h"
#include "io/text_file.h"

namespace orlek2 {

// "не удаётся открыть файл: <the system's reason>"; empty for no error.
QString FileErrorText(const FileError& error);

// What is wrong with an experiment, without the file and the line.
QString ExperimentProblemText(const ExperimentError& error);

// "FILE, строка N: what", or "FILE: what" for the file as a whole.
QString ExperimentErrorText(const QString& file, const ExperimentError& error);

}  // namespace orlek2
