#include "records/file_pattern.h"

#include <algorithm>
#include <cctype>

#include "records/system_calls.h"

namespace vernmark {
namespace {

char Fold(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// '?' matches one character or none, '*' any run; case is ignored.
bool MatchPart(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  const char head = pattern.front();
  const std::string_view rest = pattern.substr(1);
  if (head == '*') {
    for (std::size_t skip = 0; skip <= text.size(); ++skip) {
      if (MatchPart(rest, text.substr(skip))) return true;
    }
    return false;
  }
  if (head == '?') {
    return MatchPart(rest, text) || (!text.empty() && MatchPart(rest, text.substr(1)));
  }
  return !text.empty() && Fold(head) == Fold(text.front()) && MatchPart(rest, text.substr(1));
}

// Splits a file name at its last dot: "A.B.DAT" gives "A.B" and "DAT".
void SplitAtLastDot(std::string_view fileName, std::string_view& stem, std::string_view& extension,
                    bool& hasDot) {
  const std::size_t dot = fileName.rfind('.');
  hasDot = dot != std::string_view::npos;
  stem = hasDot ? fileName.substr(0, dot) : fileName;
  extension = hasDot ? fileName.substr(dot + 1) : std::string_view{};
}

}  // namespace

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  parts.directory = std::string(path.substr(0, nameStart));
  const std::string_view file = path.substr(nameStart);
  const std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos || dot == 0) {
    parts.name = std::string(file);
  } else {
    parts.name = std::string(file.substr(0, dot));
    parts.extension = std::string(file.substr(dot));
  }
  return parts;
}

bool MatchesFilePattern(std::string_view pattern, std::string_view fileName) {
  std::string_view patternStem, patternExtension, nameStem, nameExtension;
  bool patternHasDot = false, nameHasDot = false;
  SplitAtLastDot(pattern, patternStem, patternExtension, patternHasDot);
  SplitAtLastDot(fileName, nameStem, nameExtension, nameHasDot);
  if (!patternHasDot && !patternStem.empty() && patternStem.back() == '*') {
    return MatchPart(pattern, fileName);
  }
  return MatchPart(patternStem, nameStem) && MatchPart(patternExtension, nameExtension);
}

bool FindMatchingFiles(std::string_view pattern, FindFilter filter,
                       std::vector<std::string>& names) {
  names.clear();
  const PathParts parts = SplitPath(pattern);
  const std::string filePattern = parts.name + parts.extension;
  std::vector<sys::DirectoryEntry> entries;
  bool missing = false;
  if (!sys::ListDirectory(parts.directory, entries, missing)) return missing;
  for (const sys::DirectoryEntry& entry : entries) {
    if (entry.name.empty() || entry.name.front() == '.') continue;
    const bool wanted =
        entry.isRegularFile || (filter == FindFilter::kFilesAndDirectories && entry.isDirectory);
    if (wanted && MatchesFilePattern(filePattern, entry.name)) names.push_back(entry.name);
  }
  std::sort(names.begin(), names.end());
  return true;
}

}  // namespace vernmark
