#include "ui/app_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/loop_window.h"
#include "ui/main_window.h"
#include "ui/views/loop_texts.h"

namespace orlek2 {

AppWindow::AppWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("AppWindow"));
    form_ = new MainWindow(this);
    setCentralWidget(form_);
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());

    fileMenu_ = menuBar()->addMenu(QStringLiteral("&Файл"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    runMenu_ = menuBar()->addMenu(QStringLiteral("&Запуск"));
    runMenu_->setObjectName(QStringLiteral("RunMenu"));
    viewMenu_ = menuBar()->addMenu(QStringLiteral("&Вид"));
    viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
    helpMenu_ = menuBar()->addMenu(QStringLiteral("&Справка"));
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));

    AddCommand(fileMenu_, 4, QStringLiteral("В&ыход"), QKeySequence::Quit);
    AddCommand(runMenu_, 1, QStringLiteral("&Начать"), Qt::Key_F5);
    AddCommand(runMenu_, 2, QStringLiteral("&Остановить"), Qt::Key_Escape);
    AddCommand(runMenu_, 3, QStringLiteral("&Продолжить"), Qt::Key_F6);
    AddCommand(runMenu_, 10, QStringLiteral("&Сделать NC0 шагов решения"), Qt::Key_F10);
    runMenu_->addSeparator();
    AddCommand(runMenu_, 5, QStringLiteral("О&чистить графики"), QKeySequence());
    AddCommand(helpMenu_, 6, QStringLiteral("&About"), Qt::Key_F1);

    loopWindow_ = new LoopWindow(*form_, this);
    QAction* loop = viewMenu_->addAction(QString::fromUtf8(loop_text::kMenuItem));
    loop->setObjectName(QStringLiteral("LoopWindowAction"));
    loop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    loop->setShortcutContext(Qt::WindowShortcut);
    connect(loop, &QAction::triggered, loopWindow_, [this] { loopWindow_->Open(this); });

    // The window is as large as the form and the bars above it, no larger.
    setFixedSize(sizeHint());
}

AppWindow::~AppWindow() = default;

QAction* AppWindow::AddCommand(QMenu* menu, int commandNo, const QString& text,
                               const QKeySequence& key) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QStringLiteral("Action%1").arg(commandNo));
    action->setShortcut(key);
    // The shortcuts answer wherever the focus is in this window.
    action->setShortcutContext(Qt::WindowShortcut);
    if (const MainWindow::Command handler = MainWindow::CommandHandler(commandNo))
        connect(action, &QAction::triggered, form_, handler);
    commandActions_.append({commandNo, action});
    return action;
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
