// SPDX-License-Identifier: GPL-3.0-or-later
// A study in parts: --shard splits the grid so that the parts in order are
// the whole study, --output writes a file whole or leaves FILE.partial,
// --resume goes on from it to the same bytes, and --merge joins parts only
// when they are exactly the study, naming what is wrong otherwise.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "tests/tools/run_tool.h"
#include "tools/batch_run.h"
#include "tools/study.h"
#include "tools/study_parts.h"

namespace orlek2 {
namespace {

TEST(Shards, ThePartsInOrderAreTheWholeGrid) {
    struct Case {
        std::uint64_t points, parts;
    };
    const Case cases[] = {
        {1, 1},
        {10, 1},  // one part: the grid
        {12, 4},  // even
        {10, 3},  // uneven: 4, 3, 3
        {7, 5},   // uneven: 2, 2, 1, 1, 1
        {3, 8},   // more parts than points: the last five empty
        {1'000'000'000, 7},
        {999'999'999, 1'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " in " + std::to_string(c.parts));
        const std::uint64_t size = c.points / c.parts, longer = c.points % c.parts;
        std::uint64_t next = 0;
        // Every part of the small cases; the first, the boundary and the last of the large.
        std::vector<std::uint64_t> parts;
        if (c.parts <= 100) {
            for (std::uint64_t i = 1; i <= c.parts; ++i) parts.push_back(i);
        } else {
            parts = {1, longer, longer + 1, c.parts};
        }
        for (const std::uint64_t part : parts) {
            const PointRange range = ShardRange(c.points, part, c.parts);
            if (c.parts <= 100) {
                EXPECT_EQ(range.first, next) << part;
                next = range.end;
            }
            EXPECT_EQ(range.Size(), size + (part <= longer ? 1 : 0)) << part;
            if (range.Size() > 0) {
                EXPECT_EQ(ShardOf(c.points, c.parts, range.first), part);
                EXPECT_EQ(ShardOf(c.points, c.parts, range.end - 1), part);
            }
        }
        if (c.parts <= 100) {
            EXPECT_EQ(next, c.points);
        }
    }
    EXPECT_EQ(ShardRange(10, 1, 3), (PointRange{0, 4}));
    EXPECT_EQ(ShardRange(10, 3, 3), (PointRange{7, 10}));
    EXPECT_EQ(ShardRange(3, 4, 8), (PointRange{3, 3}));
}

// A study of unequal points: kF = 0 fails at once, a list cell with a comma.
const std::vector<std::string> kStudy = {"--mode=wl", "--until=0,02", "--vary=kF=0;6000", "--vary=Wl=1:3.5:0.5",
                                         "--vary=mk=0,5;1"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(Shards, ThePartsJoinedAreTheStudysBytesForAnyJobsAndSplit) {
    const Result whole = RunTool(kStudy);
    ASSERT_EQ(whole.code, kExitOk) << whole.err;
    const std::string header = whole.out.substr(0, whole.out.find('\n') + 1);
    for (const int parts : {1, 2, 5, 24, 30}) {
        for (const char* jobs : {"--jobs=1", "--jobs=3"}) {
            SCOPED_TRACE(std::to_string(parts) + " parts, " + jobs);
            std::string joined = header;
            for (int i = 1; i <= parts; ++i) {
                const Result part = RunTool(
                    With(kStudy, {"--shard=" + std::to_string(i) + "/" + std::to_string(parts), jobs}));
                ASSERT_EQ(part.code, kExitOk) << part.err;
                ASSERT_EQ(part.out.rfind(header, 0), 0u);
                joined += part.out.substr(header.size());
            }
            EXPECT_EQ(joined, whole.out);
        }
    }
}

TEST(Shards, CountNamesThePartsPoints) {
    struct Case {
        std::vector<std::string> more;
        const char* out;
    };
    const Case cases[] = {
        {{"--count"}, "24\n"},
        {{"--count", "--shard=1/1"}, "24\n"},
        {{"--count", "--shard=2/5"}, "5 points: 6-10 of 24 (kF=0 Wl=2 mk=1 to kF=0 Wl=3 mk=1)\n"},
        {{"--shard=24/24", "--count"}, "1 point: 24 of 24 (kF=6000 Wl=3.5 mk=1)\n"},
        {{"--count", "--shard=30/30"}, "0 points of 24\n"},
    };
    for (const Case& c : cases) {
        const Result r = RunTool(With(kStudy, c.more));
        EXPECT_EQ(r.code, kExitOk) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Shards, WrongPartsAndCombinationsAreUsageErrors) {
    struct Case {
        std::vector<std::string> more;
        const char* errHas;
    };
    const Case cases[] = {
        {{"--shard=0/4"}, "--shard needs I/N"},
        {{"--shard=5/4"}, "--shard needs I/N"},
        {{"--shard=1"}, "--shard needs I/N"},
        {{"--shard=a/b"}, "--shard needs I/N"},
        {{"--shard=1/4/"}, "--shard needs I/N"},
        {{"--shard=1/1000000001"}, "--shard needs I/N"},
        {{"--output="}, "--output needs a file name"},
        {{"--resume"}, "--resume needs --output=FILE"},
        {{"--progress=0"}, "--progress needs a number of seconds"},
        {{"--progress=x"}, "--progress needs a number of seconds"},
        {{"--merge"}, "--merge needs the parts' files after it"},
        {{"--shard=1/2", "--merge", "a.csv"}, "no --shard with it"},
        {{"--count", "--merge", "a.csv"}, "--merge cannot be used with --resume or --count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.more[0]);
        const Result r = RunTool(With(kStudy, c.more));
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: orlek2-run"), std::string::npos);
    }
    // Without --vary they are no options of a single run.
    EXPECT_EQ(RunTool({"--shard=1/2"}).code, kExitUsage);
}

TEST(Shards, ProgressOffATerminalIsOneLineAtATime) {
    std::ostringstream out, err, quietOut, quietErr;
    EXPECT_EQ(RunStudy(With(kStudy, {"--progress=0,001"}), out, err, false), kExitOk);
    EXPECT_EQ(RunStudy(kStudy, quietOut, quietErr, false), kExitOk);
    EXPECT_EQ(out.str(), quietOut.str());
    EXPECT_EQ(quietErr.str(), "");
    const std::string lines = err.str();
    EXPECT_EQ(lines.find('\r'), std::string::npos) << lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), '\n');
    // The last line says the study is done.
    const std::string last = lines.substr(lines.rfind('\n', lines.size() - 2) + 1);
    EXPECT_EQ(last.rfind("orlek2-run: 24 of 24 points, ", 0), 0u) << lines;
    EXPECT_NE(last.find(" elapsed\n"), std::string::npos) << last;
}

class StudyParts : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("orlek2_parts_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        whole_ = RunTool(kStudy).out;
        header_ = whole_.substr(0, whole_.find('\n') + 1);
        for (int i = 1; i <= 4; ++i) part_[i] = RunTool(With(kStudy, {"--shard=" + std::to_string(i) + "/4"})).out;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Body(int i) const { return part_[i].substr(header_.size()); }

    std::filesystem::path dir_;
    std::string whole_, header_;
    std::string part_[5];
};

TEST_F(StudyParts, TheMergeJoinsTheWholeStudyInGridOrder) {
    // Given in any order; an empty part (header only) is no problem.
    const std::vector<std::string> files = {Write("p3", part_[3]), Write("p1", part_[1]), Write("p4", part_[4]),
                                            Write("p2", part_[2]), Write("empty", header_)};
    const Result merged = RunTool(With(With(kStudy, {"--merge"}), files));
    EXPECT_EQ(merged.code, kExitOk) << merged.err;
    EXPECT_EQ(merged.out, whole_);
    EXPECT_EQ(merged.err, "");

    // To a file, options after the parts too; --jobs is the parts' and changes nothing.
    const Result toFile = RunTool(
        With(With(kStudy, {"--jobs=3", "--merge"}), With(files, {"--output=" + Path("all")})));
    EXPECT_EQ(toFile.code, kExitOk) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(Read(Path("all")), whole_);
    EXPECT_FALSE(std::filesystem::exists(Path("all.partial")));
}

TEST_F(StudyParts, TheMergeRefusesWhatIsNotExactlyTheStudy) {
    const std::string other = RunTool({"--mode=wl", "--until=0,02", "--vary=kF=0;6000", "--vary=Wl=4:5:0.5",
                                       "--vary=mk=0,5;1", "--shard=1/2"})
                                  .out;
    struct Case {
        const char* what;
        std::string bytes;  // in place of part 3
        std::vector<const char*> errHas;
    };
    const std::string cut = part_[3].substr(0, part_[3].size() - 10);
    const Case cases[] = {
        {"missing",
         "",
         {"points 13-18 of 24 (kF=6000 Wl=1 mk=0.5 to kF=6000 Wl=2 mk=1) are missing: redo --shard=3/4"}},
        {"doubled",
         part_[2],
         {"points 7-12 of 24 (kF=0 Wl=2.5 mk=0.5 to kF=0 Wl=3.5 mk=1) are both in", "(--shard=2/4)",
          "leave one of them out", "points 13-18 of 24", "are missing: redo --shard=3/4"}},
        {"foreign",
         other,
         {"line 2 is a point the study does not have: 0,4,0.5,", "the part is left out", "redo --shard=3/4"}},
        {"cut row", cut, {"is cut short (no line end)", "the part is left out", "redo --shard=3/4"}},
        {"cut by Slurm",
         part_[3].substr(0, part_[3].find('\n', header_.size() + 1) + 1) +
             "slurmstepd: error: *** JOB 7 ON node1 CANCELLED AT 2027-01-03T02:50:00 ***\n",
         {"line 3 is not a row of the study: slurmstepd: error: *** JOB 7", "redo --shard=3/4"}},
        {"wrong header",
         "kF,Wl,mk,status\n" + Body(3),
         {"line 1 is not the study's header: kF,Wl,mk,status", "redo --shard=3/4"}},
        {"a part's error on stderr",
         "orlek2-run: --jobs needs a positive whole number\n",
         {"line 1 is not the study's header: orlek2-run: --jobs needs", "redo --shard=3/4"}},
        {"a stderr line among the rows",
         header_ + Body(3).substr(0, Body(3).find('\n') + 1) + "orlek2-run: cannot write the summary\n" +
             Body(3).substr(Body(3).find('\n') + 1),
         {"line 3 is not a row of the study: orlek2-run: cannot write", "redo --shard=3/4"}},
        {"a row left out",
         header_ + Body(3).substr(Body(3).find('\n') + 1),
         {"point 13 of 24 (kF=6000 Wl=1 mk=0.5) is missing: redo --shard=3/4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> files = {Write("p1", part_[1]), Write("p2", part_[2]), Write("p4", part_[4])};
        if (!c.bytes.empty()) files.push_back(Write("p3", c.bytes));
        std::filesystem::remove(Path("all"));
        for (const bool toFile : {false, true}) {
            std::vector<std::string> args = With(With(kStudy, {"--merge"}), files);
            if (toFile) args.push_back("--output=" + Path("all"));
            const Result r = RunTool(args);
            EXPECT_EQ(r.code, kExitBadInput);
            EXPECT_EQ(r.out, "");
            for (const char* has : c.errHas) EXPECT_NE(r.err.find(has), std::string::npos) << has << "\n" << r.err;
            EXPECT_NE(r.err.find("orlek2-run: nothing merged: "), std::string::npos) << r.err;
            EXPECT_FALSE(std::filesystem::exists(Path("all")));
            EXPECT_FALSE(std::filesystem::exists(Path("all.partial")));
        }
    }
    // A file that is not there, one that is empty, and what a stopped part left.
    std::filesystem::remove(Path("p3"));
    const Result r = RunTool(
        With(kStudy, {"--merge", Write("p1", part_[1]), Write("p2", part_[2]), Path("p3"), Write("p4", part_[4]),
                      Write("zero", ""), Write("p3.partial", part_[3].substr(0, header_.size()))}));
    EXPECT_NE(r.err.find("p3.partial: the rows of a part that did not finish; the part is left out (run it again "
                         "with --resume to finish it)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.code, kExitBadInput);
    EXPECT_NE(r.err.find("p3: cannot open it: No such file or directory"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("zero: empty, not even the header"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("redo --shard=3/4"), std::string::npos) << r.err;
}

TEST_F(StudyParts, ResumeEndsWithTheBytesOfAnUninterruptedRun) {
    const std::string file = Path("study.csv"), partial = file + ".partial";
    const std::vector<std::string> args = With(kStudy, {"--output=" + file, "--resume", "--jobs=2"});
    const std::size_t firstRow = header_.size(), secondRow = whole_.find('\n', firstRow) + 1;
    struct Case {
        const char* what;
        std::string partial;
    };
    const Case cases[] = {
        {"nothing left", ""},
        {"a cut header", header_.substr(0, 5)},
        {"the header", header_},
        {"a cut row", whole_.substr(0, secondRow + 7)},
        {"whole rows", whole_.substr(0, secondRow)},
        {"every row", whole_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        if (c.what != std::string("nothing left")) Write("study.csv.partial", c.partial);
        const Result r = RunTool(args);
        EXPECT_EQ(r.code, kExitOk) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(Read(file), whole_);
        EXPECT_FALSE(std::filesystem::exists(partial));
    }
    // Done already: the finished file is kept as it is.
    const Result again = RunTool(args);
    EXPECT_EQ(again.code, kExitOk);
    EXPECT_NE(again.err.find("holds every point of the part already"), std::string::npos) << again.err;
    EXPECT_EQ(Read(file), whole_);

    // A part resumes its own rows.
    const std::string part2 = Path("part2.csv");
    Write("part2.csv.partial", part_[2].substr(0, part_[2].find('\n', header_.size()) + 1));
    const Result part = RunTool(With(kStudy, {"--shard=2/4", "--output=" + part2, "--resume"}));
    EXPECT_EQ(part.code, kExitOk) << part.err;
    EXPECT_EQ(Read(part2), part_[2]);
}

TEST_F(StudyParts, ResumeRefusesRowsThatAreNotThePartsOwn) {
    const std::string file = Path("study.csv");
    struct Case {
        const char* what;
        std::string partial;
        std::vector<std::string> more;
        const char* errHas;
    };
    const Case cases[] = {
        {"another study's header", "kF,status\n", {}, "line 1 is not the study's header"},
        {"another part's rows",
         part_[3],
         {"--shard=2/4"},
         "line 2 is point 13 (kF=6000 Wl=1 mk=0.5) where point 7"},
        {"a message among the rows", header_ + "orlek2-run: oops\n", {}, "line 2 is not a row of the study"},
        {"more rows than the part has", part_[2] + Body(3), {"--shard=2/4"}, "past the last point of the part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("study.csv.partial", c.partial);
        const Result r = RunTool(With(With(kStudy, c.more), {"--output=" + file, "--resume"}));
        EXPECT_EQ(r.code, kExitBadInput);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("remove " + file + ".partial to start it anew"), std::string::npos) << r.err;
        EXPECT_EQ(Read(file + ".partial"), c.partial);  // left as it was
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST_F(StudyParts, OutputIsWholeOrNotThere) {
    const std::string file = Path("study.csv");
    // Without --resume a partial file left before is started anew.
    Write("study.csv.partial", "rubbish");
    const Result r = RunTool(With(kStudy, {"--output=" + file}));
    EXPECT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(Read(file), whole_);
    EXPECT_FALSE(std::filesystem::exists(file + ".partial"));

    // A stop leaves the whole rows done so far in FILE.partial, and no FILE.
    std::filesystem::remove(file);
    const std::vector<std::string> endless = {"--vary=Wl=1:1000000000:1", "--until=0,01", "--jobs=2",
                                              "--output=" + file};
    std::atomic<bool> stop = false;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    std::ostringstream out, err;
    EXPECT_EQ(RunStudy(endless, out, err, false, &stop), kExitRunError);
    stopper.join();
    EXPECT_FALSE(std::filesystem::exists(file));
    const std::string rows = Read(file + ".partial");
    EXPECT_EQ(rows.rfind("Wl,status,", 0), 0u);
    EXPECT_EQ(rows.back(), '\n');
    std::istringstream lines(rows);
    std::string line;
    std::getline(lines, line);
    int point = 0;
    while (std::getline(lines, line)) EXPECT_EQ(line.rfind(std::to_string(++point) + ",0,,", 0), 0u) << line;
    EXPECT_GT(point, 0);

    // What cannot be written is named, with the runner's exit status for it.
    std::filesystem::create_directory(Path("folder"));
    const Result folder = RunTool(With(kStudy, {"--output=" + Path("folder")}));
    EXPECT_EQ(folder.code, kExitWriteError);
    EXPECT_NE(folder.err.find("cannot write the summary: " + Path("folder") + ": "), std::string::npos)
        << folder.err;
    const Result noFolder = RunTool(With(kStudy, {"--output=" + Path("none/study.csv")}));
    EXPECT_EQ(noFolder.code, kExitWriteError);
    EXPECT_FALSE(std::filesystem::exists(Path("none")));
}

}  // namespace
}  // namespace orlek2
