// SPDX-License-Identifier: GPL-3.0-or-later
// Form2, the About window: the help text in a scrolling box, a close button
// and two lines of labels under the box. It is a top-level window of its own,
// not a child of the main window, so it outlives the main window; closing it
// discards it and its text. It is a dialog that does not block the main
// window: Esc closes it, Tab goes from the text to the button, and the text
// is read, not edited (a screen reader's caret moves through it).

#include "ui/about_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QTextOption>
#include <QWidget>
#include <cmath>

#include "form/help_text.h"
#include "ui/help_text.h"
#include "ui/language.h"
#include "ui/window_placement.h"

namespace orlek2 {

namespace {

// The window's layout is given in twips; 15 twips make one device-independent
// pixel.
int FromTwips(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(FromTwips(left), FromTwips(top), FromTwips(width), FromTwips(height));
}

// The window now open, or null. A closed window is deleted later, when the
// event loop comes round; until then it is hidden, and counts as gone.
QPointer<QWidget>& OpenWindow() {
    static QPointer<QWidget> window;
    return window;
}

QWidget* BuildAboutWindow() {
    auto* form = new QDialog(nullptr);
    form->setModal(false);
    form->setObjectName(QStringLiteral("Form2"));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowTitle(QStringLiteral("About"));
    form->setWindowIcon(QIcon(QStringLiteral(":/about.svg")));

    // A small font, so that the two labels fit their places in one line each.
    QFont font = form->font();
    font.setPointSize(8);
    form->setFont(font);

    auto* text = new QPlainTextEdit(form);
    text->setObjectName(QStringLiteral("Text1"));
    text->setGeometry(TwipsRect(0, 0, 6315, 2895));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setTabChangesFocus(true);
    text->setFocusPolicy(Qt::StrongFocus);

    auto* notice = new QLabel(form);
    notice->setObjectName(QStringLiteral("Label2"));
    notice->setGeometry(TwipsRect(0, 2900, 6255, 255));

    auto* credit = new QLabel(form);
    credit->setObjectName(QStringLiteral("Label1"));
    credit->setGeometry(TwipsRect(120, 3120, 4335, 615));
    credit->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* close = new QPushButton(form);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(TwipsRect(5040, 3150, 1215, 300));
    QObject::connect(close, &QPushButton::clicked, form, &QWidget::close);

    // The client area's size and its place on the screen, not the frame's.
    form->setFixedSize(FromTwips(6345), FromTwips(3495));
    form->setGeometry(TwipsRect(495, 5010, 6345, 3495));
    // There, or as near as the screen allows.
    KeepInsideScreen(*form);

    // The texts in the language in use; the load puts the help text into the
    // box in one assignment.
    auto setTexts = [=] {
        notice->setText(QCoreApplication::translate(kAboutContext, kAboutNotice));
        credit->setText(QCoreApplication::translate(kAboutContext, kAboutCredit));
        close->setText(QCoreApplication::translate(kAboutContext, kAboutClose));
    };
    setTexts();
    text->setPlainText(HelpText());
    // Another language: the help text in it, scrolled to about the same place.
    WhenLanguageChanges(form, [=] {
        setTexts();
        QScrollBar* bar = text->verticalScrollBar();
        const double at = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
        text->setPlainText(HelpText());
        bar->setValue(static_cast<int>(std::lround(at * bar->maximum())));
    });
    return form;
}

}  // namespace

QWidget* ShowAboutWindow() {
    QPointer<QWidget>& window = OpenWindow();
    if (window && window->isVisible()) {
        window->raise();
        window->activateWindow();
        return window;
    }
    // A window that is hidden but not yet deleted goes for good.
    if (window) window->deleteLater();
    window = BuildAboutWindow();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace orlek2
