// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_names.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orlek2 {
namespace {

FileError Problem(FileProblem problem, int systemError = 0) { return {problem, systemError, {}}; }

// The most links followed from one name, as Linux follows them.
constexpr int kMaxLinks = 40;

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder == ".") return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

FileError FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0)
            return errno == ELOOP ? Problem(FileProblem::LinkLoop, ELOOP) : FileError{};
        if (!S_ISLNK(st.st_mode)) return {};
        if (links == kMaxLinks) return Problem(FileProblem::LinkLoop, ELOOP);
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return Problem(FileProblem::CannotOpen, errno);
        link.resize(static_cast<std::size_t>(n));
        target = !link.empty() && link.front() == '/' ? link : InFolder(FolderOf(target), link);
    }
}

FileError WriteRefusal(const std::string& path, const struct stat& st) {
    int error = 0;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        error = errno;
    else if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        error = EACCES;
    if (error == 0) return {};
    return Problem(error == EROFS ? FileProblem::ReadOnlyFileSystem : FileProblem::ReadOnly, error);
}

}  // namespace orlek2
