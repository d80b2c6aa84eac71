// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: the run's state as it goes and as it ended, the model time,
// the file, and after a refused Start the field at fault and why.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QStatusBar>

#include "form/inputs.h"
#include "model/model_error.h"
#include "io/trace_columns.h"
#include "model/number_text.h"
#include "tools/orlek2_run.h"
#include "tests/ui/experiment_fixture.h"
#include "ui/language.h"
#include "ui/run_status_bar.h"
#include "app/run_words.h"

namespace orlek2 {
namespace {

class RunStatusBarTest : public test::ExperimentWindowTest {
protected:
    RunStatusBar& Status() { return window_->RunStatus(); }
    QLineEdit* Field(Input input) {
        return Form().findChild<QLineEdit*>(QStringLiteral("Text%1").arg(Row(input).textNo));
    }
    void SetText(Input input, const char* text) { Field(input)->setText(QString::fromUtf8(text)); }
    QString TimeOf(const ModelState& s) {
        return QStringLiteral("T = %1 с")
            .arg(QString::number(s.t, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
};

TEST_F(RunStatusBarTest, TheStateFollowsTheRunAndTellsHowItEnded) {
    EXPECT_EQ(Status().StateText(), "Остановлено");
    EXPECT_EQ(Status().TimeText(), "T = 0,0000 с");
    EXPECT_TRUE(window_->statusBar()->isVisible());

    // During the run, at the speed chosen; the yield stops it.
    window_->findChild<QAction*>(QStringLiteral("Speed3"))->trigger();  // ×1
    QStringList during;
    Form().SetYieldHook([&] {
        during << Status().StateText();
        Form().OnStop();
    });
    Form().OnStart();
    EXPECT_EQ(during, QStringList{"Идёт расчёт, ×1"});
    EXPECT_EQ(Status().StateText(), "Остановлено");
    EXPECT_EQ(Status().TimeText(), TimeOf(Form().State()));
    EXPECT_EQ(Status().TimeText(), "T = 0,0001 с");

    window_->findChild<QAction*>(QStringLiteral("Speed5"))->trigger();  // unpaced
    during.clear();
    Form().OnContinue();
    EXPECT_EQ(during, QStringList{"Идёт расчёт, максимальная скорость"});
    Form().SetYieldHook({});

    // The stop time reached.
    window_->SetStopTimeText(QStringLiteral("0,001"));
    Form().OnStart();
    EXPECT_EQ(Status().StateText(), "Достигнуто T = 0,001 с");
    EXPECT_EQ(Status().TimeText(), TimeOf(Form().State()));

    // A run error: the sheet stops at once with no static friction at all.
    window_->SetStopTimeText(QString());
    SetText(Input::kfP, "0");
    Form().OnStart();
    EXPECT_EQ(messages_, std::vector<QString>{kRunErrorText});
    EXPECT_EQ(Status().StateText(), "Ошибка решения уравнений");
    // A new run forgets it.
    SetText(Input::kfP, "0,4");
    Form().SetYieldHook([this] { Form().OnStop(); });
    Form().OnStart();
    EXPECT_EQ(Status().StateText(), "Остановлено");
}

TEST_F(RunStatusBarTest, AnErrorInANestedRunIsWhatTheOuterRunsEndShows) {
    // In the outer run's first yield a Start with kfP = 0 runs nested and
    // fails; the outer run ends with it, by the host, not by an error of its own.
    int yields = 0;
    QStringList during;
    Form().SetYieldHook([&] {
        during << Status().StateText();
        if (++yields == 1) {
            SetText(Input::kfP, "0");
            Form().OnStart();
        }
    });
    Form().OnStart();
    EXPECT_EQ(Form().RunDepth(), 0);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(during.isEmpty());
    for (const QString& state : during) EXPECT_EQ(state, "Идёт расчёт, максимальная скорость");
    EXPECT_EQ(Status().StateText(), "Ошибка решения уравнений");
}

TEST_F(RunStatusBarTest, ARefusedStartNamesTheFieldAndWhyOnceTheBoxHasClosed) {
    struct Case {
        Input input;
        const char* text;
        const char* notice;
    };
    const Case cases[] = {
        {Input::kfP, "x", "kfP: «x» — не число"},
        {Input::NC0, "40000", "NC0 = 40000: больше 32767"},
        {Input::NC0, "-1e9", "NC0 = -1e9: меньше −32768"},
        // Zero is outside the bounds of both as well.
        {Input::kF, "0", "kF = 0: деление на ноль при подготовке Yk. Неправдоподобно: kF = 0 (должно быть > 0)"},
        {Input::Mx, "0",
         "Mx = 0: деление на ноль при подготовке Xk0/Mx. Неправдоподобно: Mx = 0 (должно быть > 0)"},
        {Input::Xk0, "1e307", "Переполнение при подготовке Xk0/Mx: Xk0 = 1e307, Mx = 0,05"},
    };
    // While the box is open the bar still shows what it showed before.
    QString noticeDuringBox;
    SetMessageBoxHook([&](const QString&, const QString& text) {
        messages_.push_back(text);
        noticeDuringBox = Status().NoticeText();
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        const QString before = Field(c.input)->text();
        messages_.clear();
        noticeDuringBox = QStringLiteral("unset");
        SetText(c.input, c.text);
        Form().OnStart();
        EXPECT_EQ(messages_, std::vector<QString>{"Введите правильно данные"});
        EXPECT_EQ(noticeDuringBox, "");
        EXPECT_EQ(Status().NoticeText(), QString::fromUtf8(c.notice));
        EXPECT_EQ(Status().StateText(), "Остановлено");
        // A Start that takes the inputs clears it.
        Field(c.input)->setText(before);
        Form().SetYieldHook([this] { Form().OnStop(); });
        Form().OnStart();
        Form().SetYieldHook({});
        EXPECT_EQ(Status().NoticeText(), "");
    }

    // The stop time of the tool bar, a field outside the form.
    window_->SetStopTimeText(QStringLiteral("0,5x"));
    Form().OnStart();
    EXPECT_EQ(Status().NoticeText(), "Стоп при T, с: «0,5x» — не число");
}

// Implausible inputs are marked and named, and the run is the one given:
// its record is the batch runner's for the same inputs.
TEST_F(RunStatusBarTest, ImplausibleInputsAreMarkedNamedAndRunAsGiven) {
    SetText(Input::kfD, "0,5");
    SetText(Input::MV, "-1");
    window_->SetStopTimeText(QStringLiteral("0,0005"));
    Form().OnStart();
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(Status().StateText(), "Достигнуто T = 0,0005 с");
    EXPECT_EQ(Status().NoticeText(),
              "Неправдоподобно: MV = -1 (должно быть > 0); kfD = 0,5 (должно быть ≤ kfP = 0,4)");
    for (const InputRow& row : kInputs) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Form().MarkedImplausible(row.input), row.input == Input::kfD || row.input == Input::MV);
    }
    // The mark is the field's frame, orange.
    const auto frameColour = [this](Input input) {
        const QImage image = Field(input)->grab().toImage();
        return image.pixelColor(static_cast<int>(image.devicePixelRatio()), image.height() / 2);
    };
    EXPECT_EQ(frameColour(Input::kfD), ExperimentForm::kImplausibleColor);
    EXPECT_NE(frameColour(Input::kfP), ExperimentForm::kImplausibleColor);

    std::ostringstream out, err;
    ASSERT_EQ(RunBatch({"kfD=0,5", "MV=-1", "--until=0.0005"}, out, err), kExitOk);
    std::string last = out.str();
    last.pop_back();
    last = last.substr(last.rfind('\n') + 1);
    std::string row;
    AppendTraceRow(row, Form().State());
    EXPECT_EQ(row, last + "\n");

    // An edit takes back its own field's mark; the next Start looks again.
    SetText(Input::kfD, "0,3");
    EXPECT_FALSE(Form().MarkedImplausible(Input::kfD));
    EXPECT_TRUE(Form().MarkedImplausible(Input::MV));
    SetText(Input::kfD, "0,6");
    SetText(Input::MV, "1");
    Form().OnStart();
    EXPECT_TRUE(Form().MarkedImplausible(Input::kfD));
    EXPECT_FALSE(Form().MarkedImplausible(Input::MV));
    // A text that does not convert: Start refuses it before any bound.
    SetText(Input::mk, "x");
    Form().OnStart();
    EXPECT_FALSE(Form().MarkedImplausible(Input::kfD));
    EXPECT_EQ(Status().NoticeText(), "mk: «x» — не число");
}

// A refusal's reason and the warnings are about the inputs of their Start:
// another experiment opened takes them away; a file that does not open, or
// a save, leaves them.
TEST_F(RunStatusBarTest, AnotherExperimentOpenedClearsWhatAStartSaidOfTheInputs) {
    const QString other = QString::fromStdString(Write("other.orlek2", "orlek2-experiment=1\nmk=2\n"));
    struct Case {
        const char* what;
        Input input;
        const char* text;
        const char* notice;
    };
    const Case cases[] = {
        {"refused", Input::kfP, "x", "kfP: «x» — не число"},
        {"implausible", Input::MV, "-1", "Неправдоподобно: MV = -1 (должно быть > 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Menu().Open(other));
        SetText(c.input, c.text);
        window_->SetStopTimeText(QStringLiteral("0,0005"));
        Form().OnStart();
        ASSERT_EQ(Status().NoticeText(), QString::fromUtf8(c.notice));
        EXPECT_FALSE(Menu().Open(QPath("missing.orlek2")));
        EXPECT_EQ(Status().NoticeText(), QString::fromUtf8(c.notice));
        ASSERT_TRUE(Menu().Save(QPath("kept.orlek2")));
        EXPECT_EQ(Status().NoticeText(), QString::fromUtf8(c.notice));
        ASSERT_TRUE(Menu().Open(other));
        EXPECT_EQ(Status().NoticeText(), "");
    }
}

TEST_F(RunStatusBarTest, TheWindowIsSizedWithTheBarAsItWillBeShown) {
    // A window sized a pixel short of the bar would scroll the form.
    MainWindow fresh;
    const QSize before = fresh.sizeHint();
    fresh.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fresh.sizeHint(), before);
    EXPECT_GT(fresh.statusBar()->height(), 0);
}

TEST_F(RunStatusBarTest, TheTextsFollowTheLanguage) {
    SetText(Input::kF, "0");
    Form().OnStart();
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    EXPECT_EQ(Status().NoticeText(),
              "kF = 0: division by zero while preparing Yk. Implausible: kF = 0 (should be > 0)");
    EXPECT_EQ(Status().StateText(), "Stopped");
    EXPECT_EQ(Status().TimeText(), "T = 0,0000 s");
    EXPECT_EQ(Status().FileText(), "no file");
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("ru")));
    EXPECT_EQ(Status().NoticeText(),
              "kF = 0: деление на ноль при подготовке Yk. Неправдоподобно: kF = 0 (должно быть > 0)");
}

TEST_F(RunStatusBarTest, TheFileIsTheOneLastOpenedOrSaved) {
    EXPECT_EQ(Status().FileText(), "без файла");
    ASSERT_TRUE(Menu().Save(QPath("lesson 1.orlek2")));
    EXPECT_EQ(Status().FileText(), "lesson 1.orlek2");
    const std::string other = Write("other.orlek2", "orlek2-experiment=1\nmk=2\n");
    ASSERT_TRUE(Menu().Open(QString::fromStdString(other)));
    EXPECT_EQ(Status().FileText(), "other.orlek2");
    // One that does not open leaves it.
    EXPECT_FALSE(Menu().Open(QPath("missing.orlek2")));
    EXPECT_EQ(Status().FileText(), "other.orlek2");
}

// The shared words give T as the status bar has always shown it, Qt's
// rounding of a half away from zero included: over the times a run shows
// (steps of h from 0, the halves n/32, the small and the large).
TEST(RunTimeNumberTest, IsQtsFourDecimals) {
    std::vector<double> times = {0, 1e-300, 2.5e-5, 0.00005, 0.99995, 9.99995, 1e9 + 0.03125};
    for (int n = -64; n <= 4096; ++n) times.push_back(n / 32.0);
    double t = 0;
    for (int i = 0; i < 200000; ++i) times.push_back(t += 1e-5);
    for (const double t : times) {
        const QString qt = QString::number(t, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
        ASSERT_EQ(QString::fromStdString(RunTimeNumber(t)), qt) << t;
    }
}

}  // namespace
}  // namespace orlek2
