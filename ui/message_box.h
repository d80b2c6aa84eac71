// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box: modal, titled "Orlek", the text and one OK
// button; its two questions: one with a button that goes on and «Отмена»,
// one with two named buttons; and the question whether to save changes.
// Tests replace them with functions of their own so that nothing waits for a
// click.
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

// Asks over parent whether to go on: the text, a button named proceed and
// «Отмена», which Escape and Enter choose. True for proceed; or what the
// replacement answers when one is set.
bool AskToProceed(QWidget* parent, const QString& text, const QString& proceed);

// A question over parent with two buttons: true for `yes`, false for `no`
// or when the box is closed otherwise; or the replacement's answer.
bool AskQuestion(QWidget* parent, const QString& text, const QString& yes, const QString& no);

// Receives the title and the text instead of either question and answers it.
// An empty function brings the questions back. Returns the one set before.
using QuestionHook = std::function<bool(const QString& title, const QString& text)>;
QuestionHook SetQuestionHook(QuestionHook hook);

// The question before unsaved changes are lost: «Сохранить», «Не сохранять»,
// «Отмена» (Escape, and closing the box, cancel).
enum class SaveChoice { kSave, kDiscard, kCancel };
SaveChoice AskSaveChanges(QWidget* parent, const QString& text);

// Answers the question instead of the box; an empty function brings the box
// back. Returns the replacement set before.
using SaveQuestionHook = std::function<SaveChoice(const QString& text)>;
SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook);

}  // namespace orlek2
