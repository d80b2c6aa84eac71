// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: its place, size and controls, the structure of the help
// text, and its life: one window at a time, rebuilt after a close, independent
// of the main window.
#include "ui/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "tests/ui/qt_app.h"
#include "ui/help_text.h"
#include "ui/window_placement.h"

namespace orlek2 {
namespace {

// Checks the About window and its help text through ShowAboutWindow and HelpText. The window tests
// share a fixture that closes visible About windows before and after each test, and they find
// windows and controls by object name. Closing only schedules a deletion, so tests that depend on
// the window being gone call FlushDeletes. The help text tests need no window: they split the text
// at CR LF pairs into lines and at double pairs into paragraphs, then check counts, indents,
// legends and quoted wording.
const QString kCrLf = QStringLiteral("\r\n");

// Closed windows are deleted when the event loop comes round; tests bring
// that moment forward.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A closed window that is not yet deleted is still among the top-level widgets, but hidden. The
// visibility test leaves it out, so a size of 1 means one open window even while an old one waits
// for deletion.
std::vector<QWidget*> VisibleAboutWindows() {
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("Form2") && widget->isVisible()) found.push_back(widget);
    }
    return found;
}

// The deletions run after the loop, so the pointers in the list stay valid while the windows are
// being closed.
void CloseAboutWindows() {
    for (QWidget* widget : VisibleAboutWindows()) widget->close();
    FlushDeletes();
}

class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Widgets need a QApplication, so this stands before the first use of them.
        test::TestApp();
        CloseAboutWindows();
    }
    // Runs even when an ASSERT has ended the test early, so its window does not reach the next
    // test.
    void TearDown() override { CloseAboutWindows(); }

    // Gives null when no descendant has this name, and also when the one that has it is not a T.
    // Asking for a concrete class therefore checks the control's type as well.
    template <typename T>
    static T* Control(QWidget* window, const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(AboutWindowTest, WindowHasItsCaptionIconFixedClientAreaAndPlace) {
    QWidget* window = ShowAboutWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("About"));
    EXPECT_FALSE(window->windowIcon().isNull());
    // 6345 x 3495 twips at 495, 5010 twips: the client area, not the frame;
    // moved inside a screen too small for that place.
    const QRect frame = window->frameGeometry().translated(QPoint(33, 334) - window->geometry().topLeft());
    const QRect place = FitIntoArea(frame, window->screen()->availableGeometry());
    EXPECT_EQ(window->geometry(), QRect(33, 334, 423, 233).translated(place.topLeft() - frame.topLeft()));
    EXPECT_EQ(window->minimumSize(), QSize(423, 233));
    EXPECT_EQ(window->maximumSize(), QSize(423, 233));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(AboutWindowTest, ControlsStandAtTheirPlaces) {
    QWidget* window = ShowAboutWindow();
    struct Case {
        const char* name;
        QRect place;  // twips / 15
    };
    const Case cases[] = {
        {"Text1", QRect(0, 0, 421, 193)},
        {"Label2", QRect(0, 193, 417, 17)},
        {"Label1", QRect(8, 208, 289, 41)},
        {"Command1", QRect(336, 210, 81, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = Control<QWidget>(window, c.name);
        ASSERT_NE(control, nullptr);
        // findChild searches at every depth, so this is what shows that the control sits directly
        // on the window, and that its geometry is in window coordinates.
        EXPECT_EQ(control->parentWidget(), window);
        EXPECT_EQ(control->geometry(), c.place);
        EXPECT_TRUE(control->isVisible());
    }
    EXPECT_NE(Control<QPlainTextEdit>(window, "Text1"), nullptr);
    EXPECT_NE(Control<QLabel>(window, "Label1"), nullptr);
    EXPECT_NE(Control<QLabel>(window, "Label2"), nullptr);
    auto* close = Control<QPushButton>(window, "Command1");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Закрыть"));
}

TEST_F(AboutWindowTest, TextBoxWrapsAtItsWidthWithAVerticalScrollBarOnly) {
    QWidget* window = ShowAboutWindow();
    auto* text = Control<QPlainTextEdit>(window, "Text1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Read, not edited: Tab leaves the box, and a keyboard caret reads it.
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->tabChangesFocus());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);

    QApplication::processEvents();
    // Wrapped: nothing sticks out sideways, and the text is far taller than
    // the box.
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    // One block per line of the text: the legends keep their own lines.
    EXPECT_EQ(text->document()->blockCount(), HelpText().split(kCrLf).size());
}

TEST_F(AboutWindowTest, LoadPutsTheHelpTextIntoTheBox) {
    QWidget* window = ShowAboutWindow();
    auto* text = Control<QPlainTextEdit>(window, "Text1");
    ASSERT_NE(text, nullptr);
    // The box keeps lines as blocks and gives them back joined by LF.
    QString expected = HelpText();
    expected.replace(kCrLf, QStringLiteral("\n"));
    EXPECT_EQ(text->toPlainText(), expected);
}

TEST_F(AboutWindowTest, LabelsFitTheVisiblePartOfTheirPlaces) {
    QWidget* window = ShowAboutWindow();
    // The client area in its own coordinates, starting at 0, 0 like the geometry of the labels, so
    // the two can be intersected.
    const QRect client(QPoint(0, 0), window->size());
    for (const char* name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        auto* label = Control<QLabel>(window, name);
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->text().isEmpty());
        // The font metrics calls below measure a single line, so a break in the text would make
        // their results meaningless.
        EXPECT_FALSE(label->text().contains(QLatin1Char('\n')));
        // Label1 runs from 208 to 249 in a window 233 high, so 25 of its 41 pixels are visible and
        // the text has to fit into those.
        const QRect visible = label->geometry().intersected(client);
        const QRect needed = label->fontMetrics().boundingRect(label->text());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), visible.width());
        EXPECT_LE(needed.height(), visible.height());
    }
    // Label1, which reaches below the window's bottom, shows its text at its top.
    EXPECT_TRUE(Control<QLabel>(window, "Label1")->alignment() & Qt::AlignTop);
    EXPECT_TRUE(Control<QLabel>(window, "Label1")->text().contains(QStringLiteral("@example.org")));
}

// ---------------------------------------------------------------------------
// The help text.

QStringList Paragraphs() { return HelpText().split(QStringLiteral("\r\n\r\n")); }

// Counts spaces only, not tabs. An empty line gives 0, and a line of nothing but spaces gives its
// full length.
int LeadingBlanks(const QString& line) {
    int count = 0;
    while (count < line.size() && line.at(count) == QLatin1Char(' ')) ++count;
    return count;
}

// Whole lines without their break. The indent and the closing blank are part of the comparison, so
// an editor must not trim them.
const char* const kSheetLegend[] = {
    "        V0 - постоянная скорость движения листа ",
    "        dVl - амплитуда изменения скорости относительно V0 ",
    "        w0 - частота изменения колебаний скорости ",
    "        t - время ",
};

// Eleven lines; neighbouring literals without a comma between them form one entry. The order
// matters twice: the entries are compared with the text by position, and entry 2, the one without
// a closing blank, is picked out by its index in LinesEndWithOneBlankBeforeTheirBreak.
const char* const kFieldLegend[] = {
    "NlL,NlP - реакция листа соответственно на левую и правую точки книги, касающиеся листа ",
    "NsL,NsP - реакция стола соответственно на левую и правую точки книги касающиеся стола ",
    "FXlk,FXls,FXks - силы трения действующие соответственно со стороны листа на книгу, со "
    "стороны листа на стол и со стороны книги на стол вдоль оси X",
    "FZlk - сила трения действующая со стороны листа на книгу вдоль оси Z ",
    "Slk,Sls,Sks - смещение точек соответственно листа относительно книги, листа относительно "
    "стола и книги относительно стола по оси X ",
    "Xk,Yk,fik - координаты книги по осям X и Y и угол поворота книги в этой плоскости ",
    "VXk,VYk,wk - скорости книги по осям X и Y и угловая скорость поворота книги в плоскости XY ",
    "Ek - кинетическая энергия книги ",
    "EXlk, EXls - энергия затраченная листом на трение о книгу и о стол по оси X ",
    "EZlk - энергия затраченная книгой на трение о лист по оси Z ",
    "Alfa - угол между суммарной скоростью проскальзывания книги по листу и осью X ",
};

TEST(HelpTextTest, LinesEndInCrLfOnlyAndTheTextEndsWithoutABreak) {
    const QString text = HelpText();
    // With the CR LF pairs taken out, any CR or LF still left was standing alone.
    QString withoutCrLf = text;
    withoutCrLf.remove(kCrLf);
    EXPECT_FALSE(withoutCrLf.contains(QLatin1Char('\r')));
    EXPECT_FALSE(withoutCrLf.contains(QLatin1Char('\n')));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\r')));
    // Three breaks in a row would be a second empty line, and the split into paragraphs would then
    // leave a stray break at the start of the next one.
    EXPECT_FALSE(text.contains(QStringLiteral("\r\n\r\n\r\n")));
    // A little more than nine thousand characters.
    EXPECT_GT(text.size(), 9000);
    EXPECT_LT(text.size(), 10000);
    // This character appears where bytes could not be decoded, so finding it would point to a
    // wrong encoding of the text.
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
}

TEST(HelpTextTest, TenParagraphsWithTheirIndents) {
    const QStringList paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 10);
    const int indents[10] = {10, 5, 9, 8, 6, 7, 6, 9, 8, 0};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(LeadingBlanks(paragraphs[i]), indents[i]);
        EXPECT_GT(paragraphs[i].trimmed().size(), 0);
        // Every paragraph but the two with legends is one long line.
        const qsizetype lines = paragraphs[i].split(kCrLf).size();
        // Index 1 has a lead-in, four legend lines and a closing sentence, 1 + 4 + 1 = 6. Index 5
        // has a heading and eleven legend lines, 1 + 11 = 12.
        EXPECT_EQ(lines, i == 1 ? 6 : i == 5 ? 12 : 1);
    }
    EXPECT_TRUE(paragraphs[0].startsWith(
        QString(10, QLatin1Char(' ')) + QStringLiteral("Данная программа Orlek2 позволяет "
                                                       "продемонстрировать на конкретном ")));
}

TEST(HelpTextTest, LegendOfTheSheetLawStandsLineByLine) {
    // value() gives an empty string when the paragraph does not exist. That splits into one line,
    // so the ASSERT below fails cleanly instead of an index running out of range.
    const QStringList lines = Paragraphs().value(1).split(kCrLf);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("задаете движение по этому закону, где  ")));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[1 + i], QString::fromUtf8(kSheetLegend[i]));
    EXPECT_TRUE(lines[5].startsWith(
        QStringLiteral("А, если Вы выберете режим <V0+/-dVl>, то скорость листа будет изменяться ")));
}

TEST(HelpTextTest, LegendOfTheFieldsFollowsItsHeadingLineByLine) {
    const QStringList lines = Paragraphs().value(5).split(kCrLf);
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Обозначения около текстовых ")));
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(lines[1 + i], QString::fromUtf8(kFieldLegend[i]));
    }
}

TEST(HelpTextTest, QuotedWordingStandsInItsParagraphInOrder) {
    // The quotes must be listed in the order of the text, because each search starts where the
    // previous quote was found.
    struct Quote {
        int paragraph;  // 1-based
        const char* text;
    };
    const Quote quotes[] = {
        {1, "Данная программа Orlek2 позволяет продемонстрировать на конкретном "},
        {1, "методом Рунге-Кутта по 4-м коэффициентам"},
        {2, "\"скорость листа под книгой по оси X\""},
        {2, "Wl*t"},
        {2, "V0+dVl*Sin(w0*t)"},
        {2, "задаете движение по этому закону, где  \r\n"},
        {2, "А, если Вы выберете режим <V0+/-dVl>, то скорость листа будет изменяться "},
        {2, "Vl=V0+dVl*sign(Sin(w0*t))"},
        {3, "постоянную скорость скольжения книги относительно листа по "},
        {3, "\"VSlk=VX+VZ\""},
        {4, "F=kfD*N"},
        {4, "F=kfP*N*S/S0"},
        {4, "\"SleepS0\""},
        {4, "(подобие петли гистерезиса)"},
        {5, "жесткие, а книга обладает жесткостью kF (хотя можно считать и наоборот). "},
        {6, "Обозначения около текстовых "},
        {7, "которые выводятся в окошках FXlkSR, FXlsSR и FZlkSR."},
        {8, "надо в окошке dY задать эту величину со знаком минус или плюс. "},
        {9, "<Начать>"},
        {9, "<Остановить>"},
        {9, "<Продолжить>"},
        {9, "<Сделать NC0 шагов решения>"},
        {9, "количество шагов решения через которое данные "},
        {9, "<Выход>"},
        {9, "<About>"},
    };
    const QString text = HelpText();
    const QStringList paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 10);
    // Where each paragraph starts in the whole text.
    std::vector<qsizetype> starts;
    qsizetype at = 0;
    for (const QString& paragraph : paragraphs) {
        starts.push_back(at);
        // The 4 is the length of the CR LF CR LF that the split removed. After a first paragraph
        // of 100 characters, the second starts at 104.
        at += paragraph.size() + 4;
    }
    qsizetype last = 0;
    for (const Quote& quote : quotes) {
        const QString wanted = QString::fromUtf8(quote.text);
        SCOPED_TRACE(quote.text);
        const qsizetype begin = starts[quote.paragraph - 1];
        // Starts no earlier than the quote's own paragraph and no earlier than the previous quote.
        // A wording that occurs only before that point counts as missing.
        const qsizetype found = text.indexOf(wanted, std::max(last, begin));
        ASSERT_GE(found, 0) << "missing, or out of order";
        // The search runs on to the end of the whole text, so a match in a later paragraph has to
        // be ruled out here.
        EXPECT_LE(found + wanted.size(), begin + paragraphs[quote.paragraph - 1].size());
        // The start of the match, not its end, so the next quote may overlap this one but not
        // begin before it.
        last = found;
    }
}

TEST(HelpTextTest, LinesEndWithOneBlankBeforeTheirBreak) {
    const QStringList lines = HelpText().split(kCrLf);
    const QString sheetLegendLead = QStringLiteral("задаете движение по этому закону, где  ");
    const QString frictionLegend = QString::fromUtf8(kFieldLegend[2]);
    // Stops one short, because the last line has no break after it and is checked separately
    // below.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;  // the empty line between paragraphs
        SCOPED_TRACE(line.right(40).toStdString());
        if (line.endsWith(sheetLegendLead)) continue;  // two blanks, as quoted
        if (line == frictionLegend) continue;          // no blank, as quoted
        EXPECT_TRUE(line.endsWith(QLatin1Char(' ')));
        EXPECT_FALSE(line.endsWith(QStringLiteral("  ")));
    }
    // The closing greeting is the last line and is not followed by a break.
    EXPECT_EQ(LeadingBlanks(lines.last()), 0);
    EXPECT_FALSE(lines.last().isEmpty());
}

// ---------------------------------------------------------------------------
// The window's life.

TEST_F(AboutWindowTest, SecondAboutBringsTheSameWindowForwardKeepingTypedText) {
    QWidget* first = ShowAboutWindow();
    auto* text = Control<QPlainTextEdit>(first, "Text1");
    ASSERT_NE(text, nullptr);
    // A text that HelpText would not produce. If the second call loaded the box again, this text
    // would be lost.
    text->setPlainText(QStringLiteral("набрано пользователем"));

    QWidget* second = ShowAboutWindow();
    EXPECT_EQ(second, first);
    EXPECT_EQ(VisibleAboutWindows().size(), 1u);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("набрано пользователем"));
}

TEST_F(AboutWindowTest, ClosingDiscardsTheWindowAndTheNextAboutBuildsTheTextAfresh) {
    enum class By { Button, Frame, Escape };
    struct Case {
        const char* how;
        By by;
        bool deletedBeforeReopen;
    };
    const Case cases[] = {
        {"button, then deleted", By::Button, true},
        {"frame, then deleted", By::Frame, true},
        {"Esc, then deleted", By::Escape, true},
        {"button, reopened before the deletion", By::Button, false},
        {"frame, reopened before the deletion", By::Frame, false},
        {"Esc, reopened before the deletion", By::Escape, false},
    };
    QString fresh = HelpText();
    fresh.replace(kCrLf, QStringLiteral("\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QPointer<QWidget> window = ShowAboutWindow();
        auto* text = Control<QPlainTextEdit>(window, "Text1");
        ASSERT_NE(text, nullptr);
        text->insertPlainText(QStringLiteral("лишнее"));
        ASSERT_NE(text->toPlainText(), fresh);

        switch (c.by) {
        case By::Button: Control<QPushButton>(window, "Command1")->click(); break;
        case By::Frame: window->close(); break;
        case By::Escape: QTest::keyClick(text, Qt::Key_Escape); break;
        }
        EXPECT_FALSE(window->isVisible());
        if (c.deletedBeforeReopen) {
            FlushDeletes();
            EXPECT_TRUE(window.isNull());
        }

        QWidget* reopened = ShowAboutWindow();
        ASSERT_NE(reopened, nullptr);
        EXPECT_TRUE(reopened->isVisible());
        EXPECT_EQ(Control<QPlainTextEdit>(reopened, "Text1")->toPlainText(), fresh);
        EXPECT_EQ(VisibleAboutWindows().size(), 1u);
        FlushDeletes();
        EXPECT_TRUE(window.isNull());
        reopened->close();
        FlushDeletes();
    }
}

TEST_F(AboutWindowTest, TabGoesFromTheTextToTheButtonWithoutTypingATab) {
    QWidget* window = ShowAboutWindow();
    auto* text = Control<QPlainTextEdit>(window, "Text1");
    ASSERT_NE(text, nullptr);
    const QString before = text->toPlainText();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(text->toPlainText(), before);
    EXPECT_EQ(window->focusWidget(), Control<QPushButton>(window, "Command1"));
    window->close();
    FlushDeletes();
}

TEST_F(AboutWindowTest, StaysOpenWhenTheMainWindowCloses) {
    // A bare QWidget is enough as the main window here. It is not deleted on close, so it can
    // still be asked for its visibility afterwards.
    auto main = std::make_unique<QWidget>();
    main->setWindowTitle(QStringLiteral("Orlek2"));
    main->show();
    QWidget* about = ShowAboutWindow();
    EXPECT_NE(about->parentWidget(), main.get());

    main->close();
    // Had closing the main window also closed the About window, its pending deletion would run
    // here.
    FlushDeletes();
    EXPECT_FALSE(main->isVisible());
    ASSERT_EQ(VisibleAboutWindows().size(), 1u);
    EXPECT_EQ(VisibleAboutWindows().front(), about);
}

TEST_F(AboutWindowTest, ProgramEndsOnlyWhenBothWindowsAreClosed) {
    // Any other visible top-level window would keep the last-window signal from coming, and the
    // test would only end through its guard.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) GTEST_SKIP() << "another test left a window open";
    }
    // With this setting off, closing the last window would not end exec().
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    // The application only reports its last window closed, and quits, from
    // inside its event loop; run it for the two closes.
    int lastClosed = 0;
    // Kept so that it can be disconnected: the lambda refers to a local variable, while qApp lives
    // on after the test.
    const QMetaObject::Connection counter =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&lastClosed] { ++lastClosed; });
    auto main = std::make_unique<QWidget>();
    main->show();
    QPointer<QWidget> about = ShowAboutWindow();

    // The -1 stays if the timer's lambda never runs, which sets that apart from a correct count of
    // 0.
    int lastClosedAfterMain = -1;
    bool aboutOpenAfterMain = false;
    // Fires only once exec() below is processing events, so both closes happen inside the loop.
    QTimer::singleShot(0, qApp, [&] {
        main->close();
        // Taken between the two closes, to show that the first one alone did not announce the last
        // window.
        lastClosedAfterMain = lastClosed;
        aboutOpenAfterMain = about && about->isVisible();
        if (about) about->close();
    });
    // Only a guard against a loop that never ends, should the quit not come.
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&guardFired] {
        guardFired = true;
        QCoreApplication::quit();
    });
    // In milliseconds, so ten seconds. Started just before the loop, whose normal end comes from
    // the close of the About window.
    guard.start(10000);
    QApplication::exec();
    // Must come before lastClosed goes out of scope, or a later signal would write to a dead
    // variable.
    QObject::disconnect(counter);

    EXPECT_EQ(lastClosedAfterMain, 0);
    EXPECT_TRUE(aboutOpenAfterMain);
    // Exactly one announcement for two closes. With none after the first, it belongs to the
    // second.
    EXPECT_EQ(lastClosed, 1);
    EXPECT_FALSE(guardFired);
}

}  // namespace
}  // namespace orlek2
