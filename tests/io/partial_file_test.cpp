// SPDX-License-Identifier: GPL-3.0-or-later
// A file that grows under NAME.partial and becomes NAME only when whole: the
// old NAME stays until then, a failed write leaves the partial file to go on
// from, and going on cuts off what lay past the bytes kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "io/partial_file.h"
#include "tests/io/temp_folder_test.h"

namespace orlek2 {
namespace {

namespace fs = std::filesystem;

class PartialFileTest : public TempFolderTest {
protected:
    PartialFileTest() : TempFolderTest("orlek2_partial_file_") {}
};

ssize_t DiskFull(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

TEST_F(PartialFileTest, TheFileAppearsOnlyWhenWhole) {
    const std::string path = Path("study.csv");
    Put(path, "the old study\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    PartialFile file;
    ASSERT_FALSE(file.Name(path));
    EXPECT_EQ(file.Growing(), path + ".partial");
    ASSERT_FALSE(file.Create());
    ASSERT_FALSE(file.Append("a,b\n"));
    ASSERT_FALSE(file.Append("1,2\n"));
    // Until the end the old file is there, and the rows are in the partial one.
    EXPECT_EQ(Contents(path), "the old study\n");
    EXPECT_EQ(Contents(path + ".partial"), "a,b\n1,2\n");
    ASSERT_FALSE(file.Finish());
    EXPECT_EQ(Contents(path), "a,b\n1,2\n");
    EXPECT_FALSE(fs::exists(path + ".partial"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(PartialFileTest, GoingOnCutsOffWhatLiesPastTheBytesKept) {
    const std::string path = Path("study.csv");
    Put(path + ".partial", "a,b\n1,2\n3,");
    PartialFile file;
    ASSERT_FALSE(file.Name(path));
    ASSERT_FALSE(file.Continue(8));
    ASSERT_FALSE(file.Append("3,4\n"));
    ASSERT_FALSE(file.Finish());
    EXPECT_EQ(Contents(path), "a,b\n1,2\n3,4\n");
}

TEST_F(PartialFileTest, AFailedWriteLeavesThePartialFileAndTheOldOne) {
    const std::string path = Path("study.csv");
    Put(path, "old\n");
    PartialFile file;
    ASSERT_FALSE(file.Name(path));
    ASSERT_FALSE(file.Create(&DiskFull));
    const FileError error = file.Append("rows\n");
    EXPECT_EQ(error.problem, FileProblem::CannotWrite);
    EXPECT_EQ(error.systemError, ENOSPC);
    EXPECT_EQ(Contents(path), "old\n");
    EXPECT_TRUE(fs::exists(path + ".partial"));
}

TEST_F(PartialFileTest, WhatCannotBecomeTheFileIsRefused) {
    fs::create_directory(Path("folder"));
    const std::string readOnly = Path("read-only.csv");
    Put(readOnly, "x");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string link = Path("link.csv");
    ASSERT_EQ(::symlink("linked.csv", link.c_str()), 0);
    struct Case {
        std::string path;
        FileProblem problem;
    };
    const Case cases[] = {
        {"", FileProblem::NoName},
        {Path("folder"), FileProblem::IsFolder},
        {"/dev/null", FileProblem::NotRegular},
        {readOnly, FileProblem::ReadOnly},
    };
    for (const Case& c : cases) {
        PartialFile file;
        EXPECT_EQ(file.Name(c.path).problem, c.problem) << c.path;
    }
    PartialFile noFolder;
    ASSERT_FALSE(noFolder.Name(Path("none/study.csv")));
    EXPECT_EQ(noFolder.Create().problem, FileProblem::CannotCreate);

    // A link is followed: the file it names is written, the link stays.
    PartialFile file;
    ASSERT_FALSE(file.Name(link));
    EXPECT_EQ(file.Growing(), Path("linked.csv") + ".partial");
    ASSERT_FALSE(file.Create());
    ASSERT_FALSE(file.Append("x\n"));
    ASSERT_FALSE(file.Finish());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(link), "x\n");
}

}  // namespace
}  // namespace orlek2
