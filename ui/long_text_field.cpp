// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/long_text_field.h"

#include <limits>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

namespace orlek2 {
namespace {

// Whatever way a text comes in, a result longer than the limit is Invalid,
// and the edit undoes the change whole.
class LengthValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return input.size() > kMaxInputLength ? Invalid : Acceptable;
    }
};

// The edit would first copy a pasted text into itself and its undo history,
// character by character, before the validator refuses it: seconds and
// gigabytes for a clipboard of tens of megabytes. The guard refuses such a
// paste or drop at once, and greys out «Paste» in the field's menu.
class PasteGuard : public QObject {
public:
    explicit PasteGuard(QLineEdit* edit) : QObject(edit), edit_(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_ || edit_->isReadOnly()) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
                return Refuse(Clipboard(QClipboard::Clipboard), true);
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection())
                return Refuse(Clipboard(QClipboard::Selection), true);
            return false;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QMimeData* data = drop->mimeData();
            if (!data || !data->hasText() || !TooLong(data->text().size(), false)) return false;
            drop->ignore();
            return true;
        }
        case QEvent::ContextMenu: {
            if (!TooLong(Clipboard(QClipboard::Clipboard), true)) return false;
            QMenu* menu = edit_->createStandardContextMenu();
            if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) paste->setEnabled(false);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default: return false;
        }
    }

private:
    static qsizetype Clipboard(QClipboard::Mode mode) { return QGuiApplication::clipboard()->text(mode).size(); }

    // Whether inserting `size` characters (over the selection, when it is
    // replaced) would make the text too long.
    bool TooLong(qsizetype size, bool replacesSelection) const {
        const qsizetype kept = edit_->text().size() - (replacesSelection ? edit_->selectedText().size() : 0);
        return kept + size > kMaxInputLength;
    }
    bool Refuse(qsizetype size, bool replacesSelection) const {
        if (!TooLong(size, replacesSelection)) return false;
        QApplication::beep();
        return true;
    }

    QLineEdit* edit_;
};

}  // namespace

void HoldLongTexts(QLineEdit* edit) {
    // The edit cuts an insertion at its maximum length before the validator
    // sees it (and, in Qt 6.4, at a cost that grows with the square of the
    // cut text): the maximum is set out of reach, the validator sets the limit.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new LengthValidator(edit));
    edit->installEventFilter(new PasteGuard(edit));
}

}  // namespace orlek2
