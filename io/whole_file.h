// Writing a file whole or not at all.
//
//   const std::string error = WriteFileWhole(path, [&](std::ostream& out) {
//       out << "t,Xk\n";              // write everything, as to any ostream
//       ...
//   });
//   if (!error.empty()) ...           // e.g. "cannot write /x/run.csv: No space left on device"
//
// The contents go to a new temporary file in the target's own directory
// (".<name>.tmp-<random>"), through a CheckedOutput (io/checked_output.h), so
// every write is checked. The file is then flushed to the disk (fsync),
// closed, and renamed over the target in one step. Until that rename the
// target keeps its old contents (or stays absent); after it the target holds
// the new contents in full. On any failure the temporary file is removed, the
// target is left as it was and the result names the file and the cause.
//
// - The writer may stop early by throwing: the temporary file is removed and
//   the exception passes on. A writer that leaves the stream bad counts as a
//   failed write.
// - A new file gets the usual permissions (0666 less the umask); a replaced
//   file keeps its permission bits.
// - A symbolic link as the target is replaced by the file, not followed.
// - The directory is synced after the rename as well, so that the new name
//   survives a crash; a failure of that last sync is not reported, since the
//   file itself is complete by then.
// - Plain C++ and POSIX calls, no Qt: usable from the core, the tools and the
//   windows alike (a Qt caller converts its path with QFile::encodeName).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace orlek2 {

// Writes what `write` puts into the stream as the file `path`. Returns an
// empty string on success, otherwise "cannot write <path>: <cause>".
[[nodiscard]] std::string WriteFileWhole(const std::string& path,
                                         const std::function<void(std::ostream&)>& write);

// The same for contents already at hand.
[[nodiscard]] std::string WriteFileWhole(const std::string& path, std::string_view contents);

}  // namespace orlek2
