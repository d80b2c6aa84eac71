// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, and read without blocking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/text_file.h"
#include "tests/io/temp_folder_test.h"

namespace orlek2 {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public TempFolderTest {
protected:
    WholeFileTest() : TempFolderTest("orlek2_whole_file_") {}
    // The names in the folder: no temporary file may be left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A disk that fills up after the first 100 bytes of each file.
ssize_t FullAfter100(int fd, const void* data, std::size_t size) {
    // The count belongs to the descriptor number seen last and starts again only when a different
    // number comes in.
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
    // Offered 10000 bytes at once, the first call writes 100 and returns 100, a short write
    // without an error. The caller has to come back with the other 9900, and only that call gets
    // ENOSPC.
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
    // A new file under the common umask of 022 would get at most 0644, so finding 0640 after the
    // second save shows that the mode was taken over from the old file.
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
    // The system's text can depend on the locale, so it is asked for here rather than spelled out.
    EXPECT_NE(full.find(std::strerror(ENOSPC)), std::string::npos) << full;
    EXPECT_EQ(Contents(path), "the old file\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.orlek2"});

    // A return of 0 is not an error and sets no errno. The save has to give up by itself; if it
    // simply tried again, this test would never end.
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
    // The folder itself was the target two lines up, and it must still be a folder.
    EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(WholeFileTest, ALinkIsFollowedToItsTarget) {
    fs::create_directory(dir_ / "sub");
    // This makes the first case a link to an existing file; the targets of the other cases do not
    // exist before the save.
    ASSERT_EQ(WriteWholeFile(Path("old.csv"), "old").What(), "");
    struct Case {
        const char* what;
        const char* link;                 // made in the folder
        std::vector<std::string> points;  // where it and the links after it point, in turn
        const char* file;                 // the file that gets the bytes
    };
    const Case cases[] = {
        {"to a file", "a.csv", {"old.csv"}, "old.csv"},
        {"dangling, into this folder", "b.csv", {Path("new-b.csv")}, "new-b.csv"},
        {"dangling, relative to its own folder", "sub/c.csv", {"new-c.csv"}, "sub/new-c.csv"},
        {"through a second link", "d.csv", {"sub/d2.csv", "../new-d.csv"}, "new-d.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string link = Path(c.link);
        const std::string first = link;
        for (const std::string& to : c.points) {
            fs::create_symlink(to, link);
            // A relative target counts from the folder of the link that holds it. For d.csv the
            // first step gives sub/d2.csv, where the next link is made, and "../new-d.csv" from
            // there leads back to new-d.csv in the top folder. An absolute target replaces the
            // left side of the / altogether, so the same line serves both kinds.
            link = (fs::path(link).parent_path() / to).string();
        }
        EXPECT_EQ(WriteWholeFile(first, c.what).What(), "");
        // The bytes must go through the link. Renaming a new file onto the link's own name would
        // leave a regular file here and the target unwritten.
        EXPECT_TRUE(fs::is_symlink(first));
        EXPECT_EQ(fs::read_symlink(first), c.points[0]);
        EXPECT_EQ(Contents(Path(c.file)), c.what);
    }
}

TEST_F(WholeFileTest, ALinkThatLeadsNowhereIsRefused) {
    // Creating a symbolic link does not check its target, so loop-a can point to loop-b before
    // that exists.
    fs::create_symlink("loop-b", Path("loop-a"));
    fs::create_symlink("loop-a", Path("loop-b"));
    fs::create_symlink("self", Path("self"));
    fs::create_symlink(Path("no/such/folder/x.csv"), Path("far"));
    const auto before = Names();
    for (const char* name : {"loop-a", "self"}) {
        SCOPED_TRACE(name);
        const FileError error = WriteWholeFile(Path(name), "x");
        EXPECT_EQ(error.problem, FileProblem::LinkLoop);
        EXPECT_EQ(error.What(),
                  std::string("не удаётся пройти по символическим ссылкам: ") + std::strerror(ELOOP));
    }
    // A missing folder is named as such.
    const FileError far = WriteWholeFile(Path("far"), "x");
    EXPECT_EQ(far.problem, FileProblem::CannotCreate);
    // The folder reported is the one the link's target would lie in, not the one that holds the
    // link.
    EXPECT_EQ(far.folder, Path("no/such/folder"));
    EXPECT_EQ(far.systemError, ENOENT);
    EXPECT_EQ(Names(), before);
    // is_symlink examines the link itself without following it, so it works for the loops too.
    for (const char* name : {"loop-a", "loop-b", "self", "far"}) EXPECT_TRUE(fs::is_symlink(Path(name))) << name;
}

TEST_F(WholeFileTest, OnlyARegularFileIsReplaced) {
    // Opening a FIFO for writing normally waits until a reader opens it, and there is none here: a
    // save that just opened the path would hang instead of failing.
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0666), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Path("socket");
    // sun_path is a short array of fixed size. The strict comparison leaves room for the
    // terminating zero that strcpy adds.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    // It is bind that creates the node in the folder; closing the socket later does not remove it.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::vector<std::string> nodes = {"fifo", "socket"};
    // A device node like /dev/null, where we may make one (as root).
    if (::mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) nodes.push_back("null");
    fs::create_symlink("fifo", Path("to-fifo"));
    nodes.push_back("to-fifo");

    for (const std::string& node : nodes) {
        SCOPED_TRACE(node);
        struct stat before {};
        // stat follows links, so for to-fifo both looks are at the FIFO behind it. An unchanged
        // inode number shows that no new file was renamed over the node.
        ASSERT_EQ(::stat(Path(node.c_str()).c_str(), &before), 0);
        const FileError error = WriteWholeFile(Path(node.c_str()), "x");
        EXPECT_EQ(error.problem, FileProblem::NotRegular);
        EXPECT_EQ(error.What(), "это не обычный файл");
        struct stat after {};
        ASSERT_EQ(::stat(Path(node.c_str()).c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    ::close(sock);
    // Each node accounts for one name: three, or four where the device could be made. One more
    // would be a temporary file left behind.
    EXPECT_EQ(Names().size(), nodes.size());
}

TEST_F(WholeFileTest, AReadOnlyFileIsRefused) {
    // Decided by the permission bits, so the same for root, whom the system
    // lets write anything: a file without any write bit is read-only.
    struct Case {
        mode_t mode;
        bool replaced;
    };
    // 0200 is replaced although nobody may read it, so a save must not depend on reading the old
    // file.
    const Case cases[] = {{0444, false}, {0400, false}, {0000, false}, {0555, false},
                          {0644, true},  {0600, true},  {0200, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string path = Path("a.csv");
        // Each round starts from a newly made file, so neither mode nor contents come from the
        // round before.
        fs::remove(path);
        ASSERT_EQ(WriteWholeFile(path, "old").What(), "");
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const FileError error = WriteWholeFile(path, "new");
        EXPECT_EQ(error.problem, c.replaced ? FileProblem::None : FileProblem::ReadOnly);
        EXPECT_EQ(error.What(), c.replaced ? "" : "файл только для чтения");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);  // kept either way
        ::chmod(path.c_str(), 0600);
        // The chmod just above makes this readable; with mode 0000 or 0200 an ordinary user could
        // not open the file to compare it.
        EXPECT_EQ(Contents(path), c.replaced ? "new" : "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"a.csv"});
    }
    // Through a link as well.
    ASSERT_EQ(::chmod(Path("a.csv").c_str(), 0444), 0);
    fs::create_symlink("a.csv", Path("link.csv"));
    // The bits that decide are those of the file behind the link.
    EXPECT_EQ(WriteWholeFile(Path("link.csv"), "new").problem, FileProblem::ReadOnly);
}

TEST_F(WholeFileTest, ANameAsLongAsTheFolderAllowsIsSaved) {
    const long limit = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 on an error or where there is no limit; this stops the test before that
    // becomes a huge unsigned length.
    ASSERT_GT(limit, 20);
    const std::size_t length = static_cast<std::size_t>(limit);
    std::string cyrillic;  // two bytes a character, one byte short of the limit, and an 'x'
    while (cyrillic.size() + 2 < length) cyrillic += "я";
    // With a limit of 255 the loop stops at 254 bytes, which is 127 letters, and a single 'x'
    // fills the rest.
    cyrillic += std::string(length - cyrillic.size(), 'x');
    // Both names use up the whole limit, counted in bytes, so a temporary name formed by adding to
    // them would be too long for the folder.
    for (const std::string& name : {std::string(length, 'n'), cyrillic}) {
        ASSERT_EQ(name.size(), length);
        const std::string path = (dir_ / name).string();
        EXPECT_EQ(WriteWholeFile(path, "first").What(), "");
        EXPECT_EQ(WriteWholeFile(path, "second").What(), "");  // replacing it
        EXPECT_EQ(Contents(path), "second");
        EXPECT_EQ(Names(), std::vector<std::string>{name});
        fs::remove(path);
    }
}

// Writes a little, then dies as a killed save would.
ssize_t DiesHalfWay(int fd, const void* data, std::size_t size) {
    static bool wrote = false;
    // SIGKILL cannot be caught, so no destructor or other cleanup runs in the process. The first
    // call takes at most 1000 of the 100000 bytes, which makes a second call necessary.
    if (wrote) ::kill(::getpid(), SIGKILL);
    wrote = true;
    return ::write(fd, data, std::min<std::size_t>(size, 1000));
}

TEST_F(WholeFileTest, AKilledSaveLeavesNothingUnnamed) {
    const std::string path = Path("big.csv");
    ASSERT_EQ(WriteWholeFile(path, "old").What(), "");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteWholeFile(path, std::string(100000, 'n'), &DiesHalfWay);
        ::_exit(1);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(Contents(path), "old");
    // An unnamed file, where the file system has them, is gone with its process.
    const int unnamed = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (unnamed >= 0) {
        ::close(unnamed);
        EXPECT_EQ(Names(), std::vector<std::string>{"big.csv"});
    }
}

// Sets a file's times `seconds` into the past.
void Age(const std::string& path, long seconds) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(WholeFileTest, ASaveRemovesOnlyTemporaryFilesLeftForAnHour) {
    // The process in a name may be of another PID namespace or machine: one
    // that does not run here may be saving still. Only a file untouched for
    // an hour is a killed save's, whatever its number.
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    const std::string self = std::to_string(::getpid());
    struct Case {
        std::string name;
        long age;  // seconds
        bool stays;
    };
    const Case cases[] = {
        {".big.csv.orlek2-tmp-" + std::to_string(gone) + "-0", 0, true},  // no process here: another's, saving
        {".a.orlek2.orlek2-tmp-4000000-7", 60, true},                     // a number no process has here
        {".c.orlek2.orlek2-tmp-" + self + "-3", 0, true},                 // ours, in progress
        {".d.orlek2.orlek2-tmp-4000000-1", 59 * 60, true},
        {".e.orlek2.orlek2-tmp-" + std::to_string(gone) + "-0", 61 * 60, false},
        {".f.orlek2.orlek2-tmp-" + self + "-2", 2 * 60 * 60, false},  // a number reused since
        {".g.orlek2.orlek2-tmp-4000000-9", 30L * 24 * 60 * 60, false},
        {".h.orlek2.orlek2-tmp-1-0", -60 * 60, true},  // from a clock ahead of ours
        // Not a temporary file of ours, however old.
        {"big.csv.orlek2-tmp-" + std::to_string(gone) + "-0", 2 * 60 * 60, true},
        {".big.csv.orlek2-tmp-" + std::to_string(gone) + "-x", 2 * 60 * 60, true},
        {".big.csv.orlek2-tmp--0", 2 * 60 * 60, true},
        {"notes.txt", 2 * 60 * 60, true},
    };
    std::vector<std::string> expected = {"other.txt"};
    for (const Case& c : cases) {
        std::ofstream(Path(c.name.c_str())) << "in progress";
        Age(Path(c.name.c_str()), c.age);
        if (c.stays) expected.push_back(c.name);
    }
    // A folder and a link by such a name stay too.
    const std::string folder = ".i.orlek2.orlek2-tmp-4000000-0", link = ".j.orlek2.orlek2-tmp-4000000-0";
    fs::create_directory(Path(folder.c_str()));
    fs::create_symlink("notes.txt", Path(link.c_str()));
    expected.insert(expected.end(), {folder, link});
    std::sort(expected.begin(), expected.end());

    EXPECT_EQ(WriteWholeFile(Path("other.txt"), "new").What(), "");
    EXPECT_EQ(Names(), expected);
    // A file is untouched as long as it is being written.
    std::ofstream(Path(cases[0].name.c_str()), std::ios::app) << "more";
    EXPECT_EQ(WriteWholeFile(Path("other.txt"), "newer").What(), "");
    EXPECT_EQ(Names(), expected);
}

// A read-only file system is named as such, not as a read-only file.
TEST_F(WholeFileTest, AReadOnlyFileSystemIsNamed) {
    const std::string mount = Path("ro");
    fs::create_directory(mount);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A mount of its own, in a namespace of its own, as root or as a user
        // who may make one.
        ::close(report[0]);
        auto tell = [&](const std::string& what) {
            (void)!::write(report[1], what.data(), what.size());
            ::_exit(0);
        };
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) tell("skip");
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("orlek2", mount.c_str(), "tmpfs", 0, nullptr) != 0)
            tell("skip");
        std::ofstream(mount + "/a.orlek2") << "old";
        if (::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) tell("skip");
        const FileError replace = WriteWholeFile(mount + "/a.orlek2", "new");
        const FileError create = WriteWholeFile(mount + "/b.orlek2", "new");
        tell(replace.What() + "\n" + std::to_string(static_cast<int>(replace.problem)) + "\n" + create.What());
    }
    ::close(report[1]);
    std::string told;
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    if (told == "skip") GTEST_SKIP() << "no mount namespace to make a read-only file system in";
    EXPECT_EQ(told, "файловая система только для чтения\n" +
                        std::to_string(static_cast<int>(FileProblem::ReadOnlyFileSystem)) +
                        "\nне удаётся создать файл в папке «" + mount + "»: " + std::strerror(EROFS));
}

TEST_F(WholeFileTest, ReadsUpToOneByteBeyondTheLimit) {
    const std::string path = Path("a.txt");
    ASSERT_EQ(WriteWholeFile(path, std::string(50, 'x')).What(), "");
    EXPECT_EQ(ReadFileBytes(path, 100).bytes.size(), 50u);
    EXPECT_EQ(ReadFileBytes(path, 50).bytes.size(), 50u);
    // The limit of 10 gives 11 bytes, and a size above the limit tells the caller that the file is
    // longer. A file exactly as long as the limit, as in the line before, gives no extra byte.
    EXPECT_EQ(ReadFileBytes(path, 10).bytes.size(), 11u);
    EXPECT_EQ(ReadFileBytes(path, 10).error.What(), "");
}

}  // namespace
}  // namespace orlek2
