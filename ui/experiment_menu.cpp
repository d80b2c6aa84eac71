// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/experiment_menu.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QFontMetrics>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>

#include "app/menu_texts.h"
#include "io/text_file.h"
#include "ui/main_window.h"
#include "ui/experiment_controls.h"
#include "ui/file_dialog.h"
#include "ui/file_messages.h"
#include "ui/graph_plot.h"
#include "ui/graph_window.h"
#include "ui/language.h"
#include "ui/experiment_form.h"
#include "ui/menu_item_text.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/scale_menu.h"
#include "ui/settings_file.h"
#include "ui/speed_control.h"
#include "ui/stop_time.h"
#include "ui/task_panel.h"

namespace orlek2 {
namespace {

const char kRecentKey[] = "recentExperiments";
const char kExportUnitsKey[] = "exportUnits";
const char kExportInputsKey[] = "exportInputs";

// The io functions take a std::string, so the name goes over in the file system's own 8-bit
// encoding rather than as display text.
std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// "FILE: what" for a message box.
QString Problem(const QString& path, const QString& what) { return Shown(path) + QStringLiteral(": ") + what; }

// The program's own settings file, whoever made the application object.
std::unique_ptr<QSettings> Settings() {
    // Both names are given here, so the place of the settings does not depend on what the
    // application object was told.
    return std::make_unique<QSettings>(QStringLiteral("Orlek2"), QStringLiteral("orlek2"));
}

// A menu item's text shows '&' as itself.
QString MenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// path without a trailing ".png".
QString WithoutPng(const QString& path) {
    // Only the last four characters go: "run.PNG" gives "run", "run.png.png" gives "run.png", and
    // "run.txt" stays whole.
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? path.left(path.size() - 4) : path;
}

// The views and the files SavePictures writes them to for the name path.
struct PictureFile {
    // The object name by which SavePictures finds the PictureBox in the form.
    const char* view;
    QString file;
};
// The graph window's picture beside them, when its window is open.
QString GraphsFile(const QString& path) { return WithoutPng(path) + QStringLiteral("-graphs.png"); }

// SavePictures writes by this list and AskPictures asks about overwriting by it, so the question
// and the files written stay in step. "/tmp/run.png" gives "/tmp/run-animation.png" and
// "/tmp/run-oscillogram.png".
QList<PictureFile> PictureFiles(const QString& path) {
    const QString base = WithoutPng(path);
    return {{"Picture1", base + QStringLiteral("-animation.png")},
            {"Picture2", base + QStringLiteral("-oscillogram.png")}};
}

}  // namespace

TraceRecording& ExperimentMenu::Recording() { return window_.Form().Session().Recording(); }

ExperimentMenu::ExperimentMenu(MainWindow& window)
    : QObject(&window), window_(window), openingStopTime_(window.StopTimeText()) {
    setObjectName(QStringLiteral("ExperimentMenu"));
    QMenu* file = window.FileMenu();
    QAction* exit = window.CommandAction(Command::Exit);

    QAction* open = AddAction(file, exit, menu_text::kOpen, "ActionOpenExperiment");
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &ExperimentMenu::AskOpen);

    // The two lists are made anew each time they open, in the language in use.
    recentMenu_ = AddMenu(file, exit, menu_text::kRecent, "RecentMenu");
    connect(recentMenu_, &QMenu::aboutToShow, this, &ExperimentMenu::FillRecentMenu);
    examplesMenu_ = AddMenu(file, exit, menu_text::kExamples, "ExamplesMenu");
    connect(examplesMenu_, &QMenu::aboutToShow, this, &ExperimentMenu::FillExamplesMenu);

    QAction* save = AddAction(file, exit, menu_text::kSave, "ActionSaveExperiment");
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &ExperimentMenu::AskSave);

    file->insertSeparator(exit);
    connect(AddAction(file, exit, menu_text::kExportCsv, "ActionExportCsv"), &QAction::triggered, this,
            &ExperimentMenu::AskExport);
    connect(AddAction(file, exit, menu_text::kSavePictures, "ActionSavePictures"), &QAction::triggered, this,
            &ExperimentMenu::AskPictures);
    file->insertSeparator(exit);

    window.RunMenu()->addSeparator();
    connect(AddAction(window.RunMenu(), nullptr, menu_text::kResetInputs, "ActionResetInputs"),
            &QAction::triggered, this, &ExperimentMenu::ResetInputs);
    WhenLanguageChanges(&window, [this] { Retranslate(); });

    for (const auto& [view, name] :
         {std::pair{"Picture1", "orlek2-animation.png"}, std::pair{"Picture2", "orlek2-oscillogram.png"}})
        if (auto* picture = window.Form().findChild<PictureBox*>(QString::fromLatin1(view)))
            picture->SetSuggestedFileName(QString::fromLatin1(name));

    Experiment opening = OpeningExperiment();
    if (!IsNoStopTime(openingStopTime_)) opening.until = openingStopTime_.toStdString();
    opening.speed = window.Speed().Choice();
    document_ = ExperimentDocument(opening);
    ReadWindow();
    wasModified_ = Modified();
    WatchChanges();
}

void ExperimentMenu::WatchChanges() {
    auto changed = [this] {
        if (applying_) return;
        ReadWindow();
        NoteChange();
    };
    ExperimentForm& form = window_.Form();
    for (const InputRow& row : kInputs)
        if (auto* field = form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(row.textNo)))
            connect(field, &QLineEdit::textChanged, this, changed);
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) connect(box, &QCheckBox::toggled, this, changed);
    for (QRadioButton* option : form.findChildren<QRadioButton*>())
        connect(option, &QRadioButton::toggled, this, changed);
    if (auto* stop = window_.findChild<QLineEdit*>(QStringLiteral("StopTimeField")))
        connect(stop, &QLineEdit::textChanged, this, changed);
    connect(&window_.Tasks(), &TaskPanel::Edited, this, changed);
    connect(&window_.Speed(), &SpeedControl::Chosen, this, changed);
}

void ExperimentMenu::ReadWindow() {
    ReadControls(window_.Form(), document_);
    document_.SetStopTimeText(window_.StopTimeText().toStdString());
    document_.SetSpeedChoice(window_.Speed().Choice());
    document_.SetLesson(window_.Tasks().Texts());
}

void ExperimentMenu::ApplyDocument(bool lesson) { ApplyExperiment(document_.Current(), lesson); }

void ExperimentMenu::ApplyExperiment(const Experiment& e, bool lesson) {
    applying_ = true;
    ApplyControls(window_.Form(), e);
    window_.SetStopTimeText(e.until ? QString::fromStdString(*e.until) : QString());
    if (e.speed) window_.Speed().Choose(*e.speed);
    if (lesson) window_.Tasks().SetTexts(e.lesson);
    applying_ = false;
    // As the controls hold it.
    ReadWindow();
}

void ExperimentMenu::NoteChange(bool always) {
    const bool modified = Modified();
    if (modified == wasModified_ && !always) return;
    wasModified_ = modified;
    emit DocumentChanged();
}

// The item goes before the action given, or last when that is null. The menu owns it.
QAction* ExperimentMenu::AddAction(QMenu* menu, QAction* before, const char* text, const char* name) {
    auto* action = new QAction(tr(text), menu);
    action->setObjectName(QString::fromLatin1(name));
    // Wherever the focus is in the window, as the commands' shortcuts.
    action->setShortcutContext(Qt::WindowShortcut);
    menu->insertAction(before, action);
    // Only the pointer is kept, so text must live as long as this object; the callers pass string
    // literals.
    texts_.append({action, text});
    return action;
}

// The counterpart of AddAction for a submenu; its contents are left to the caller.
QMenu* ExperimentMenu::AddMenu(QMenu* menu, QAction* before, const char* title, const char* name) {
    auto* submenu = new QMenu(tr(title), menu);
    submenu->setObjectName(QString::fromLatin1(name));
    menu->insertMenu(before, submenu);
    // A submenu's title is the text of its menu action.
    texts_.append({submenu->menuAction(), title});
    return submenu;
}

void ExperimentMenu::Retranslate() {
    // Starts from the Russian source, not from the text shown, so any number of language changes
    // in a row works. Items of the recent and example lists are not in texts_, as those are
    // refilled on opening.
    for (const auto& [action, text] : texts_) action->setText(tr(text));
}

bool ExperimentMenu::MaySaveChanges() {
    if (handedOn_ || !Modified()) return true;
    const QString path = CurrentPath();
    const QString name = path.isEmpty() ? tr("без имени") : QFileInfo(path).fileName();
    switch (AskSaveChanges(&window_, tr("Эксперимент «%1» изменён. Сохранить изменения?").arg(name))) {
    case SaveChoice::kSave: return AskSave();
    case SaveChoice::kDiscard: return true;
    case SaveChoice::kCancel: return false;
    }
    return false;
}

// The && matters: Open is not reached when the user cancels, and the controls stay as they are.
bool ExperimentMenu::OpenAfterAsking(const QString& path) { return MaySaveChanges() && Open(path); }

// ---------------------------------------------------------------------------
// The commands.

bool ExperimentMenu::Open(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A file without a stop time keeps the one the window opened with.
    const ExperimentError error = document_.OpenFile(Native(path), absolute.toStdString());
    if (error.problem != ExperimentProblem::None) {
        ShowMessageBox(&window_,
                       tr(menu_text::kNotOpened) + QLatin1Char('\n') + ExperimentErrorText(Shown(path), error));
        return false;
    }
    ApplyDocument();
    currentIsExample_ = false;
    for (const QString& folder : ExampleFolders())
        if (QFileInfo(absolute).absolutePath() == QDir(folder).absolutePath()) currentIsExample_ = true;
    // The file a restart handed on is no more the user's than an example is.
    if (IsRestartFile(absolute)) currentIsExample_ = true;
    if (!currentIsExample_) RememberRecent(absolute);
    emit CurrentFileChanged();
    emit Opened();
    NoteChange(true);
    return true;
}

bool ExperimentMenu::OpenChanges(const QString& copy, const QString& original) {
    const ExperimentParse changes = ReadExperimentFile(Native(copy));
    if (IsRestartFile(copy)) QFile::remove(copy);
    if (!original.isEmpty()) Open(original);
    if (!changes.experiment) {
        ShowMessageBox(&window_, tr(menu_text::kNotOpened) + QLatin1Char('\n') +
                                     ExperimentErrorText(Shown(copy), changes.error));
        return false;
    }
    // As the user would have typed them: what the file was opened with is
    // what is saved, the changes are not.
    ApplyExperiment(*changes.experiment, true);
    NoteChange(true);
    return true;
}

bool ExperimentMenu::Save(const QString& path) {
    // Only what opens again as it is gets saved (a text with a line break or
    // a stop time that is not a number does not).
    const ExperimentDocument::SaveText save = document_.Save();
    if (save.problem != ExperimentDocument::SaveText::Problem::None) {
        ShowMessageBox(&window_, tr(menu_text::kNotSaved)
                                     .arg(save.problem == ExperimentDocument::SaveText::Problem::NotAsItIs
                                              ? tr(menu_text::kNotAsItIs)
                                              : ExperimentProblemText(save.error)));
        return false;
    }
    if (const FileError error = WriteWholeFile(Native(path), save.text)) {
        ShowMessageBox(&window_,
                       tr("Эксперимент не сохранён.") + QLatin1Char('\n') + Problem(path, FileErrorText(error)));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    document_.Saved(absolute.toStdString());
    currentIsExample_ = false;
    RememberRecent(absolute);
    emit CurrentFileChanged();
    NoteChange(true);
    return true;
}

bool ExperimentMenu::ExportCsv(const QString& path, bool units, bool inputs) {
    if (Recording().Rows() == 0) {
        ShowMessageBox(&window_, tr(menu_text::kNoData));
        return false;
    }
    std::string csv = inputs ? InputComments(window_.Form().Session().StartedSettings()) : std::string();
    csv += Recording().Csv(units);
    if (const FileError error = WriteWholeFile(Native(path), csv)) {
        ShowMessageBox(&window_,
                       tr("Данные не сохранены.") + QLatin1Char('\n') + Problem(path, FileErrorText(error)));
        return false;
    }
    return true;
}

// Writes in order and stops at the first failure; pictures written before it stay on disk. It
// overwrites without asking, as AskPictures has already asked.
bool ExperimentMenu::SavePictures(const QString& path) {
    for (const PictureFile& p : PictureFiles(path)) {
        auto* picture = window_.Form().findChild<PictureBox*>(QString::fromLatin1(p.view));
        // An empty string means success here, so a missing view needs a text of its own to count
        // as a failure.
        const QString error = picture ? picture->SaveImageFile(p.file) : tr("нет изображения");
        if (!error.isEmpty()) {
            ShowMessageBox(&window_, tr("Изображение не сохранено.") + QLatin1Char('\n') + Problem(p.file, error));
            return false;
        }
    }
    // The graphs too, when their window is open: as exported for a report.
    if (GraphWindow* graphs = window_.Graphs(); graphs && graphs->isVisible()) {
        const QString error = graphs->Plot().ExportPicture(GraphsFile(path), ChartPlot::ExportSize());
        if (!error.isEmpty()) {
            ShowMessageBox(&window_, tr("Изображение не сохранено.") + QLatin1Char('\n') + error);
            return false;
        }
    }
    return true;
}

void ExperimentMenu::ResetInputs() {
    document_.Reset();
    ApplyDocument(false);
    NoteChange();
}

// ---------------------------------------------------------------------------
// The dialogs.

QString ExperimentMenu::Suggested(const QString& suffix) const {
    const QString home = QDir::homePath();
    const QString path = CurrentPath();
    if (path.isEmpty()) return home + QStringLiteral("/orlek2") + suffix;
    const QFileInfo info(path);
    const QString folder = currentIsExample_ ? home : info.absolutePath();
    return folder + QLatin1Char('/') + info.completeBaseName() + suffix;
}

void ExperimentMenu::AskOpen() {
    const QString path = AskFileName(
        &window_, {false,
                   tr("Открыть эксперимент"),
                   CurrentPath().isEmpty() ? QDir::homePath() : QFileInfo(CurrentPath()).absolutePath(),
                   tr("Эксперименты Orlek2 (*.orlek2);;Все файлы (*)"),
                   {}});
    if (!path.isEmpty()) OpenAfterAsking(path);
}

// MaySaveChanges relies on this result: true only when the file has been written.
bool ExperimentMenu::AskSave() {
    const QString path =
        AskFileName(&window_, {true, tr("Сохранить эксперимент"), Suggested(QStringLiteral(".orlek2")),
                               tr("Эксперименты Orlek2 (*.orlek2);;Все файлы (*)"), QStringLiteral("orlek2")});
    return !path.isEmpty() && Save(path);
}

void ExperimentMenu::AskExport() {
    // The check boxes as they were left last time.
    bool units = Settings()->value(QString::fromLatin1(kExportUnitsKey), false).toBool();
    bool inputs = Settings()->value(QString::fromLatin1(kExportInputsKey), false).toBool();
    FileDialogRequest request{true, tr("Экспорт данных (CSV)"), Suggested(QStringLiteral(".csv")),
                              tr("Таблицы CSV (*.csv);;Все файлы (*)"), QStringLiteral("csv")};
    request.options = {
        {tr("Вторая строка заголовка — единицы величин (СИ; fik и Alfa в радианах)"), &units},
        {tr("Перед заголовком — исходные данные опыта строками комментария («# mk=1» …)"), &inputs},
    };
    const QString path = AskFileName(&window_, request);
    if (path.isEmpty()) return;
    const auto settings = Settings();
    settings->setValue(QString::fromLatin1(kExportUnitsKey), units);
    settings->setValue(QString::fromLatin1(kExportInputsKey), inputs);
    ExportCsv(path, units, inputs);
}

void ExperimentMenu::AskPictures() {
    FileDialogRequest request{true, tr("Сохранить изображения (к имени добавятся -animation и -oscillogram)"),
                              Suggested(QStringLiteral(".png")), tr("Изображения PNG (*.png)"),
                              QStringLiteral("png")};
    // The name chosen is not written itself: the question is about the two
    // files that are.
    request.confirmOverwrite = false;
    const QString path = AskFileName(&window_, request);
    if (path.isEmpty()) return;
    // Gathers the files SavePictures would replace. The test for the graph window must match the
    // one there, or the question would name the wrong files.
    QStringList existing;
    for (const PictureFile& p : PictureFiles(path))
        if (QFileInfo::exists(p.file)) existing << Shown(p.file);
    if (GraphWindow* graphs = window_.Graphs();
        graphs && graphs->isVisible() && QFileInfo::exists(GraphsFile(path)))
        existing << Shown(GraphsFile(path));
    // There are at most three names, two views and the graphs, so one of the three questions is
    // asked, or none when the list is empty. The names go in by a single arg() call, so a "%2"
    // inside a file name is not taken for a place to fill.
    if (existing.size() == 3 &&
        !AskToProceed(
            &window_,
            tr("Файлы «%1», «%2» и «%3» уже есть. Заменить их?").arg(existing[0], existing[1], existing[2]),
            tr("Заменить")))
        return;
    if (existing.size() == 1 &&
        !AskToProceed(&window_, tr("Файл «%1» уже есть. Заменить его?").arg(existing[0]), tr("Заменить")))
        return;
    if (existing.size() == 2 &&
        !AskToProceed(&window_, tr("Файлы «%1» и «%2» уже есть. Заменить их?").arg(existing[0], existing[1]),
                      tr("Заменить")))
        return;
    SavePictures(path);
}

// ---------------------------------------------------------------------------
// Recent files and examples.

QStringList ExperimentMenu::RecentFiles() const {
    // Read from the settings at each call, with no copy kept here; a missing key gives an empty
    // list.
    return Settings()->value(QString::fromLatin1(kRecentKey)).toStringList();
}

// Removing before prepending moves a known file to the front without a duplicate: a, b, c with c
// opened becomes c, a, b. A ninth file pushes out the last.
void ExperimentMenu::RememberRecent(const QString& path) {
    QStringList list = RecentFiles();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kMaxRecent) list.removeLast();
    const auto settings = Settings();
    settings->setValue(QString::fromLatin1(kRecentKey), list);
    SyncSettings(*settings, &window_);
}

void ExperimentMenu::ForgetRecent(const QString& path) {
    QStringList list = RecentFiles();
    list.removeAll(path);
    const auto settings = Settings();
    settings->setValue(QString::fromLatin1(kRecentKey), list);
    SyncSettings(*settings, &window_);
}

void ExperimentMenu::FillRecentMenu() {
    // clear() deletes the old items that the menu owns, and their connections go with them.
    recentMenu_->clear();
    const QStringList list = RecentFiles();
    if (list.isEmpty()) {
        recentMenu_->addAction(tr("Нет недавних файлов"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list[i];
        // The number is the item's access key, as in "&1 /home/u/a.orlek2"; RememberRecent's limit
        // of eight keeps it to one digit. The path is filled in last, so a "%1" within it stays as
        // it is.
        QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(MenuText(Shown(path))));
        // MaySaveChanges and Open are called apart, not through OpenAfterAsking, whose false would
        // not tell a cancel from a failure; a cancel must not cost the file its place in the list.
        connect(item, &QAction::triggered, this, [this, path] {
            // A file that is gone leaves the list; one that is there but
            // cannot be read stays, for the user to mend.
            if (!MaySaveChanges()) return;
            if (!Open(path) && !QFileInfo::exists(path)) ForgetRecent(path);
        });
    }
    recentMenu_->addSeparator();
    connect(recentMenu_->addAction(tr("Очистить список")), &QAction::triggered, this, [this] {
        const auto settings = Settings();
        settings->remove(QString::fromLatin1(kRecentKey));
        SyncSettings(*settings, &window_);
    });
}

QStringList ExperimentMenu::ExampleFolders() {
    const QString bin = QCoreApplication::applicationDirPath();
    // cleanPath takes out the "..": with the program in /usr/bin the second folder is
    // /usr/share/orlek2/examples.
    return {bin + QStringLiteral("/examples"), QDir::cleanPath(bin + QStringLiteral("/../share/orlek2/examples"))};
}

QList<ExperimentMenu::ExampleFile> ExperimentMenu::Examples() {
    for (const QString& folder : ExampleFolders()) {
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.orlek2")}, QDir::Files | QDir::Readable, QDir::Name);
        if (files.isEmpty()) continue;
        QList<ExampleFile> examples;
        for (const QFileInfo& info : files) {
            const FileBytes bytes = ReadFileBytes(Native(info.absoluteFilePath()), kMaxExperimentBytes);
            // Its title in the language in use, else its first comment line,
            // else its name: the first with something readable.
            const ExperimentParse parse = ParseExperiment(bytes.bytes);
            QString title = parse.experiment
                                ? ReadableFileText(parse.experiment->lesson.Title(CurrentLanguage().toStdString()))
                                : QString();
            if (title.isEmpty()) title = ReadableFileText(ExperimentTitle(bytes.bytes));
            if (title.isEmpty()) title = info.fileName();
            examples.append({title, info.absoluteFilePath()});
        }
        return examples;
    }
    return {};
}

void ExperimentMenu::FillExamplesMenu() {
    examplesMenu_->clear();
    const QList<ExampleFile> examples = Examples();
    if (examples.isEmpty()) {
        examplesMenu_->addAction(tr(menu_text::kNoExamples))->setEnabled(false);
        return;
    }
    // One line of a sensible width each, however long a title is.
    const QFontMetrics metrics(examplesMenu_->font());
    const QScreen* screen = window_.screen();
    const int width = MenuItemWidth(metrics, screen ? screen->availableGeometry().width() : 0);
    for (const ExampleFile& example : examples) {
        QAction* item = examplesMenu_->addAction(MenuItemText(example.title, metrics, width));
        item->setToolTip(Shown(example.path));
        const QString path = example.path;
        connect(item, &QAction::triggered, this, [this, path] { OpenAfterAsking(path); });
    }
}

}  // namespace orlek2
