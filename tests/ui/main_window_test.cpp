// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window: the menu items, the tool bar buttons and the keys of
// the commands reach the form's handlers, wherever the focus is and inside a
// run's yield; the speed in the menu and in the tool bar; the form in its
// scroll area.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "tests/ui/menu_checks.h"
#include "tests/ui/qt_app.h"
#include "ui/main_window.h"
#include "ui/form_scroll_area.h"
#include "form/layout.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"
#include "ui/speed_control.h"

namespace orlek2 {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousHook_ = SetMessageBoxHook([this](const QString&, const QString& text) { messages_ << text; });
        Open();
    }
    void TearDown() override {
        window_.reset();
        CloseAboutWindows();
        SetMessageBoxHook(previousHook_);
    }

    // Unpaced unless asked: the speed has tests of its own.
    void Open(bool unpaced = true) {
        window_ = std::make_unique<MainWindow>();
        if (unpaced) window_->findChild<QAction*>(QStringLiteral("Speed5"))->trigger();
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        // Made larger than the screen once shown, which would fit it inside.
        if (wide_) {
            window_->resize(window_->maximumSize());
            QCoreApplication::processEvents();
        }
    }
    ExperimentForm& Form() { return window_->Form(); }
    ModelState& S() { return Form().State(); }
    template <typename T>
    T* Find(const char* name) {
        T* w = window_->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void CloseAboutWindows() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<MainWindow*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool AboutVisible() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<MainWindow*>(w) && !qobject_cast<QMenu*>(w)) return true;
        return false;
    }

    std::unique_ptr<MainWindow> window_;
    // As wide as the form whatever the screen, so that the tool bar shows
    // every control rather than hiding some behind its extension button.
    bool wide_ = false;
    QStringList messages_;
    MessageBoxHook previousHook_;
};

// One way to give a command: its form button, its menu item, its tool bar
// button, its key with the focus in an input field, in an output field, in
// the tool bar's speed box or in its stop-time field.
enum class Way { kButton, kMenu, kToolBar, kKeyInInput, kKeyInOutput, kKeyInToolBar, kKeyInStopTime };
const char* WayName(Way w) {
    switch (w) {
    case Way::kButton: return "form button";
    case Way::kMenu: return "menu item";
    case Way::kToolBar: return "tool bar button";
    case Way::kKeyInInput: return "key in an input field";
    case Way::kKeyInOutput: return "key in an output field";
    case Way::kKeyInToolBar: return "key in the speed box";
    case Way::kKeyInStopTime: return "key in the stop-time field";
    }
    return "?";
}

struct CommandCase {
    Command command;
    QKeySequence key;  // empty: no key
    bool onToolBar;
};

// The commands as their table gives them (form/commands.h), the key as the
// window should bind it. Made on first use: a standard key needs the
// application.
const std::vector<CommandCase>& Commands() {
    static const std::vector<CommandCase> commands = [] {
        std::vector<CommandCase> out;
        for (const form::CommandDesign& d : form::kCommands) {
            const QKeySequence key =
                d.key.standard == form::StandardKey::Quit
                    ? QKeySequence(QKeySequence::Quit)
                    : QKeySequence(QString::fromLatin1(d.key.portable), QKeySequence::PortableText);
            out.push_back({d.command, key, d.onToolBar});
        }
        return out;
    }();
    return commands;
}

const CommandCase& CaseOf(Command command) {
    for (const CommandCase& c : Commands())
        if (c.command == command) return c;
    throw std::logic_error("a command without a row in form/commands.h");
}

class CommandWays : public MainWindowTest {
protected:
    void SetUp() override {
        wide_ = true;
        MainWindowTest::SetUp();
    }

    void Give(const CommandCase& c, Way way) {
        switch (way) {
        case Way::kButton: Find<QPushButton>(form::ButtonName(c.command).c_str())->click(); return;
        case Way::kMenu: window_->CommandAction(c.command)->trigger(); return;
        case Way::kToolBar: {
            auto* button = qobject_cast<QToolButton*>(
                window_->RunToolBar()->widgetForAction(window_->CommandAction(c.command)));
            ASSERT_NE(button, nullptr);
            button->click();
            return;
        }
        case Way::kKeyInInput:
        case Way::kKeyInOutput:
        case Way::kKeyInToolBar:
        case Way::kKeyInStopTime: {
            const char* name = way == Way::kKeyInInput     ? "Text12"
                               : way == Way::kKeyInOutput  ? "Text31"
                               : way == Way::kKeyInToolBar ? "SpeedBox"
                                                           : "StopTimeField";
            QWidget* target = Find<QWidget>(name);
            target->setFocus();
            ASSERT_TRUE(target->hasFocus());
            const QKeyCombination key = c.key[0];
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            return;
        }
        }
    }
};

TEST_F(CommandWays, EveryWayOfACommandReachesTheHandlerOfItsButton) {
    const Way ways[] = {Way::kButton,      Way::kMenu,         Way::kToolBar,      Way::kKeyInInput,
                        Way::kKeyInOutput, Way::kKeyInToolBar, Way::kKeyInStopTime};
    for (const CommandCase& c : Commands()) {
        for (Way way : ways) {
            if (way == Way::kToolBar && !c.onToolBar) continue;
            if (way >= Way::kKeyInInput && c.key.isEmpty()) continue;
            SCOPED_TRACE(testing::Message() << form::ButtonName(c.command) << " by " << WayName(way));
            Open();
            // A stopped run to begin with, three displays long.
            int before = 0;
            Form().SetYieldHook([&] {
                if (++before == 3) Form().OnStop();
            });
            Form().OnStart();
            Form().SetYieldHook(nullptr);
            int runs = 0, cleared = 0;
            Form().AddStartListener([&](const ModelState&) { ++runs; });
            Form().AddClearPlotsListener([&] { ++cleared; });
            int yields = 0;
            Form().SetYieldHook([&] {
                ++yields;
                Form().OnStop();
            });
            const double t0 = S().tStart;
            S().stopFlag = 0;
            S().dispCount = 3;

            Give(c, way);

            switch (c.command) {
            case Command::Start:  // a fresh run from t = 0
                EXPECT_EQ(runs, 1);
                EXPECT_EQ(yields, 1);
                EXPECT_LT(S().tStart, t0);
                break;
            case Command::Stop:  // idle: the next run stops after one step
                EXPECT_EQ(S().stopFlag, 1);
                EXPECT_EQ(S().dispCount, S().NC0);
                break;
            case Command::Continue:  // on from where it stood
                EXPECT_EQ(runs, 0);
                EXPECT_EQ(yields, 1);
                EXPECT_GT(S().tStart, t0);
                break;
            case Command::Steps:  // NC0 steps and one display, no yield
                EXPECT_EQ(yields, 0);
                EXPECT_EQ(S().stopFlag, 1);
                EXPECT_NEAR(S().tStart - t0, S().NC0 * S().h, 1e-12);
                break;
            case Command::ClearPlots:
                EXPECT_EQ(cleared, 1);
                EXPECT_EQ(S().tStart, t0);
                break;
            case Command::About:
                EXPECT_TRUE(AboutVisible());
                CloseAboutWindows();
                break;
            case Command::Exit:
                EXPECT_TRUE(Form().IsClosed());
                EXPECT_FALSE(window_->isVisible());
                break;
            }
            EXPECT_TRUE(messages_.isEmpty());
            EXPECT_EQ(Form().RunDepth(), 0);
        }
    }
}

// Inside a run's yield a key or a menu item starts a nested run, as the
// form's buttons do, and the outer run resumes after it.
TEST_F(CommandWays, KeysAndMenuItemsInsideAYieldNestARun) {
    for (Way way : {Way::kMenu, Way::kKeyInInput}) {
        SCOPED_TRACE(WayName(way));
        Open();
        int deepest = 0, yields = 0;
        Form().SetYieldHook([&] {
            ++yields;
            deepest = std::max(deepest, Form().RunDepth());
            if (Form().RunDepth() == 1 && yields == 2) Give(CaseOf(Command::Continue), way);
            if (Form().RunDepth() == 2 && yields == 4) Give(CaseOf(Command::Stop), way);
        });
        Give(CaseOf(Command::Start), way);
        EXPECT_EQ(deepest, 2);
        EXPECT_EQ(Form().RunDepth(), 0);
        EXPECT_EQ(S().stopFlag, 1);
    }
}

TEST_F(MainWindowTest, MenusHaveTheirMnemonicsAndTheCommandsTheirKeys) {
    const struct {
        QMenu* menu;
        const char* title;
    } menus[] = {{window_->FileMenu(), "&Файл"},
                 {window_->RunMenu(), "&Запуск"},
                 {window_->ViewMenu(), "&Вид"},
                 {window_->HelpMenu(), "&Справка"}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.title);
        EXPECT_EQ(m.menu->title(), QString::fromUtf8(m.title));
        test::ExpectOwnMnemonics(*m.menu);
    }
    for (const CommandCase& c : Commands()) {
        QAction* action = window_->CommandAction(c.command);
        ASSERT_NE(action, nullptr) << form::ButtonName(c.command);
        EXPECT_EQ(action->shortcut(), c.key) << form::ButtonName(c.command);
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    }
    // The designed keys of the form's commands.
    EXPECT_EQ(window_->CommandAction(Command::Start)->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(window_->CommandAction(Command::Stop)->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(window_->CommandAction(Command::Continue)->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(window_->CommandAction(Command::Steps)->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(window_->CommandAction(Command::About)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(window_->CommandAction(Command::Exit)->shortcut(), QKeySequence(QKeySequence::Quit));
    // No key of the menus means two things: Qt would only warn of an
    // ambiguous shortcut when it is pressed, and do neither.
    std::map<QString, QString> owners;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            if (a->menu()) walk(a->menu()->actions());
            for (const QKeySequence& key : a->shortcuts()) {
                const auto [at, added] = owners.emplace(key.toString(), a->objectName());
                EXPECT_TRUE(added || at->second == a->objectName())
                    << qPrintable(key.toString()) << ": " << qPrintable(at->second) << " and "
                    << qPrintable(a->objectName());
            }
        }
    };
    walk(window_->menuBar()->actions());
    EXPECT_GT(owners.size(), form::kCommandCount);
}

// Each command's item in its menu, in the order of the form's buttons, with a
// line above «Очистить графики»; the tool bar holds the run commands, Steps
// under a shorter text.
TEST_F(MainWindowTest, TheCommandsStandInTheirMenusAndOnTheToolBar) {
    auto items = [](const QList<QAction*>& actions) {
        QStringList names;
        for (const QAction* a : actions) names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names;
    };
    EXPECT_EQ(items(window_->RunMenu()->actions()).mid(0, 6),
              (QStringList{"Action1", "Action2", "Action3", "Action10", "-", "Action5"}));
    EXPECT_EQ(items(window_->HelpMenu()->actions()), QStringList{"Action6"});
    EXPECT_EQ(items(window_->FileMenu()->actions()).last(), "Action4");
    EXPECT_EQ(items(window_->RunToolBar()->actions()).mid(0, 6),
              (QStringList{"Action1", "Action2", "Action3", "Action10", "Action5", "-"}));
    EXPECT_EQ(window_->CommandAction(Command::Steps)->iconText(), "NC0 шагов");
    EXPECT_EQ(window_->CommandAction(Command::Start)->iconText(), "Начать");
}

TEST_F(MainWindowTest, TheSpeedIsOneChoiceInTheMenuAndTheToolBar) {
    Open(false);  // as it opens
    auto* box = Find<QComboBox>("SpeedBox");
    ASSERT_NE(box, nullptr);
    RunPacer& pacer = Form().Pacer();
    // Real time to begin with.
    EXPECT_EQ(box->currentIndex(), kDefaultSpeedChoice);
    EXPECT_EQ(pacer.Speed(), 1);
    const double speeds[] = {0.01, 0.1, 0.25, 1, 4, 0};
    ASSERT_EQ(box->count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QAction* item = Find<QAction>(qPrintable(QStringLiteral("Speed%1").arg(i)));
        ASSERT_TRUE(window_->ViewMenu()->actions().contains(item));
        item->trigger();
        EXPECT_EQ(pacer.Speed(), speeds[i]);
        EXPECT_EQ(box->currentIndex(), i);
        EXPECT_TRUE(item->isChecked());
    }
    EXPECT_EQ(box->currentText(), "Максимальная");
    // Chosen in the box, by the keyboard: the menu follows.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(pacer.Speed(), 4);
    EXPECT_TRUE(Find<QAction>("Speed4")->isChecked());
    EXPECT_FALSE(Find<QAction>("Speed5")->isChecked());
}

TEST_F(MainWindowTest, TheFormStandsBeneathTheBarsAndEveryControlCanBeReached) {
    ExperimentForm& form = Form();
    EXPECT_EQ(form.size(), QSize(form::Px(form::kClientWidth), form::Px(form::kClientHeight)));
    auto* area = Find<QScrollArea>("FormScrollArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget(), &form);
    // The window fits on the screen (the offscreen screen is smaller than the
    // window, and half as large again at scale 2).
    const QSize room = window_->screen()->availableSize();
    EXPECT_LE(window_->width(), room.width());
    EXPECT_LE(window_->height(), room.height());
    // Every control can be scrolled into view.
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(qPrintable(control->objectName()));
        // Scrolled as far as it goes towards the control's top-left corner.
        area->horizontalScrollBar()->setValue(control->x());
        area->verticalScrollBar()->setValue(control->y());
        const QRect inView(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        // Whole, or as much of it as the view can hold.
        EXPECT_EQ((inView & area->viewport()->rect()).size(), control->size().boundedTo(area->viewport()->size()));
    }
}

struct FitCase {
    const char* what;
    QSize natural, available, fitted;
};

TEST(WindowFit, TheWindowTakesTheRoomThereIsWithTheScrollBarsItNeeds) {
    const int bar = 15;
    const FitCase cases[] = {
        {"room enough", {797, 610}, {1920, 1040}, {797, 610}},
        {"just room enough", {797, 610}, {797, 610}, {797, 610}},
        {"too low: a vertical bar", {797, 610}, {960, 500}, {812, 500}},
        {"too low, and no room for the bar: both", {797, 610}, {800, 500}, {800, 500}},
        {"too narrow: a horizontal bar", {797, 610}, {700, 1000}, {700, 625}},
        {"too narrow, no room for the bar: both", {797, 610}, {700, 615}, {700, 615}},
        {"too small every way", {797, 610}, {400, 300}, {400, 300}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitWindowSize(c.natural, c.available, bar), c.fitted);
    }
}

}  // namespace
}  // namespace orlek2
