// Files written whole or not at all, and read without blocking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "io/text_file.h"

namespace orlek2 {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orlek2_whole_file_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names in the folder: no temporary file may be left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// A disk that fills up after the first 100 bytes of each file.
ssize_t FullAfter100(int fd, const void* data, std::size_t size) {
    static int lastFd = -1;
    static std::size_t written = 0;
    if (fd != lastFd) {
        lastFd = fd;
        written = 0;
    }
    if (written >= 100) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t n = std::min<std::size_t>(size, 100 - written);
    const ssize_t done = ::write(fd, data, n);
    if (done > 0) written += static_cast<std::size_t>(done);
    return done;
}

// A write that reports nothing written, forever.
ssize_t WritesNothing(int, const void*, std::size_t) { return 0; }

TEST_F(WholeFileTest, WritesAndReplacesKeepingThePermissions) {
    const std::string path = Path("a.orlek2");
    EXPECT_EQ(WriteWholeFile(path, "first\n").What(), "");
    EXPECT_EQ(Contents(path), "first\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_EQ(WriteWholeFile(path, "second\n").What(), "");
    EXPECT_EQ(Contents(path), "second\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"a.orlek2"});
}

TEST_F(WholeFileTest, AFailedWriteLeavesTheOldFileIntact) {
    const std::string path = Path("a.orlek2");
    ASSERT_EQ(WriteWholeFile(path, "the old file\n").What(), "");
    const std::string big(10000, 'n');

    const std::string full = WriteWholeFile(path, big, &FullAfter100).What();
    EXPECT_NE(full.find("не удаётся записать файл"), std::string::npos) << full;
    EXPECT_NE(full.find(std::strerror(ENOSPC)), std::string::npos) << full;
    EXPECT_EQ(Contents(path), "the old file\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.orlek2"});

    EXPECT_NE(WriteWholeFile(path, big, &WritesNothing).What(), "");
    EXPECT_EQ(Contents(path), "the old file\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.orlek2"});

    // A new file that fails is not created at all.
    EXPECT_NE(WriteWholeFile(Path("new.csv"), big, &FullAfter100).What(), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.orlek2"});
}

TEST_F(WholeFileTest, PlacesThatCannotBeWritten) {
    EXPECT_NE(WriteWholeFile(Path("no/such/folder/a.orlek2"), "x").What().find("не удаётся создать файл"),
              std::string::npos);
    EXPECT_NE(WriteWholeFile(dir_.string(), "x").What().find("папка"), std::string::npos);
    EXPECT_EQ(WriteWholeFile("", "x").What(), "не указано имя файла");
    EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(WholeFileTest, ALinkIsFollowed) {
    const std::string target = Path("target.orlek2");
    const std::string link = Path("link.orlek2");
    ASSERT_EQ(WriteWholeFile(target, "old").What(), "");
    fs::create_symlink(target, link);
    EXPECT_EQ(WriteWholeFile(link, "new").What(), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(target), "new");
}

TEST_F(WholeFileTest, ReadsUpToOneByteBeyondTheLimit) {
    const std::string path = Path("a.txt");
    ASSERT_EQ(WriteWholeFile(path, std::string(50, 'x')).What(), "");
    EXPECT_EQ(ReadFileBytes(path, 100).bytes.size(), 50u);
    EXPECT_EQ(ReadFileBytes(path, 50).bytes.size(), 50u);
    EXPECT_EQ(ReadFileBytes(path, 10).bytes.size(), 11u);
    EXPECT_EQ(ReadFileBytes(path, 10).error.What(), "");
}

}  // namespace
}  // namespace orlek2
