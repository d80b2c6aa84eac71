// Files written whole or not at all: the new contents in full, or the old
// file untouched and no temporary file left behind.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/whole_file.h"

namespace orlek2 {
namespace {

namespace fs = std::filesystem;

// Checks WriteFileWhole in both its forms, with the contents ready as text and with a function
// that writes them to a stream. Each test gets a new folder of its own and a target path in it,
// which Put can fill with old contents without using the code under test. The result is a string,
// empty on success and otherwise naming the path and the cause, while an exception from the
// writing function passes through to the caller. After a failure the old contents must still be
// there and the folder must hold no extra name.
class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orlek2-whole-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs an array it can change rather
        // than a string literal.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        target_ = dir_ + "/run.csv";
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Put(const std::string& contents) { std::ofstream(target_, std::ios::binary) << contents; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
        // The order is whatever the system gives; the lists compared with it hold a single name.
        return names;
    }

    std::string dir_, target_;
};

TEST_F(WholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
    EXPECT_EQ(WriteFileWhole(target_, std::string_view("first\n")), "");
    EXPECT_EQ(Read(target_), "first\n");

    ASSERT_EQ(::chmod(target_.c_str(), 0640), 0);
    // The 7 extra bytes and the "end" that follows keep the output from finishing on a round
    // buffer size, so a last, partly filled buffer has to be written out as well.
    const std::string big(3 * 1024 * 1024 + 7, 'x');  // several buffers
    EXPECT_EQ(WriteFileWhole(target_, [&](std::ostream& out) { out << big << "end"; }), "");
    EXPECT_EQ(Read(target_), big + "end");
    struct stat st {};
    ASSERT_EQ(::stat(target_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"run.csv"});
}

TEST_F(WholeFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    Put("old\n");

    // The file-size limit makes the write fail after its first 4 KiB, as a
    // full disk would.
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with EFBIG instead, the "File too large" expected below.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the saved value can be put back
    // without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = WriteFileWhole(target_, std::string(200 * 1024, 'y'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the signal apply to the whole process, so both are restored before anything is
    // checked or reported.
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_EQ(error, "cannot write " + target_ + ": File too large");
    EXPECT_EQ(Read(target_), "old\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"run.csv"});
}

TEST_F(WholeFile, EachFailureNamesTheFileAndItsCause) {
    struct Case {
        std::string path;
        const char* cause;
    };
    fs::create_directory(dir_ + "/sub");
    const Case cases[] = {
        {dir_ + "/missing/run.csv", "No such file or directory"},
        {dir_ + "/sub", "Is a directory"},  // the rename cannot replace a directory
        {dir_ + "/", "no file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(WriteFileWhole(c.path, std::string_view("x")), "cannot write " + c.path + ": " + c.cause);
    }
    EXPECT_TRUE(fs::is_directory(dir_ + "/sub"));
    EXPECT_TRUE(fs::is_empty(dir_ + "/sub"));
    // The case of /sub fails only at the rename, when there is already a file to be renamed; it
    // must be gone from here too.
    EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
}

TEST_F(WholeFile, AWriterThatThrowsLeavesTheOldFile) {
    Put("old\n");
    EXPECT_THROW(
        (void)WriteFileWhole(target_,
                             [](std::ostream& out) {
                                 // This text is already in the stream when the exception leaves
                                 // the function, and it must not end up in the target.
                                 out << "half";
                                 throw std::runtime_error("stopped");
                             }),
        std::runtime_error);
    EXPECT_EQ(Read(target_), "old\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"run.csv"});

    // A writer that leaves the stream bad has not written the file.
    EXPECT_EQ(WriteFileWhole(target_, [](std::ostream& out) { out.setstate(std::ios::failbit); }),
              "cannot write " + target_ + ": the output could not be written");
    // A bad stream has no system error behind it, hence the general wording of the cause above;
    // the old file is kept just as after an exception.
    EXPECT_EQ(Read(target_), "old\n");
}

}  // namespace
}  // namespace orlek2
