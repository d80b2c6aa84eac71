// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/partial_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/file_names.h"

namespace orlek2 {
namespace {

FileError Problem(FileProblem problem, int systemError = 0) { return {problem, systemError, {}}; }

}  // namespace

PartialFile::~PartialFile() {
    if (fd_ >= 0) ::close(fd_);
}

FileError PartialFile::Create(WriteCall write) { return Open(true, 0, write); }

FileError PartialFile::Continue(std::uint64_t keep, WriteCall write) { return Open(false, keep, write); }

FileError PartialFile::Name(const std::string& path) {
    target_.clear();
    growing_.clear();
    if (path.empty()) return Problem(FileProblem::NoName);
    std::string target;
    if (FileError error = FollowLinks(path, target)) return error;
    struct stat old {};
    replacing_ = false;
    if (::lstat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return Problem(FileProblem::IsFolder);
        if (!S_ISREG(old.st_mode)) return Problem(FileProblem::NotRegular);
        if (FileError error = WriteRefusal(target, old)) return error;
        replacing_ = true;
        mode_ = old.st_mode & 07777;
    }
    target_ = target;
    growing_ = GrowingName(target_);
    return {};
}

FileError PartialFile::Open(bool fresh, std::uint64_t keep, WriteCall write) {
    write_ = write ? write : &::write;
    if (growing_.empty()) return Problem(FileProblem::NoName);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    struct stat st {};
    if (::lstat(growing_.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return Problem(S_ISDIR(st.st_mode) ? FileProblem::IsFolder : FileProblem::NotRegular);
    const int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | (fresh ? O_CREAT | O_TRUNC : 0);
    fd_ = ::open(growing_.c_str(), flags, 0666);
    if (fd_ < 0) {
        if (fresh) return {FileProblem::CannotCreate, errno, FolderOf(growing_)};
        return Problem(FileProblem::CannotOpen, errno);
    }
    if (!fresh && (::ftruncate(fd_, static_cast<off_t>(keep)) != 0 ||
                   ::lseek(fd_, static_cast<off_t>(keep), SEEK_SET) < 0)) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        return Problem(FileProblem::CannotWrite, error);
    }
    return {};
}

FileError PartialFile::Append(std::string_view bytes) {
    if (fd_ < 0) return Problem(FileProblem::CannotWrite, EBADF);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write_(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Problem(FileProblem::CannotWrite, errno);
        if (n == 0) return Problem(FileProblem::CannotWrite, EIO);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

FileError PartialFile::Finish() {
    if (fd_ < 0) return Problem(FileProblem::CannotWrite, EBADF);
    const int fd = fd_;
    fd_ = -1;
    if (replacing_ && ::fchmod(fd, mode_) != 0) {
        const int error = errno;
        ::close(fd);
        return Problem(FileProblem::CannotSetPermissions, error);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Problem(FileProblem::CannotSync, error);
    }
    if (::close(fd) != 0) return Problem(FileProblem::CannotWrite, errno);
    if (::rename(growing_.c_str(), target_.c_str()) != 0) return Problem(FileProblem::CannotReplace, errno);
    // The rename on the disk too; a folder that cannot be synced still holds the whole file.
    const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace orlek2
