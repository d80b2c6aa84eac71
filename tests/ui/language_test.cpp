// SPDX-License-Identifier: GPL-3.0-or-later
// The program's languages: the choice (command line, menu, settings), the
// switch applied at once to open windows without touching their fields or a
// running loop, and the English texts: complete, with the quantity names of
// the Russian ones, the messages and the help text in the same structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QRegion>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "model/model_error.h"
#include "form/inputs.h"
#include "form/outputs.h"
#include "ui/form_layout.h"
#include "tests/ui/menu_checks.h"
#include "tests/ui/qt_app.h"
#include "tests/ui/recording_plot_surface.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/experiment_menu.h"
#include "ui/file_dialog.h"
#include "ui/help_text.h"
#include "ui/language.h"
#include "ui/loop_plot.h"
#include "ui/loop_window.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/tooltips.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The settings of the tests, in a folder of their own, never the user's.
void UseTestSettings() {
    static QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings(QStringLiteral("Orlek2"), QStringLiteral("Orlek2")).clear();
}

bool HasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// Every caption of the form's controls by control name, and the form's font.
std::map<QString, QString> Captions(const QWidget& window) {
    std::map<QString, QString> captions;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w)) captions[w->objectName()] = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) captions[w->objectName()] = button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(w)) captions[w->objectName()] = frame->title();
    }
    captions[QStringLiteral("(font)")] = window.font().toString();
    return captions;
}

// Every text of the window's menus, by the path of titles that leads to it.
std::map<QString, QString> MenuTexts(const MainWindow& window) {
    std::map<QString, QString> texts;
    std::function<void(const QString&, const QList<QAction*>&)> walk =
        [&](const QString& path, const QList<QAction*>& actions) {
            int i = 0;
            for (QAction* action : actions) {
                const QString where = path + QLatin1Char('/') + QString::number(i++);
                texts[where] = action->text();
                if (action->menu()) walk(where, action->menu()->actions());
            }
        };
    walk(QString(), window.menuBar()->actions());
    return texts;
}

// Opens the view's context menu and reads its items; picks the item whose
// text is pick, or closes the menu when there is none.
QStringList ContextMenuTexts(QWidget& view, const QString& pick = QString()) {
    QStringList items;
    QTimer::singleShot(0, [&items, pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            items << a->text();
            if (a->text() == pick) menu->setActiveAction(a);
        }
        QKeyEvent key(QEvent::KeyPress, pick.isEmpty() ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &key);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(&view, &event);
    return items;
}

std::map<QString, QString> FieldTexts(const QWidget& window) {
    std::map<QString, QString> texts;
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) texts[field->objectName()] = field->text();
    return texts;
}

// Every text of the tool bar: its title, its buttons with their tips, the
// captions, the speed box's choices and the tips of its fields.
std::map<QString, QString> ToolBarTexts(const MainWindow& window) {
    std::map<QString, QString> texts;
    const QToolBar* bar = window.RunToolBar();
    texts[QStringLiteral("(title)")] = bar->windowTitle();
    for (QWidget* w : bar->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (auto* button = qobject_cast<QToolButton*>(w); button && button->defaultAction()) {
            texts[button->defaultAction()->objectName()] = button->text();
            texts[button->defaultAction()->objectName() + "/tip"] = button->toolTip();
        }
        if (name.isEmpty()) continue;
        texts[name + "/tip"] = w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) texts[name] = label->text();
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) texts[name + "/" + QString::number(i)] = box->itemText(i);
    }
    return texts;
}

// The tool tip of every named widget and action of the window.
std::map<QString, QString> ToolTips(const QWidget& window) {
    std::map<QString, QString> tips;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->objectName().isEmpty()) tips[w->objectName()] = w->toolTip();
    for (QAction* action : window.findChildren<QAction*>())
        if (!action->objectName().isEmpty()) tips[action->objectName() + "/action"] = action->toolTip();
    return tips;
}

// Every text the friction loop's view draws as things stand.
std::vector<std::string> DrawnTexts(const LoopView& view) {
    test::RecordingPlotSurface surface;
    const LoopLayout layout = view.Layout(surface);
    view.DrawBase(surface, layout);
    view.DrawOverlay(surface, layout);
    std::vector<std::string> texts;
    for (const test::PlotCall& call : surface.calls)
        if (call.kind == test::PlotCall::kText) texts.push_back(call.text);
    return texts;
}

// The loop window's own texts: title, boxes and buttons.
std::map<QString, QString> LoopWindowTexts(const LoopWindow& loop) {
    std::map<QString, QString> texts;
    texts[QStringLiteral("(title)")] = loop.windowTitle();
    for (QAbstractButton* button : loop.findChildren<QAbstractButton*>())
        texts[button->objectName()] = button->text();
    return texts;
}

// Start, and Stop at the n-th yield of the run.
void RunDisplays(ExperimentForm& form, int n) {
    int yields = 0;
    form.SetYieldHook([&form, n, &yields] {
        if (++yields == n) form.OnStop();
    });
    form.OnStart();
    form.SetYieldHook({});
}

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        UseTestSettings();
        ASSERT_EQ(CurrentLanguage(), "ru");
    }
    void TearDown() override { ApplyLanguage(QStringLiteral("ru")); }
};

// ---------------------------------------------------------------------------
// The choice.

TEST_F(LanguageTest, OnlyTheKnownLanguagesApply) {
    EXPECT_FALSE(ApplyLanguage(QStringLiteral("xx")));
    EXPECT_FALSE(ApplyLanguage(QString()));
    EXPECT_EQ(CurrentLanguage(), "ru");
    EXPECT_TRUE(ApplyLanguage(QStringLiteral("en")));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_TRUE(ApplyLanguage(QStringLiteral("en")));  // again: nothing changes
    EXPECT_FALSE(ApplyLanguage(QStringLiteral("EN")));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_EQ(CurrentLanguage(), "ru");
    ASSERT_GE(Languages().size(), 2);
    EXPECT_STREQ(Languages().first().code, "ru");
}

TEST_F(LanguageTest, TheMenuChoiceIsRememberedAndAnUnknownOneIgnored) {
    EXPECT_EQ(SavedLanguage(), "ru");  // nothing chosen yet
    SaveLanguage(QStringLiteral("en"));
    EXPECT_EQ(SavedLanguage(), "en");
    SaveLanguage(QStringLiteral("xx"));
    EXPECT_EQ(SavedLanguage(), "en");
    // Settings edited by hand, or written by a later version.
    QSettings(QStringLiteral("Orlek2"), QStringLiteral("Orlek2"))
        .setValue(QStringLiteral("language"), QStringLiteral("klingon"));
    EXPECT_EQ(SavedLanguage(), "ru");
}

TEST(LanguageOptionTest, TakesTheOptionOutOfTheArguments) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> left;  // the arguments after it
        const char* code;               // "" when none was given
        const char* error;              // a part of the message, or null
    };
    const Case cases[] = {
        {{"orlek2"}, {"orlek2"}, "", nullptr},
        {{"orlek2", "--lang=en"}, {"orlek2"}, "en", nullptr},
        {{"orlek2", "--lang", "ru", "run.orlek2"}, {"orlek2", "run.orlek2"}, "ru", nullptr},
        {{"orlek2", "--help", "--lang=en", "x"}, {"orlek2", "--help", "x"}, "en", nullptr},
        {{"orlek2", "--lang=ru", "--lang=en"}, {"orlek2"}, "en", nullptr},
        {{"orlek2", "--language=en"}, {"orlek2", "--language=en"}, "", nullptr},
        {{"orlek2", "--", "--lang=en"}, {"orlek2", "--", "--lang=en"}, "", nullptr},
        {{"orlek2", "--lang=xx"}, {"orlek2"}, "", "\"xx\""},
        {{"orlek2", "--lang="}, {"orlek2"}, "", "needs a language"},
        {{"orlek2", "--lang"}, {"orlek2"}, "", "needs a language"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + ' ';
        SCOPED_TRACE(joined);
        std::vector<std::string> storage = c.args;
        std::vector<char*> argv;
        for (std::string& a : storage) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(c.args.size());
        const LanguageOption option = TakeLanguageOption(argc, argv.data());
        std::vector<std::string> left(argv.begin(), argv.begin() + argc);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(argv[argc], nullptr);
        EXPECT_EQ(option.code, QString::fromLatin1(c.code));
        if (c.error) {
            EXPECT_NE(option.error.find(c.error), std::string::npos) << option.error;
            // It names every language there is.
            for (const Language& language : Languages())
                EXPECT_NE(option.error.find(language.code), std::string::npos) << option.error;
        } else {
            EXPECT_EQ(option.error, "");
        }
    }
}

TEST_F(LanguageTest, ViewMenuOffersEachLanguageInItsOwnNameAndMarksTheOneInUse) {
    MainWindow app;
    auto* menu = app.ViewMenu()->findChild<QMenu*>(QStringLiteral("LanguageMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(app.ViewMenu()->actions().contains(menu->menuAction()));
    EXPECT_EQ(menu->title(), QStringLiteral("&Язык / Language"));
    auto* russian = menu->findChild<QAction*>(QStringLiteral("Language_ru"));
    auto* english = menu->findChild<QAction*>(QStringLiteral("Language_en"));
    ASSERT_TRUE(russian && english);
    EXPECT_EQ(russian->text(), QStringLiteral("Русский"));
    EXPECT_EQ(english->text(), QStringLiteral("English"));
    EXPECT_TRUE(russian->isChecked());
    EXPECT_FALSE(english->isChecked());

    english->trigger();
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(SavedLanguage(), "en");
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(russian->isChecked());
    // Whatever the language, the submenu and its items read the same.
    EXPECT_EQ(menu->title(), QStringLiteral("&Язык / Language"));
    EXPECT_EQ(russian->text(), QStringLiteral("Русский"));
    EXPECT_EQ(app.ViewMenu()->title(), "&View");
    EXPECT_EQ(app.CommandAction(Command::Start)->text(), "&Start");

    russian->trigger();
    EXPECT_EQ(CurrentLanguage(), "ru");
    EXPECT_EQ(SavedLanguage(), "ru");
    EXPECT_EQ(app.ViewMenu()->title(), QStringLiteral("&Вид"));
    EXPECT_EQ(app.CommandAction(Command::Start)->text(), QStringLiteral("&Начать"));
}

// ---------------------------------------------------------------------------
// The switch in open windows.

// A window switched to a language shows what a window built in it shows, and
// back in Russian exactly what it showed before.
TEST_F(LanguageTest, SwitchedFormShowsTheCaptionsOfAFormBuiltInThatLanguage) {
    ExperimentForm switched;
    const std::map<QString, QString> russian = Captions(switched);
    for (const Language& language : Languages()) {
        const QString code = QString::fromLatin1(language.code);
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(ApplyLanguage(code));
        ExperimentForm built;
        EXPECT_EQ(Captions(switched), Captions(built));
        if (code != "ru") {
            EXPECT_NE(Captions(switched), russian);
        }
    }
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_EQ(Captions(switched), russian);
}

// The menus, the experiment files' items among them, switch as the form does.
TEST_F(LanguageTest, SwitchedMenusShowTheTextsOfMenusBuiltInThatLanguage) {
    MainWindow switched;
    const std::map<QString, QString> russian = MenuTexts(switched);
    for (const Language& language : Languages()) {
        const QString code = QString::fromLatin1(language.code);
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(ApplyLanguage(code));
        MainWindow built;
        EXPECT_EQ(MenuTexts(switched), MenuTexts(built));
        if (code != "ru") {
            EXPECT_NE(MenuTexts(switched), russian);
        }
    }
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_EQ(MenuTexts(switched), russian);
}

TEST_F(LanguageTest, SwitchingDuringARunKeepsEveryFieldsTextAndTheRunGoing) {
    MainWindow app;
    app.show();
    ExperimentForm& form = app.Form();
    form.findChild<QLineEdit*>(QStringLiteral("Text52"))->setText(QStringLiteral("7"));
    auto* english = app.findChild<QAction*>(QStringLiteral("Language_en"));
    auto* russian = app.findChild<QAction*>(QStringLiteral("Language_ru"));
    ASSERT_TRUE(english && russian);

    struct Switch {
        std::map<QString, QString> before, after;
        double t = 0;
        int depth = 0;
        QString startCaption;
    };
    Switch toEnglish, toRussian;
    int yields = 0;
    auto switchTo = [&](QAction* action, Switch& s) {
        s.before = FieldTexts(form);
        s.t = form.State().t;
        action->trigger();
        s.after = FieldTexts(form);
        s.depth = form.RunDepth();
        s.startCaption = form.CommandButton(Command::Start)->text();
    };
    form.SetYieldHook([&] {
        ++yields;
        if (yields == 3) switchTo(english, toEnglish);
        if (yields == 6) switchTo(russian, toRussian);
        if (yields == 9) form.CommandButton(Command::Stop)->click();
    });
    form.CommandButton(Command::Start)->click();

    EXPECT_EQ(yields, 9);  // the run went on through both switches
    EXPECT_EQ(form.RunDepth(), 0);
    EXPECT_EQ(toEnglish.depth, 1);
    EXPECT_EQ(toEnglish.startCaption, "Start");
    EXPECT_EQ(toRussian.startCaption, QStringLiteral("Начать"));
    for (const Switch* s : {&toEnglish, &toRussian}) {
        EXPECT_EQ(s->before, s->after);
        EXPECT_EQ(s->after.size(), kInputCount + std::size(kOutputs));
    }
    // The run advanced after each switch, and its numbers keep the comma.
    EXPECT_GT(toRussian.t, toEnglish.t);
    EXPECT_GT(form.State().t, toRussian.t);
    EXPECT_TRUE(toEnglish.after.at(QStringLiteral("Text10")).contains(QLatin1Char(',')));
    EXPECT_EQ(toEnglish.after.at(QStringLiteral("Text52")), "7");
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Text52"))->text(), "7");
    form.SetYieldHook({});
}

// The order in which widgets are painted, and where.
class PaintLog : public QObject {
public:
    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }

    struct Paint {
        int order;
        QRegion region;  // in the window's coordinates
    };
    std::map<QString, std::vector<Paint>> paints;

    // The latest paint of the widget named, over the given place; 0 for none.
    int Last(const QString& name, const QRect& place = QRect()) const {
        const auto it = paints.find(name);
        if (it == paints.end()) return 0;
        int last = 0;
        for (const Paint& p : it->second)
            if (place.isNull() || p.region.intersects(place)) last = std::max(last, p.order);
        return last;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget) {
            const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
            const QRegion region = static_cast<QPaintEvent*>(event)->region().translated(at);
            paints[widget->objectName()].push_back({++count_, region});
        }
        return false;
    }

private:
    int count_ = 0;
};

// The new captions repaint the whole window. While a run goes the output
// fields repaint only at screen frames, when their texts change: every one
// must be painted again after the window, or a field whose text stays the
// same is left blank. (Timed only to let screen frames pass.)
TEST_F(LanguageTest, AfterASwitchDuringARunEveryOutputFieldIsPaintedAgain) {
    MainWindow app;
    // The whole form in view, however small the screen: on a screen smaller
    // than the window the form scrolls, and a field out of view is not painted.
    // (Made larger than the screen once shown, which would fit it inside.)
    app.show();
    QCoreApplication::processEvents();
    app.resize(app.maximumSize());
    QCoreApplication::processEvents();
    ExperimentForm& form = app.Form();
    std::unique_ptr<PaintLog> log;
    QElapsedTimer clock;
    clock.start();
    form.SetYieldHook([&] {
        // Some frames into the run, when several outputs have settled, the
        // switch; a few frames after it, Stop.
        if (!log && clock.elapsed() > 150) {
            log = std::make_unique<PaintLog>();
            ApplyLanguage(QStringLiteral("en"));
            clock.restart();
        }
        if (log && clock.elapsed() > 150) form.CommandButton(Command::Stop)->click();
    });
    form.CommandButton(Command::Start)->click();
    form.SetYieldHook({});
    ASSERT_NE(log, nullptr);
    int fields = 0;
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
        if (!field->isReadOnly()) continue;
        ++fields;
        const QRect place(field->mapTo(&app, QPoint(0, 0)), field->size());
        const int window = std::max(log->Last("Form1", place), log->Last("AppWindow", place));
        EXPECT_GT(window, 0);  // the switch repainted the window over the field
        EXPECT_GT(log->Last(field->objectName()), window) << qPrintable(field->objectName());
    }
    EXPECT_EQ(fields, static_cast<int>(std::size(kOutputs)));
}

TEST_F(LanguageTest, OpenAboutWindowSwitchesItsTextsAndHelpText) {
    QWidget* about = ShowAboutWindow();
    auto* text = about->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    auto* notice = about->findChild<QLabel*>(QStringLiteral("Label2"));
    auto* close = about->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_TRUE(text && notice && close);
    const QString russianHelp = text->toPlainText();
    const QString russianNotice = notice->text();

    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    EXPECT_EQ(close->text(), "Close");
    EXPECT_FALSE(HasCyrillic(notice->text()));
    QString english = HelpText();
    english.replace(kCrLf, QStringLiteral("\n"));
    EXPECT_EQ(text->toPlainText(), english);
    EXPECT_EQ(about->windowTitle(), "About");

    ASSERT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_EQ(text->toPlainText(), russianHelp);
    EXPECT_EQ(notice->text(), russianNotice);
    EXPECT_EQ(close->text(), QStringLiteral("Закрыть"));
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tool bar and the tool tips switch as the menus do. In every language,
// built in it or switched to it from any other, the bar is no wider than the
// form beneath it, and its speed box has room for the longest speed.
TEST_F(LanguageTest, TheToolBarAndTheTipsSwitchAndTheBarStaysNoWiderThanTheForm) {
    QStringList codes;
    for (const Language& language : Languages()) codes << QString::fromLatin1(language.code);
    codes << codes.first();  // so that each is switched from every other
    std::vector<std::unique_ptr<MainWindow>> windows;
    std::map<QString, QString> russian, russianTips;
    for (const QString& code : codes) {
        SCOPED_TRACE(qPrintable(code));
        ASSERT_TRUE(ApplyLanguage(code));
        windows.push_back(std::make_unique<MainWindow>());
        MainWindow& built = *windows.back();
        built.show();
        QCoreApplication::processEvents();
        if (russian.empty()) {
            russian = ToolBarTexts(built);
            russianTips = ToolTips(built);
        }
        const int boxWidth = built.findChild<QComboBox*>(QStringLiteral("SpeedBox"))->sizeHint().width();
        for (const std::unique_ptr<MainWindow>& app : windows) {
            EXPECT_EQ(ToolBarTexts(*app), ToolBarTexts(built));
            EXPECT_EQ(ToolTips(*app), ToolTips(built));
            EXPECT_EQ(ToolBarTexts(*app) == russian, code == "ru");
            EXPECT_EQ(ToolTips(*app) == russianTips, code == "ru");
            EXPECT_LE(app->RunToolBar()->sizeHint().width(), app->Form().width());
            EXPECT_GE(app->findChild<QComboBox*>(QStringLiteral("SpeedBox"))->sizeHint().width(), boxWidth);
        }
    }
}

// With the friction loop open and holding a trace, a switch changes its
// texts, those its plot draws among them, to a new window's in that language
// and keeps the trace and the axes: back in Russian the picture is the one it
// was. Closed, it switches too.
TEST_F(LanguageTest, TheOpenLoopWindowSwitchesItsTextsAndKeepsItsTrace) {
    MainWindow app;
    app.findChild<QAction*>(QStringLiteral("Speed5"))->trigger();  // unpaced
    app.show();
    LoopWindow& loop = *app.FrictionLoop();
    loop.Open(&app);
    QCoreApplication::processEvents();
    RunDisplays(app.Form(), 10);
    const LoopTrace& trace = loop.Trace();
    ASSERT_EQ(trace.Displays(), 11);
    const std::size_t kept = trace.Size();
    const LoopSample latest = trace.Latest();
    const LoopView& view = loop.Plot().View();
    const AxisRange s = view.SRange(), f = view.FRange();
    const std::map<QString, QString> russian = LoopWindowTexts(loop);
    const std::vector<std::string> russianDrawn = DrawnTexts(view);
    const QImage russianPicture = loop.Plot().Render();
    QAction* item = app.findChild<QAction*>(QStringLiteral("LoopWindowAction"));
    ASSERT_NE(item, nullptr);

    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    EXPECT_EQ(trace.Displays(), 11);
    EXPECT_EQ(trace.Size(), kept);
    for (int c = 0; c < kContacts; ++c) {
        EXPECT_EQ(trace.Latest().s[c], latest.s[c]);
        EXPECT_EQ(trace.Latest().f[c], latest.f[c]);
    }
    EXPECT_EQ(view.SRange().lo, s.lo);
    EXPECT_EQ(view.SRange().hi, s.hi);
    EXPECT_EQ(view.FRange().lo, f.lo);
    EXPECT_EQ(view.FRange().hi, f.hi);
    EXPECT_EQ(item->text(), "Friction &loop");
    EXPECT_EQ(loop.windowTitle(), "Friction loop");
    {
        MainWindow built;
        EXPECT_EQ(LoopWindowTexts(loop), LoopWindowTexts(*built.FrictionLoop()));
        EXPECT_TRUE(view.Texts() == built.FrictionLoop()->Plot().View().Texts());
    }
    const std::vector<std::string> englishDrawn = DrawnTexts(view);
    EXPECT_EQ(englishDrawn.size(), russianDrawn.size());
    for (const std::string& text : englishDrawn) EXPECT_FALSE(HasCyrillic(QString::fromStdString(text))) << text;
    // The plot itself is drawn anew with them.
    const QImage englishPicture = loop.Plot().Render();
    ASSERT_EQ(englishPicture.size(), russianPicture.size());
    EXPECT_NE(englishPicture, russianPicture);

    loop.close();
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_EQ(trace.Size(), kept);
    EXPECT_EQ(LoopWindowTexts(loop), russian);
    EXPECT_EQ(item->text(), QStringLiteral("&Петля трения"));
    loop.Open(&app);
    QCoreApplication::processEvents();
    EXPECT_EQ(DrawnTexts(view), russianDrawn);
    EXPECT_EQ(loop.Plot().Render(), russianPicture);
}

// ---------------------------------------------------------------------------
// The English texts.

// In English nothing Russian is left: menus (the lists of recent files and of
// examples opened, the views' context menus, the speeds), form, tool bar,
// About window, help text, tool tips, the file dialogs, a bad file's message,
// the friction loop's window and what its plot draws. Only the language menu
// names Russian in Russian, and the examples are listed by their files' own
// (Russian) first comments.
TEST_F(LanguageTest, EnglishLeavesNoRussianText) {
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    MainWindow app;
    app.show();
    QWidget* about = ShowAboutWindow();
    std::vector<std::pair<QString, QString>> texts;  // where, what

    std::vector<FileDialogRequest> dialogs;
    const FileDialogHook previousDialog = SetFileDialogHook([&](const FileDialogRequest& request) {
        dialogs.push_back(request);
        return QString();  // cancelled
    });
    std::vector<std::pair<QString, QString>> messages;  // title, text
    const MessageBoxHook previousBox = SetMessageBoxHook([&](const QString& title, const QString& text) {
        messages.push_back({title, text});
    });

    QTemporaryDir files;
    ASSERT_TRUE(app.Experiments().Save(files.filePath(QStringLiteral("run.orlek2"))));
    auto* recent = app.findChild<QMenu*>(QStringLiteral("RecentMenu"));
    auto* examples = app.findChild<QMenu*>(QStringLiteral("ExamplesMenu"));
    ASSERT_TRUE(recent && examples);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 3);  // the file, a separator, «Очистить список»
    for (QAction* action : recent->actions()) texts.push_back({QStringLiteral("RecentMenu"), action->text()});
    recent->actions().last()->trigger();
    emit recent->aboutToShow();  // now empty: «Нет недавних файлов», read below
    emit examples->aboutToShow();
    // The examples are listed by their English titles.
    QStringList exampleTitles;
    for (const ExperimentMenu::ExampleFile& example : ExperimentMenu::Examples()) exampleTitles << example.title;
    EXPECT_FALSE(exampleTitles.isEmpty());
    EXPECT_TRUE(
        exampleTitles.contains(QStringLiteral("The book tilts over the sheet's edge and drops onto the table")));

    for (const char* name :
         {"ActionOpenExperiment", "ActionSaveExperiment", "ActionExportCsv", "ActionSavePictures"})
        app.findChild<QAction*>(QString::fromLatin1(name))->trigger();
    for (const char* name : {"Picture1", "Picture2"}) {
        auto* view = app.Form().findChild<PictureBox*>(QString::fromLatin1(name));
        ASSERT_NE(view, nullptr);
        for (const QString& item : ContextMenuTexts(*view)) texts.push_back({QString::fromLatin1(name), item});
    }
    ContextMenuTexts(*app.Form().findChild<PictureBox*>(QStringLiteral("Picture1")), "&Save picture…");

    // The friction loop before any run and holding one: what it draws, its
    // context menu, its save dialog and a failed save's message.
    LoopWindow* loop = app.FrictionLoop();
    loop->Open(&app);
    for (const std::string& text : DrawnTexts(loop->Plot().View()))
        texts.push_back({QStringLiteral("LoopPlot before a run"), QString::fromStdString(text)});
    app.findChild<QAction*>(QStringLiteral("Speed5"))->trigger();  // unpaced
    RunDisplays(app.Form(), 5);
    ASSERT_TRUE(loop->Trace().HasGuides());
    const std::vector<std::string> drawn = DrawnTexts(loop->Plot().View());
    for (const std::string& text : drawn)
        texts.push_back({QStringLiteral("LoopPlot"), QString::fromStdString(text)});
    for (const char* legend : {"book — sheet", "sheet — table", "book — table", "S, mm", "F, N", "kfP·N"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), legend), drawn.end()) << legend;
    for (const QString& item : ContextMenuTexts(loop->Plot())) texts.push_back({QStringLiteral("LoopPlot"), item});
    ContextMenuTexts(loop->Plot(), "Save as PNG…");
    const QString failed = loop->Plot().SavePng(files.filePath(QStringLiteral("no-such-folder/loop.png")));
    EXPECT_TRUE(failed.startsWith("Could not save")) << qPrintable(failed);
    texts.push_back({QStringLiteral("LoopPlot"), failed});

    ASSERT_EQ(dialogs.size(), 6u);
    EXPECT_TRUE(dialogs.back().suggested.endsWith("/friction-loop.png")) << qPrintable(dialogs.back().suggested);
    for (const FileDialogRequest& dialog : dialogs) {
        texts.push_back({QStringLiteral("(dialog)"), dialog.caption});
        texts.push_back({QStringLiteral("(dialog)"), dialog.filter});
        texts.push_back({QStringLiteral("(dialog)"), QFileInfo(dialog.suggested).fileName()});
    }

    const QString bad = files.filePath(QStringLiteral("bad.orlek2"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("orlek2-experiment=1\nmk=2\nmass=3\n");
    }
    EXPECT_FALSE(app.Experiments().Open(bad));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, "The experiment was not opened.\n" + QDir::toNativeSeparators(bad) +
                                      ", line 3: unknown name \"mass\"");
    texts.push_back({QStringLiteral("(message)"), messages[0].first});
    texts.push_back({QStringLiteral("(message)"), messages[0].second});
    SetMessageBoxHook(previousBox);
    SetFileDialogHook(previousDialog);

    for (QWidget* window : {static_cast<QWidget*>(&app), about}) {
        texts.push_back({window->objectName(), window->windowTitle()});
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name == "LanguageMenu") continue;
            texts.push_back({name, w->toolTip()});
            texts.push_back({name, w->windowTitle()});
            if (auto* label = qobject_cast<QLabel*>(w)) texts.push_back({name, label->text()});
            if (auto* box = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < box->count(); ++i) texts.push_back({name, box->itemText(i)});
            if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.push_back({name, button->text()});
            if (auto* frame = qobject_cast<QGroupBox*>(w)) texts.push_back({name, frame->title()});
            if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) texts.push_back({name, edit->toPlainText()});
            if (auto* menu = qobject_cast<QMenu*>(w)) texts.push_back({name, menu->title()});
            for (QAction* action : w->actions()) {
                if (action->parent() && action->parent()->objectName() == "LanguageMenu") continue;
                if (action->menu() && action->menu()->objectName() == "LanguageMenu") continue;
                texts.push_back({action->objectName(), action->text()});
                texts.push_back({action->objectName(), action->iconText()});
                texts.push_back({action->objectName(), action->toolTip()});
            }
        }
    }
    int checked = 0;
    for (const auto& [where, text] : texts) {
        if (text.isEmpty()) continue;
        ++checked;
        EXPECT_FALSE(HasCyrillic(text)) << qPrintable(where) << ": " << qPrintable(text);
    }
    EXPECT_GT(checked, 100);
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The English tips name the same quantities as the Russian ones and give the
// same numbers, decimal commas and all, and are broken into lines as they are.
TEST_F(LanguageTest, EnglishTooltipsKeepTheQuantityNamesTheNumbersAndTheLines) {
    auto tips = [] {
        std::map<QString, QString> all;
        for (const ControlTip& tip : FormTooltips())
            all[QString::fromLatin1(tip.control)] = FormTooltip(QString::fromLatin1(tip.control));
        all[QStringLiteral("SpeedBox")] = SpeedBoxTooltip();
        all[QStringLiteral("StopTimeField")] = StopTimeTooltip();
        return all;
    };
    const std::map<QString, QString> russian = tips();
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    const std::map<QString, QString> english = tips();
    ASSERT_EQ(english.size(), russian.size());
    const QRegularExpression number(QStringLiteral("[−-]?\\d+(,\\d+)?"));
    const QString dash = QStringLiteral(" — ");
    int named = 0;
    for (const auto& [control, ru] : russian) {
        const QString& en = english.at(control);
        SCOPED_TRACE(qPrintable(control + ": " + en));
        EXPECT_FALSE(HasCyrillic(en));
        EXPECT_NE(en.simplified(), ru.simplified());
        // "V0 — ...": the quantity first, as in Russian.
        const QString name = ru.section(dash, 0, 0);
        if (ru.contains(dash) && !HasCyrillic(name) && !name.contains(QLatin1Char(' '))) {
            EXPECT_TRUE(en.startsWith(name + dash));
            ++named;
        }
        QString flat = en;
        flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
        for (const QRegularExpressionMatch& m :
             number.globalMatch(QString(ru).replace(QLatin1Char('\n'), QLatin1Char(' '))))
            EXPECT_TRUE(flat.contains(m.captured())) << qPrintable(m.captured());
        for (const QString& line : en.split(QLatin1Char('\n'))) {
            EXPECT_TRUE(line.size() <= 60 || !line.contains(QLatin1Char(' '))) << qPrintable(line);
            EXPECT_FALSE(line.startsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char(' '))) << qPrintable(line);
        }
    }
    EXPECT_EQ(named, static_cast<int>(kInputCount + std::size(kOutputs)));
}

// Every English menu item has a mnemonic, none shared within its menu.
TEST_F(LanguageTest, EnglishMenuItemsHaveMnemonicsOfTheirOwnWithinEachMenu) {
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    MainWindow app;
    for (QMenu* menu : {app.FileMenu(), app.RunMenu(), app.ViewMenu(), app.HelpMenu()}) {
        SCOPED_TRACE(qPrintable(menu->title()));
        test::ExpectOwnMnemonics(*menu);
    }
}

// The quantity names before a caption's unit are the same in both languages.
TEST_F(LanguageTest, EnglishCaptionsKeepTheQuantityNames) {
    const std::map<QString, QString> russian = Captions(ExperimentForm());
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    const std::map<QString, QString> english = Captions(ExperimentForm());
    int compared = 0;
    for (const auto& [name, text] : russian) {
        if (!name.startsWith("Label") || !text.contains(QLatin1Char(','))) continue;
        const QString quantity = text.section(QLatin1Char(','), 0, 0);
        if (HasCyrillic(quantity)) continue;  // a word, not a name: "шаг решения"
        SCOPED_TRACE(qPrintable(name + ": " + text));
        EXPECT_EQ(english.at(name).section(QLatin1Char(','), 0, 0), quantity);
        ++compared;
    }
    // Every caption of the fields' rows with a quantity before its unit.
    int captions = 0;
    auto count = [&captions](const char* caption) {
        const QString text = QString::fromUtf8(caption);
        if (text.contains(QLatin1Char(',')) && !HasCyrillic(text.section(QLatin1Char(','), 0, 0))) ++captions;
    };
    for (const InputRow& row : kInputs) count(row.caption);
    for (const OutputRow& row : kOutputs) count(row.caption);
    for (const form::AxisLabelDesign& d : form::kAxisLabelDesign) count(d.caption);
    EXPECT_EQ(compared, captions);
}

TEST_F(LanguageTest, MessagesOfStartAndOfTheRunInEnglish) {
    std::vector<std::pair<QString, QString>> shown;
    const MessageBoxHook previous = SetMessageBoxHook([&](const QString& title, const QString& text) {
        shown.push_back({title, text});
    });
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    {
        ExperimentForm window;
        window.findChild<QLineEdit*>(QStringLiteral("Text8"))->setText(QStringLiteral("a"));
        window.CommandButton(Command::Start)->click();
    }
    {
        ExperimentForm window;
        window.CommandButton(Command::Continue)->click();  // Continue, no Start
    }
    SetMessageBoxHook(previous);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "Orlek");
    EXPECT_EQ(shown[0].second, "Please enter valid data");
    EXPECT_EQ(shown[1].first, "Orlek");
    EXPECT_EQ(shown[1].second, "Error solving the equations");
    // The core keeps its own words.
    EXPECT_STREQ(kStartErrorText, "Введите правильно данные");
}

TEST_F(LanguageTest, AboutWindowLabelsFitInEnglish) {
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    QWidget* about = ShowAboutWindow();
    for (const char* name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        auto* label = about->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        const QRect visible = label->geometry().intersected(QRect(QPoint(0, 0), about->size()));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), visible.width());
    }
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Label1"))->text(), "Author of Orlek2: orlek2@example.org");
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The English help text is built as the Russian one: ten paragraphs with the
// same indents, the two legends line by line, naming the same quantities.
TEST_F(LanguageTest, EnglishHelpTextKeepsTheStructureOfTheRussianOne) {
    const QStringList russian = HelpText().split(kCrLf + kCrLf);
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    const QString text = HelpText();
    const QStringList english = text.split(kCrLf + kCrLf);
    ASSERT_EQ(russian.size(), 10);
    ASSERT_EQ(english.size(), 10);
    QString withoutCrLf = text;
    withoutCrLf.remove(kCrLf);
    EXPECT_FALSE(withoutCrLf.contains(QLatin1Char('\r')));
    EXPECT_FALSE(withoutCrLf.contains(QLatin1Char('\n')));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(HasCyrillic(text));
    auto indent = [](const QString& s) {
        int n = 0;
        while (n < s.size() && s[n] == QLatin1Char(' ')) ++n;
        return n;
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(indent(english[i]), indent(russian[i]));
        const QStringList ruLines = russian[i].split(kCrLf);
        const QStringList enLines = english[i].split(kCrLf);
        ASSERT_EQ(enLines.size(), ruLines.size());
        // A legend line: the quantities, " - ", what they are.
        for (qsizetype line = 1; line < ruLines.size() - (i == 1 ? 1 : 0); ++line) {
            SCOPED_TRACE(qPrintable(enLines[line]));
            const QString names = ruLines[line].section(QStringLiteral(" - "), 0, 0);
            EXPECT_EQ(enLines[line].section(QStringLiteral(" - "), 0, 0), names);
            EXPECT_TRUE(enLines[line].endsWith(QLatin1Char(' ')));
        }
    }
    // The quoted captions and messages are those the English window shows.
    for (const char* quoted :
         {"\"time step, s\"", "\"sheet speed under the book along X\"", "<Do NC0 solution steps>", "<Clear plots>",
          "<Exit>", "\"Please enter valid data\"", "\"Error solving the equations\""})
        EXPECT_TRUE(text.contains(QString::fromLatin1(quoted))) << quoted;
}

}  // namespace
}  // namespace orlek2
