// The program's message box: modal, titled "Orlek", the text and one OK
// button; and the question whether to save changes. Tests replace both with
// functions of their own so that nothing waits for a click.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace orlek2 {

inline constexpr const char* kMessageTitle = "Orlek";

// Shows the box over parent and returns when it is dismissed; or calls the
// replacement when one is set.
void ShowMessageBox(QWidget* parent, const QString& text);

// Receives the title and the text instead of the modal box. An empty function
// brings the box back. Returns the replacement that was set before.
using MessageBoxHook = std::function<void(const QString& title, const QString& text)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// The question before unsaved changes are lost: «Сохранить», «Не сохранять»,
// «Отмена» (Escape, and closing the box, cancel).
enum class SaveChoice { kSave, kDiscard, kCancel };
SaveChoice AskSaveChanges(QWidget* parent, const QString& text);

// Answers the question instead of the box; an empty function brings the box
// back. Returns the replacement set before.
using SaveQuestionHook = std::function<SaveChoice(const QString& text)>;
SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook);

}  // namespace orlek2
