// SPDX-License-Identifier: GPL-3.0-or-later
// The names the file writers work with: a path's folder and last part, the
// file a chain of symbolic links leads to, and whether a regular file may be
// written. Shared by the whole-file writer and the growing file of studies.
#pragma once

#include <string>

#include "io/text_file.h"

struct stat;

namespace orlek2 {

// The folder that holds path ("." for a bare name).
std::string FolderOf(const std::string& path);

// The last part of path.
std::string BaseOf(const std::string& path);

// name in folder, for a folder as FolderOf gives it.
std::string InFolder(const std::string& folder, const std::string& name);

// The name path's symbolic links lead to, through as many links as there
// are; also a name where nothing is yet (a dangling link's target). Only a
// loop of links, or more than 40, is a problem: anything else that is wrong
// with the name is found when the file is made.
FileError FollowLinks(const std::string& path, std::string& target);

// Why we may not write the regular file at path, described by st: ReadOnly
// with the system's errno when it would not let us open it for writing, or
// with EACCES for a file without any write permission bit (root may write
// anything, but such a file is read-only by its owner's choice);
// ReadOnlyFileSystem on a file system mounted read-only; no error when we may.
FileError WriteRefusal(const std::string& path, const struct stat& st);

}  // namespace orlek2
