// The program's top-level window: the menu bar above the fixed form
// (MainWindow, Form1), which stands beneath it exactly as designed. Every menu
// item of a command calls the same handler as the form's button.
//
// Menus: «Файл», «Запуск», «Вид», «Справка». Features add their items through
// the menu accessors.
#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

namespace orlek2 {

class LoopWindow;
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

    // «Вид → Петля трения», kept from the start so that it has the whole run.
    LoopWindow* FrictionLoop() const { return loopWindow_; }

    // The menu item of CommandN; null for a number without one.
    QAction* CommandAction(int commandNo) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddCommand(QMenu* menu, int commandNo, const QString& text, const QKeySequence& key);

    MainWindow* form_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* runMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    LoopWindow* loopWindow_ = nullptr;
    QList<QPair<int, QAction*>> commandActions_;
};

}  // namespace orlek2
