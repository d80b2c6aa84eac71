// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/text_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/file_names.h"

namespace orlek2 {
namespace {

FileError Problem(FileProblem problem, int systemError = 0) { return {problem, systemError, {}}; }

// Closes fd, keeping errno.
void CloseQuietly(int fd) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

// A temporary file's name ends in kTempMark, the process id, '-' and a count.
constexpr std::string_view kTempMark = ".orlek2-tmp-";

// A temporary name in folder for the file base: ".BASE.orlek2-tmp-PID-N",
// BASE cut (between characters) so that the name fits the folder's limit.
std::string TempName(const std::string& folder, const std::string& base, int attempt) {
    const std::string tail = std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    const std::size_t room =
        static_cast<std::size_t>(limit) > tail.size() + 1 ? static_cast<std::size_t>(limit) - tail.size() - 1 : 0;
    std::size_t keep = std::min(room, base.size());
    while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
    return InFolder(folder, "." + base.substr(0, keep) + tail);
}

// Gives the unnamed file fd a temporary name in folder; false, with temp
// empty, when it cannot have one (no /proc to link it through).
bool LinkUnnamed(int fd, const std::string& folder, const std::string& base, std::string& temp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TempName(folder, base, attempt);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    temp.clear();
    return false;
}

// Makes a new named temporary file in folder; its descriptor, or -1 with errno.
int CreateNamed(const std::string& folder, const std::string& base, std::string& temp) {
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempName(folder, base, attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) temp.clear();
    return fd;
}

// How long a temporary file stays untouched before it is taken for a
// killed save's leftover, in seconds.
constexpr std::time_t kStaleAge = 60 * 60;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes our own temporary files in folder that a save killed on the way
// left: regular files of ours, named by TempName, untouched for longer than
// kStaleAge. Whether their process still runs cannot be told: the number in
// the name may be a process of another PID namespace (a container, a
// sandbox) or of another machine sharing the folder, and a number that is
// free here may be taken again. A save writes its file within moments and
// renames it at once, so a file that has not changed for an hour is no
// save's any more.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        const std::size_t mark = name.rfind(kTempMark);
        if (name.front() != '.' || mark == std::string_view::npos) continue;
        const std::string_view tail = name.substr(mark + kTempMark.size());
        const std::size_t dash = tail.find('-');
        if (dash == std::string_view::npos || !AllDigits(tail.substr(0, dash)) ||
            !AllDigits(tail.substr(dash + 1)))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        // Its last write; one in the future (a clock ahead of ours) is not old.
        if (now < st.st_mtime || now - st.st_mtime <= kStaleAge) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

std::string FileError::What() const {
    // The text, and the system's reason after a colon.
    auto because = [this](std::string what) { return what + ": " + std::strerror(systemError); };
    switch (problem) {
    case FileProblem::None: return {};
    case FileProblem::CannotOpen: return because("не удаётся открыть файл");
    case FileProblem::CannotRead: return because("не удаётся прочитать файл");
    case FileProblem::IsFolder: return "это папка, а не файл";
    case FileProblem::NotRegular: return "это не обычный файл";
    case FileProblem::NoName: return "не указано имя файла";
    case FileProblem::ReadOnly: return "файл только для чтения";
    case FileProblem::ReadOnlyFileSystem: return "файловая система только для чтения";
    case FileProblem::LinkLoop: return because("не удаётся пройти по символическим ссылкам");
    case FileProblem::CannotCreate: return because("не удаётся создать файл в папке «" + folder + "»");
    case FileProblem::CannotSetPermissions: return because("не удаётся задать права файла");
    case FileProblem::CannotWrite: return because("не удаётся записать файл");
    case FileProblem::CannotSync: return because("не удаётся записать файл на диск");
    case FileProblem::CannotReplace: return because("не удаётся заменить файл");
    }
    return {};
}

FileBytes ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    FileBytes result;
    // Non-blocking, so that opening a pipe without a writer does not wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.error = Problem(FileProblem::CannotOpen, errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = Problem(FileProblem::CannotRead, errno);
    } else if (S_ISDIR(st.st_mode)) {
        result.error = Problem(FileProblem::IsFolder);
    } else if (!S_ISREG(st.st_mode)) {
        result.error = Problem(FileProblem::NotRegular);
    }
    if (result.error) {
        ::close(fd);
        return result;
    }
    const std::size_t want = maxBytes + 1;
    result.bytes.resize(want);
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, result.bytes.data() + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = Problem(FileProblem::CannotRead, errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    result.bytes.resize(got);
    ::close(fd);
    return result;
}

FileError WriteWholeFile(const std::string& path, std::string_view bytes, WriteCall write) {
    if (!write) write = &::write;
    if (path.empty()) return Problem(FileProblem::NoName);

    std::string target;
    if (FileError error = FollowLinks(path, target)) return error;
    struct stat old {};
    bool replacing = false;
    if (::lstat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return Problem(FileProblem::IsFolder);
        if (!S_ISREG(old.st_mode)) return Problem(FileProblem::NotRegular);
        if (FileError error = WriteRefusal(target, old)) return error;
        replacing = true;
    }

    // The new file beside the old one: the rename then stays on one file system.
    const std::string folder = FolderOf(target);
    const std::string base = BaseOf(target);
    RemoveStaleTemporaries(folder);

    // Its permissions, its bytes, on the disk; the problem, with errno set.
    auto fill = [&](int fd) {
        if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) return FileProblem::CannotSetPermissions;
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return FileProblem::CannotWrite;
            if (n == 0) {
                errno = EIO;
                return FileProblem::CannotWrite;
            }
            done += static_cast<std::size_t>(n);
        }
        if (::fsync(fd) != 0) return FileProblem::CannotSync;
        return FileProblem::None;
    };
    // Closes fd and removes the named temporary file, if any.
    std::string temp;
    auto fail = [&temp](int fd, FileProblem problem) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        if (!temp.empty()) ::unlink(temp.c_str());
        return Problem(problem, error);
    };

    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (const FileProblem problem = fill(fd); problem != FileProblem::None) return fail(fd, problem);
        if (LinkUnnamed(fd, folder, base, temp)) {
            if (::close(fd) != 0) return fail(-1, FileProblem::CannotWrite);
        } else {
            // No way to give it a name here: written anew under one.
            CloseQuietly(fd);
            temp.clear();
        }
    }
    if (temp.empty()) {
        fd = CreateNamed(folder, base, temp);
        if (fd < 0) return {FileProblem::CannotCreate, errno, folder};
        if (const FileProblem problem = fill(fd); problem != FileProblem::None) return fail(fd, problem);
        if (::close(fd) != 0) return fail(-1, FileProblem::CannotWrite);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(-1, FileProblem::CannotReplace);

    // The rename itself on the disk too; a folder that cannot be synced still
    // holds the whole file.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        CloseQuietly(dir);
    }
    return {};
}

}  // namespace orlek2
