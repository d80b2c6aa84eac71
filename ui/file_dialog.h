// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file dialogs: a file to open or a name to save under. Tests
// replace them with a function of their own, as they do the message box, so
// that nothing waits for a choice.
#pragma once

#include <functional>

#include <QList>
#include <QString>

class QWidget;

namespace orlek2 {

struct FileDialogRequest {
    bool save = false;  // a name to save under, else a file to open
    QString caption;
    QString suggested;      // the folder or file the dialog starts at
    QString filter;         // "Эксперименты Orlek2 (*.orlek2)"
    QString defaultSuffix;  // added to a typed name without one ("orlek2")
    // A save dialog asks before the chosen file is replaced; off where the
    // caller writes other files than the one chosen and asks about those.
    bool confirmOverwrite = true;
    // Check boxes under the file list, one a line: each ticked as *value is
    // when the dialog opens, and *value set to it when a file is chosen.
    struct Option {
        QString text;
        bool* value = nullptr;
    };
    QList<Option> options{};
};

// The chosen file's path; empty when the dialog was cancelled.
QString AskFileName(QWidget* parent, const FileDialogRequest& request);

// Receives the request instead of the dialog and answers for it. An empty
// function brings the dialog back. Returns the replacement set before.
using FileDialogHook = std::function<QString(const FileDialogRequest&)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);

}  // namespace orlek2
