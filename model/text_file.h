// Files read whole and written whole: an experiment, an exported trace or a
// picture never exists half-written, and a failed save leaves the file it
// would have replaced as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace orlek2 {

struct FileBytes {
    std::string bytes;
    std::string error;  // empty when the file was read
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
// one step. A file being replaced keeps its permissions; a symbolic link is
// followed. Returns an empty string on success, otherwise what went wrong;
// path then is as it was and no temporary file is left.
std::string WriteWholeFile(const std::string& path, std::string_view bytes, WriteCall write = nullptr);

}  // namespace orlek2
