// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files in the window: opening fills the controls as typed, a bad
// file changes nothing, saving writes the canonical text whole, the recent
// files and the examples, and «Исходные данные».
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>

#include "form/control_numbers.h"
#include "io/experiment_file.h"
#include "model/number_text.h"
#include "tests/experiment_cases.h"
#include "tests/ui/experiment_fixture.h"
#include "tools/orlek2_run.h"
#include "ui/experiment_controls.h"
#include "ui/language.h"
#include "ui/menu_item_text.h"
#include "ui/picture_box.h"
#include "ui/settings_file.h"
#include "ui/speed_control.h"
#include "ui/stop_time.h"

namespace orlek2 {
namespace {

using test::ExperimentWindowTest;

// Changes three fields, the law, a friction option and the channels, as a
// user would, and sets a stop time.
void ChangeSome(ExperimentWindowTest& t, MainWindow& window) {
    (void)t;
    ExperimentForm& form = window.Form();
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("2"));
    form.findChild<QLineEdit*>(QStringLiteral("Text7"))->setText(QStringLiteral("9,5"));
    form.findChild<QLineEdit*>(QStringLiteral("Text21"))->setText(QStringLiteral("0,5"));
    form.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    form.findChild<QCheckBox*>(QStringLiteral("Check13"))->setChecked(true);
    form.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
    form.findChild<QCheckBox*>(QStringLiteral("Check14"))->setChecked(true);
    window.SetStopTimeText(QStringLiteral("0,01"));
}

// The opening experiment at the speed the window runs at (the fixture's
// window: unpaced).
Experiment WindowOpening(const MainWindow& window) {
    Experiment opening = OpeningExperiment();
    opening.speed = window.Speed().Choice();
    return opening;
}

TEST_F(ExperimentWindowTest, TheWindowOpensInTheFilesOpeningState) {
    EXPECT_EQ(Menu().Current(), WindowOpening(*window_));
    EXPECT_EQ(FormatExperiment(Menu().Current()), FormatExperiment(OpeningExperiment()) + "speed=max\n");
    // Every field holds at least the longest text a file may give it.
    for (const InputRow& row : kInputs)
        EXPECT_GE(Form().findChild<QLineEdit*>(QStringLiteral("Text%1").arg(row.textNo))->maxLength(),
                  static_cast<int>(kMaxFieldText));
}

TEST_F(ExperimentWindowTest, OpeningFillsTheControlsAsTyped) {
    ChangeSome(*this, *window_);
    const std::string path = Write("typed.orlek2",
                                   "orlek2-experiment=1\n# Задание 1\nS0=0,00l\nkfP= 0,3\nmode=sin\nvslk=1\n"
                                   "channels=Sks,Vl\n");
    ASSERT_TRUE(Menu().Open(QString::fromStdString(path)));
    EXPECT_TRUE(messages_.empty());
    Experiment want = WindowOpening(*window_);  // absent keys: the opening state
    want.texts[Input::S0] = "0,00l";
    want.texts[Input::kfP] = " 0,3";
    want.law = SheetLawKind::Sin;
    want.kineticOnly = true;
    want.channels.fill(false);
    want.channels[check::Sks] = want.channels[check::Vl] = true;
    EXPECT_EQ(Menu().Current(), want);
    EXPECT_EQ(window_->StopTimeText(), "");  // no until: none
    EXPECT_EQ(Form().findChild<QLineEdit*>(QStringLiteral("Text13"))->text(), "0,00l");
    EXPECT_TRUE(Form().findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
    EXPECT_FALSE(Form().findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());

    // The bad text is Start's to report, as a typed one is.
    Form().OnStart();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Введите правильно данные");

    const std::string until = Write("until.orlek2", "orlek2-experiment=1\nuntil=2,5\n");
    ASSERT_TRUE(Menu().Open(QString::fromStdString(until)));
    EXPECT_EQ(window_->StopTimeText(), "2,5");
    EXPECT_EQ(Menu().Current().texts[Input::S0], "0,001");
}

TEST_F(ExperimentWindowTest, AFileThatCannotBeReadChangesNothing) {
    ChangeSome(*this, *window_);
    const Experiment before = Menu().Current();
    const QString stopBefore = window_->StopTimeText();
    std::vector<test::BadExperiment> cases = test::BadExperiments();
    cases.push_back({"a missing file", "", 0, "не удаётся открыть файл"});
    cases.push_back({"a folder", "", 0, "папка"});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const test::BadExperiment& bad = cases[i];
        SCOPED_TRACE(bad.what);
        std::string path = Path("bad" + std::to_string(i) + ".orlek2");
        if (std::string(bad.what) == "a missing file") {
        } else if (std::string(bad.what) == "a folder") {
            path = dir_.string();
        } else {
            Write("bad" + std::to_string(i) + ".orlek2", bad.bytes);
        }
        messages_.clear();
        EXPECT_FALSE(Menu().Open(QString::fromStdString(path)));
        ASSERT_EQ(messages_.size(), 1u);
        const QString where =
            bad.line ? QStringLiteral("%1, строка %2: ").arg(QString::fromStdString(path)).arg(bad.line)
                     : QString::fromStdString(path) + QStringLiteral(": ");
        EXPECT_TRUE(messages_[0].contains(where)) << messages_[0].toStdString();
        EXPECT_TRUE(messages_[0].contains(QString::fromUtf8(bad.saysPart))) << messages_[0].toStdString();
        EXPECT_EQ(Menu().Current(), before);
        EXPECT_EQ(window_->StopTimeText(), stopBefore);
    }
    EXPECT_TRUE(Menu().RecentFiles().isEmpty());
}

TEST_F(ExperimentWindowTest, SaveOpenSaveIsByteIdenticalAndRunsAsTheSameArguments) {
    ChangeSome(*this, *window_);
    ASSERT_TRUE(Menu().Save(QPath("a.orlek2")));
    const std::string a = Contents(Path("a.orlek2"));
    EXPECT_NE(a.find("\nmk=2\n"), std::string::npos) << a;
    EXPECT_NE(a.find("\nmode=wl\nsleep-s0=1\nvslk=0\nchannels=NsP,FXlk,Vl,Xl\nuntil=0,01\n"), std::string::npos)
        << a;

    window_ = NewWindow();
    ASSERT_TRUE(Menu().Open(QPath("a.orlek2")));
    ASSERT_TRUE(Menu().Save(QPath("b.orlek2")));
    EXPECT_EQ(Contents(Path("b.orlek2")), a);
    EXPECT_TRUE(messages_.empty());

    // The runner takes the saved file as the same inputs typed on its command line.
    std::ostringstream fromFile, same, err;
    EXPECT_EQ(RunBatch({"--experiment=" + Path("a.orlek2")}, fromFile, err), kExitOk);
    EXPECT_EQ(RunBatch({"mk=2", "Wl=9,5", "kfP=0,5", "--mode=wl", "--sleep-s0", "--until=0,01"}, same, err),
              kExitOk);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(fromFile.str().size(), same.str().size());
    EXPECT_EQ(fromFile.str(), same.str());
    EXPECT_GT(fromFile.str().size(), 100 * 28u);
}

// The speed chosen in the menu or the tool bar's box is saved with the
// experiment, and opening the file sets it again; a file without one, as
// every file was before, leaves the speed as it is.
TEST_F(ExperimentWindowTest, TheSpeedIsSavedAndRestoredAndAFileWithoutOneLeavesIt) {
    EXPECT_EQ(Menu().Current().speed, 5);  // as the fixture's window runs
    EXPECT_FALSE(Menu().Modified());
    // Another speed is no change to ask about, but it is saved.
    window_->findChild<QAction*>(QStringLiteral("Speed1"))->trigger();  // ×0,1
    EXPECT_EQ(Menu().Current().speed, 1);
    EXPECT_FALSE(Menu().Modified());
    ASSERT_TRUE(Menu().Save(QPath("slow.orlek2")));
    const std::string slow = Contents(Path("slow.orlek2"));
    EXPECT_EQ(slow.substr(slow.size() - 11), "\nspeed=0,1\n") << slow;
    EXPECT_FALSE(Menu().Modified());

    window_ = NewWindow();
    auto* box = window_->findChild<QComboBox*>(QStringLiteral("SpeedBox"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->currentIndex(), 5);
    ASSERT_TRUE(Menu().Open(QPath("slow.orlek2")));
    EXPECT_EQ(window_->Speed().Choice(), 1);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_TRUE(window_->findChild<QAction*>(QStringLiteral("Speed1"))->isChecked());
    EXPECT_EQ(Form().Pacer().Speed(), 0.1);
    EXPECT_FALSE(Menu().Modified());

    // The box as a user picks from it; then a file of before: the speed stays.
    box->setCurrentIndex(5);
    emit box->activated(5);
    EXPECT_EQ(Form().Pacer().Speed(), 0);
    EXPECT_EQ(Menu().Current().speed, 5);
    const std::string old = Write("old.orlek2", "orlek2-experiment=1\nWl=4\n");
    ASSERT_TRUE(Menu().Open(QString::fromStdString(old)));
    EXPECT_EQ(window_->Speed().Choice(), 5);
    EXPECT_EQ(Form().Pacer().Speed(), 0);
    EXPECT_FALSE(Menu().Modified());
    ASSERT_TRUE(Menu().Save(QPath("old-saved.orlek2")));
    EXPECT_NE(Contents(Path("old-saved.orlek2")).find("\nspeed=max\n"), std::string::npos);
    // A speed the window does not offer: the file is refused, the speed stays.
    const std::string bad = Write("bad.orlek2", "orlek2-experiment=1\nspeed=3\n");
    EXPECT_FALSE(Menu().Open(QString::fromStdString(bad)));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(
        QStringLiteral("строка 2: «speed» должен быть 0,01, 0,1, 0,25, 1, 4 или max, а не «3»")))
        << messages_[0].toStdString();
    EXPECT_EQ(window_->Speed().Choice(), 5);
}

TEST_F(ExperimentWindowTest, AStopTimeStartTakesIsSavedAndOneItRefusesIsNot) {
    struct Case {
        const char* text;
        bool taken;
    };
    const Case cases[] = {
        {"0,001", true},
        {" 0,001\t", true},  // the blanks a number may have
        {"", true},          // no stop
        {" \t ", true},
        // Not blanks to a number, in the window as in a file.
        {"\u00A00,001", false},
        {"0,001\u00A0", false},
        {"\u2003", false},
        {"скоро", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages_.clear();
        window_ = NewWindow();  // a run that ends by closing the window leaves it closed
        const QString text = QString::fromUtf8(c.text);
        window_->SetStopTimeText(text);
        const long long displays = RunUntil([n = 0](const ModelState&) mutable { return ++n == 30; });
        EXPECT_EQ(displays > 0, c.taken);
        EXPECT_EQ(Menu().Save(QPath("stop.orlek2")), c.taken);
        EXPECT_EQ(messages_.size(), c.taken ? 0u : 2u);  // Start's and the save's
        if (c.taken) {
            window_->SetStopTimeText(QStringLiteral("7"));
            ASSERT_TRUE(Menu().Open(QPath("stop.orlek2")));
            EXPECT_EQ(window_->StopTimeText(), IsNoStopTime(text) ? QString() : text);
        }
    }
}

TEST_F(ExperimentWindowTest, SettingsThatCannotBeWrittenAreToldOnce) {
    ForgetSettingsWarning();
    // A file where the settings folder would be: no settings file can be made
    // there, by root either.
    Write("blocked", "a file, not a folder");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QPath("blocked"));
    const QString says = QStringLiteral("Настройки не сохранены: не удаётся записать файл «%1». ");

    ASSERT_TRUE(Menu().Save(QPath("a.orlek2")));  // the experiment is saved; its place in the list is not
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].startsWith(says.arg(QPath("blocked/Orlek2/orlek2.conf"))))
        << messages_[0].toStdString();
    // Once in a run: neither the next save nor the language says it again.
    ASSERT_TRUE(Menu().Save(QPath("b.orlek2")));
    EXPECT_FALSE(SaveLanguage(QStringLiteral("ru"), window_.get()));
    EXPECT_EQ(messages_.size(), 1u);

    // The language's file is named when it is the first to fail.
    ForgetSettingsWarning();
    EXPECT_FALSE(SaveLanguage(QStringLiteral("ru"), window_.get()));
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(messages_[1].startsWith(says.arg(QPath("blocked/Orlek2/Orlek2.conf"))))
        << messages_[1].toStdString();

    // Settings that can be written say nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QPath("settings"));
    ForgetSettingsWarning();
    ASSERT_TRUE(Menu().Save(QPath("c.orlek2")));
    EXPECT_TRUE(SaveLanguage(QStringLiteral("ru"), window_.get()));
    EXPECT_EQ(messages_.size(), 2u);
    EXPECT_EQ(Menu().RecentFiles(), QStringList{QFileInfo(QPath("c.orlek2")).absoluteFilePath()});
}

TEST_F(ExperimentWindowTest, ASaveThatFailsLeavesTheOldFileAndSaysWhy) {
    ASSERT_TRUE(Menu().Save(QPath("a.orlek2")));
    const std::string old = Contents(Path("a.orlek2"));
    // Only what opens again is saved: a stop time that is no number is not.
    ChangeSome(*this, *window_);
    window_->SetStopTimeText(QStringLiteral("скоро"));
    EXPECT_FALSE(Menu().Save(QPath("a.orlek2")));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("«until» должен быть числом"))) << messages_[0].toStdString();
    EXPECT_EQ(Contents(Path("a.orlek2")), old);

    // A field holds longer texts than a file does: such a text is not saved.
    window_->SetStopTimeText(QString());
    window_->Form().findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString(40000, QLatin1Char('1')));
    EXPECT_FALSE(Menu().Save(QPath("a.orlek2")));
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(messages_[1].contains(QStringLiteral("«mk» длиннее, чем бывает в файле: 40000 знаков")))
        << messages_[1].toStdString();
    EXPECT_EQ(Contents(Path("a.orlek2")), old);
    messages_.erase(messages_.begin() + 1);
    window_->Form().findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("2"));

    // A place that cannot be written.
    window_->SetStopTimeText(QString());
    EXPECT_FALSE(Menu().Save(QPath("no/such/folder/a.orlek2")));
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(
        messages_[1].startsWith(QStringLiteral("Эксперимент не сохранён.\n") + QPath("no/such/folder/a.orlek2")))
        << messages_[1].toStdString();
    EXPECT_EQ(Contents(Path("a.orlek2")), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);  // a.orlek2 and the settings
}

TEST_F(ExperimentWindowTest, TheMenuItemsAskForTheFileAndReachTheCommands) {
    // «Файл»: the new items above «Выход», with their shortcuts.
    QStringList items;
    for (QAction* a : window_->FileMenu()->actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Открыть эксперимент…", "&Недавние эксперименты", "&Примеры",
                                  "&Сохранить эксперимент…", "&Экспорт данных (CSV)…", "Сохранить &изображения…",
                                  "В&ыход"}));
    auto action = [this](const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); };
    EXPECT_EQ(action("ActionOpenExperiment")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(action("ActionSaveExperiment")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(window_->RunMenu()->actions().last()->text(), "&Исходные данные");

    ChangeSome(*this, *window_);
    answer_ = Path("menu.orlek2");
    action("ActionSaveExperiment")->trigger();
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_TRUE(requests_[0].save);
    EXPECT_EQ(requests_[0].defaultSuffix, "orlek2");
    EXPECT_EQ(Contents(answer_), FormatExperiment(Menu().Current()));

    window_ = NewWindow();
    action("ActionOpenExperiment")->trigger();
    EXPECT_FALSE(requests_.back().save);
    EXPECT_EQ(Contents(answer_), FormatExperiment(Menu().Current()));
    // The next save proposes the file just opened.
    action("ActionSaveExperiment")->trigger();
    EXPECT_EQ(requests_.back().suggested, QString::fromStdString(answer_));

    // A cancelled dialog does nothing.
    answer_.clear();
    action("ActionOpenExperiment")->trigger();
    action("ActionExportCsv")->trigger();
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ExperimentWindowTest, RecentFilesLatestFirstAtMostEight) {
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Menu().Save(QPath("e" + std::to_string(i) + ".orlek2")));
    ASSERT_TRUE(Menu().Open(QPath("e3.orlek2")));
    // e3 again first, the others by their last use; e0 and e1 have dropped out.
    QStringList want;
    for (int i : {3, 9, 8, 7, 6, 5, 4, 2}) want << QPath("e" + std::to_string(i) + ".orlek2");
    EXPECT_EQ(Menu().RecentFiles(), want);

    // Another window (the program started again) offers the same list.
    window_ = NewWindow();
    QMenu* recent = window_->findChild<QMenu*>(QStringLiteral("RecentMenu"));
    emit recent->aboutToShow();
    QList<QAction*> items = recent->actions();
    ASSERT_EQ(items.size(), 8 + 2);  // the files, a separator, «Очистить список»
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1 ") + QPath("e3.orlek2"));

    // A file gone from the disk leaves the list when chosen.
    std::filesystem::remove(Path("e9.orlek2"));
    items[1]->trigger();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(Menu().RecentFiles().contains(QPath("e9.orlek2")));
    EXPECT_EQ(Menu().RecentFiles().size(), 7);

    items[0]->trigger();  // e3 opens
    EXPECT_EQ(messages_.size(), 1u);
    emit recent->aboutToShow();
    recent->actions().last()->trigger();  // «Очистить список»
    EXPECT_TRUE(Menu().RecentFiles().isEmpty());
}

TEST_F(ExperimentWindowTest, ResetInputsRestoresTheOpeningControlsOnly) {
    ChangeSome(*this, *window_);
    Type("Text52", "1");
    // A short run, stopped, so that there is a record, a drawing and a state.
    Form().SetYieldHook([this] { Form().OnStop(); });
    Form().OnStart();
    Form().SetYieldHook({});
    const ModelState state = Form().State();
    const std::size_t rows = Menu().Recording().Rows();
    const QImage osc = Form().findChild<PictureBox*>(QStringLiteral("Picture2"))->Image().copy();
    ASSERT_GT(rows, 0u);

    window_->findChild<QAction*>(QStringLiteral("ActionResetInputs"))->trigger();
    EXPECT_EQ(Menu().Current(), WindowOpening(*window_));
    EXPECT_EQ(window_->StopTimeText(), "");
    EXPECT_EQ(Menu().Recording().Rows(), rows);
    EXPECT_EQ(Form().State().t, state.t);
    EXPECT_EQ(Form().State().mk, 2);  // the record keeps the run's inputs
    EXPECT_EQ(Form().findChild<PictureBox*>(QStringLiteral("Picture2"))->Image(), osc);

    // Inside a running loop: the loop goes on; the next Start uses the texts.
    ChangeSome(*this, *window_);
    int yields = 0;
    Form().SetYieldHook([&] {
        if (++yields == 3) Menu().ResetInputs();
        if (yields == 6) Form().OnStop();
    });
    Form().OnStart();
    EXPECT_EQ(yields, 6);
    EXPECT_EQ(Form().State().mk, 2);
    Form().SetYieldHook([this] { Form().OnStop(); });
    Form().OnStart();
    EXPECT_EQ(Form().State().mk, 1);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ExperimentWindowTest, EveryExampleIsListedByItsTitleAndRunsInTheWindowAsInTheRunner) {
    const QList<ExperimentMenu::ExampleFile> examples = ExperimentMenu::Examples();
    std::size_t shipped = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORLEK2_EXAMPLES))
        shipped += entry.path().extension() == ".orlek2";
    ASSERT_EQ(static_cast<std::size_t>(examples.size()), shipped);
    ASSERT_GE(examples.size(), 5);

    QMenu* menu = window_->findChild<QMenu*>(QStringLiteral("ExamplesMenu"));
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), examples.size());
    for (int i = 0; i < examples.size(); ++i) {
        const ExperimentMenu::ExampleFile& example = examples[i];
        SCOPED_TRACE(example.path.toStdString());
        const std::string bytes = Contents(example.path.toStdString());
        // By its title in the language in use (the first comment line for a
        // file without one).
        const ExperimentParse parsed = ParseExperiment(bytes);
        ASSERT_TRUE(parsed.experiment);
        const std::string title = parsed.experiment->lesson.Title("ru");
        EXPECT_EQ(example.title.toStdString(), title.empty() ? ExperimentTitle(bytes) : title);
        EXPECT_FALSE(example.title.isEmpty());
        // On one line, cut only where the screen is narrow for it.
        const QFontMetrics metrics(menu->font());
        const int width = MenuItemWidth(metrics, window_->screen()->availableGeometry().width());
        EXPECT_EQ(menu->actions()[i]->text(), MenuItemText(example.title, metrics, width));
        if (metrics.horizontalAdvance(example.title) <= width) {
            EXPECT_EQ(menu->actions()[i]->text(), example.title);
        }

        // Opened from the menu: the controls hold the file, no message.
        window_ = NewWindow();
        menu = window_->findChild<QMenu*>(QStringLiteral("ExamplesMenu"));
        emit menu->aboutToShow();
        menu->actions()[i]->trigger();
        EXPECT_TRUE(messages_.empty());
        ExperimentParse file = ParseExperiment(bytes);
        ASSERT_TRUE(file.experiment);
        if (!file.experiment->speed) file.experiment->speed = window_->Speed().Choice();  // none: as it was
        EXPECT_EQ(Menu().Current(), *file.experiment);
        EXPECT_TRUE(Menu().RecentFiles().isEmpty());  // an example is always at hand

        // Run to its stop time: no message, and the recording is the runner's trace.
        const double until = *ParseNumber(*file.experiment->until);
        RunUntil([until](const ModelState& s) { return s.t >= until; });
        EXPECT_TRUE(messages_.empty());
        std::ostringstream out, err;
        ASSERT_EQ(RunBatch({"--experiment=" + example.path.toStdString()}, out, err), kExitOk);
        EXPECT_EQ(Menu().Recording().Csv(), out.str());
    }
}

}  // namespace
}  // namespace orlek2
