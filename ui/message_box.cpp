#include "ui/message_box.h"

#include <utility>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace orlek2 {
namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

QuestionHook& Question() {
    static QuestionHook hook;
    return hook;
}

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

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

bool AskToProceed(QWidget* parent, const QString& text, const QString& proceed) {
    const QString title = QString::fromUtf8(kMessageTitle);
    if (Question()) {
        const QuestionHook hook = Question();
        return hook(title, text);
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(proceed, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("orlek2::MessageBox", "Отмена"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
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
    box.setDefaultButton(yesButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

QuestionHook SetQuestionHook(QuestionHook hook) { return std::exchange(Question(), std::move(hook)); }

}  // namespace orlek2
