#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QWindow>

#include "ui/experiment_menu.h"
#include "ui/language_menu.h"
#include "ui/loop_window.h"
#include "ui/form_scroll_area.h"
#include "ui/experiment_form.h"
#include "ui/speed_control.h"
#include "ui/stop_time.h"
#include "ui/tooltips.h"
#include "ui/views/loop_texts.h"

namespace orlek2 {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("AppWindow"));
    form_ = new ExperimentForm;
    setCentralWidget(new FormScrollArea(form_, this));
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
    speed_ = new SpeedControl(form_->Pacer(), viewMenu_, this);
    BuildToolBar();
    // The experiments read and set the stop time of the tool bar.
    experiments_ = new ExperimentMenu(*this);

    viewMenu_->addSeparator();
    loopWindow_ = new LoopWindow(*form_, this);
    loopAction_ = viewMenu_->addAction(QString());
    loopAction_->setObjectName(QStringLiteral("LoopWindowAction"));
    loopAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    loopAction_->setShortcutContext(Qt::WindowShortcut);
    connect(loopAction_, &QAction::triggered, loopWindow_, [this] { loopWindow_->Open(this); });

    viewMenu_->addSeparator();
    AddLanguageMenu(viewMenu_);
    Retranslate();
    FitToScreen();
}

void MainWindow::BuildToolBar() {
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName(QStringLiteral("RunToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The form's narrow font, so that the bar is no wider than the form.
    toolBar_->setFont(form_->font());
    for (int n : {1, 2, 3, 10, 5}) toolBar_->addAction(CommandAction(n));
    toolBar_->addSeparator();
    speedCaption_ = new QLabel(toolBar_);
    speedCaption_->setObjectName(QStringLiteral("SpeedLabel"));
    speedCaption_->setBuddy(speed_->MakeBox());
    toolBar_->addWidget(speedCaption_);
    toolBar_->addWidget(speed_->MakeBox());
    toolBar_->addSeparator();
    stopTimeCaption_ = new QLabel(toolBar_);
    stopTimeCaption_->setObjectName(QStringLiteral("StopTimeLabel"));
    toolBar_->addWidget(stopTimeCaption_);
    stopTime_ = new StopTime(*form_, toolBar_);
    stopTime_->Field()->setMaximumWidth(
        QFontMetrics(toolBar_->font()).horizontalAdvance(QStringLiteral("0,0000000")));
    stopTimeCaption_->setBuddy(stopTime_->Field());
    toolBar_->addWidget(stopTime_->Field());
}

void MainWindow::FitToScreen() {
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

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Moved to another screen, the window fits itself to that one.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &MainWindow::FitToScreen, Qt::UniqueConnection);
}

QString MainWindow::StopTimeText() const { return stopTime_->Text(); }

void MainWindow::SetStopTimeText(const QString& text) { stopTime_->SetText(text); }

MainWindow::~MainWindow() = default;

QAction* MainWindow::AddCommand(QMenu* menu, int commandNo, const char* text,
                               const QKeySequence& key) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QStringLiteral("Action%1").arg(commandNo));
    action->setShortcut(key);
    // The shortcuts answer wherever the focus is in this window.
    action->setShortcutContext(Qt::WindowShortcut);
    if (const ExperimentForm::Command handler = ExperimentForm::CommandHandler(commandNo))
        connect(action, &QAction::triggered, form_, handler);
    commandActions_.append({commandNo, action});
    commandTexts_.append({action, text});
    return action;
}

void MainWindow::Retranslate() {
    fileMenu_->setTitle(tr("&Файл"));
    runMenu_->setTitle(tr("&Запуск"));
    viewMenu_->setTitle(tr("&Вид"));
    helpMenu_->setTitle(tr("&Справка"));
    for (const auto& [action, text] : commandTexts_) action->setText(tr(text));
    loopAction_->setText(QCoreApplication::translate(loop_text::kContext, loop_text::kMenuItem));

    // The tool bar's texts are kept short: the bar is no wider than the form.
    toolBar_->setWindowTitle(tr("Запуск"));
    for (int n : {1, 2, 3, 10, 5}) {
        // What the form's button says of itself, with its key.
        CommandAction(n)->setToolTip(FormTooltip(QStringLiteral("Command%1").arg(n)));
    }
    CommandAction(10)->setIconText(tr("NC0 шагов"));
    speedCaption_->setText(tr("Скорость "));
    speedCaption_->setToolTip(SpeedBoxTooltip());
    stopTimeCaption_->setText(tr("Стоп при T, с "));
    stopTimeCaption_->setToolTip(StopTimeTooltip());
    ApplyFormTooltips(*form_);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(event);
}

QAction* MainWindow::CommandAction(int commandNo) const {
    for (const auto& [n, action] : commandActions_)
        if (n == commandNo) return action;
    return nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The form learns that the window is gone, so that running loops return.
    if (!form_->IsClosed()) form_->close();
    QMainWindow::closeEvent(event);
}

}  // namespace orlek2
