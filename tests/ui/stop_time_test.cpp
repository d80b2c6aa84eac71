// SPDX-License-Identifier: GPL-3.0-or-later
// The stop time of the tool bar: a run ends at the first display at which T
// reaches it, with the fields as the batch runner's last row for the same
// inputs and --until; Continue runs on; a bad text refuses Start.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "io/trace_columns.h"
#include "model/display_values.h"
#include "form/inputs.h"
#include "model/number_text.h"
#include "model/start_run.h"
#include "tests/ui/qt_app.h"
#include "tools/orlek2_run.h"
#include "ui/main_window.h"
#include "ui/experiment_form.h"
#include "ui/message_box.h"

// Readable QStrings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

// The record as the runner's last row leaves it, as far as the fields show it.
ModelState LastRowOfTheRunner(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch(args, out, err), kExitOk) << err.str();
    std::stringstream csv(out.str());
    std::string header, line, last;
    std::getline(csv, header);
    while (std::getline(csv, line))
        if (!line.empty()) last = line;
    const std::vector<std::string> names = SplitCsv(header), values = SplitCsv(last);
    EXPECT_EQ(names.size(), values.size());
    ModelState s;
    LoadModel(s);
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        for (const TraceColumn& c : kTraceColumns)
            if (names[i] == c.name) s.*c.field = std::stod(values[i]);
    return s;
}

class StopTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::TestApp();
        previousHook_ = SetMessageBoxHook([this](const QString&, const QString& text) { messages_ << text; });
        Open();
    }
    void TearDown() override {
        window_.reset();
        SetMessageBoxHook(previousHook_);
    }
    void Open() {
        window_ = std::make_unique<MainWindow>();
        window_->findChild<QAction*>(QStringLiteral("Speed5"))->trigger();  // unpaced
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        // As wide as the form, whatever the screen: the tool bar shows its
        // stop-time field rather than hiding it behind its extension button.
        // (Once shown, which would fit it inside the screen.)
        window_->resize(window_->maximumSize());
        QCoreApplication::processEvents();
        Form().SetYieldHook([this] { ++yields_; });
    }
    ExperimentForm& Form() { return window_->Form(); }
    ModelState& S() { return Form().State(); }
    template <typename T>
    T* Find(const QString& name) {
        return window_->findChild<T*>(name);
    }
    QLineEdit* Field(int textNo) { return Find<QLineEdit>(QStringLiteral("Text%1").arg(textNo)); }
    void Click(Command command) { Form().CommandButton(command)->click(); }
    // Ends the run at the n-th yield from now, should nothing else end it.
    void StopAtYield(int n) {
        const int at = yields_ + n;
        Form().SetYieldHook([this, at] {
            if (++yields_ == at) Form().OnStop();
        });
    }

    std::unique_ptr<MainWindow> window_;
    QStringList messages_;
    int yields_ = 0;
    MessageBoxHook previousHook_;
};

struct RunnerCase {
    const char* stopText;
    std::vector<std::string> inputs;  // NAME=TEXT, as the runner takes them
    const char* mode;                 // --mode, or null for the default
    bool kineticOnly;
};

const RunnerCase kRunnerCases[] = {
    {"0,0123", {}, nullptr, false},
    {"0.05", {}, nullptr, false},
    {"0,1", {}, "wl", false},
    {"2e-2", {"kF=8000", "VZk=0,3", "NC0=7"}, nullptr, true},
};

TEST_F(StopTimeTest, TheFieldsShowTheRunnersLastRowForTheSameInputsAndTime) {
    for (const RunnerCase& c : kRunnerCases) {
        SCOPED_TRACE(c.stopText);
        Open();
        window_->SetStopTimeText(QString::fromUtf8(c.stopText));
        EXPECT_EQ(window_->StopTimeText(), QString::fromUtf8(c.stopText));
        std::vector<std::string> args = c.inputs;
        for (const std::string& input : c.inputs) {
            const std::size_t eq = input.find('=');
            if (const std::optional<Input> f = FindInput(input.substr(0, eq)))
                Field(Row(*f).textNo)->setText(QString::fromStdString(input.substr(eq + 1)));
        }
        if (c.mode) {
            args.push_back(std::string("--mode=") + c.mode);
            Find<QRadioButton>("Option1")->click();
        }
        if (c.kineticOnly) {
            args.push_back("--vslk");
            Find<QCheckBox>("Check11")->setChecked(true);
        }
        args.push_back(std::string("--until=") + c.stopText);
        StopAtYield(100000);  // a safety net only

        Click(Command::Start);

        EXPECT_TRUE(messages_.isEmpty());
        EXPECT_EQ(Form().RunDepth(), 0);
        EXPECT_EQ(S().stopFlag, 1);  // as after a Stop
        const ModelState last = LastRowOfTheRunner(args);
        DisplayValues expected;
        ComputeDisplayValues(last, expected);
        ASSERT_GE(expected.count, 30);  // FZlkSR only with a path along Z
        for (int i = 0; i < expected.count; ++i) {
            const DisplayValue& v = expected.items[i];
            EXPECT_EQ(Field(v.textNo)->text(), QString::fromStdString(FormatNumber(v.value)))
                << "Text" << v.textNo;
        }
    }
}

TEST_F(StopTimeTest, ContinueAfterTheStopRunsOnUntilStop) {
    // Typed by the user and left: the time is read at Start and not again.
    QLineEdit* field = Find<QLineEdit>("StopTimeField");
    field->setFocus();
    QTest::keyClicks(field, "0,001");
    QTest::keyClick(field, Qt::Key_F5);
    const double stopped = S().t;
    EXPECT_GE(stopped, 0.001);
    EXPECT_LT(stopped, 0.00105);
    Field(Row(Input::Mt).textNo)->setFocus();  // the edit is finished by leaving the field
    StopAtYield(30);
    const int before = yields_;
    Click(Command::Continue);
    EXPECT_EQ(yields_ - before, 30);
    EXPECT_GT(S().t, stopped + 0.0025);
    // A new Start passes it again, once.
    Form().SetYieldHook(nullptr);
    Click(Command::Start);
    EXPECT_EQ(S().t, stopped);
}

TEST_F(StopTimeTest, ATimeSetDuringARunCountsAtOnceAndEndsTheOuterRunsToo) {
    // Set in the third yield; the display at T = 0,0006 ends the run.
    Form().SetYieldHook([this] {
        if (++yields_ == 3) window_->SetStopTimeText(QStringLiteral("0,00055"));
    });
    Click(Command::Start);
    EXPECT_EQ(yields_, 5);
    EXPECT_EQ(Field(text::t)->text(), QString::fromStdString(FormatNumber(S().t)));

    // Reached in a run nested in another one's yield: the outer run ends at
    // its next display, as after a Stop.
    // The nested run ends at T = 0,0005, the outer one at 0,0006.
    window_->SetStopTimeText(QStringLiteral("0,00045"));
    yields_ = 0;
    int deepest = 0;
    Form().SetYieldHook([&] {
        ++yields_;
        deepest = std::max(deepest, Form().RunDepth());
        if (yields_ == 2 && Form().RunDepth() == 1) Click(Command::Continue);
    });
    Click(Command::Start);
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(Form().RunDepth(), 0);
    EXPECT_NEAR(S().t, 0.0006, 1e-12);
}

TEST_F(StopTimeTest, EmptyOrBlanksMeanNoStopAndOtherTextsRefuseStart) {
    for (const char* none : {"", "   "}) {
        SCOPED_TRACE(none);
        window_->SetStopTimeText(QString::fromUtf8(none));
        StopAtYield(40);
        Click(Command::Start);
        EXPECT_TRUE(messages_.isEmpty());
        EXPECT_NEAR(S().tStart, 0.00401, 1e-12);  // 40 displays and the step after Stop
    }
    for (const char* bad : {"абв", "0,5с", "1,2,3", "--1"}) {
        SCOPED_TRACE(bad);
        messages_.clear();
        window_->SetStopTimeText(QString::fromUtf8(bad));
        Field(Row(Input::mk).textNo)->setText("7");  // would be read by a Start
        Field(Row(Input::Mt).textNo)->setFocus();
        const double tStart = S().tStart;
        Click(Command::Start);
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_EQ(messages_[0], "Введите правильно данные");
        EXPECT_EQ(S().tStart, tStart);  // no run, no reset
        EXPECT_EQ(S().mk, 1);           // and the form not read
        QLineEdit* field = Find<QLineEdit>("StopTimeField");
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), field->text());
        Field(Row(Input::mk).textNo)->setText("1");
    }
}

}  // namespace
}  // namespace orlek2
