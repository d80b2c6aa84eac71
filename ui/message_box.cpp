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

SaveQuestionHook& QuestionHook() {
    static SaveQuestionHook hook;
    return hook;
}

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

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

SaveChoice AskSaveChanges(QWidget* parent, const QString& text) {
    if (QuestionHook()) {
        const SaveQuestionHook hook = QuestionHook();
        return hook(text);
    }
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kMessageTitle), text, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(Tr(QT_TRANSLATE_NOOP("orlek2::MessageBox", "Сохранить")), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(Tr(QT_TRANSLATE_NOOP("orlek2::MessageBox", "Не сохранять")), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Tr(QT_TRANSLATE_NOOP("orlek2::MessageBox", "Отмена")), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveChoice::kSave;
    if (box.clickedButton() == discard) return SaveChoice::kDiscard;
    return SaveChoice::kCancel;
}

SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook) { return std::exchange(QuestionHook(), std::move(hook)); }

}  // namespace orlek2
