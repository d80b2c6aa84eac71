#include "ui/app_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QWindow>

#include "ui/form_scroll_area.h"
#include "ui/main_window.h"
#include "ui/speed_control.h"
#include "ui/stop_time.h"
#include "ui/tooltips.h"

namespace orlek2 {

AppWindow::AppWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("AppWindow"));
    form_ = new MainWindow;
    setCentralWidget(new FormScrollArea(form_, this));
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

    speed_ = new SpeedControl(form_->Pacer(), viewMenu_, this);
    BuildToolBar();
    ApplyFormTooltips(*form_);
    FitToScreen();
}

void AppWindow::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Запуск"));
    toolBar_->setObjectName(QStringLiteral("RunToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The form's narrow font, so that the bar is no wider than the form.
    toolBar_->setFont(form_->font());
    for (int n : {1, 2, 3, 10, 5}) {
        toolBar_->addAction(CommandAction(n));
        // What the form's button says of itself, with its key.
        CommandAction(n)->setToolTip(FormTooltip(QStringLiteral("Command%1").arg(n)));
    }
    CommandAction(10)->setIconText(QStringLiteral("NC0 шагов"));
    toolBar_->addSeparator();
    auto* speedCaption = new QLabel(QStringLiteral("Скорость "), toolBar_);
    speedCaption->setObjectName(QStringLiteral("SpeedLabel"));
    speedCaption->setToolTip(SpeedBoxTooltip());
    speedCaption->setBuddy(speed_->MakeBox());
    toolBar_->addWidget(speedCaption);
    toolBar_->addWidget(speed_->MakeBox());
    toolBar_->addSeparator();
    auto* caption = new QLabel(QStringLiteral("Стоп при T, с "), toolBar_);
    caption->setObjectName(QStringLiteral("StopTimeLabel"));
    caption->setToolTip(StopTimeTooltip());
    toolBar_->addWidget(caption);
    stopTime_ = new StopTime(*form_, toolBar_);
    stopTime_->Field()->setMaximumWidth(
        QFontMetrics(toolBar_->font()).horizontalAdvance(QStringLiteral("0,0000000")));
    caption->setBuddy(stopTime_->Field());
    toolBar_->addWidget(stopTime_->Field());
}

void AppWindow::FitToScreen() {
    const QSize natural = sizeHint();
    const QScreen* screen = this->screen();
    if (!screen) {
        setFixedSize(natural);
        return;
    }
    // The room on the screen, less the window's title bar.
    QSize room = screen->availableSize();
    room.rheight() -= style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize size =
        FitWindowSize(natural, room, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    if (size == natural) {
        // The window is as large as the form and the bars above it, no larger.
        setFixedSize(natural);
        return;
    }
    setMinimumSize(QSize(160, 120).boundedTo(size));
    setMaximumSize(natural.expandedTo(size));
    resize(size);
}

void AppWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Moved to another screen, the window fits itself to that one.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &AppWindow::FitToScreen, Qt::UniqueConnection);
}

QString AppWindow::StopTimeText() const { return stopTime_->Text(); }

void AppWindow::SetStopTimeText(const QString& text) { stopTime_->SetText(text); }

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
