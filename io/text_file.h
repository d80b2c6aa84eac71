// SPDX-License-Identifier: GPL-3.0-or-later
// Files read whole and written whole: an experiment, an exported trace or a
// picture never exists half-written, and a failed save leaves the file it
// would have replaced as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace orlek2 {

// What went wrong with a file, as data: the runner words it with What(), the
// window in the language of its texts.
enum class FileProblem {
    None,
    CannotOpen,            // reading: open() failed
    CannotRead,            // reading: fstat() or read() failed
    IsFolder,              // the path names a folder
    NotRegular,            // a device, a pipe, a socket
    NoName,                // writing: the path is empty
    ReadOnly,              // writing: the file's permissions do not let us write it
    ReadOnlyFileSystem,    // writing: the file lies on a file system mounted read-only (EROFS)
    LinkLoop,              // writing: the symbolic links lead round in a circle
    CannotCreate,          // writing: no new file in the folder
    CannotSetPermissions,  // writing: the replaced file's permissions
    CannotWrite,           // writing: write() or close() failed
    CannotSync,            // writing: fsync() failed
    CannotReplace,         // writing: rename() failed
};

struct FileError {
    FileProblem problem = FileProblem::None;
    int systemError = 0;  // the errno that says why, 0 when there is none
    std::string folder;   // CannotCreate: the folder the file was to be made in

    // True when something went wrong.
    explicit operator bool() const { return problem != FileProblem::None; }
    // What went wrong in Russian, with the system's own words for errno
    // ("не удаётся открыть файл: No such file or directory"); empty for none.
    std::string What() const;
};

struct FileBytes {
    std::string bytes;
    FileError error;  // none when the file was read
};

// Reads the regular file at path. A file larger than maxBytes is read only up
// to maxBytes + 1 bytes, enough for the caller to see that it is too large;
// devices, pipes and folders are refused, so that reading never blocks.
FileBytes ReadFileBytes(const std::string& path, std::size_t maxBytes);

// The system call that writes, replaceable so that a test can make a write
// fail part of the way through.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);

// Writes bytes to path whole or not at all: into a new file in the same
// folder, every write checked, flushed to the disk, then renamed over path in
// one step. Returns no error on success, otherwise what went wrong; path then
// is as it was and no temporary file is left.
//
// - A symbolic link is followed to the file it names, which is replaced (or
//   made, when the link dangles into an existing folder); the link stays. A
//   loop of links is refused.
// - Only a regular file is replaced: a folder, a device, a pipe or a socket
//   at the target is refused, as is a file we may not write: one the system
//   would not let us open for writing, or one without any write permission
//   bit (0444), which is read-only even to root, as editors treat it.
// - The replaced file's permissions are kept.
// - The new file has no name while it is written (O_TMPFILE), so a save that
//   is killed leaves nothing behind; once whole it is linked in as
//   ".NAME.orlek2-tmp-PID-N" (NAME cut so that the name fits the folder's
//   limit) and renamed at once. Where the file system has no unnamed files it
//   is written under that name, and a save killed while it writes leaves
//   that file. Such files are removed at a save into the folder once they
//   have not changed for an hour: the process id in the name cannot tell
//   whether the save is still going, as the process may be of another PID
//   namespace or another machine that shares the folder.
FileError WriteWholeFile(const std::string& path, std::string_view bytes, WriteCall write = nullptr);

}  // namespace orlek2
