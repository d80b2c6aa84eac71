#include "ui/app_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/experiment_menu.h"
#include "ui/language_menu.h"
#include "ui/main_window.h"

namespace orlek2 {

AppWindow::AppWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("AppWindow"));
    form_ = new MainWindow(this);
    setCentralWidget(form_);
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());

    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    runMenu_ = menuBar()->addMenu(QString());
    runMenu_->setObjectName(QStringLiteral("RunMenu"));
    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
    helpMenu_ = menuBar()->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));

    AddCommand(fileMenu_, 4, QT_TR_NOOP("В&ыход"), QKeySequence::Quit);
    AddCommand(runMenu_, 1, QT_TR_NOOP("&Начать"), Qt::Key_F5);
    AddCommand(runMenu_, 2, QT_TR_NOOP("&Остановить"), Qt::Key_Escape);
    AddCommand(runMenu_, 3, QT_TR_NOOP("&Продолжить"), Qt::Key_F6);
    AddCommand(runMenu_, 10, QT_TR_NOOP("&Сделать NC0 шагов решения"), Qt::Key_F10);
    runMenu_->addSeparator();
    AddCommand(runMenu_, 5, QT_TR_NOOP("О&чистить графики"), QKeySequence());
    AddCommand(helpMenu_, 6, "&About", Qt::Key_F1);
    experiments_ = new ExperimentMenu(*this);
    AddLanguageMenu(viewMenu_);
    RetranslateMenus();

    // The window is as large as the form and the bars above it, no larger.
    setFixedSize(sizeHint());
}

AppWindow::~AppWindow() = default;

QAction* AppWindow::AddCommand(QMenu* menu, int commandNo, const char* text,
                               const QKeySequence& key) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QStringLiteral("Action%1").arg(commandNo));
    action->setShortcut(key);
    // The shortcuts answer wherever the focus is in this window.
    action->setShortcutContext(Qt::WindowShortcut);
    if (const MainWindow::Command handler = MainWindow::CommandHandler(commandNo))
        connect(action, &QAction::triggered, form_, handler);
    commandActions_.append({commandNo, action});
    commandTexts_.append({action, text});
    return action;
}

void AppWindow::RetranslateMenus() {
    fileMenu_->setTitle(tr("&Файл"));
    runMenu_->setTitle(tr("&Запуск"));
    viewMenu_->setTitle(tr("&Вид"));
    helpMenu_->setTitle(tr("&Справка"));
    for (const auto& [action, text] : commandTexts_) action->setText(tr(text));
}

void AppWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateMenus();
    QMainWindow::changeEvent(event);
}

QAction* AppWindow::CommandAction(int commandNo) const {
    for (const auto& [n, action] : commandActions_)
        if (n == commandNo) return action;
    return nullptr;
}

void AppWindow::closeEvent(QCloseEvent* event) {
    // The form learns that the window is gone, so that running loops return.
    if (!form_->IsClosed()) form_->close();
    QMainWindow::closeEvent(event);
}

}  // namespace orlek2
