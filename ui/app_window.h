// The program's top-level window: the menu bar above the fixed form
// (MainWindow, Form1), which stands beneath it exactly as designed. Every menu
// item of a command calls the same handler as the form's button.
//
// Menus: «Файл», «Запуск», «Вид» (with «Язык / Language»), «Справка».
// Features add their items through the menu accessors.
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;

namespace orlek2 {

class ExperimentMenu;
class MainWindow;

class AppWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit AppWindow(QWidget* parent = nullptr);
    ~AppWindow() override;

    MainWindow& Form() { return *form_; }

    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* RunMenu() const { return runMenu_; }
    QMenu* ViewMenu() const { return viewMenu_; }
    QMenu* HelpMenu() const { return helpMenu_; }

    // The menu item of CommandN; null for a number without one.
    QAction* CommandAction(int commandNo) const;

    // Experiment files, data export, pictures and the opening state.
    ExperimentMenu& Experiments() { return *experiments_; }

    // The stop time as typed; empty for none.
    QString StopTimeText() const { return stopTimeText_; }
    void SetStopTimeText(const QString& text) { stopTimeText_ = text; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // text: the Russian source, translated by RetranslateMenus.
    QAction* AddCommand(QMenu* menu, int commandNo, const char* text, const QKeySequence& key);
    void RetranslateMenus();

    MainWindow* form_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* runMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QList<QPair<int, QAction*>> commandActions_;
    QList<QPair<QAction*, const char*>> commandTexts_;
    QString stopTimeText_;
    ExperimentMenu* experiments_ = nullptr;
};

}  // namespace orlek2
