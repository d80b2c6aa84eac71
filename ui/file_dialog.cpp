// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialog.h"

#include <utility>

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>

namespace orlek2 {
namespace {

// Gets a file name from the user, or from a replacement function when one is set. AskFileName
// looks at the hook first and builds a dialog only without one; SetFileDialogHook swaps the hook
// and hands back the old one, so a caller can restore it. The hook is one for the whole process.
FileDialogHook& Hook() {
    static FileDialogHook hook;
    return hook;
}

}  // namespace

QString AskFileName(QWidget* parent, const FileDialogRequest& request) {
    if (Hook()) {
        const FileDialogHook hook = Hook();  // it may replace itself
        return hook(request);
    }
    QFileDialog dialog(parent, request.caption, request.suggested, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QCheckBox* option = nullptr;
    if (!request.optionText.isEmpty() && request.option) {
        // The desktop's own dialog takes no widgets of ours: Qt's dialog then.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        option = new QCheckBox(request.optionText, &dialog);
        option->setObjectName(QStringLiteral("FileDialogOption"));
        option->setChecked(*request.option);
        // The check box joins the dialog's own grid as a new last row across all columns.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(option, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Reached only after a choice, so a cancelled dialog leaves the caller's value alone.
    if (option) *request.option = option->isChecked();
    return dialog.selectedFiles().constFirst();
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace orlek2
