// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_size.h"

#include <utility>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace orlek2 {
namespace {

// Asks for a width and height through a modal dialog with two spin boxes, or passes the question
// to a replacement function when the static slot here holds one. The caller's size supplies the
// starting values and is written only after the dialog is accepted.
PictureSizeHook& Hook() {
    static PictureSizeHook hook;
    return hook;
}

QString Tr(const char* text) { return QCoreApplication::translate("orlek2::PictureSize", text); }

QSpinBox* SideBox(QWidget* parent, int value, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range goes before the value, because a new spin box holds 0 to 99: 800 set first would
    // be cut to 99, then raised to 100. A starting value outside the limits is clamped as well, so
    // 50 shows as 100.
    box->setRange(kMinPictureSide, kMaxPictureSide);
    box->setSingleStep(100);
    box->setValue(value);
    return box;
}

}  // namespace

bool AskPictureSize(QWidget* parent, QSize& size) {
    if (Hook()) {
        const PictureSizeHook hook = Hook();
        return hook(size);
    }
    // The dialog is on the stack and owns its widgets through Qt's parent links, so the spin boxes
    // must be read before the function returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PictureSizeDialog"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("orlek2::PictureSize", "Размер изображения")));
    auto* form = new QFormLayout(&dialog);
    QSpinBox* width = SideBox(&dialog, size.width(), "PictureWidth");
    QSpinBox* height = SideBox(&dialog, size.height(), "PictureHeight");
    form->addRow(Tr(QT_TRANSLATE_NOOP("orlek2::PictureSize", "Ширина, пикселей:")), width);
    form->addRow(Tr(QT_TRANSLATE_NOOP("orlek2::PictureSize", "Высота, пикселей:")), height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Tr(QT_TRANSLATE_NOOP("orlek2::PictureSize", "Далее…")));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr(QT_TRANSLATE_NOOP("orlek2::PictureSize", "Отмена")));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancel, Escape and closing the window all end here, leaving size as it came.
    if (dialog.exec() != QDialog::Accepted) return false;
    size = QSize(width->value(), height->value());
    return true;
}

PictureSizeHook SetPictureSizeHook(PictureSizeHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace orlek2
