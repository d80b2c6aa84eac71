// SPDX-License-Identifier: GPL-3.0-or-later
// The window's wording of the core's file errors: in Russian word for word the
// runner's, in English with the same names, values and numbers, whatever the
// user's text holds.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "io/experiment_file.h"
#include "io/text_file.h"
#include "tests/experiment_cases.h"
#include "tests/ui/qt_app.h"
#include "ui/file_messages.h"
#include "ui/language.h"

// Compares the window's error texts with the runner's in Russian, and with fixed patterns and
// whole sentences in English. EveryError feeds the same errors to both language tests, while the
// fixture supplies the Qt application and puts the language back after each test. PrintTo lets
// GoogleTest show a QString readably when a comparison fails; it stands outside the namespace so
// that lookup by argument type finds it beside QString.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace orlek2 {
namespace {

// Looks only at the block U+0400 to U+04FF, one UTF-16 unit at a time; empty text gives false.
bool HasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// One error of each kind a file can have, then every malformed file's.
std::vector<ExperimentError> EveryError() {
    std::vector<ExperimentError> errors;
    for (int p = static_cast<int>(FileProblem::CannotOpen); p <= static_cast<int>(FileProblem::CannotReplace);
         ++p) {
        ExperimentError error;
        error.problem = ExperimentProblem::Unreadable;
        error.file = {static_cast<FileProblem>(p), ENOENT, "/tmp/folder"};
        errors.push_back(error);
    }
    for (const test::BadExperiment& bad : test::BadExperiments())
        errors.push_back(ParseExperiment(bad.bytes).error);
    // What only a save finds: a file that would be too large, by its longest text.
    Experiment large = OpeningExperiment();
    for (const char* language : {"", "en", "de"}) large.lesson.tasks[language] = std::string(30000, 'x');
    errors.push_back(SaveLimitProblem(large));
    return errors;
}

class FileMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { test::TestApp(); }
    // The language outlives a test, and the Russian test asserts that it starts in "ru". TearDown
    // also runs after a failed ASSERT, so an English test that stops early still restores it.
    void TearDown() override { ApplyLanguage(QStringLiteral("ru")); }
};

TEST_F(FileMessagesTest, InRussianTheWindowSaysWhatTheRunnerSays) {
    ASSERT_EQ(CurrentLanguage(), "ru");
    for (const ExperimentError& error : EveryError()) {
        const std::string runner = DescribeExperimentError("опыт.orlek2", error);
        // Names the error in any failure below, since the loop goes through many.
        SCOPED_TRACE(runner);
        EXPECT_EQ(ExperimentErrorText(QStringLiteral("опыт.orlek2"), error), QString::fromStdString(runner));
        EXPECT_EQ(FileErrorText(error.file), QString::fromStdString(error.file.What()));
    }
    // An error with no problem set yields empty text, not a sentence.
    EXPECT_EQ(FileErrorText(FileError{}), "");
}

TEST_F(FileMessagesTest, InEnglishEveryErrorIsEnglishWithItsLineAndNames) {
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    for (const ExperimentError& error : EveryError()) {
        const QString text = ExperimentErrorText(QStringLiteral("run.orlek2"), error);
        SCOPED_TRACE(text.toStdString());
        // The user's own text may be Russian («until=скоро»), the rest not.
        QString words = text;
        words.remove(QString::fromStdString(error.value));
        EXPECT_FALSE(HasCyrillic(words));
        EXPECT_TRUE(text.startsWith(error.line ? QStringLiteral("run.orlek2, line %1: ").arg(error.line)
                                               : QStringLiteral("run.orlek2: ")));
        if (!error.name.empty()) {
            EXPECT_TRUE(text.contains("\"" + QString::fromStdString(error.name) + "\""));
        }
        if (!error.value.empty()) {
            EXPECT_TRUE(text.contains("\"" + QString::fromStdString(error.value) + "\""));
        }
    }

    struct Case {
        std::string file;
        const char* says;
    };
    const Case cases[] = {
        {"orlek2-experiment=1\nmk=2\nmass=3\n", "f, line 3: unknown name \"mass\""},
        {"orlek2-experiment=1\nmk=2\nmk=3\n", "f, line 3: the name \"mk\" was already given on line 2"},
        {"orlek2-experiment=2\n", "f, line 1: format version \"2\" cannot be read: this program reads version 1"},
        {"orlek2-experiment=1\nmk=" + std::string(40000, '1') + "\n",
         "f, line 2: the text of \"mk\" is longer than a file may hold: 40000 characters, where a text in a file is at most 32767"},
        // A user's "%2" stays as typed and does not take the list's place.
        {"orlek2-experiment=1\nchannels=%2\n",
         "f, line 2: unknown channel \"%2\"; the channels are NlL, NlP, NsL, NsP, FXlk, FXls, FXks, FZlk, Slk, "
         "Sls, Sks, Vl, Xl"},
        {"orlek2-experiment=1\n# " + std::string(70000, 'x') + "\n",
         "f: the file is larger than 64 KiB: not an experiment file"},
        {"orlek2-experiment=1\rmk=2\r",
         "f, line 1: the lines end in CR: the lines of an experiment file end in LF (or CR LF)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExperimentErrorText(QStringLiteral("f"), ParseExperiment(c.file).error),
                  QString::fromUtf8(c.says));
    ExperimentError large;
    large.problem = ExperimentProblem::TooLargeToSave;
    large.name = "task.en";
    large.excess = 1234;
    large.limit = kMaxExperimentBytes;
    large.length = 32000;
    EXPECT_EQ(ExperimentProblemText(large),
              "the file would be 1234 B larger than 64 KiB; the longest text is \"task.en\" (32000 characters)");
    EXPECT_EQ(FileErrorText({FileProblem::ReadOnlyFileSystem, EROFS, {}}), "the file system is read-only");
    // The system's reason in English too, whatever the user's locale.
    EXPECT_EQ(FileErrorText({FileProblem::CannotOpen, ENOENT, {}}),
              "cannot open the file: No such file or directory");
    EXPECT_EQ(FileErrorText({FileProblem::CannotCreate, ENOSPC, "/tmp/a"}),
              "cannot create a file in the folder \"/tmp/a\": No space left on device");
}

}  // namespace
}  // namespace orlek2
