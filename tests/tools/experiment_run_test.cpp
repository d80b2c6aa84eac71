// SPDX-License-Identifier: GPL-3.0-or-later
// orlek2-run --experiment: a file runs as the same inputs typed on the command
// line, the command line overrides it, and a bad file is exit status 2 with
// the file's line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/experiment_cases.h"
#include "tests/tools/run_tool.h"
#include "tools/batch_run.h"

namespace orlek2 {
namespace {

// Checks the runner's --experiment option by running it on small experiment files and looking at
// its exit code, output and error text. Each test writes its files into a scratch directory that
// SetUp creates and TearDown removes, so the paths Write returns hold only until the test ends. An
// accepted file is judged against a second run given plain arguments; a refused one by its exit
// code and message.
class ExperimentRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory, which TearDown deletes whole.
        dir_ = std::filesystem::temp_directory_path() / ("orlek2_experiment_run_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& bytes) {
        // The counter gives each call a new name, e1.orlek2 then e2.orlek2, so a test can hold
        // several files at once.
        const std::string path = (dir_ / ("e" + std::to_string(++files_) + ".orlek2")).string();
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the runner opens the path. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
    int files_ = 0;
};

TEST_F(ExperimentRunTest, AFileRunsAsTheSameArguments) {
    const std::string head = "orlek2-experiment=1\n# a comment\n";
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> extra;  // after --experiment=FILE
        std::vector<std::string> same;   // the same run without a file
    };
    const Case cases[] = {
        {"inputs, law and options",
         head + "mk=2\nWl=9\nkfP=0,5\nmode=wl\nsleep-s0=1\nchannels=Vl\n",
         {"--displays=40"},
         {"mk=2", "Wl=9", "kfP=0,5", "--mode=wl", "--sleep-s0", "--displays=40"}},
        {"the stop time",
         head + "until=0,002\nmode=sin\nvslk=1\nVZk=0,3\n",
         {},
         {"--until=0.002", "--mode=sin", "--vslk", "VZk=0,3"}},
        {"the command line overrides texts and law",
         head + "mk=2\nV0=1\nmode=wl\n",
         {"mk=3", "--mode=pm", "--displays=30"},
         {"mk=3", "V0=1", "--displays=30"}},
        {"and clears an option",
         head + "sleep-s0=1\nvslk=1\n",
         {"--sleep-s0=0", "--displays=30"},
         {"--vslk", "--displays=30"}},
        {"--displays overrides the file's until",
         head + "until=5\n",
         {"--displays=20", "--every=4"},
         {"--displays=20", "--every=4"}},
        {"the file's until stands against --every",
         head + "until=0,01\n",
         {"--every=7"},
         {"--until=0,01", "--every=7"}},
        {"a title and tasks are for the reader only",
         head +
             "title=Опыт\ntitle.en=Run\ntask:\nmk=5\n\\end-task\nend-task\ntask.en:\nmode=sin\nend-task\nmk=2\n",
         {"--displays=25"},
         {"mk=2", "--displays=25"}},
        {"the speed is the window's only",
         head + "speed=0,01\nmk=2\n",
         {"--displays=25"},
         {"mk=2", "--displays=25"}},
        {"the fastest too", head + "speed=max\n", {"--displays=25"}, {"--displays=25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--experiment=" + Write(c.file)};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const Result fromFile = RunTool(args);
        const Result same = RunTool(c.same);
        EXPECT_EQ(fromFile.code, kExitOk) << fromFile.err;
        EXPECT_EQ(fromFile.err, "");
        EXPECT_GT(fromFile.out.size(), 1000u);
        EXPECT_EQ(fromFile.out, same.out);
    }
}

TEST_F(ExperimentRunTest, ABadFileIsBadInputWithItsLine) {
    for (const test::BadExperiment& bad : test::BadExperiments()) {
        SCOPED_TRACE(bad.what);
        const std::string path = Write(bad.bytes);
        const Result r = RunTool({"--experiment=" + path, "--displays=2"});
        EXPECT_EQ(r.code, kExitBadInput);
        EXPECT_EQ(r.out, "");
        const std::string where = bad.line ? path + ", строка " + std::to_string(bad.line) + ": " : path + ": ";
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(r.err.rfind("orlek2-run: " + where, 0), 0u) << r.err;
        EXPECT_NE(r.err.find(bad.saysPart), std::string::npos) << r.err;
    }
    const Result missing = RunTool({"--experiment=" + (dir_ / "missing.orlek2").string()});
    EXPECT_EQ(missing.code, kExitBadInput);
    EXPECT_NE(missing.err.find("missing.orlek2: не удаётся открыть файл"), std::string::npos) << missing.err;

    // A text the window would refuse at Start is the runner's bad input, as typed.
    const Result typed = RunTool({"--experiment=" + Write("orlek2-experiment=1\nS0=0,00l\n")});
    EXPECT_EQ(typed.code, kExitBadInput);
    EXPECT_NE(typed.err.find("Введите правильно данные: S0=\"0,00l\""), std::string::npos) << typed.err;

    const Result help = RunTool({"--help"});
    EXPECT_NE(help.out.find("--experiment=FILE"), std::string::npos);
}

// At h=0,0001, until=2e5 needs 2*10^9 steps, twice the limit of 10^9; with h=0 time never
// advances. The message quotes the file's own text, 2e5, but prints the option's value as a
// number, 1e+06.
TEST_F(ExperimentRunTest, AStopTimeHCannotReachIsNamedWhereItWasGiven) {
    const std::string far = Write("orlek2-experiment=1\nh=0,0001\nuntil=2e5\n");
    const std::string never = Write("orlek2-experiment=1\nh=0\nuntil=5\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;  // all of it
    };
    const Case cases[] = {
        {{"--experiment=" + far},
         "h=\"0,0001\" is too small for until=2e5 in " + far + ": the run would take more than 10^9 steps"},
        {{"--experiment=" + never},
         "h=\"0\" is not positive: a run that stops by until=5 in " + never +
             " would never end (--displays=N stops by count)"},
        // --until overrides the file's key, and is named instead.
        {{"--experiment=" + far, "--until=1e6"},
         "h=\"0,0001\" is too small for --until=1e+06: the run would take more than 10^9 steps"},
        {{"--until=3", "--experiment=" + never},
         "h=\"0\" is not positive: a run that stops by --until would never end (--displays=N stops by count)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = RunTool(c.args);
        EXPECT_EQ(r.code, kExitBadInput);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "orlek2-run: " + c.err + "\n");
    }
    // A count of displays replaces the stop time, so the same file is accepted and ends at once.
    EXPECT_EQ(RunTool({"--experiment=" + far, "--displays=2"}).code, kExitOk);
}

}  // namespace
}  // namespace orlek2
