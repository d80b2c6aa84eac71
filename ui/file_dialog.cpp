// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialog.h"

#include <utility>

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QPair>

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
    QList<QPair<QCheckBox*, bool*>> boxes;
    for (const FileDialogRequest::Option& option : request.options) {
        if (option.text.isEmpty() || !option.value) continue;
        // The desktop's own dialog takes no widgets of ours: Qt's dialog then.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* box = new QCheckBox(option.text, &dialog);
        // FileDialogOption, FileDialogOption2, ...
        box->setObjectName(boxes.isEmpty() ? QStringLiteral("FileDialogOption")
                                           : QStringLiteral("FileDialogOption%1").arg(boxes.size() + 1));
        box->setChecked(*option.value);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
        boxes.append({box, option.value});
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    for (const auto& [box, value] : boxes) *value = box->isChecked();
    return dialog.selectedFiles().constFirst();
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace orlek2
