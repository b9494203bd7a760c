// File names and patterns as the program has always used them: a pattern
// such as "VRNT????.DAT" or "*.TMP" where '?' stands for one character or
// none, '*' for any run of characters, and letter case does not matter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vernmark {

// A path cut into its four parts; joined again they give the path back.
struct PathParts {
  std::string drive;      // always empty on this system
  std::string directory;  // up to and including the last separator
  std::string name;       // the file name without its extension
  std::string extension;  // from the last dot of the file name on, or empty
};

PathParts SplitPath(std::string_view path);

// Whether a file name (no directory) matches a pattern. The name and the
// pattern each split at their last dot; the two halves match separately,
// except that a pattern without a dot whose name half ends in '*' accepts
// any extension.
bool MatchesFilePattern(std::string_view pattern, std::string_view fileName);

enum class FindFilter {
  kOrdinaryFiles,       // regular files only
  kFilesAndDirectories  // regular files and directories
};

// The names (without directory) of the entries that match the pattern's
// file part in the pattern's directory, in name order. Hidden entries
// (names that start with a dot) are never seen. A file part without '?' or
// '*' is a full name and is looked up exactly, letter case included, as it
// will be opened. Returns false when the directory exists but cannot be
// read (or the name cannot be looked up); a missing directory finds nothing.
bool FindMatchingFiles(std::string_view pattern, FindFilter filter,
                       std::vector<std::string>& names);

// The names of the entries of a directory (ending in a separator, or empty
// for the current one) that FindMatchingFiles looks among: not hidden, of
// the kinds the filter takes, in the order the system lists them. False
// when the directory exists but cannot be read; a missing one has none.
bool ListDirectoryNames(const std::string& directory, FindFilter filter,
                        std::vector<std::string>& names);

}  // namespace vernmark
