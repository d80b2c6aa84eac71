// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <utility>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace orlek2 {
namespace {

// Shows a notice or asks a question in a modal QMessageBox, unless a replacement function stands
// in for it. Each replacement lives in a function-local static reached by reference, so the asking
// functions and the setters work on the same slot, and an empty std::function there means the real
// box. AskToProceed and AskQuestion share one slot; the notice and the save question have their
// own.
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

QuestionHook& Question() {
    static QuestionHook hook;
    return hook;
}

SaveQuestionHook& SaveQuestion() {
    static SaveQuestionHook hook;
    return hook;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks below; otherwise the lookup finds
// nothing and the source text is shown.
QString Tr(const char* text) { return QCoreApplication::translate("orlek2::MessageBox", text); }

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& text) {
    const QString title = QString::fromUtf8(kMessageTitle);
    if (Hook()) {
        // A copy: the replacement may set another one while it runs.
        const MessageBoxHook hook = Hook();
        hook(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return std::exchange(Hook(), std::move(hook)); }

bool AskToProceed(QWidget* parent, const QString& text, const QString& proceed) {
    const QString title = QString::fromUtf8(kMessageTitle);
    if (Question()) {
        // Copied for the same reason as in ShowMessageBox: a SetQuestionHook call from inside the
        // replacement would otherwise destroy the function being run.
        const QuestionHook hook = Question();
        return hook(title, text);
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(proceed, QMessageBox::AcceptRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("orlek2::MessageBox", "Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The clicked button is compared by pointer, since exec() gives no standard button value for
    // buttons added with a text of their own.
    return box.clickedButton() == yes;
}

bool AskQuestion(QWidget* parent, const QString& text, const QString& yes, const QString& no) {
    if (Question()) {
        const QuestionHook hook = Question();
        return hook(QString::fromUtf8(kMessageTitle), text);
    }
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kMessageTitle), text, QMessageBox::NoButton, parent);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(no, QMessageBox::RejectRole);
    // Enter means yes here, unlike in AskToProceed. No escape button is named: Qt takes the only
    // one with RejectRole, so Escape answers false.
    box.setDefaultButton(yesButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

QuestionHook SetQuestionHook(QuestionHook hook) { return std::exchange(Question(), std::move(hook)); }

SaveChoice AskSaveChanges(QWidget* parent, const QString& text) {
    if (SaveQuestion()) {
        const SaveQuestionHook hook = SaveQuestion();
        return hook(text);
    }
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kMessageTitle), text, QMessageBox::NoButton, parent);
    QPushButton* save =
        box.addButton(Tr(QT_TRANSLATE_NOOP("orlek2::MessageBox", "Сохранить")), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(Tr(QT_TRANSLATE_NOOP("orlek2::MessageBox", "Не сохранять")), QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(Tr(QT_TRANSLATE_NOOP("orlek2::MessageBox", "Отмена")), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveChoice::kSave;
    if (box.clickedButton() == discard) return SaveChoice::kDiscard;
    // Whatever is neither of the two buttons above counts as cancel, so an unclear answer never
    // discards changes.
    return SaveChoice::kCancel;
}

SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook) {
    return std::exchange(SaveQuestion(), std::move(hook));
}

}  // namespace orlek2
