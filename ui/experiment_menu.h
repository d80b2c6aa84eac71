// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping an experiment: the menu items that save and open experiment files
// (with the recent files and the shipped examples), export the run's data as
// CSV, save the two views as pictures, and set the inputs back to the opening
// state. It records every display of the run from the last Start, through
// Continue and Steps, in the batch runner's columns.
//
// «Файл»: Открыть эксперимент… (Ctrl+O), Недавние эксперименты, Примеры,
// Сохранить эксперимент… (Ctrl+S), Экспорт данных (CSV)…, Сохранить
// изображения…; «Запуск»: Исходные данные.
//
// It also knows the experiment as a document: the file last opened or saved,
// and whether the controls, the stop time or the task have changed since
// (Modified); the window's title shows both, and closing the window or
// opening another experiment from the menu asks first (MaySaveChanges).
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include "app/experiment_document.h"
#include "io/experiment_file.h"
#include "io/trace_recording.h"

class QAction;
class QMenu;

namespace orlek2 {

class MainWindow;

class ExperimentMenu : public QObject {
    Q_OBJECT
public:
    // Adds the items to the window's menus and starts recording its runs.
    explicit ExperimentMenu(MainWindow& window);

    // The commands without their dialogs. Each reports a failure in a message
    // box and returns false; a file is written whole or not at all.
    bool Open(const QString& path);
    // The experiment `copy` holds, as changes not yet saved to the file
    // `original` (empty: to no file), which is opened first: what a restart
    // hands on. The copy is removed once read when it is a restart's.
    // False, with the message, when the copy cannot be read (the original
    // is open then); a missing original leaves the changes without a file.
    bool OpenChanges(const QString& copy, const QString& original);
    bool Save(const QString& path);
    // units: the line of the columns' units under the header; inputs: the
    // inputs of the run's Start as comment lines before it (InputComments).
    bool ExportCsv(const QString& path, bool units = false, bool inputs = false);
    // Two PNG files beside each other: "<path without .png>-animation.png"
    // and "...-oscillogram.png"; and "...-graphs.png" when the graph window
    // is open, at the size of a report's picture (ChartPlot::ExportSize).
    bool SavePictures(const QString& path);
    // Every input text, option and check box, and the stop time, back to what
    // the window opens with; nothing else changes.
    void ResetInputs();

    // The window's controls, stop time, speed and task as an experiment.
    const Experiment& Current() const { return document_.Current(); }
    // The file last opened or saved, empty before any; and whether Current()
    // differs from what it held then (from the opening state before any).
    QString CurrentPath() const { return QString::fromStdString(document_.Path()); }
    bool Modified() const { return document_.Modified(); }
    const ExperimentDocument& Document() const { return document_; }
    // Before the experiment is replaced or the window closes: with unsaved
    // changes, asks whether to save them (the save dialog when so). True
    // when it may go on: saved, dropped, or nothing to save.
    bool MaySaveChanges();
    // The experiment, changes and all, has gone on to a new start of the
    // program: closing this one asks no more.
    void HandedOn() { handedOn_ = true; }

    TraceRecording& Recording();

signals:
    // The file or Modified() may have changed.
    void DocumentChanged();

public:
    // The recent experiment files, the latest first.
    QStringList RecentFiles() const;
    static constexpr int kMaxRecent = 8;

    // The folders searched for the examples: beside the program (the build
    // tree) and the installed data folder.
    static QStringList ExampleFolders();
    struct ExampleFile {
        QString title;  // its first comment line
        QString path;
    };
    // The examples of the first folder that has any, by file name.
    static QList<ExampleFile> Examples();

signals:
    // CurrentPath has changed.
    void CurrentFileChanged();
    // Another experiment has been opened: the inputs are the file's.
    void Opened();

private:
    void AskOpen();
    // False when cancelled or failed.
    bool AskSave();
    // Opens from a menu, after MaySaveChanges.
    bool OpenAfterAsking(const QString& path);
    // Notes a change of the controls, the stop time, the speed or the task.
    void WatchChanges();
    // The document told what the controls, the stop time, the speed and the
    // task hold.
    void ReadWindow();
    // The controls, the stop time and the speed set to the document's, and
    // the task when `lesson`.
    void ApplyDocument(bool lesson = true);
    void ApplyExperiment(const Experiment& e, bool lesson);
    // Tells when Modified() has changed since last told; `always`: tells anyway.
    void NoteChange(bool always = false);
    void AskExport();
    void AskPictures();
    void FillRecentMenu();
    void FillExamplesMenu();
    void RememberRecent(const QString& path);
    void ForgetRecent(const QString& path);
    // Where a dialog starts: the file last opened or saved, else the home folder.
    QString Suggested(const QString& suffix) const;
    // text: the Russian source, translated here and again by Retranslate.
    QAction* AddAction(QMenu* menu, QAction* before, const char* text, const char* name);
    QMenu* AddMenu(QMenu* menu, QAction* before, const char* title, const char* name);
    // The items' and submenus' texts in the language in use.
    void Retranslate();

    MainWindow& window_;
    ExperimentDocument document_;
    bool applying_ = false;     // the document being put on the controls
    bool wasModified_ = false;  // Modified() when last told
    bool currentIsExample_ = false;
    bool handedOn_ = false;
    const QString openingStopTime_;
    QMenu* recentMenu_ = nullptr;
    QMenu* examplesMenu_ = nullptr;
    QList<QPair<QAction*, const char*>> texts_;  // the items made once, with their sources
};

}  // namespace orlek2
