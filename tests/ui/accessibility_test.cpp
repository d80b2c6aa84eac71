// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technology sees it: the fields named by their
// captions and the channel boxes by what they plot, in both languages; the
// drawings as images with their words; the moments of a run on the status
// line and in its announcements; and the output fields quiet during a run
// while assistive technology listens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "form/channels.h"
#include "form/inputs.h"
#include "form/outputs.h"
#include "tests/ui/experiment_fixture.h"
#include "ui/accessibility.h"
#include "ui/language.h"
#include "ui/run_status_bar.h"
#include "ui/scene_speaker.h"

namespace orlek2 {
namespace {

QString AccessibleText(QObject* object, QAccessible::Text what) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(what) : QStringLiteral("<no interface>");
}

QAccessible::Role AccessibleRole(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

class AccessibilityTest : public test::ExperimentWindowTest {
protected:
    void TearDown() override {
        ApplyLanguage(QStringLiteral("ru"));
        test::ExperimentWindowTest::TearDown();
    }
    QLineEdit* TextField(int textNo) { return Form().findChild<QLineEdit*>(QStringLiteral("Text%1").arg(textNo)); }
    QLabel* Label(int labelNo) {
        return Form().findChild<QLabel*>(labelNo ? QStringLiteral("Label%1").arg(labelNo) : QStringLiteral("L"));
    }
    RunStatusBar& Status() { return window_->RunStatus(); }
};

TEST_F(AccessibilityTest, EveryFieldAndBoxIsNamedInTheLanguageInUse) {
    struct Language {
        const char* code;
        const char* stepCaption;  // Label87, which differs between the two
        const char* channelBox;   // Check1's name
        const char* animation;
    } languages[] = {
        {"ru", "шаг решения, с", "Осциллограмма: NlL, Xk", "Анимация опыта"},
        {"en", nullptr, "Oscillogram: NlL, Xk", "Animation of the experiment"},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(ApplyLanguage(QString::fromLatin1(language.code)));
        for (const InputRow& row : kInputs) {
            const QString caption = Label(row.place.labelNo)->text();
            EXPECT_FALSE(caption.isEmpty());
            EXPECT_EQ(AccessibleText(TextField(row.textNo), QAccessible::Name), caption) << row.textNo;
        }
        for (const OutputRow& row : kOutputs)
            EXPECT_EQ(AccessibleText(TextField(row.textNo), QAccessible::Name), Label(row.place.labelNo)->text())
                << row.textNo;
        if (language.stepCaption)
            EXPECT_EQ(AccessibleText(TextField(Row(Input::h).textNo), QAccessible::Name),
                      QString::fromUtf8(language.stepCaption));
        else
            EXPECT_NE(AccessibleText(TextField(Row(Input::h).textNo), QAccessible::Name),
                      QStringLiteral("шаг решения, с"));
        EXPECT_EQ(AccessibleText(Form().findChild<QCheckBox*>(QStringLiteral("Check1")), QAccessible::Name),
                  QString::fromUtf8(language.channelBox));
        for (const ChannelRow& row : kChannels) {
            const QString name = AccessibleText(
                Form().findChild<QCheckBox*>(QStringLiteral("Check%1").arg(row.checkNo)), QAccessible::Name);
            EXPECT_TRUE(name.endsWith(QString::fromUtf8(row.plots.data(), row.plots.size())))
                << name.toStdString();
        }
        QWidget* animation = Form().findChild<QWidget*>(QStringLiteral("Picture1"));
        EXPECT_EQ(AccessibleRole(animation), QAccessible::Graphic);
        EXPECT_EQ(AccessibleText(animation, QAccessible::Name), QString::fromUtf8(language.animation));
        for (const char* view : {"Picture2", "Image1"}) {
            QWidget* w = Form().findChild<QWidget*>(QString::fromLatin1(view));
            EXPECT_EQ(AccessibleRole(w), QAccessible::Graphic) << view;
            EXPECT_FALSE(AccessibleText(w, QAccessible::Name).isEmpty()) << view;
            EXPECT_FALSE(AccessibleText(w, QAccessible::Description).isEmpty()) << view;
        }
        // Buttons tell their keys.
        EXPECT_TRUE(
            AccessibleText(Form().findChild<QWidget*>(QStringLiteral("Command1")), QAccessible::Description)
                .contains(QStringLiteral("F5")));
    }
}

TEST_F(AccessibilityTest, TheOscillogramSaysWhichChannelsItDraws) {
    QWidget* osc = Form().findChild<QWidget*>(QStringLiteral("Picture2"));
    EXPECT_EQ(AccessibleText(osc, QAccessible::Description),
              QStringLiteral("Точками рисуются: NlL, Xk, NsP, VXk, FXlk, VYk, Xl."));
    for (const char* box : {"Check1", "Check4", "Check5", "Check15"})
        Form().findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(false);
    EXPECT_EQ(AccessibleText(osc, QAccessible::Description),
              QStringLiteral("Ни один канал не выбран: точки не рисуются."));
    Form().findChild<QCheckBox*>(QStringLiteral("Check14"))->setChecked(true);
    EXPECT_EQ(AccessibleText(osc, QAccessible::Description), QStringLiteral("Точками рисуются: Vl."));
}

TEST_F(AccessibilityTest, TheMomentsOfARunAreShownAndSaidOnceTogetherWithItsEnd) {
    ASSERT_TRUE(Menu().Open(QString::fromUtf8(ORLEK2_SOURCE_DIR "/examples/03-tilt-and-drop.orlek2")));
    QWidget* animation = Form().findChild<QWidget*>(QStringLiteral("Picture1"));
    EXPECT_EQ(AccessibleText(animation, QAccessible::Description),
              QStringLiteral("Книга лежит на листе; расчёт ещё не начат."));
    Form().OnStart();  // to the file's stop time, 0,8 s
    EXPECT_EQ(Status().NoticeText(),
              "Книга коснулась стола, T = 0,293 с. Книга наклонилась больше чем на 3°, T = 0,286 с. "
              "Книга начала скользить по листу, T = 0,019 с");
    // The animation's words as the run left it.
    const QString words = AccessibleText(animation, QAccessible::Description);
    EXPECT_EQ(words, QStringLiteral("Книга на столе, не наклонена. T = 0,8 с, скорость листа 4,801 м/с."));
    EXPECT_EQ(words, Status().Scene().AnimationWords());
    // What came close together is said together, the end last.
    QElapsedTimer waited;
    waited.start();
    while (!Status().LastAnnouncement().endsWith(QStringLiteral("Достигнуто T = 0,8 с")) &&
           waited.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_TRUE(Status().LastAnnouncement().endsWith(QStringLiteral("Достигнуто T = 0,8 с")))
        << Status().LastAnnouncement().toStdString();

    // A new Start begins the moments anew, in the language in use.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    EXPECT_TRUE(Status().NoticeText().startsWith(QStringLiteral("The book touched the table, T = 0.293 s")))
        << Status().NoticeText().toStdString();
    Form().SetYieldHook([this] { Form().OnStop(); });
    Form().OnStart();
    EXPECT_EQ(Status().NoticeText(), QString());
}

TEST_F(AccessibilityTest, QuietOutputsHoldBackOnlyTheirTextChangesUnlessFocused) {
    QLineEdit* output = TextField(10);  // T, an output field: quiet during runs
    QLineEdit* input = TextField(8);
    QAccessibleTextUpdateEvent outputText(output, 0, QStringLiteral("0"), QStringLiteral("1"));
    QAccessibleTextCursorEvent outputCaret(output, 0);
    QAccessibleEvent outputName(output, QAccessible::NameChanged);
    QAccessibleTextUpdateEvent inputText(input, 0, QStringLiteral("0"), QStringLiteral("1"));
    struct Case {
        const char* what;
        QAccessibleEvent* event;
        bool heldWhenQuiet;
    } cases[] = {
        {"an output's text", &outputText, true},
        {"an output's caret", &outputCaret, true},
        {"an output's name", &outputName, false},
        {"an input's text", &inputText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetTextChangesQuiet(true);
        EXPECT_EQ(HeldBack(c.event), c.heldWhenQuiet);
        SetTextChangesQuiet(false);
        EXPECT_FALSE(HeldBack(c.event));
    }
    // The focused output field is read as it changes.
    window_->activateWindow();
    output->setFocus();
    if (QApplication::focusWidget() == output) {
        SetTextChangesQuiet(true);
        EXPECT_FALSE(HeldBack(&outputText));
        SetTextChangesQuiet(false);
    }
}

TEST_F(AccessibilityTest, ARunGoesQuietOnlyWhileAssistiveTechnologyListens) {
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening);
        AssumeAccessibilityActive(listening);
        bool quietInRun = !listening;
        Form().SetYieldHook([&] {
            quietInRun = TextChangesQuiet();
            if (Form().State().t >= 0.01) Form().OnStop();
        });
        Form().OnStart();
        AssumeAccessibilityActive(false);
        EXPECT_EQ(quietInRun, listening);
        EXPECT_FALSE(TextChangesQuiet());
        // The fields show the run's last display all the same.
        EXPECT_EQ(TextField(10)->text(), QString::fromStdString(Form().ReadText(10)));
        EXPECT_NE(TextField(10)->text(), QStringLiteral("Text10"));
    }
}

TEST_F(AccessibilityTest, TabIntoTheLawLandsOnTheChosenLaw) {
    auto focused = [this] { return window_->focusWidget() ? window_->focusWidget()->objectName() : QString(); };
    QWidget* lastButton = Form().findChild<QWidget*>(QStringLiteral("Command4"));
    QWidget* firstBox = Form().findChild<QWidget*>(QStringLiteral("Check13"));
    for (const char* chosen : {"Option3", "Option1", "Option2"}) {
        SCOPED_TRACE(chosen);
        Form().findChild<QRadioButton*>(QString::fromLatin1(chosen))->setChecked(true);
        lastButton->setFocus();
        QTest::keyClick(lastButton, Qt::Key_Tab);
        EXPECT_EQ(focused(), QString::fromLatin1(chosen));
        // And on from it to the options, past the other laws.
        QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), QStringLiteral("Check13"));
        QTest::keyClick(firstBox, Qt::Key_Backtab);
        EXPECT_EQ(focused(), QString::fromLatin1(chosen));
    }
}

TEST_F(AccessibilityTest, EveryTipIsAlsoTheControlsWhatsThis) {
    for (const char* name : {"Text8", "Text10", "Check1", "Option2", "Command1"}) {
        QWidget* w = Form().findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->whatsThis().isEmpty()) << name;
        EXPECT_EQ(w->whatsThis(), w->toolTip()) << name;
    }
}

}  // namespace
}  // namespace orlek2
