// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files: the canonical text, what a file may hold besides it, and
// every way a file can be wrong, reported with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "form/control_numbers.h"
#include "io/experiment_file.h"
#include "tests/experiment_cases.h"

namespace orlek2 {
namespace {

// Checks the experiment format from both sides: ParseExperiment turns bytes into an experiment or
// an error with a line, and FormatExperiment writes an experiment as its one canonical text. This
// constant is that text for OpeningExperiment(), and the lesson test reuses its tail. Several
// tests start from the opening state, change just what their file sets and compare whole
// experiments, so a key that leaks into another field also fails. The later tests cover the
// wording of errors, the choice of a text by language and reading from disk.
const char kOpeningText[] =
    "orlek2-experiment=1\n"
    "mk=1\nLk=0,2\nBk=0,02\nBl=0,01\nkF=6000\nkj=20\nkfP=0,4\nkfD=0,3\nS0=0,001\nV0=0,5\n"
    "dVl=0,5\nw0=80\nWl=6\nVZk=0\nXk0=-0,1\nXl0=-0,2\nh=0,00001\nNC0=10\nMt=0,05\nMx=0,05\n"
    "MF=5\nMV=1\nMw=1\ndY=0\n"
    "mode=pm\nsleep-s0=0\nvslk=0\nchannels=NlL,NsP,FXlk,Xl\n";

// Both directions are compared with the constant, so a mistake shared by the writer and the parser
// can't cancel itself out, as it could in a round trip alone.
TEST(ExperimentFile, TheOpeningStateAsCanonicalText) {
    EXPECT_EQ(FormatExperiment(OpeningExperiment()), kOpeningText);
    const ExperimentParse back = ParseExperiment(kOpeningText);
    ASSERT_TRUE(back.experiment) << back.error.What();
    EXPECT_EQ(*back.experiment, OpeningExperiment());
}

// The header alone, even without a line feed, is a complete file. The canonical opening text has
// no until line, so that value stays unset rather than becoming an empty text.
TEST(ExperimentFile, AbsentKeysKeepTheOpeningState) {
    const ExperimentParse only = ParseExperiment("orlek2-experiment=1");
    ASSERT_TRUE(only.experiment);
    EXPECT_EQ(*only.experiment, OpeningExperiment());
    EXPECT_FALSE(only.experiment->until);
}

TEST(ExperimentFile, CommentsBlankLinesAnyOrderAndTextsAsTyped) {
    // CRLF line ends and a byte-order mark, as a Windows editor leaves them.
    const std::string file =
        "\xEF\xBB\xBF"
        "orlek2-experiment=1\r\n"
        "# Задание 1: книга скользит\r\n"
        "\r\n"
        "   \t\n"
        "until=2,5\n"
        "channels=Xl,Vl,NlL\n"
        "S0=0,00l\n"   // not a number: the window's Start reports it
        "kfP= 0,4 \n"  // blanks kept
        "h=\n"         // empty kept
        "kF=6=0\n"     // the first '=' ends the name
        "mode=wl\n"
        "vslk=1\n"
        "Xk0=-0,1 # not a comment\n"
        "V0=1";  // no line feed after the last line
    const ExperimentParse got = ParseExperiment(file);
    ASSERT_TRUE(got.experiment) << got.error.line << ": " << got.error.What();
    // Starts from the opening state because the file leaves out many keys, such as mk and Lk, and
    // those must keep their opening values.
    Experiment want = OpeningExperiment();
    want.until = "2,5";
    // A channels line replaces the ticked set and does not add to it. The opening state has NlL,
    // NsP, FXlk and Xl; the file names Xl, Vl and NlL, so NsP and FXlk must go off.
    want.channels.fill(false);
    want.channels[check::Xl] = want.channels[check::Vl] = want.channels[check::NlL] = true;
    want.texts[Input::S0] = "0,00l";
    want.texts[Input::kfP] = " 0,4 ";
    want.texts[Input::h] = "";
    want.texts[Input::kF] = "6=0";
    want.law = SheetLawKind::Wl;
    want.kineticOnly = true;
    want.texts[Input::Xk0] = "-0,1 # not a comment";
    want.texts[Input::V0] = "1";
    EXPECT_EQ(*got.experiment, want);

    // Written back canonically, and that text reads back to the same.
    const std::string canonical = FormatExperiment(want);
    // The writer puts channels in its own fixed order, not the file's: Xl,Vl,NlL comes back as
    // NlL,Vl,Xl. A set until follows them.
    EXPECT_NE(canonical.find("\nchannels=NlL,Vl,Xl\nuntil=2,5\n"), std::string::npos) << canonical;
    const ExperimentParse again = ParseExperiment(canonical);
    ASSERT_TRUE(again.experiment);
    EXPECT_EQ(*again.experiment, want);
    // Formatting what was just read must change nothing, which is what makes the text canonical.
    EXPECT_EQ(FormatExperiment(*again.experiment), canonical);
}

// The accepted side of the limits whose refused side is in BadExperiments(). A change to a limit
// should be checked against both.
TEST(ExperimentFile, EdgesThatAreStillGood) {
    const std::string head = "orlek2-experiment=1\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The 64 KiB row subtracts the header's 20 bytes and 3 more for the "# " and the line feed, so
    // the padding is 65536 - 23 = 65513 bytes and the file lands exactly on the limit.
    const Case cases[] = {
        {"a text as long as a field holds", head + "mk=" + std::string(kMaxFieldText, '1')},
        {"no channel ticked", head + "channels=\n"},
        {"a file of exactly 64 KiB", head + "# " + std::string(kMaxExperimentBytes - head.size() - 3, 'x') + "\n"},
        {"Russian text in a field", head + "mk=один\n"},
        {"a character outside the BMP", head + "# \xf0\x9f\x98\x80\n"},
    };
    for (const Case& c : cases) {
        const ExperimentParse got = ParseExperiment(c.bytes);
        EXPECT_TRUE(got.experiment) << c.what << ": " << got.error.What();
    }
    // The loop above checks only that the file is accepted. Here the empty list must untick the
    // opening state's channels too, and not count as a missing key. An empty name after a comma,
    // as in "NlL,", is an error instead.
    const ExperimentParse none = ParseExperiment(head + "channels=\n");
    ASSERT_TRUE(none.experiment);
    for (bool ticked : none.experiment->channels) EXPECT_FALSE(ticked);
}

// The speed of the runs: absent unless the file has one, written as the file
// names it and read back, spelled with a comma or a point.
TEST(ExperimentFile, TheSpeedIsKeptAsOneOfTheWindowsChoices) {
    EXPECT_FALSE(ParseExperiment("orlek2-experiment=1\nmk=2\n").experiment->speed);
    const struct {
        const char* value;
        int choice;
    } spellings[] = {
        {"0,01", 0}, {"0.01", 0}, {"0,1", 1}, {"0.10", 1}, {"0,25", 2}, {"1", 3}, {"1,0", 3}, {"4", 4}, {"max", 5},
    };
    for (const auto& c : spellings) {
        const ExperimentParse got = ParseExperiment(std::string("orlek2-experiment=1\nspeed=") + c.value + "\n");
        ASSERT_TRUE(got.experiment) << c.value << ": " << got.error.What();
        EXPECT_EQ(got.experiment->speed, c.choice) << c.value;
    }
    for (int i = 0; i < static_cast<int>(std::size(kSpeedChoices)); ++i) {
        Experiment e = OpeningExperiment();
        e.until = "0,5";
        e.speed = i;
        const std::string text = FormatExperiment(e);
        // Last, after the stop time.
        const std::string line = std::string("\nuntil=0,5\nspeed=") + kSpeedChoices[i].fileText + "\n";
        ASSERT_GE(text.size(), line.size());
        EXPECT_EQ(text.substr(text.size() - line.size()), line);
        const ExperimentParse back = ParseExperiment(text);
        ASSERT_TRUE(back.experiment) << back.error.What();
        EXPECT_EQ(*back.experiment, e);
    }
}

// What a CSV export begins with: the run's keys as the file writes them,
// each behind "# ", and nothing that would break a line.
TEST(ExperimentFile, InputCommentsAreTheRunsKeysAsCommentLines) {
    const std::string opening = InputComments(OpeningExperiment().Settings());
    std::string expected;
    std::size_t pos = std::strlen("orlek2-experiment=1\n");
    const std::string canonical = kOpeningText;
    const std::size_t channels = canonical.find("channels=");
    while (pos < channels) {
        const std::size_t end = canonical.find('\n', pos) + 1;
        expected += "# " + canonical.substr(pos, end - pos);
        pos = end;
    }
    EXPECT_EQ(opening, expected);

    RunSettings odd = OpeningExperiment().Settings();
    odd.texts[Input::mk] = "2\n3";
    odd.texts[Input::Lk] = "0,2\t\r";
    odd.texts[Input::dY] = "один # два";
    odd.options.law = SheetLawKind::Sin;
    odd.options.kineticOnly = true;
    const std::string comments = InputComments(odd);
    EXPECT_EQ(comments.substr(0, std::strlen("# mk=2\\x0a3\n# Lk=0,2\\t\\x0d\n")),
              "# mk=2\\x0a3\n# Lk=0,2\\t\\x0d\n");
    EXPECT_NE(comments.find("\n# dY=один # два\n# mode=sin\n# sleep-s0=0\n# vslk=1\n"), std::string::npos)
        << comments;
    EXPECT_EQ(std::count(comments.begin(), comments.end(), '\n'), static_cast<long>(kFileOrder.size() + 3));
}

TEST(ExperimentFile, EveryMalformedFileNamesItsLine) {
    for (const test::BadExperiment& bad : test::BadExperiments()) {
        SCOPED_TRACE(bad.what);
        const ExperimentParse got = ParseExperiment(bad.bytes);
        EXPECT_FALSE(got.experiment);
        // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the trace
        // set above tells which row failed.
        EXPECT_EQ(got.error.line, bad.line);
        EXPECT_NE(got.error.What().find(bad.saysPart), std::string::npos) << got.error.What();
    }
}

TEST(ExperimentFile, MessagesQuoteTextsShortAndPrintable) {
    const ExperimentParse got = ParseExperiment("orlek2-experiment=1\n" + std::string(500, 'q') + "\x01=1\n");
    ASSERT_FALSE(got.experiment);
    EXPECT_LT(got.error.What().size(), 120u) << got.error.What();
    // Control characters escaped, so that the message shows them.
    const std::string head = "orlek2-experiment=1\n";
    const std::pair<std::string, const char*> controls[] = {
        {std::string("orlek2-experiment=1\0\n", 21), "версия формата «1\\x00» не читается"},
        {"orlek2-experiment=1\r\r\n", "версия формата «1\\r» не читается"},  // one CR more than a line end
        {head + "m\x01k=1\n", "неизвестное имя «m\\x01k»"},
        {head + "mode=wl\t\n", "а не «wl\\t»"},
        {head + "vslk=\x7f\x1f\n", "а не «\\x7f\\x1f»"},
        {head + "mode=C:\\pm\n", "а не «C:\\pm»"},  // a backslash itself stays as it is
    };
    for (const auto& [bytes, says] : controls) {
        SCOPED_TRACE(says);
        const ExperimentParse control = ParseExperiment(bytes);
        ASSERT_FALSE(control.experiment);
        EXPECT_NE(control.error.What().find(says), std::string::npos) << control.error.What();
    }

    ExperimentError unknown;
    unknown.line = 3;
    unknown.problem = ExperimentProblem::UnknownName;
    unknown.name = "x";
    EXPECT_EQ(DescribeExperimentError("опыт.orlek2", unknown), "опыт.orlek2, строка 3: неизвестное имя «x»");
    ExperimentError large;
    large.problem = ExperimentProblem::TooLarge;
    large.limit = kMaxExperimentBytes;
    EXPECT_EQ(DescribeExperimentError("опыт.orlek2", large),
              "опыт.orlek2: файл больше 64 КиБ: это не файл эксперимента");
}

TEST(ExperimentFile, TitleIsTheFirstCommentLine) {
    EXPECT_EQ(ExperimentTitle("orlek2-experiment=1\nmk=2\n#   Книга скользит \r\n# second\n"), "Книга скользит");
    EXPECT_EQ(ExperimentTitle("orlek2-experiment=1\nmk=2\n"), "");
    // Comment lines with nothing but blanks after the # are passed over, so the title is the first
    // one that has text.
    EXPECT_EQ(ExperimentTitle("orlek2-experiment=1\n#\n#  \n# second\n"), "second");
}

// A teacher's file: the title and the task in the file's own language and in
// English, the task's lines as written (blank lines, leading blanks, a line
// that looks like a comment or a key, a tab), beside the inputs.
TEST(ExperimentFile, TitlesAndTasksByLanguageAreTakenAsWritten) {
    const std::string file =
        "orlek2-experiment=1\r\n"
        "# a comment before them\n"
        "mk=2\n"
        "title=Книга на листе\n"
        "task:\r\n"
        "Первая строка.\n"
        "\n"
        "  с отступом\tи табуляцией\n"
        "# не комментарий\n"
        "mk=3\n"
        "\\end-task\n"
        "end-task\r\n"
        "title.en=The book on the sheet\n"
        "task.en:\n"
        "One line.\n"
        "end-task\n"
        "task.pt_BR:\n"
        "end-task\n";
    const ExperimentParse got = ParseExperiment(file);
    ASSERT_TRUE(got.experiment) << got.error.line << ": " << got.error.What();
    Experiment want = OpeningExperiment();
    want.texts[Input::mk] = "2";  // the task's "mk=3" is text
    want.lesson.titles = {{"", "Книга на листе"}, {"en", "The book on the sheet"}};
    // Reading takes one backslash off "\end-task" and leaves out the line feed before the closing
    // line. An empty block still makes an entry, so pt_BR is present with an empty text. The CR
    // after "task:" and "end-task" belongs to the line end.
    want.lesson.tasks = {{"", "Первая строка.\n\n  с отступом\tи табуляцией\n# не комментарий\nmk=3\nend-task"},
                         {"en", "One line."},
                         {"pt_BR", ""}};
    EXPECT_EQ(*got.experiment, want);
    // A run of it is the run without them.
    Experiment bare = want;
    // Titles and tasks are cleared together, and the input texts that go into a run must be the
    // same with and without them.
    bare.lesson = {};
    EXPECT_EQ(got.experiment->Settings().texts, bare.Settings().texts);

    // Canonically: right after the header, language by language, the file's
    // own first; the line that would end the block escaped again.
    const std::string canonical = FormatExperiment(want);
    // The file's comment line is absent, since an experiment does not hold comments. This part
    // runs on through mk=2, the one input that differs from the opening state.
    const std::string lessonPart =
        "orlek2-experiment=1\n"
        "title=Книга на листе\n"
        "task:\n"
        "Первая строка.\n\n  с отступом\tи табуляцией\n# не комментарий\nmk=3\n\\end-task\n"
        "end-task\n"
        "title.en=The book on the sheet\n"
        "task.en:\nOne line.\nend-task\n"
        "task.pt_BR:\nend-task\n"
        "mk=2\n";
    EXPECT_EQ(canonical.substr(0, lessonPart.size()), lessonPart);
    // The rest must equal the opening text after its own header and mk=1 line, so the lesson
    // neither moves nor changes the other keys.
    EXPECT_EQ(canonical.substr(lessonPart.size()),
              std::string(kOpeningText).substr(std::strlen("orlek2-experiment=1\nmk=1\n")));
    const ExperimentParse again = ParseExperiment(canonical);
    ASSERT_TRUE(again.experiment) << again.error.What();
    EXPECT_EQ(*again.experiment, want);
}

// The lines of a task that read as the block's end once written, and the ones
// that only look like it: each comes back as it was.
TEST(ExperimentFile, TaskLinesThatLookLikeTheEndComeBackAsTheyWere) {
    struct Case {
        std::string line;
        std::string written;
    };
    // A line gets one more backslash only when it is nothing but backslashes, or none, followed by
    // exactly end-task; reading takes one off again. Three backslashes are therefore written as
    // four. A trailing blank, a leading blank or any other text keeps the line from ending the
    // block, so it is written unchanged.
    const Case cases[] = {
        {"end-task", "\\end-task"},
        {"\\end-task", "\\\\end-task"},
        {"\\\\\\end-task", "\\\\\\\\end-task"},
        {"end-task ", "end-task "},
        {" end-task", " end-task"},
        {"end-task.en", "end-task.en"},
        {"x\\end-task", "x\\end-task"},
        {"\\x", "\\x"},
        {"\\", "\\"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Experiment e = OpeningExperiment();
        // The line under test stands between two others, so a block that ended too early would
        // lose "after" or fail to parse.
        e.lesson.tasks[""] = "before\n" + c.line + "\nafter";
        const std::string text = FormatExperiment(e);
        EXPECT_NE(text.find("\nbefore\n" + c.written + "\nafter\nend-task\n"), std::string::npos) << text;
        const ExperimentParse back = ParseExperiment(text);
        ASSERT_TRUE(back.experiment) << back.error.What();
        EXPECT_EQ(back.experiment->lesson.tasks.at(""), e.lesson.tasks.at(""));
    }
}

TEST(ExperimentFile, TheTextForAReaderIsHisLanguagesElseTheFilesOwn) {
    LessonTexts texts;
    texts.titles = {{"", "Книга"}, {"en", "Book"}, {"pt", "Livro"}};
    texts.tasks = {{"en", "Task"}};
    struct Case {
        const char* language;
        const char* title;
        const char* titleKey;
        const char* task;
        const char* taskKey;
    };
    // The full code is tried first, then the part before the underscore, then the file's own text
    // under the empty key: pt_BR finds pt, en_GB finds en, and ru falls back to the file's own
    // title. The tasks have no such entry, so ru gets an empty text and an empty key.
    const Case cases[] = {
        {"en", "Book", "en", "Task", "en"},    {"ru", "Книга", "", "", ""}, {"pt_BR", "Livro", "pt", "", ""},
        {"en_GB", "Book", "en", "Task", "en"}, {"", "Книга", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A value no lookup returns, so the check also fails if the key is left unwritten when
        // there is no text. It is set again before Task() for the same reason.
        std::string key = "unset";
        EXPECT_EQ(texts.Title(c.language, &key), c.title);
        EXPECT_EQ(key, c.titleKey);
        key = "unset";
        EXPECT_EQ(texts.Task(c.language, &key), c.task);
        EXPECT_EQ(key, c.taskKey);
    }
    EXPECT_TRUE(LessonTexts{}.Empty());
    EXPECT_FALSE(texts.Empty());

    // The accepted codes have two or three small letters, optionally followed by an underscore and
    // two capitals. The empty code is refused here although the maps use it as the key of the
    // file's own text.
    for (const char* good : {"en", "ru", "deu", "pt_BR", "zh_CN"}) EXPECT_TRUE(IsLanguageCode(good)) << good;
    for (const char* bad : {"", "e", "EN", "engl", "en_", "en_gb", "en-GB", "en_GBR", "en_G", "e1", "en.x"})
        EXPECT_FALSE(IsLanguageCode(bad)) << bad;
}

TEST(ExperimentFile, FilesThatCannotBeRead) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orlek2_experiment_read";
    std::filesystem::create_directories(dir);
    const std::string big = (dir / "big.orlek2").string();
    {
        // The inner scope closes the stream before the file is read, so all its bytes have been
        // handed over by then.
        std::ofstream out(big, std::ios::binary);
        // A good header and one long comment, so size is the only reason to refuse it: 200021
        // bytes against 65536.
        out << "orlek2-experiment=1\n" << std::string(200000, '#') << "\n";
    }
    struct Case {
        std::string path;
        const char* saysPart;
    };
    const Case cases[] = {
        {(dir / "missing.orlek2").string(), "не удаётся открыть файл"},
        {dir.string(), "папка"},
        {"/dev/zero", "не обычный файл"},  // would never end if read to its end
        {big, "больше 64 КиБ"},
    };
    for (const Case& c : cases) {
        const ExperimentParse got = ReadExperimentFile(c.path);
        EXPECT_FALSE(got.experiment) << c.path;
        // These errors concern the file as a whole, so the line is 0 even for the big file, whose
        // first line is a good header.
        EXPECT_EQ(got.error.line, 0) << c.path;
        EXPECT_NE(got.error.What().find(c.saysPart), std::string::npos) << c.path << ": " << got.error.What();
    }
    // Reached even after a failed check, because the loop uses EXPECT, which does not leave the
    // test.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace orlek2
