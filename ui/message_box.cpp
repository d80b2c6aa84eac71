#include "ui/message_box.h"

#include <utility>

#include <QMessageBox>

namespace orlek2 {
namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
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

}  // namespace orlek2
