// SPDX-License-Identifier: GPL-3.0-or-later
// «Задание», the panel beside the form (a dock of the program's window): the
// experiment's title and the task for the student, as the experiment file
// holds them, in the language in use when the file has that language's text
// and in the file's own language otherwise. Opening a file or an example
// shows its texts. «Править» lets the teacher change them: the edit goes to
// the texts shown, or to the language chosen beside the button, and is saved
// with the experiment. The user may hide the panel («Вид → Задание»); the
// window remembers it for the next start.
#pragma once

#include <string>

#include <QDockWidget>

#include "io/experiment_file.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace orlek2 {

class TaskPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TaskPanel(QWidget* parent = nullptr);

    // Every language's texts, the edits made included; a text made empty is
    // left out.
    const LessonTexts& Texts() const { return texts_; }
    // The texts of a file: shown in the language in use, not being edited.
    void SetTexts(const LessonTexts& texts);

    // Editing, and the language whose texts an edit changes ("" the file's own).
    bool Editing() const;
    void SetEditing(bool on);
    void SetEditLanguage(const std::string& language);
    // The keys of the title and the task shown.
    const std::string& TitleKey() const { return titleKey_; }
    const std::string& TaskKey() const { return taskKey_; }

    // Whether the panel was shown when the window was last closed; true at the
    // first start. Remember() keeps its state now.
    static bool ShownLastTime();
    void Remember() const;

signals:
    // The user changed the title or the task.
    void Edited();
    // The user closed the panel by its frame's button.
    void Closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Retranslate();
    // The texts of the keys chosen into the controls, without an Edited().
    void ShowTexts();
    // The keys for the language in use, or the edit language while editing.
    void ChooseKeys();
    void FillLanguages();
    void OnTitleEdited(const QString& text);
    void OnTaskEdited();

    LessonTexts texts_;
    std::string titleKey_, taskKey_;
    std::string editLanguage_;
    bool showing_ = false;  // the controls are being filled, not edited
    QLabel* title_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    QPlainTextEdit* task_ = nullptr;
    QToolButton* edit_ = nullptr;
    QLabel* languageCaption_ = nullptr;
    QComboBox* language_ = nullptr;
};

}  // namespace orlek2
