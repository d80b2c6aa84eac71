// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QFileInfo>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "app/menu_texts.h"
#include "ui/contrast_menu.h"
#include "ui/demo_window.h"
#include "ui/experiment_menu.h"
#include "ui/graph_window.h"
#include "ui/language_menu.h"
#include "ui/loop_window.h"
#include "ui/replay.h"
#include "ui/run_status_bar.h"
#include "ui/scale_menu.h"
#include "ui/form_scroll_area.h"
#include "ui/experiment_form.h"
#include "ui/speed_control.h"
#include "ui/stop_time.h"
#include "ui/task_panel.h"
#include "ui/tooltips.h"
#include "ui/views/demo_texts.h"
#include "ui/views/graph_texts.h"
#include "ui/views/loop_texts.h"
#include "ui/window_placement.h"

namespace orlek2 {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("AppWindow"));
    form_ = new ExperimentForm;
    setCentralWidget(new FormScrollArea(form_, this));
    setWindowIcon(form_->windowIcon());

    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    runMenu_ = menuBar()->addMenu(QString());
    runMenu_->setObjectName(QStringLiteral("RunMenu"));
    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->setObjectName(QStringLiteral("ViewMenu"));
    helpMenu_ = menuBar()->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));

    AddCommands();
    speed_ = new SpeedControl(form_->Pacer(), viewMenu_, this);
    BuildToolBar();
    AddTaskPanel();
    // The experiments read and set the stop time of the tool bar and the task.
    experiments_ = new ExperimentMenu(*this);
    runStatus_ = new RunStatusBar(statusBar(), *form_, *speed_, *stopTime_, *experiments_);
    connect(experiments_, &ExperimentMenu::DocumentChanged, this, &MainWindow::UpdateTitle);
    UpdateTitle();

    viewMenu_->addSeparator();
    loopWindow_ = new LoopWindow(*form_, this);
    loopAction_ = viewMenu_->addAction(QString());
    loopAction_->setObjectName(QStringLiteral("LoopWindowAction"));
    loopAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    loopAction_->setShortcutContext(Qt::WindowShortcut);
    connect(loopAction_, &QAction::triggered, loopWindow_, [this] { loopWindow_->Open(this); });
    graphWindow_ = new GraphWindow(*form_, this);
    graphAction_ = viewMenu_->addAction(QString());
    graphAction_->setObjectName(QStringLiteral("GraphWindowAction"));
    graphAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    graphAction_->setShortcutContext(Qt::WindowShortcut);
    connect(graphAction_, &QAction::triggered, graphWindow_, [this] { graphWindow_->Open(this); });
    replay_ = new Replay(*form_, this);
    graphWindow_->FollowReplay(*replay_);
    loopWindow_->FollowReplay(*replay_);
    demoWindow_ = new DemoWindow(*form_, replay_, this);
    demoAction_ = viewMenu_->addAction(QString());
    demoAction_->setObjectName(QStringLiteral("DemoWindowAction"));
    demoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    demoAction_->setShortcutContext(Qt::WindowShortcut);
    connect(demoAction_, &QAction::triggered, demoWindow_, [this] { demoWindow_->Open(this); });
    demoWindow_->ShowSpeed(speed_->Choice());
    connect(speed_, &SpeedControl::Chosen, demoWindow_, &DemoWindow::ShowSpeed);
    connect(demoWindow_, &DemoWindow::SpeedChosen, speed_, &SpeedControl::Choose);

    viewMenu_->addSeparator();
    AddLanguageMenu(viewMenu_);
    AddScaleMenu(*this);
    AddContrastMenu(*this);
    Retranslate();
    FitToScreen();
    // The window and the panel torn off it lie inside the screen as they are shown.
    KeepInsideScreen(*this);
    KeepInsideScreen(*taskPanel_);
}

void MainWindow::BuildToolBar() {
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName(QStringLiteral("RunToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The form's narrow font, so that the bar is no wider than the form.
    toolBar_->setFont(form_->font());
    // The bar shares the menus' actions, so one change to an action's state or text reaches both
    // places.
    for (std::size_t i = 0; i < form::kCommandCount; ++i)
        if (form::kCommands[i].onToolBar) toolBar_->addAction(commandActions_[i]);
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
    // Limits the field's width to nine characters of the bar's font, not the length of the text it
    // accepts.
    stopTime_->Field()->setMaximumWidth(
        QFontMetrics(toolBar_->font()).horizontalAdvance(QStringLiteral("0,0000000")));
    stopTimeCaption_->setBuddy(stopTime_->Field());
    toolBar_->addWidget(stopTime_->Field());
}

// Ends in one of two states: fixed at the natural size when that fits, otherwise resizable between
// a small minimum and the natural size. It may run many times, so each path sets both the minimum
// and the maximum and leaves no limit from the run before.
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
    // The scroll bar's thickness is passed along because a form that does not fit is shown with
    // scroll bars, which take room themselves.
    const QSize size = FitWindowSize(natural, room,
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    if (size == natural) {
        // The window is as large as the form and the bars above it, no larger.
        setFixedSize(natural);
        return;
    }
    // An earlier setFixedSize would hold the window at its old size, so the limits are replaced
    // before resize. Neither may exclude the new size: a size of 150 by 400 lowers the minimum to
    // 150 by 120, and a size wider than the natural one raises the maximum width.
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

void MainWindow::AddTaskPanel() {
    taskPanel_ = new TaskPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, taskPanel_);
    // Hidden before the constructor's FitToScreen, so the first size already leaves the panel out.
    if (!TaskPanel::ShownLastTime()) taskPanel_->hide();
    viewMenu_->addSeparator();
    QAction* shown = taskPanel_->toggleViewAction();
    shown->setObjectName(QStringLiteral("TaskPanelAction"));
    shown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    shown->setShortcutContext(Qt::WindowShortcut);
    viewMenu_->addAction(shown);
    // Shown or hidden by the user, docked or floating: the window takes the
    // size that holds the form and the panel, once the layout has settled.
    auto refit = [this] {
        // A zero timer fires once control is back in the event loop. The form may have been closed
        // by then, so that is checked inside the call; with this as context, the call is dropped
        // if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (!form_->IsClosed()) FitToScreen();
        });
    };
    // triggered comes from the user's click or shortcut, whereas toggled would also come when the
    // panel is shown or hidden by code. So hiding it in the constructor is not taken for a choice
    // to remember.
    connect(shown, &QAction::triggered, taskPanel_, [this, refit] {
        taskPanel_->Remember();
        refit();
    });
    connect(taskPanel_, &TaskPanel::Closed, this, refit);
    connect(taskPanel_, &QDockWidget::topLevelChanged, this, refit);
}

void MainWindow::UpdateTitle() {
    const QString path = experiments_->CurrentPath();
    const QString app = QStringLiteral("Orlek2");
    // Qt replaces [*] with the mark of unsaved changes while the window is modified: run1.txt is
    // shown as "run1.txt* — Orlek2", and an experiment without a file as "Orlek2*". The
    // placeholder must be in the title for setWindowModified to show anything.
    setWindowTitle(path.isEmpty() ? app + QStringLiteral("[*]")
                                  : QFileInfo(path).fileName() + QStringLiteral("[*] — ") + app);
    setWindowModified(experiments_->Modified());
}

QString MainWindow::StopTimeText() const { return stopTime_->Text(); }

void MainWindow::SetStopTimeText(const QString& text) { stopTime_->SetText(text); }

MainWindow::~MainWindow() = default;

namespace {

// A standard key takes the platform's own binding; any other is read from the table's text.
// PortableText keeps names such as Ctrl readable whatever language the program is in.
QKeySequence Key(const form::CommandKey& key) {
    switch (key.standard) {
    case form::StandardKey::Quit: return QKeySequence(QKeySequence::Quit);
    case form::StandardKey::None: break;
    }
    return QKeySequence(QString::fromLatin1(key.portable), QKeySequence::PortableText);
}

}  // namespace

// AddCommands uses the result without a check, so a menu newly added to CommandMenu needs its case
// here before a table row names it.
QMenu* MainWindow::Menu(form::CommandMenu menu) const {
    switch (menu) {
    case form::CommandMenu::File: return fileMenu_;
    case form::CommandMenu::Run: return runMenu_;
    case form::CommandMenu::Help: return helpMenu_;
    }
    return nullptr;
}

void MainWindow::AddCommands() {
    for (std::size_t i = 0; i < form::kCommandCount; ++i) {
        const form::CommandDesign& d = form::kCommands[i];
        QMenu* menu = Menu(d.menu);
        if (d.separatorBefore) menu->addSeparator();
        QAction* action = menu->addAction(QString());
        action->setObjectName(QStringLiteral("Action%1").arg(d.designNo));
        action->setShortcut(Key(d.key));
        // The shortcuts answer wherever the focus is in this window.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, form_, [form = form_, command = d.command] { form->Do(command); });
        commandActions_[i] = action;
    }
}

void MainWindow::Retranslate() {
    // tr() is the texts' context, menu_text::kMainWindowContext.
    fileMenu_->setTitle(tr(menu_text::kFileMenu));
    runMenu_->setTitle(tr(menu_text::kRunMenu));
    viewMenu_->setTitle(tr(menu_text::kViewMenu));
    helpMenu_->setTitle(tr(menu_text::kHelpMenu));
    for (std::size_t i = 0; i < form::kCommandCount; ++i)
        commandActions_[i]->setText(tr(form::kCommands[i].menuText));
    loopAction_->setText(QCoreApplication::translate(loop_text::kContext, loop_text::kMenuItem));
    graphAction_->setText(QCoreApplication::translate(graph_text::kContext, graph_text::kMenuItem));
    demoAction_->setText(QCoreApplication::translate(demo_text::kContext, demo_text::kMenuItem));

    // The tool bar's texts are kept short: the bar is no wider than the form.
    toolBar_->setWindowTitle(tr(menu_text::kToolBar));
    for (std::size_t i = 0; i < form::kCommandCount; ++i) {
        const form::CommandDesign& d = form::kCommands[i];
        if (!d.onToolBar) continue;
        // What the form's button says of itself, with its key.
        commandActions_[i]->setToolTip(FormTooltip(QString::fromStdString(form::ButtonName(d.command))));
        if (d.toolBarText) commandActions_[i]->setIconText(tr(d.toolBarText));
    }
    speedCaption_->setText(tr(menu_text::kSpeedCaption));
    speedCaption_->setToolTip(SpeedBoxTooltip());
    stopTimeCaption_->setText(tr(menu_text::kStopTimeCaption));
    stopTimeCaption_->setToolTip(StopTimeTooltip());
    ApplyFormTooltips(*form_);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(event);
}

// Looks the command up by value, since its number need not be its row; null when the table has no
// such command.
QAction* MainWindow::CommandAction(Command command) const {
    for (std::size_t i = 0; i < form::kCommandCount; ++i)
        if (form::kCommands[i].command == command) return commandActions_[i];
    return nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Unsaved changes: saved, dropped, or the window stays.
    if (!form_->IsClosed() && !experiments_->MaySaveChanges()) {
        // The event is ignored before the form is touched, so after a refusal the experiment goes
        // on as it was.
        event->ignore();
        return;
    }
    // The form learns that the window is gone, so that running loops return.
    if (!form_->IsClosed()) form_->close();
    QMainWindow::closeEvent(event);
}

}  // namespace orlek2
