// The entries of a folder as backup and restore need them: every name,
// hidden ones too, with a symbolic link told apart from what it leads to,
// and a folder that cannot be read reported as such, never as an empty one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vernmark {

// What a path is, looked at without following a symbolic link.
enum class PathKind { kMissing, kRegularFile, kDirectory, kSymbolicLink, kOther, kUnknown };

// kUnknown when the path cannot be looked at (a folder on the way that
// cannot be searched, a drive that fails).
PathKind LookAtPath(const std::string& path);

struct FolderEntry {
  std::string name;
  bool isLink = false;         // a symbolic link itself
  bool isRegularFile = false;  // an ordinary file, or a link to one
  bool isDirectory = false;    // a directory, or a link to one
};

enum class FolderListing { kListed, kMissing, kFailed };

// The entries of the folder (ending in a separator), without "." and "..",
// in name order. kMissing when there is no such folder (or the path is a
// file); kFailed when it is there but cannot be read, or an entry cannot
// be looked at.
FolderListing ListFolder(const std::string& folder, std::vector<FolderEntry>& entries);

// ListFolder for a step that needs the entries: a missing folder has none,
// and one that cannot be read is a failure after "Cannot read directory
// <folder>." (a "System Error").
bool ListFolderOrShow(const std::string& folder, std::vector<FolderEntry>& entries);

// A name that starts with a dot: hidden, never counted as the user's data.
bool IsHiddenName(std::string_view name);

}  // namespace vernmark
