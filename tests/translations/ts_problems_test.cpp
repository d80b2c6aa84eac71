// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the translation files: each way a text can lack its
// translation is found and named, a complete file passes, and a broken file
// is reported as such.
#include "tests/translations/check/ts_problems.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>

namespace orlek2 {
namespace {

// Feeds small TS documents from memory to CheckTs and compares its report with the expected one.
// Check supplies the XML header, the TS root and one open, named context, so a test writes just
// the messages; markup that closes that context and opens another gives a file with two. The
// inputs that must fail to read go to CheckTs directly, because the wrapper would give them the TS
// root.
TsReport Check(const char* messages) {
    QByteArray text = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"ru_RU\">\n"
        "<context>\n    <name>orlek2::MainWindow</name>\n");
    text += messages;
    text += "</context>\n</TS>\n";
    // The buffer reads from text in place, so text must outlive it. The report holds strings of
    // its own and can be returned after both are gone.
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    return CheckTs(buffer);
}

TEST(TsCheckTest, EachKindOfMissingTranslationIsNamed) {
    struct Case {
        const char* message;
        const char* what;  // null: no problem
    };
    const Case cases[] = {
        {"<message><source>Начать</source><translation>Start</translation></message>", nullptr},
        {"<message><source>Начать</source>"
         "<translation type=\"unfinished\"></translation></message>",
         "unfinished"},
        // Unfinished, even with a text proposed.
        {"<message><source>Начать</source>"
         "<translation type=\"unfinished\">Start</translation></message>",
         "unfinished"},
        {"<message><source>Начать</source><translation></translation></message>", "empty translation"},
        {"<message><source>Начать</source><translation>   </translation></message>", "empty translation"},
        {"<message><source>Начать</source><translation/></message>", "empty translation"},
        {"<message><source>Начать</source></message>", "no translation"},
        {"<message><source>Начать</source>"
         "<translation type=\"vanished\">Start</translation></message>",
         "gone from the sources"},
        {"<message><source>Начать</source>"
         "<translation type=\"obsolete\">Start</translation></message>",
         "gone from the sources"},
        {"<message numerus=\"yes\"><source>%n шагов</source><translation>"
         "<numerusform>%n step</numerusform><numerusform>%n steps</numerusform>"
         "</translation></message>",
         nullptr},
        {"<message numerus=\"yes\"><source>%n шагов</source><translation>"
         "<numerusform>%n step</numerusform><numerusform></numerusform>"
         "</translation></message>",
         "empty translation"},
        // A comment for the translator does not count as the translation.
        {"<message><source>Начать</source><extracomment>a button</extracomment>"
         "<translation></translation></message>",
         "empty translation"},
    };
    // Each case is a file of its own with one message, so the count must be 1 whether or not that
    // message has a problem.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const TsReport report = Check(c.message);
        EXPECT_EQ(report.readError, "");
        EXPECT_EQ(report.messages, 1);
        if (!c.what) {
            EXPECT_TRUE(report.problems.empty());
            continue;
        }
        // An ASSERT, because the lines below index the first problem. The exact size also shows
        // that a message is reported once, for example an unfinished and empty one just as
        // "unfinished".
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(report.problems[0].what, c.what);
        EXPECT_EQ(report.problems[0].context, "orlek2::MainWindow");
    }
}

TEST(TsCheckTest, EveryProblemOfAFileIsListedWithItsContextAndSource) {
    // The markup closes the wrapper's context and opens a second one, which the wrapper's own tail
    // then closes. Three messages are counted, and the first is complete, so two problems remain,
    // each under the context it stands in.
    const TsReport report = Check(
        "<message><source>Начать</source><translation>Start</translation></message>\n"
        "<message><source>Выход</source><translation type=\"unfinished\"/></message>\n"
        "</context>\n<context>\n<name>orlek2::AboutWindow</name>\n"
        "<message><source>Закрыть</source><translation></translation></message>\n");
    EXPECT_EQ(report.messages, 3);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[0].context, "orlek2::MainWindow");
    EXPECT_EQ(report.problems[0].source, "Выход");
    EXPECT_EQ(report.problems[0].what, "unfinished");
    EXPECT_EQ(report.problems[1].context, "orlek2::AboutWindow");
    EXPECT_EQ(report.problems[1].source, "Закрыть");
}

TEST(TsCheckTest, AFileThatDoesNotReadIsReported) {
    // Three ways to fail: no document at all, a well-formed one with the wrong root, and one that
    // starts correctly but breaks off inside an open <message>, which shows up only after the
    // reading loops have stopped.
    for (const char* text : {"", "<html></html>", "<TS><context><name>x</name><message>"}) {
        SCOPED_TRACE(text);
        QByteArray bytes(text);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_NE(CheckTs(buffer).readError, "");
    }
}

}  // namespace
}  // namespace orlek2
