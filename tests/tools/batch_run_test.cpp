// SPDX-License-Identifier: GPL-3.0-or-later
// The batch runner: its contract, and the reference traces reproduced bit
// for bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/checked_output.h"
#include "tests/tools/golden_compare.h"
#include "tests/tools/run_tool.h"
#include "tools/orlek2_run.h"

namespace orlek2 {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::vector<std::string>> Rows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream parts(line);
        std::string cell;
        while (std::getline(parts, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The value of a column in a data row (row 0 is the header).
double Cell(const std::vector<std::vector<std::string>>& rows, std::size_t row, const std::string& name) {
    for (std::size_t c = 0; c < rows[0].size(); ++c)
        if (rows[0][c] == name) return std::stod(rows[row][c]);
    ADD_FAILURE() << "no column " << name;
    return 0;
}

TEST(BatchRun, ReproducesTheReferenceTraces) {
    struct Trace {
        const char* file;
        std::vector<std::string> args;
    };
    const Trace traces[] = {
        {"defaults.csv", {"--displays=20"}},
        {"wl-drop-every100.csv", {"--mode=wl", "--until=0.8", "--every=100"}},
        {"tall-rock-every100.csv",
         {"Bk=0,2", "Lk=0,1", "kfP=0,9", "kfD=0,8", "Xl0=-0,3", "w0=20", "--until=0.5", "--every=100"}},
        // With correctly rounded sin, cos, tan and atan, where the C library's
        // differ in the last digits of some rows (cr/README.md).
        {"cr/defaults-until05-every50.csv", {"--until=0.5", "--every=50"}},
        {"cr/sin-fast.csv", {"--mode=sin", "w0=100000", "--until=0.05"}},
        {"cr/tall-edge-sin-every20.csv",
         {"Bk=0,2", "Lk=0,1", "kfP=0,9", "kfD=0,8", "Xl0=-0,12", "--mode=sin", "w0=30", "dVl=1", "V0=0",
          "--until=0.5", "--every=20"}},
        {"cr/vz-split-every10.csv", {"VZk=-0,2", "--until=0.3", "--every=10"}},
    };
    for (const Trace& trace : traces) {
        const std::string expected = ReadFile(std::string(ORLEK2_TEST_DATA) + "/golden/" + trace.file);
        ASSERT_FALSE(expected.empty()) << trace.file;
        const Result r = RunTool(trace.args);
        EXPECT_EQ(r.code, kExitOk) << trace.file;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(test::MatchesReference(r.out, expected)) << trace.file;
    }
}

TEST(BatchRun, BookIsDraggedThenDropsOntoTheTable) {
    const auto rows = Rows(RunTool({"--mode=wl", "--until=0.8", "--every=100"}).out);
    ASSERT_GT(rows.size(), 10u);
    // At first on the sheet, dragged forward by it, not touching the table.
    EXPECT_GT(Cell(rows, 3, "NlL") + Cell(rows, 3, "NlP"), 0);
    EXPECT_GT(Cell(rows, 3, "VXk"), 0);
    EXPECT_GT(Cell(rows, 3, "FXlk"), 0);
    EXPECT_EQ(Cell(rows, 3, "NsL") + Cell(rows, 3, "NsP"), 0);
    // At the end on the table, the sheet gone from under it, the paths no longer growing.
    const std::size_t last = rows.size() - 1;
    EXPECT_EQ(Cell(rows, last, "NlL") + Cell(rows, last, "NlP"), 0);
    EXPECT_GT(Cell(rows, last, "NsL") + Cell(rows, last, "NsP"), 0);
    EXPECT_GT(Cell(rows, last, "Xl"), Cell(rows, last, "Xk") + 0.1);
    EXPECT_EQ(Cell(rows, last, "LXlk"), Cell(rows, last - 1, "LXlk"));
}

TEST(BatchRun, SelectsRowsByDisplaysEveryAndUntil) {
    const auto three = Rows(RunTool({"--displays=10", "--every=3"}).out);
    ASSERT_EQ(three.size(), 4u);  // the header and displays 3, 6, 9
    EXPECT_NEAR(Cell(three, 1, "t"), 0.0003, 1e-15);
    EXPECT_NEAR(Cell(three, 3, "t"), 0.0009, 1e-15);

    const auto until = Rows(RunTool({"--until=0,0025", "NC0=5"}).out);  // a comma works too
    const std::size_t last = until.size() - 1;
    EXPECT_GE(Cell(until, last, "t"), 0.0025 - 1e-15);
    EXPECT_LT(Cell(until, last - 1, "t"), 0.0025);
    EXPECT_NEAR(Cell(until, 1, "t"), 0.00005, 1e-15);

    const auto byDefault = Rows(RunTool({"--every=1000"}).out);  // until t >= 1
    EXPECT_EQ(byDefault.size(), 11u);
}

// --header=units: a line of units under the names and the same rows; the
// default, and --header=names, leave the output as it always was.
TEST(BatchRun, AUnitsLineUnderTheHeaderOnlyWhenAskedFor) {
    const Result plain = RunTool({"--displays=5"});
    const Result names = RunTool({"--displays=5", "--header=names"});
    const Result units = RunTool({"--header=units", "--displays=5"});
    ASSERT_EQ(plain.code, kExitOk);
    ASSERT_EQ(units.code, kExitOk);
    EXPECT_EQ(names.out, plain.out);
    const std::size_t firstEnd = plain.out.find('\n') + 1;
    ASSERT_EQ(units.out.substr(0, firstEnd), plain.out.substr(0, firstEnd));
    const std::size_t unitsEnd = units.out.find('\n', firstEnd) + 1;
    EXPECT_EQ(units.out.substr(unitsEnd), plain.out.substr(firstEnd));
    const auto rows = Rows(units.out);
    ASSERT_EQ(rows[1].size(), rows[0].size());
    std::map<std::string, std::string> unitOf;
    for (std::size_t c = 0; c < rows[0].size(); ++c) unitOf[rows[0][c]] = rows[1][c];
    EXPECT_EQ(unitOf["t"], "s");
    EXPECT_EQ(unitOf["fik"], "rad");  // as in the rows, not the window's degrees
    EXPECT_EQ(unitOf["Alfa"], "rad");
    EXPECT_EQ(unitOf["wk"], "rad/s");
    EXPECT_EQ(unitOf["VXk"], "m/s");
    EXPECT_EQ(unitOf["Slk"], "m");
    EXPECT_EQ(unitOf["NsP"], "N");
    EXPECT_EQ(unitOf["EXlk"], "J");

    for (const char* bad : {"--header=si", "--header", "--header="}) {
        const Result r = RunTool({bad, "--displays=5"});
        EXPECT_EQ(r.code, kExitUsage) << bad;
        EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
    }
    // A study's summary is the same with it.
    const Result study = RunTool({"--vary=mk=1;2", "--displays=3", "--jobs=1"});
    const Result studyUnits = RunTool({"--vary=mk=1;2", "--displays=3", "--jobs=1", "--header=units"});
    EXPECT_EQ(study.code, kExitOk);
    EXPECT_EQ(studyUnits.out, study.out);
}

// --header=inputs: the run's inputs as comment lines before the header, in
// the experiment file's form, and then the output as it is without them,
// byte for byte, which is the reference trace's text. With units both.
TEST(BatchRun, TheInputsAsCommentLinesBeforeTheHeaderOnlyWhenAskedFor) {
    const std::vector<std::string> tallRock = {"Bk=0,2",   "Lk=0,1", "kfP=0,9",     "kfD=0,8",
                                               "Xl0=-0,3", "w0=20",  "--until=0.5", "--every=100"};
    const std::string reference = ReadFile(std::string(ORLEK2_TEST_DATA) + "/golden/tall-rock-every100.csv");
    const char* const comments =
        "# mk=1\n# Lk=0,1\n# Bk=0,2\n# Bl=0,01\n# kF=6000\n# kj=20\n# kfP=0,9\n# kfD=0,8\n# S0=0,001\n"
        "# V0=0,5\n# dVl=0,5\n# w0=20\n# Wl=6\n# VZk=0\n# Xk0=-0,1\n# Xl0=-0,3\n# h=0,00001\n# NC0=10\n"
        "# Mt=0,05\n# Mx=0,05\n# MF=5\n# MV=1\n# Mw=1\n# dY=0\n# mode=pm\n# sleep-s0=0\n# vslk=0\n";
    auto with = [&](const std::vector<std::string>& more) {
        std::vector<std::string> args = tallRock;
        args.insert(args.end(), more.begin(), more.end());
        const Result r = RunTool(args);
        EXPECT_EQ(r.code, kExitOk) << r.err;
        return r.out;
    };
    EXPECT_EQ(with({}), reference);
    EXPECT_EQ(with({"--header=names"}), reference);
    EXPECT_EQ(with({"--header=inputs"}), comments + reference);
    const std::string units = with({"--header=units"});
    ASSERT_NE(units, reference);
    EXPECT_EQ(with({"--header=inputs,units"}), comments + units);
    EXPECT_EQ(with({"--header=units,inputs,names"}), comments + units);
    // The last --header counts, as every option's last value does.
    EXPECT_EQ(with({"--header=inputs", "--header=names"}), reference);

    // From a file, with what the command line overrides: as run.
    const std::string file = testing::TempDir() + "header-inputs.orlek2";
    std::ofstream(file) << "orlek2-experiment=1\nmk=2\nmode=wl\nsleep-s0=1\nspeed=max\n";
    const Result r = RunTool({"--experiment=" + file, "mk=3", "--vslk", "--displays=2", "--header=inputs"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.out.substr(0, 7), "# mk=3\n");
    EXPECT_NE(r.out.find("\n# dY=0\n# mode=wl\n# sleep-s0=1\n# vslk=1\nt,Vl,"), std::string::npos) << r.out;

    for (const char* bad : {"--header=inputs;units", "--header=inputs,", "--header=input"}) {
        const Result refused = RunTool({bad, "--displays=5"});
        EXPECT_EQ(refused.code, kExitUsage) << bad;
        EXPECT_NE(refused.err.find("usage"), std::string::npos) << refused.err;
    }
}

TEST(BatchRun, ExitCodesAndMessages) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* errHas;
        bool outEmpty;
    };
    const Case cases[] = {
        {{"S0=0,00l"}, kExitBadInput, "Введите правильно данные", true},
        {{"S0=0,00l"}, kExitBadInput, "S0", true},
        {{"NC0=40000"}, kExitBadInput, "NC0", true},
        {{"h="}, kExitBadInput, "Введите правильно данные", true},
        {{"kF=0"}, kExitBadInput, "kF", true},
        {{"Mx=0"}, kExitBadInput, "Mx", true},
        // The failing step and what it reads, the start position first.
        {{"Xk0=1e307"}, kExitBadInput, "in Xk0/Mx (Xk0=\"1e307\", Mx=\"0,05\")", true},
        {{"foo=1"}, kExitUsage, "usage", true},
        {{"--bogus"}, kExitUsage, "usage", true},
        {{"--mode=fast"}, kExitUsage, "usage", true},
        {{"--until=1", "--displays=2"}, kExitUsage, "usage", true},
        {{"--every=0"}, kExitUsage, "usage", true},
        {{"--displays=x"}, kExitUsage, "usage", true},
        {{"kfP=0", "--every=10"}, kExitRunError, "Ошибка решения уравнений", false},
    };
    for (const Case& c : cases) {
        const Result r = RunTool(c.args);
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_EQ(r.out.empty(), c.outEmpty);
    }
    // A run error keeps the rows written before it.
    const auto rows = Rows(RunTool({"kfP=0", "--every=10"}).out);
    EXPECT_EQ(rows.size(), 1u + 39u);  // the sheet first stops at pi/80 s, display 392

    const Result help = RunTool({"--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_NE(help.out.find("usage: orlek2-run"), std::string::npos);
}

TEST(BatchRun, RefusesARunThatWouldNotEndByUntil) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* errHas;
    };
    const Case cases[] = {
        {{"h=0"}, kExitBadInput, "h=\"0\" is not positive"},
        {{"h=-0,00001"}, kExitBadInput, "h=\"-0,00001\" is not positive"},
        {{"h=0", "--until=0"}, kExitBadInput, "is not positive"},
        {{"h=1e-300"}, kExitBadInput, "h=\"1e-300\" is too small for --until=1"},
        {{"h=1e-10", "--until=1"}, kExitBadInput, "more than 10^9 steps"},
        {{"h=0,001", "--until=1e7"}, kExitBadInput, "is too small for --until=1e+07"},
        {{"h=1e-300", "--until=-1"}, kExitOk, ""},  // ends at the first display
        // Runs of a given number of displays end by count, whatever h is.
        {{"h=0", "--displays=3"}, kExitOk, ""},
        {{"h=-0,00001", "--displays=2"}, kExitOk, ""},
        {{"h=1e-300", "--displays=2"}, kExitOk, ""},
    };
    for (const Case& c : cases) {
        const Result r = RunTool(c.args);
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_EQ(r.out.empty(), c.code != kExitOk);
    }
    // Backwards by count: t falls from display to display.
    const auto rows = Rows(RunTool({"h=-0,00001", "--displays=2"}).out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_LT(Cell(rows, 2, "t"), Cell(rows, 1, "t"));
    EXPECT_LT(Cell(rows, 1, "t"), 0);
}

// An input outside its physical bounds is warned of, one line each, and run
// as given; --strict refuses the run instead.
TEST(BatchRun, ImplausibleInputsAreWarnedOfAndRunAsGiven) {
    constexpr const char* kWarn = "orlek2-run: warning: ";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{"--displays=3"}, kExitOk, ""},
        {{"kfD=0,5", "--displays=3"},
         kExitOk,
         std::string(kWarn) + "kfD=\"0,5\" is implausible: it should be <= kfP=\"0,4\"\n"},
        // Equal coefficients are plausible, and so are the limits of >=.
        {{"kfD=0,4", "kj=0", "S0=0", "NC0=1", "--displays=3"}, kExitOk, ""},
        // Each bound broken is a line, in Start's order.
        {{"mk=-1", "NC0=0", "kfD=-0,1", "--displays=2"},
         kExitOk,
         std::string(kWarn) + "mk=\"-1\" is implausible: it should be > 0\n" + kWarn +
             "kfD=\"-0,1\" is implausible: it should be >= 0\n" + kWarn +
             "NC0=\"0\" is implausible: it should be >= 1\n"},
        // Start refuses it all the same: the warning comes first.
        {{"kF=0"},
         kExitBadInput,
         std::string(kWarn) + "kF=\"0\" is implausible: it should be > 0\n" +
             "orlek2-run: Введите правильно данные: arithmetic error while preparing the run in Yk = Bk/2 + Bl - "
             "mk*g/kF/2 (Bk=\"0,02\", Bl=\"0,01\", mk=\"1\", kF=\"0\")\n"},
        // A text that does not convert is refused before any bound is looked at.
        {{"mk=abc", "kF=0"}, kExitBadInput, "orlek2-run: Введите правильно данные: mk=\"abc\" is not a number\n"},
        {{"--strict", "--displays=3"}, kExitOk, ""},
        {{"kfD=0,5", "Mx=-1", "--strict", "--displays=3"},
         kExitBadInput,
         "orlek2-run: refused by --strict: Mx=\"-1\" is implausible: it should be > 0\n"
         "orlek2-run: refused by --strict: kfD=\"0,5\" is implausible: it should be <= kfP=\"0,4\"\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args) line += arg + " ";
        SCOPED_TRACE(line);
        const Result r = RunTool(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        // What is written is the run as given: the same rows with --strict
        // where it lets the run go, none where it refuses it.
        if (c.code == kExitOk) {
            std::vector<std::string> loose;
            for (const std::string& arg : c.args)
                if (arg != "--strict") loose.push_back(arg);
            EXPECT_EQ(r.out, RunTool(loose).out);
            EXPECT_FALSE(r.out.empty());
        } else {
            EXPECT_EQ(r.out, "");
        }
    }
    // The run goes on as given: kfD above kfP slides at kfD*N = 5 N.
    const auto rows = Rows(RunTool({"kfD=0,5", "--mode=wl", "Wl=10", "Xl0=-2", "--until=0.3"}).out);
    EXPECT_NEAR(Cell(rows, rows.size() - 1, "FXlk"), 5, 0.01);

    // In a study, --strict refuses the point, with the reason in its row.
    const Result study = RunTool({"--vary=mk=-1;1", "--strict", "--displays=2"});
    EXPECT_EQ(study.code, kExitOk);
    EXPECT_NE(study.out.find("\n-1,2,\"refused by --strict: mk=\"\"-1\"\" is implausible: it should be > 0\","),
              std::string::npos)
        << study.out;
    EXPECT_NE(study.out.find("\n1,0,,"), std::string::npos) << study.out;
    // Without it a study warns of nothing: its rows say what each point did.
    EXPECT_EQ(RunTool({"--vary=mk=-1;1", "--displays=2"}).err, "");
}

// The exit status and standard error of the program itself for a shell command.
Result RunProgram(const std::string& arguments) {
    char errPath[] = "/tmp/orlek2-run-err-XXXXXX";
    const int fd = mkstemp(errPath);
    if (fd >= 0) close(fd);
    const int status = std::system((std::string(ORLEK2_RUNNER) + " " + arguments + " 2>" + errPath).c_str());
    Result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", ReadFile(errPath)};
    std::remove(errPath);
    return r;
}

TEST(BatchRun, AWriteErrorIsNamedAndEndsTheProgramWith74) {
    for (const char* arguments : {"--displays=3 >/dev/full", "--help >/dev/full", "--every=1 >/dev/full"}) {
        SCOPED_TRACE(arguments);
        const Result r = RunProgram(arguments);
        EXPECT_EQ(r.code, kExitWriteError);
        EXPECT_EQ(r.err, "orlek2-run: cannot write the output: No space left on device\n");
    }
    // A study's summary the same way.
    const Result study = RunProgram("--vary=Wl=1:3:1 --displays=2 >/dev/full");
    EXPECT_EQ(study.code, kExitWriteError);
    EXPECT_EQ(study.err, "orlek2-run: cannot write the summary: No space left on device\n");
    // The usage says so.
    EXPECT_NE(RunTool({"--help"}).out.find("74 the output could not be written"), std::string::npos);
}

TEST(BatchRun, AFailedRowEndsTheRun) {
    // A run of 10^7 steps stops at the first buffer that cannot be written,
    // long before its end; the write error outranks the run's own result.
    const int fd = open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    CheckedOutput out(fd, 4096);
    std::ostringstream err;
    EXPECT_EQ(RunBatch({"--until=100"}, out, err), kExitWriteError);
    EXPECT_EQ(err.str(), "orlek2-run: cannot write the output: No space left on device\n");
    close(fd);

    // A run error after rows that were lost is reported as the write error.
    const int fd2 = open("/dev/full", O_WRONLY);
    CheckedOutput out2(fd2);
    std::ostringstream err2;
    EXPECT_EQ(RunBatch({"kfP=0", "--every=10"}, out2, err2), kExitWriteError);
    close(fd2);
}

TEST(BatchRun, TheProgramKeepsTheContract) {
    const std::string command = std::string(ORLEK2_RUNNER) + " --displays=2 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0);
    // The program writes what the runner does, which begins the reference trace.
    EXPECT_EQ(out, RunTool({"--displays=2"}).out);
    EXPECT_TRUE(test::MatchesReference(out, ReadFile(std::string(ORLEK2_TEST_DATA) + "/golden/defaults.csv"), 2));
    EXPECT_EQ(Rows(out).size(), 3u);

    FILE* bad = popen((std::string(ORLEK2_RUNNER) + " S0=x >/dev/null 2>&1").c_str(), "r");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(WEXITSTATUS(pclose(bad)), kExitBadInput);
}

}  // namespace
}  // namespace orlek2
