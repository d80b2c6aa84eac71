// SPDX-License-Identifier: GPL-3.0-or-later
// The program's top-level window: the menu bar and the tool bar above the
// fixed form (ExperimentForm, Form1), which stands beneath them exactly as
// designed. Every menu item and tool bar button of a command calls the same
// handler as the form's button.
//
// Menus: «Файл», «Запуск», «Вид» (the speed of the runs, «Язык / Language»,
// «Масштаб»), «Справка». Features add their items through the menu accessors. The tool
// bar holds the run commands, the speed and the stop time «Стоп при T, с»;
// the status bar beneath the form the run's state (RunStatusBar).
#pragma once

#include <array>

#include <QMainWindow>
#include <QString>

#include "form/commands.h"

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace orlek2 {

class DemoWindow;
class ExperimentMenu;
class GraphWindow;
class LoopWindow;
class ExperimentForm;
class Replay;
class RunStatusBar;
class SpeedControl;
class StopTime;
class TaskPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    ExperimentForm& Form() { return *form_; }

    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* RunMenu() const { return runMenu_; }
    QMenu* ViewMenu() const { return viewMenu_; }
    QMenu* HelpMenu() const { return helpMenu_; }

    QToolBar* RunToolBar() const { return toolBar_; }
    // «Вид → Петля трения», kept from the start so that it has the whole run.
    LoopWindow* FrictionLoop() const { return loopWindow_; }
    // «Вид → Графики», kept from the start as well.
    GraphWindow* Graphs() const { return graphWindow_; }
    SpeedControl& Speed() const { return *speed_; }
    // The panel «Задание» beside the form.
    TaskPanel& Tasks() const { return *taskPanel_; }

    // The command's menu item; null for a command without a row in
    // form::kCommands.
    QAction* CommandAction(Command command) const;

    // Experiment files, data export, pictures and the opening state.
    ExperimentMenu& Experiments() { return *experiments_; }
    // The status bar: the run's state, its time, the file, Start's notices.
    RunStatusBar& RunStatus() { return *runStatus_; }
    // «Вид → Демонстрация», and the replay of the recorded run it and the
    // graph window share.
    DemoWindow* Demonstration() const { return demoWindow_; }
    Replay& RunReplay() const { return *replay_; }

    // The text of the tool bar's stop-time field; setting it counts at once,
    // for a run going as well.
    QString StopTimeText() const;
    void SetStopTimeText(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // No menu to hide the bars: the window's size counts on them.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // The menu items of form::kCommands, each in its menu.
    void AddCommands();
    QMenu* Menu(form::CommandMenu menu) const;
    // The menus', the tool bar's and the form's tool tips' texts in the
    // language in use.
    void Retranslate();
    void BuildToolBar();
    // The window as large as the form and the bars, or as the screen allows.
    void FitToScreen();
    // The panel «Задание» at the form's right, and its item in «Вид».
    void AddTaskPanel();
    // The title: the experiment file's name, marked while it has unsaved changes.
    void UpdateTitle();

    ExperimentForm* form_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* runMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* speedCaption_ = nullptr;
    QLabel* stopTimeCaption_ = nullptr;
    QAction* loopAction_ = nullptr;
    QAction* graphAction_ = nullptr;
    SpeedControl* speed_ = nullptr;
    StopTime* stopTime_ = nullptr;
    LoopWindow* loopWindow_ = nullptr;
    GraphWindow* graphWindow_ = nullptr;
    QAction* demoAction_ = nullptr;
    DemoWindow* demoWindow_ = nullptr;
    Replay* replay_ = nullptr;
    TaskPanel* taskPanel_ = nullptr;
    // The commands' menu items, in the order of form::kCommands.
    std::array<QAction*, form::kCommandCount> commandActions_{};
    ExperimentMenu* experiments_ = nullptr;
    RunStatusBar* runStatus_ = nullptr;
};

}  // namespace orlek2
