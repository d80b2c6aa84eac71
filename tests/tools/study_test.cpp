// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter studies: each summary row is what the single run's trace shows,
// the rows come out the same for any number of threads, a failing point
// fails alone, and a bad study is refused before any run.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/tools/run_tool.h"
#include "tools/batch_run.h"
#include "tools/study.h"

namespace orlek2 {
namespace {

// The cells of a CSV text, quoted cells unquoted.
std::vector<std::vector<std::string>> Csv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(cell);
            cell.clear();
        } else if (c == '\n') {
            row.push_back(cell);
            cell.clear();
            rows.push_back(row);
            row.clear();
        } else {
            cell += c;
        }
    }
    return rows;
}

std::size_t Column(const std::vector<std::string>& header, const std::string& name) {
    const auto at = std::find(header.begin(), header.end(), name);
    EXPECT_NE(at, header.end()) << "no column " << name;
    return static_cast<std::size_t>(at - header.begin());
}

// The outcome a single run's trace shows, as the study's cells. The trace
// has no Nl: the load shows in NlL + NlP, which in these runs is positive
// exactly where Nl is.
std::vector<std::string> OutcomeOfTrace(const std::string& csv, double S0) {
    const auto rows = Csv(csv);
    const auto& h = rows.at(0);
    const std::size_t t = Column(h, "t"), slk = Column(h, "Slk"), nsL = Column(h, "NsL"), nsP = Column(h, "NsP"),
                      fik = Column(h, "fik"), nlL = Column(h, "NlL"), nlP = Column(h, "NlP");
    std::string tSlip, tTable;
    double fikMax = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const bool loaded = std::stod(row[nlL]) + std::stod(row[nlP]) > 0;
        if (tSlip.empty() && loaded && std::fabs(std::stod(row[slk])) >= S0) tSlip = row[t];
        if (tTable.empty() && std::stod(row[nsL]) + std::stod(row[nsP]) > 0) tTable = row[t];
        fikMax = std::max(fikMax, std::fabs(std::stod(row[fik])));
    }
    const auto& last = rows.back();
    std::ostringstream degrees;
    degrees.precision(17);
    degrees << fikMax * 180 / 3.141592654;
    return {last[t],
            tSlip,
            tTable,
            degrees.str(),
            last[Column(h, "Ek")],
            last[Column(h, "EXlk")],
            last[Column(h, "EXls")],
            last[Column(h, "EZlk")],
            last[Column(h, "LXlk")],
            last[Column(h, "LXls")]};
}

TEST(Study, EachRowIsWhatTheSingleRunShows) {
    const std::vector<std::string> base = {"--mode=wl", "--until=0,4"};
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--vary=kfD=0,2:0,3:0,1", "--vary=Wl=1,5;3;5", "--jobs=2"});
    const Result study = RunTool(args);
    ASSERT_EQ(study.code, kExitOk) << study.err;
    EXPECT_EQ(study.err, "");
    const auto rows = Csv(study.out);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(study.out.substr(0, study.out.find('\n')),
              "kfD,Wl,status,reason,t_end,t_slip,t_table,fik_max_deg,Ek,EXlk,EXls,EZlk,LXlk,LXls");

    // The grid's order, the last --vary fastest; a list's comma shown as a point.
    const char* kfD[] = {"0.2", "0.3"};
    const char* Wl[] = {"1.5", "3", "5"};
    std::size_t r = 1;
    bool slipSeen = false, noSlipSeen = false, tableSeen = false;
    for (const char* k : kfD) {
        for (const char* w : Wl) {
            SCOPED_TRACE(std::string("kfD=") + k + " Wl=" + w);
            const auto& row = rows[r++];
            ASSERT_EQ(row.size(), 14u);
            EXPECT_EQ(row[0], k);
            EXPECT_EQ(row[1], w);
            EXPECT_EQ(row[2], "0");
            EXPECT_EQ(row[3], "");
            std::vector<std::string> single = base;
            single.push_back(std::string("kfD=") + k);
            single.push_back(std::string("Wl=") + w);
            const Result trace = RunTool(single);
            ASSERT_EQ(trace.code, kExitOk);
            // Without a reversal of the slip the limit of |Slk| is S0 itself.
            EXPECT_EQ(std::vector<std::string>(row.begin() + 4, row.end()), OutcomeOfTrace(trace.out, 0.001));
            (row[5].empty() ? noSlipSeen : slipSeen) = true;
            if (!row[6].empty()) tableSeen = true;
        }
    }
    // The cases cover both ways of each outcome.
    EXPECT_TRUE(slipSeen && noSlipSeen && tableSeen);
}

TEST(Study, TheRowsAreTheSameForAnyNumberOfThreads) {
    // Points of unequal length (kF = 0 ends at once), so that they finish out of order.
    const std::vector<std::string> args = {"--vary=kF=0;3000;6000", "--vary=Wl=1:4:1", "--mode=wl",
                                           "--vary=V0=0.5;1", "--until=0.03"};
    std::string first;
    for (const char* jobs : {"--jobs=1", "--jobs=4", "--jobs=3", "--jobs=50"}) {
        std::vector<std::string> a = args;
        a.push_back(jobs);
        const Result r = RunTool(a);
        ASSERT_EQ(r.code, kExitOk) << jobs << r.err;
        EXPECT_EQ(Csv(r.out).size(), 1u + 24u);
        if (first.empty()) first = r.out;
        EXPECT_EQ(r.out, first) << jobs;
    }
}

TEST(Study, ShortPointsComeOutTheSameForAnyNumberOfThreads) {
    // Thousands of points of one display each, handed out many at a time:
    // whatever the batches, every row stands at its point's place.
    const std::vector<std::string> args = {"--vary=Wl=1:2000:1", "--vary=kF=0;6000", "--displays=1"};
    std::string first;
    for (const char* jobs : {"--jobs=1", "--jobs=3", "--jobs=16", "--jobs=64"}) {
        std::vector<std::string> a = args;
        a.push_back(jobs);
        const Result r = RunTool(a);
        ASSERT_EQ(r.code, kExitOk) << jobs << r.err;
        const auto rows = Csv(r.out);
        ASSERT_EQ(rows.size(), 1u + 4000u) << jobs;
        // The grid's order: Wl slowest, then kF; kF = 0 fails Start, the other runs.
        EXPECT_EQ(rows[1][0], "1");
        EXPECT_EQ(rows[1][2], "2");
        EXPECT_EQ(rows[4000][0], "2000");
        EXPECT_EQ(rows[4000][2], "0");
        if (first.empty()) first = r.out;
        EXPECT_EQ(r.out, first) << jobs;
    }
}

TEST(Study, AFailingPointFailsAlone) {
    const Result r = RunTool({"--vary=kF=0;6000", "--vary=kfP=0;0,4;x", "--until=0,05"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.err, "");
    const auto rows = Csv(r.out);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 1; i <= 3; ++i) {  // kF = 0: Start cannot prepare the run
        EXPECT_EQ(rows[i][2], "2");
        EXPECT_TRUE(
            std::all_of(rows[i].begin() + 4, rows[i].end(), [](const std::string& c) { return c.empty(); }));
    }
    EXPECT_NE(rows[1][3].find("arithmetic error while preparing the run in Yk = "), std::string::npos)
        << rows[1][3];
    EXPECT_NE(rows[1][3].find("kF=\"0\")"), std::string::npos) << rows[1][3];
    EXPECT_EQ(rows[2][3], rows[1][3]);
    // The bad text is found before the preparation, and named.
    EXPECT_NE(rows[3][3].find("kfP=\"x\" is not a number"), std::string::npos) << rows[3][3];
    // kfP = 0: the run stops with an error; the outcome is that of its last display.
    EXPECT_EQ(rows[4][2], "3");
    EXPECT_NE(rows[4][3].find("Ошибка решения уравнений"), std::string::npos) << rows[4][3];
    const Result trace = RunTool({"kfP=0", "--until=0,05"});
    ASSERT_EQ(trace.code, kExitRunError);
    EXPECT_EQ(std::vector<std::string>(rows[4].begin() + 4, rows[4].end()), OutcomeOfTrace(trace.out, 0.001));
    // The point with the good inputs runs.
    EXPECT_EQ(rows[5][2], "0");
    EXPECT_EQ(rows[5][3], "");
    EXPECT_NE(rows[5][4], "");
    // A bad text of a list fails its own point, and the message names it.
    EXPECT_EQ(rows[6][1], "x");
    EXPECT_EQ(rows[6][2], "2");
    EXPECT_NE(rows[6][3].find("kfP=\"x\" is not a number"), std::string::npos) << rows[6][3];
}

TEST(Study, ARowWithoutAnOutcomeHasTheHeadersCells) {
    // Points that end before their first display, each beside one that runs.
    struct Case {
        std::vector<std::string> args;
        const char* status;  // of the first point
    };
    const Case cases[] = {
        {{"--vary=S0=x;0,001", "--until=0.01"}, "2"},  // a text that does not convert
        {{"--vary=kF=0;6000", "--until=0.01"}, "2"},   // Start cannot prepare the run
        {{"--vary=mk=0;1", "--until=0.01"}, "3"},      // a run error before the first display
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Result r = RunTool(c.args);
        ASSERT_EQ(r.code, kExitOk) << r.err;
        const auto rows = Csv(r.out);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1][1], c.status);
        EXPECT_EQ(rows[2][1], "0");
        for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size());
        EXPECT_TRUE(
            std::all_of(rows[1].begin() + 3, rows[1].end(), [](const std::string& cell) { return cell.empty(); }));
    }
}

TEST(Study, ABadStudyIsRefusedBeforeAnyRun) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* errHas;
    };
    const Case cases[] = {
        {{"--vary"}, kExitBadInput, "--vary: needs NAME="},
        {{"--vary=Wl=1:2:0"}, kExitBadInput, "--vary=Wl=1:2:0: STEP is zero"},
        {{"--vary=Wl=1;;2"}, kExitBadInput, "empty value"},
        {{"--vary=foo=1;2"}, kExitBadInput, "'foo' is not an input's name"},
        {{"--vary=Wl=1:3:1", "--vary=kfD=0.1", "--vary=Wl=4"}, kExitBadInput, "Wl is varied twice"},
        {{"Wl=3", "--vary=Wl=1;2"}, kExitBadInput, "Wl is both set by Wl=3 and varied"},
        {{"--vary=Wl=1:100000:1", "--vary=kfD=1:100000:1"}, kExitBadInput, "more than 1000000000 points"},
        {{"--vary=Wl=1;2", "--jobs=0"}, kExitUsage, "--jobs needs a positive whole number"},
        {{"--vary=Wl=1;2", "--jobs=two"}, kExitUsage, "--jobs needs"},
        {{"--vary=Wl=1;2", "--jobs"}, kExitUsage, "--jobs needs"},
        {{"--vary=Wl=1;2", "--bogus"}, kExitUsage, "unknown option '--bogus'"},
        {{"--vary=Wl=1;2", "--until=1", "--displays=3"}, kExitUsage, "cannot be used together"},
        {{"--jobs=2"}, kExitUsage, "unknown option '--jobs=2'"},  // no study, no threads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = RunTool(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
    }
    const Result help = RunTool({"--vary=Wl=1;2", "--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_NE(help.out.find("--vary=NAME=FROM:TO:STEP"), std::string::npos);
    EXPECT_NE(help.out.find("fik_max_deg  largest |fik| over the displays, degrees"), std::string::npos);
}

// A folder of its own for the files a test reads.
class StudyFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("orlek2_study_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    std::string Write(const char* name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    std::filesystem::path dir_;
};

// The arguments of the single run the study's points share.
std::vector<std::string> WithoutStudy(const std::vector<std::string>& args) {
    std::vector<std::string> plain;
    for (const std::string& arg : args)
        if (arg.rfind("--vary", 0) != 0 && arg.rfind("--jobs", 0) != 0) plain.push_back(arg);
    return plain;
}

TEST_F(StudyFiles, WhatEveryPointSharesIsCheckedOnceBeforeAnyRun) {
    const std::string folder = Path("folder.orlek2");
    std::filesystem::create_directory(folder);
    const std::string fifo = Path("fifo.orlek2");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bad = Write("bad.orlek2", "orlek2-experiment=1\nmass=2\n");
    const std::string far = Write("far.orlek2", "orlek2-experiment=1\nh=0,0001\nuntil=200000\n");
    const std::vector<std::string> refused[] = {
        {"--experiment=" + Path("missing.orlek2"), "--vary=mk=1:3:1", "--displays=1"},
        {"--experiment=" + folder, "--vary=mk=1:3:1", "--displays=1"},
        {"--experiment=" + fifo, "--vary=mk=1:3:1", "--displays=1"},
        {"--vary=mk=1:3:1", "--experiment=" + bad},
        // 200 000 points that would each fail on the same fixed text.
        {"--vary=Wl=1:200000:1", "mk=abc", "--jobs=2"},
        {"--vary=Wl=1;2", "S0=0,00l", "kF=x"},  // the first in Start's order, as the single run names it
        {"h=0", "--vary=Wl=1;2"},
        {"--experiment=" + far, "--vary=Wl=1;2"},
    };
    for (const std::vector<std::string>& args : refused) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const Result study = RunTool(args);
        const Result single = RunTool(WithoutStudy(args));
        EXPECT_EQ(study.code, kExitBadInput);
        EXPECT_EQ(study.out, "");
        EXPECT_EQ(single.code, kExitBadInput);
        EXPECT_NE(single.err, "");
        EXPECT_EQ(study.err, single.err);
    }
    // What the points set themselves fails only the points it fails.
    const std::vector<std::string> run[] = {
        {"--vary=mk=abc;1", "--displays=2"},
        {"--vary=h=0;0,00001", "--until=0,001"},
        {"--vary=h=0,0001;1", "--experiment=" + far},
    };
    for (const std::vector<std::string>& args : run) {
        SCOPED_TRACE(args[0]);
        const Result r = RunTool(args);
        EXPECT_EQ(r.code, kExitOk) << r.err;
        const auto rows = Csv(r.out);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1][1], "2");
        EXPECT_EQ(rows[2][1], "0");
    }
}

// A string stream that calls `first` before the first character reaches it.
class FirstWriteHook : public std::stringbuf {
public:
    explicit FirstWriteHook(std::function<void()> first) : first_(std::move(first)) {}

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        Fire();
        return std::stringbuf::xsputn(s, n);
    }
    int_type overflow(int_type c) override {
        Fire();
        return std::stringbuf::overflow(c);
    }

private:
    void Fire() {
        if (first_) std::exchange(first_, nullptr)();
    }
    std::function<void()> first_;
};

TEST_F(StudyFiles, TheFileIsReadOnceForAllPoints) {
    const std::string original = "orlek2-experiment=1\nmk=2\nuntil=0,002\n";
    const std::string path = Write("lab.orlek2", original);
    const std::vector<std::string> args = {"--experiment=" + path, "--vary=Wl=1:8:1", "--mode=wl", "--jobs=3"};
    const Result expected = RunTool(args);
    ASSERT_EQ(expected.code, kExitOk) << expected.err;

    // The file changes once the study has begun to write: no point reads it.
    for (const std::string& changed :
         {std::string("orlek2-experiment=1\nmk=3\nuntil=0,001\n"), std::string("x")}) {
        FirstWriteHook buffer([&] { Write("lab.orlek2", changed); });
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(RunStudy(args, out, err, false), kExitOk) << err.str();
        EXPECT_EQ(buffer.str(), expected.out);
        Write("lab.orlek2", original);
    }
}

TEST(Study, SlipOnsetLiesBetweenTheTwoPulls) {
    // With the defaults and "Wl*t" the book is carried along at Wl = 1,5 and
    // slides on the sheet at Wl = 5.
    const Result r = RunTool({"--mode=wl", "--vary=Wl=1,5;5"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const auto rows = Csv(r.out);
    ASSERT_EQ(rows.size(), 3u);
    const std::size_t tSlip = Column(rows[0], "t_slip");
    EXPECT_EQ(rows[1][tSlip], "");
    ASSERT_NE(rows[2][tSlip], "");
    EXPECT_GT(std::stod(rows[2][tSlip]), 0);
    EXPECT_LT(std::stod(rows[2][tSlip]), 0.05);
}

TEST(Study, TSlipIsTheFirstSlideOnALoadedContact) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool loaded;  // the book lies on the sheet at some display
        bool slips;
    };
    const Case cases[] = {
        {"carried along", {"--mode=wl", "Wl=1,5"}, true, false},
        // S0 = 0: |Slk| = 0 is at its limit, but the book never lies on the sheet.
        {"never on the sheet", {"S0=0", "Xl0=1"}, false, false},
        // No static regime: the book slides from the first loaded display on.
        {"S0 = 0 on the sheet", {"S0=0"}, true, true},
        {"kinetic only, sliding sideways", {"--vslk", "VZk=0,3", "--mode=wl", "Wl=1,5"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--until=0,05", "--vary=mk=1"});
        const Result r = RunTool(args);
        ASSERT_EQ(r.code, kExitOk) << r.err;
        const auto rows = Csv(r.out);
        ASSERT_EQ(rows.size(), 2u);
        const std::string tSlip = rows[1][Column(rows[0], "t_slip")];

        const auto trace = Csv(RunTool(WithoutStudy(args)).out);
        const std::size_t t = Column(trace[0], "t"), nlL = Column(trace[0], "NlL"), nlP = Column(trace[0], "NlP");
        std::string firstLoaded;
        for (std::size_t i = 1; i < trace.size() && firstLoaded.empty(); ++i)
            if (std::stod(trace[i][nlL]) + std::stod(trace[i][nlP]) > 0) firstLoaded = trace[i][t];
        EXPECT_EQ(!firstLoaded.empty(), c.loaded);
        EXPECT_EQ(tSlip, c.slips ? firstLoaded : "");
    }
}

TEST(Study, ProgressGoesToErrOnlyWhenAsked) {
    const std::vector<std::string> args = {"--vary=Wl=1;2;3", "--displays=5"};
    std::ostringstream quietOut, quietErr, out, err;
    EXPECT_EQ(RunStudy(args, quietOut, quietErr, false), kExitOk);
    EXPECT_EQ(RunStudy(args, out, err, true), kExitOk);
    EXPECT_EQ(quietErr.str(), "");
    EXPECT_EQ(out.str(), quietOut.str());
    EXPECT_NE(err.str().find("\rorlek2-run: 3 of 3 points, 0."), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(" s elapsed"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().back(), '\n');
}

// A stream that takes `room` characters and then fails.
class FullBuffer : public std::streambuf {
public:
    explicit FullBuffer(std::size_t room) : room_(room) {}

protected:
    int_type overflow(int_type c) override {
        if (room_ == 0) return traits_type::eof();
        --room_;
        return c;
    }

private:
    std::size_t room_;
};

TEST(Study, AWriteFailureEndsTheStudy) {
    // A billion points: the study stops at the failed row rather than running
    // them or holding their rows.
    const std::vector<std::string> args = {"--vary=Wl=1:1000000000:1", "--displays=1", "--jobs=2"};
    for (const std::size_t room : {0, 300}) {
        FullBuffer buffer(room);
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(RunStudy(args, out, err, false), 74) << room;
        EXPECT_EQ(err.str().rfind("orlek2-run: cannot write the summary: ", 0), 0u) << err.str();
    }
}

TEST(Study, AStopFromOutsideEndsTheStudy) {
    // A billion points, long or of one display each: they end only by the
    // stop, the runs going on at the time at their next display. What was
    // written before it are whole rows in grid order.
    for (const char* length : {"--until=5000", "--displays=1"}) {
        SCOPED_TRACE(length);
        const std::vector<std::string> args = {"--vary=Wl=1:1000000000:1", length, "--jobs=3"};
        std::atomic<bool> stop = false;
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            stop = true;
        });
        std::ostringstream out, err;
        EXPECT_EQ(RunStudy(args, out, err, false, &stop), kExitRunError);
        stopper.join();
        EXPECT_EQ(err.str(), "");
        const auto rows = Csv(out.str());
        ASSERT_GE(rows.size(), 1u);
        EXPECT_EQ(rows[0].at(0), "Wl");
        EXPECT_EQ(out.str().back(), '\n');
        for (std::size_t r = 1; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), rows[0].size());
            EXPECT_EQ(rows[r][0], std::to_string(r));
        }
    }
}

}  // namespace
}  // namespace orlek2
