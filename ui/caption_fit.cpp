// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_fit.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace orlek2 {
namespace {

int ButtonSpare(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return room.width() - button->fontMetrics().horizontalAdvance(button->text());
}

int GroupBoxSpare(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title starts at the style's indent; it has to end inside the frame
    // with the same margin on the right.
    const int advance = box->fontMetrics().horizontalAdvance(box->title());
    return box->width() - 2 * std::max(label.left(), 0) - advance;
}

// The families tried, narrowest first; the first ones come with the usual
// Linux desktop fonts.
const QStringList& FamiliesTried() {
    static const QStringList families = [] {
        QStringList candidates = {"DejaVu Sans Condensed", "DejaVu Sans",     "Liberation Sans Narrow",
                                  "Nimbus Sans Narrow",    "Liberation Sans", "Nimbus Sans"};
        QStringList installed;
        for (const QString& family : candidates)
            if (QFontDatabase::hasFamily(family)) installed << family;
        installed << QApplication::font().family();
        return installed;
    }();
    return families;
}

constexpr int kLargestPixelSize = 12;
constexpr int kSmallestPixelSize = 7;

}  // namespace

int CaptionSpare(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect room = label->contentsRect();
        return std::min(room.width() - metrics.horizontalAdvance(label->text()), room.height() - metrics.height());
    }
    if (auto* box = qobject_cast<const QCheckBox*>(control)) return ButtonSpare(box, QStyle::SE_CheckBoxContents);
    if (auto* option = qobject_cast<const QRadioButton*>(control))
        return ButtonSpare(option, QStyle::SE_RadioButtonContents);
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return ButtonSpare(button, QStyle::SE_PushButtonContents);
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return GroupBoxSpare(frame);
    return 0;
}

QFont FitFormFont(QWidget* form, const QList<QWidget*>& captioned) {
    auto fits = [&] {
        return std::all_of(captioned.begin(), captioned.end(),
                           [](const QWidget* w) { return CaptionSpare(w) >= 0; });
    };
    for (const QString& family : FamiliesTried()) {
        for (int size = kLargestPixelSize; size >= kSmallestPixelSize; --size) {
            QFont font(family);
            font.setPixelSize(size);
            form->setFont(font);
            if (fits()) return font;
        }
    }
    QFont font(FamiliesTried().first());
    font.setPixelSize(kSmallestPixelSize);
    form->setFont(font);
    return font;
}

void FitLabelCaption(QLabel* label, Qt::Alignment designAlignment) {
    label->setFont(QFont());  // back to the font the form gives it
    label->setAlignment(designAlignment);
    label->setToolTip(QString());
    QFont font = label->font();
    if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
    while (CaptionSpare(label) < 0 && font.pixelSize() > kSmallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
    if (CaptionSpare(label) < 0) {
        label->setAlignment((designAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft);
        label->setToolTip(label->text());
    }
}

}  // namespace orlek2
