// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/task_panel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSizePolicy>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/language.h"
#include "ui/long_text_field.h"
#include "ui/window_keys.h"

namespace orlek2 {
namespace {

// Shows an experiment's title and task and writes edits back into texts_. ChooseKeys picks the map
// keys, ShowTexts fills the controls from them, and the two edit handlers store changes under the
// same keys, so ChooseKeys has to run before ShowTexts whenever the texts, the mode or the
// language change. The checked state of the edit button is the editing mode itself; no second flag
// exists. Whether the panel is shown is kept in the program's settings, apart from the texts.
const char kShownKey[] = "taskPanelShown";

// The program's own settings file, as the experiment menu keeps it.
QSettings Settings() { return QSettings(QStringLiteral("Orlek2"), QStringLiteral("orlek2")); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A text into a map of texts: an empty one is left out.
void Put(std::map<std::string, std::string>& texts, const std::string& key, const QString& text) {
    // Erasing, not storing an empty string, lets count and find treat a cleared text like one that
    // was never written.
    if (text.isEmpty())
        texts.erase(key);
    else
        texts[key] = text.toStdString();
}

}  // namespace

TaskPanel::TaskPanel(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("TaskPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 4, 6, 6);

    title_ = new QLabel(content);
    title_->setObjectName(QStringLiteral("TaskTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);

    titleEdit_ = new QLineEdit(content);
    titleEdit_->setObjectName(QStringLiteral("TaskTitleEdit"));
    titleEdit_->setFont(bold);
    // As every text of the window: held whole, however long; a save names a
    // text longer than a file holds (kMaxFieldText) rather than cut it.
    HoldLongTexts(titleEdit_);
    titleEdit_->hide();
    connect(titleEdit_, &QLineEdit::textChanged, this, &TaskPanel::OnTitleEdited);
    layout->addWidget(titleEdit_);

    task_ = new QPlainTextEdit(content);
    task_->setObjectName(QStringLiteral("TaskText"));
    task_->setReadOnly(true);
    task_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    task_->setMinimumWidth(240);
    connect(task_, &QPlainTextEdit::textChanged, this, &TaskPanel::OnTaskEdited);
    layout->addWidget(task_, 1);

    // The language's choice on a row of its own while editing, so that the
    // panel keeps its width and the form its room.
    auto* languageRow = new QHBoxLayout;
    languageCaption_ = new QLabel(content);
    languageCaption_->setObjectName(QStringLiteral("TaskLanguageLabel"));
    language_ = new QComboBox(content);
    language_->setObjectName(QStringLiteral("TaskLanguage"));
    language_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    language_->setMinimumContentsLength(8);
    language_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    languageCaption_->setBuddy(language_);
    connect(language_, &QComboBox::activated, this,
            [this](int index) { SetEditLanguage(language_->itemData(index).toString().toStdString()); });
    languageRow->addWidget(languageCaption_);
    languageRow->addWidget(language_, 1);
    languageCaption_->hide();
    language_->hide();
    layout->addLayout(languageRow);

    auto* bar = new QHBoxLayout;
    edit_ = new QToolButton(content);
    edit_->setObjectName(QStringLiteral("TaskEdit"));
    edit_->setCheckable(true);
    connect(edit_, &QToolButton::toggled, this, &TaskPanel::SetEditing);
    bar->addWidget(edit_);
    bar->addStretch(1);
    layout->addLayout(bar);

    setWidget(content);
    AddTaskPanelKeys(*this, *edit_);
    Retranslate();
}

bool TaskPanel::Editing() const { return edit_->isChecked(); }

void TaskPanel::SetTexts(const LessonTexts& texts) {
    // Replaced before editing is switched off, since that already calls ShowTexts and would
    // otherwise show the former texts.
    texts_ = texts;
    SetEditing(false);
    ChooseKeys();
    ShowTexts();
}

void TaskPanel::SetEditing(bool on) {
    // A call that changes the mode only flips the button; toggled then calls again with the states
    // equal, and that second pass does the work. A click and a call from code thus take the same
    // path.
    if (edit_->isChecked() != on) {
        edit_->setChecked(on);  // comes back here through toggled
        return;
    }
    // Read before ChooseKeys below sets both keys to editLanguage_. With a title under "en" and a
    // task under "ru", editing starts in "ru"; with that title and no task, in "en"; with neither,
    // the task's key is kept.
    if (on) {
        // The texts shown are the ones to change: the task's, or the title's
        // when there is no task.
        editLanguage_ = texts_.tasks.count(taskKey_) || !texts_.titles.count(titleKey_) ? taskKey_ : titleKey_;
        FillLanguages();
    }
    languageCaption_->setVisible(on);
    language_->setVisible(on);
    task_->setReadOnly(!on);
    ChooseKeys();
    ShowTexts();
    if (on) titleEdit_->setFocus(Qt::OtherFocusReason);
}

// Matters only while editing: otherwise ChooseKeys goes by the language in use, and the next start
// of editing sets editLanguage_ anew. A language missing from the box is still taken, and the box
// keeps its old choice.
void TaskPanel::SetEditLanguage(const std::string& language) {
    editLanguage_ = language;
    const int index = language_->findData(Q(language));
    if (index >= 0) language_->setCurrentIndex(index);
    ChooseKeys();
    ShowTexts();
}

void TaskPanel::ChooseKeys() {
    if (Editing()) {
        titleKey_ = taskKey_ = editLanguage_;
        return;
    }
    const std::string language = CurrentLanguage().toStdString();
    // Only the keys are wanted, so the returned texts are dropped. The two lookups are separate,
    // and the title and the task may end up under different languages.
    texts_.Title(language, &titleKey_);
    texts_.Task(language, &taskKey_);
}

void TaskPanel::ShowTexts() {
    // setText and setPlainText emit textChanged; without this flag the handlers would store the
    // shown texts as edits and emit Edited.
    showing_ = true;
    const auto title = texts_.titles.find(titleKey_);
    const QString titleText = title == texts_.titles.end() ? QString() : Q(title->second);
    const auto task = texts_.tasks.find(taskKey_);
    const QString taskText = task == texts_.tasks.end() ? QString() : Q(task->second);
    title_->setText(titleText);
    title_->setVisible(!Editing() && !titleText.isEmpty());
    titleEdit_->setVisible(Editing());
    // Setting an equal text again would move the cursor and drop the undo history, so only a
    // differing one is set.
    if (titleEdit_->text() != titleText) titleEdit_->setText(titleText);
    if (task_->toPlainText() != taskText) task_->setPlainText(taskText);
    showing_ = false;
}

void TaskPanel::FillLanguages() {
    language_->clear();
    // Stays the first item, because Retranslate renames it by index 0.
    language_->addItem(tr("основной язык файла"), QString());
    QStringList codes;
    for (const Language& language : Languages()) {
        const QString code = QString::fromLatin1(language.code);
        language_->addItem(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(language.nativeName), code), code);
        codes << code;
    }
    // Languages of the file that the program does not speak.
    for (const auto* texts : {&texts_.titles, &texts_.tasks})
        for (const auto& [key, text] : *texts)
            if (!key.empty() && !codes.contains(Q(key))) {
                // The code is noted at once, so one found among both the titles and the tasks is
                // listed a single time.
                language_->addItem(Q(key), Q(key));
                codes << Q(key);
            }
    // findData gives -1 for a language not in the list; max turns that into item 0.
    language_->setCurrentIndex(std::max(0, language_->findData(Q(editLanguage_))));
}

void TaskPanel::OnTitleEdited(const QString& text) {
    if (showing_) return;
    Put(texts_.titles, titleKey_, text);
    emit Edited();
}

void TaskPanel::OnTaskEdited() {
    if (showing_) return;
    Put(texts_.tasks, taskKey_, task_->toPlainText());
    emit Edited();
}

void TaskPanel::Retranslate() {
    setWindowTitle(tr("Задание"));
    // After the title, which the item would otherwise take: «Вид → Задание».
    toggleViewAction()->setText(tr("За&дание"));
    edit_->setText(tr("Править"));
    edit_->setToolTip(TipWithKey(tr("Править название и текст задания; они сохраняются вместе с экспериментом"),
                                 window_key::kEditTask));
    languageCaption_->setText(tr("Язык текста:"));
    // No caption on the screen: named for a screen reader.
    task_->setAccessibleName(tr("Текст задания"));
    titleEdit_->setAccessibleName(tr("Название опыта"));
    titleEdit_->setPlaceholderText(tr("Название опыта"));
    task_->setPlaceholderText(tr("Задания нет. Учитель может написать его: «Править», затем «Файл → Сохранить "
                                 "эксперимент…»."));
    if (Editing()) {
        if (language_->count() > 0) language_->setItemText(0, tr("основной язык файла"));
        return;
    }
    // The texts of the new language, when the file has them.
    ChooseKeys();
    ShowTexts();
}

void TaskPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDockWidget::changeEvent(event);
}

void TaskPanel::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    // The base class may have left the event ignored; the panel then stays open and the setting is
    // not touched.
    if (!event->isAccepted()) return;
    Settings().setValue(QString::fromLatin1(kShownKey), false);
    emit Closed();
}

bool TaskPanel::ShownLastTime() { return Settings().value(QString::fromLatin1(kShownKey), true).toBool(); }

// isHidden tells whether the panel itself was hidden; isVisible would also be false when just the
// window around it is not shown.
void TaskPanel::Remember() const { Settings().setValue(QString::fromLatin1(kShownKey), !isHidden()); }

}  // namespace orlek2
