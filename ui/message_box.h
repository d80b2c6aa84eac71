// The program's message box: modal, titled "Orlek", the text and one OK
// button; and its question box, with two buttons. Tests replace them with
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

// A question over parent with two buttons: true for `yes`, false for `no`
// or when the box is closed otherwise; or the replacement's answer.
bool AskQuestion(QWidget* parent, const QString& text, const QString& yes, const QString& no);
using QuestionHook = std::function<bool(const QString& text)>;
QuestionHook SetQuestionHook(QuestionHook hook);

}  // namespace orlek2
