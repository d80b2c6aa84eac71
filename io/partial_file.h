// SPDX-License-Identifier: GPL-3.0-or-later
// A file that is written as it grows and still appears whole or not at all:
// the bytes go to PATH.partial as they come, and PATH exists, by one rename,
// only once every byte is there and on the disk. A program killed on the way
// leaves PATH.partial with what it had written, and can go on from there
// (Continue) rather than start over. For a file whose bytes are all at hand
// at once, WriteWholeFile (io/text_file.h) is simpler.
//
//   PartialFile file;
//   if (FileError e = file.Name("study.csv")) ...     // may it be written?
//   if (FileError e = file.Create()) ...              // study.csv.partial, empty
//   file.Append(rows); ...                           // each checked
//   if (FileError e = file.Finish()) ...              // study.csv, whole
//
// What PATH may be follows WriteWholeFile: a symbolic link is followed to the
// file it names; a folder, a device, a pipe or a socket is refused, as is a
// file without any write permission; a replaced file keeps its permissions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "io/text_file.h"

namespace orlek2 {

class PartialFile {
public:
    PartialFile() = default;
    // Closes the file; PATH.partial stays as it is, for a later Continue.
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    // The name a file at path grows under.
    static std::string GrowingName(const std::string& path) { return path + ".partial"; }

    // Takes path for the file to become: its links followed, refused when it
    // may not be replaced. Growing() and Target() then name the two files.
    FileError Name(const std::string& path);
    // Starts the growing file empty, replacing one left before.
    FileError Create(WriteCall write = nullptr);
    // Opens the growing file left before and goes on after its first `keep`
    // bytes: what lies past them is cut off.
    FileError Continue(std::uint64_t keep, WriteCall write = nullptr);
    // Appends bytes at once, every write checked.
    FileError Append(std::string_view bytes);
    // Puts what was written on the disk and renames the growing file to the target.
    FileError Finish();

    // PATH.partial and PATH, with the links of PATH followed; empty before Name.
    const std::string& Growing() const { return growing_; }
    const std::string& Target() const { return target_; }

private:
    FileError Open(bool fresh, std::uint64_t keep, WriteCall write);

    int fd_ = -1;
    WriteCall write_ = nullptr;
    std::string target_, growing_;
    bool replacing_ = false;
    unsigned mode_ = 0;  // the replaced file's permissions
};

}  // namespace orlek2
