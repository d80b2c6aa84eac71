/*
 * Replaces a file's contents by way of a temporary file beside it, reporting failures as text. The
 * target path is split into directory and name, and the temporary file is created in that
 * directory, so that the rename stays within one file system. A guard object then owns descriptor
 * and path, and each early return or exception leaves the cleanup to its destructor. The order is
 * fixed: permissions, contents, fsync, close, rename, directory sync.
 */
#include "io/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/checked_output.h"

namespace orlek2 {
namespace {

std::string Failure(const std::string& path, const std::string& cause) {
    return "cannot write " + path + ": " + cause;
}

std::string ErrnoText(int number) { return std::strerror(number); }

// The directory part of path ("." when it has none) and the name part.
void SplitPath(const std::string& path, std::string& directory, std::string& name) {
    // "/x/run.csv" gives "/x" and "run.csv", "/run.csv" gives "/" and "run.csv"; "x/" gives an
    // empty name, which WriteFileWhole refuses.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        directory = ".";
        name = path;
    } else {
        directory = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

// Creates a temporary file beside the target; -1 with errno on failure.
int CreateTemporary(const std::string& directory, const std::string& name, std::string& tmpPath) {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^ static_cast<std::uint64_t>(::getpid()));
    // For the root the directory is left out, giving "/.name" rather than "//.name".
    const std::string prefix = (directory == "/" ? "" : directory) + "/." + name + ".tmp-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // 16 hex digits and the terminating null.
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        tmpPath = prefix + suffix;
        // O_EXCL makes open fail on a name already present, so an existing file is never written
        // to; only that failure draws another name.
        const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// Removes the temporary file when the write does not get as far as the rename.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    // Closes the descriptor; the errno of a failed close, or 0.
    int Close() {
        // Forgotten before the close, even one that fails, so that the destructor cannot close a
        // number the system may have handed out again.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }
    // After the rename the file is the target: nothing to remove.
    void Keep() { path_.clear(); }

private:
    int fd_;
    std::string path_;
};

}  // namespace

std::string WriteFileWhole(const std::string& path, const std::function<void(std::ostream&)>& write) {
    std::string directory, name;
    SplitPath(path, directory, name);
    if (name.empty()) return Failure(path, "no file name");

    std::string tmpPath;
    const int fd = CreateTemporary(directory, name, tmpPath);
    if (fd < 0) return Failure(path, ErrnoText(errno));
    TemporaryFile tmp(fd, tmpPath);

    // A file that is replaced keeps its permissions.
    struct stat old {};
    // stat follows a symbolic link, so the bits then come from the file it points to. fchmod is
    // not subject to the umask.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchmod(tmp.Fd(), old.st_mode & 07777) != 0) return Failure(path, ErrnoText(errno));
    }

    {
        CheckedOutput out(tmp.Fd());
        write(out);
        if (!out.Finish()) return Failure(path, out.Error());
    }
    // The message is built before tmp's destructor runs, so its close and unlink cannot disturb
    // errno.
    if (::fsync(tmp.Fd()) != 0) return Failure(path, ErrnoText(errno));
    if (const int error = tmp.Close()) return Failure(path, ErrnoText(error));
    if (::rename(tmp.Path().c_str(), path.c_str()) != 0) return Failure(path, ErrnoText(errno));
    tmp.Keep();
    SyncDirectory(directory);
    return {};
}

std::string WriteFileWhole(const std::string& path, std::string_view contents) {
    return WriteFileWhole(path, [contents](std::ostream& out) { out.write(contents.data(), static_cast<std::streamsize>(contents.size())); });
}

}  // namespace orlek2
