#include "records/file_pattern.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "records/system_calls.h"

namespace vernmark {
namespace {

char Fold(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// '?' matches one character or none, '*' any run; case is ignored. The set
// of pattern places that the text read so far can have reached is carried
// through the text once, so the time grows with the text times the pattern
// and never more, however many stars the pattern holds.
bool MatchPartByPlaces(std::string_view pattern, std::string_view text) {
  const std::size_t length = pattern.size();
  std::vector<char> reached(length + 1, 0);
  std::vector<char> next(length + 1, 0);
  // '*' and '?' may match nothing: from such a place the next is reached too.
  auto passWildcards = [&pattern, length](std::vector<char>& places) {
    for (std::size_t k = 0; k < length; ++k) {
      if (places[k] && (pattern[k] == '*' || pattern[k] == '?')) places[k + 1] = 1;
    }
  };
  reached[0] = 1;
  passWildcards(reached);
  for (const char c : text) {
    std::fill(next.begin(), next.end(), 0);
    for (std::size_t k = 0; k < length; ++k) {
      if (!reached[k]) continue;
      const char p = pattern[k];
      if (p == '*') {
        next[k] = 1;
      } else if (p == '?' || Fold(p) == Fold(c)) {
        next[k + 1] = 1;
      }
    }
    passWildcards(next);
    reached.swap(next);
  }
  return reached[length] != 0;
}

// The same with the places as the bits of one number (bit k: place k), for
// the patterns of file names, which are short: the listing of a directory
// of many thousand files matches each of them.
constexpr std::size_t kPlacesInBits = 63;

bool MatchPart(std::string_view pattern, std::string_view text) {
  const std::size_t length = pattern.size();
  if (length > kPlacesInBits) return MatchPartByPlaces(pattern, text);
  std::uint64_t stars = 0;
  std::uint64_t wildcards = 0;
  for (std::size_t k = 0; k < length; ++k) {
    if (pattern[k] == '*') stars |= std::uint64_t{1} << k;
    if (pattern[k] == '*' || pattern[k] == '?') wildcards |= std::uint64_t{1} << k;
  }
  auto passWildcards = [wildcards](std::uint64_t places) {
    for (;;) {
      const std::uint64_t more = places | ((places & wildcards) << 1);
      if (more == places) return places;
      places = more;
    }
  };
  std::uint64_t reached = passWildcards(1);
  for (const char c : text) {
    std::uint64_t matching = wildcards & ~stars;  // '?' takes any character
    const char folded = Fold(c);
    for (std::size_t k = 0; k < length; ++k) {
      if ((reached >> k & 1) && !(wildcards >> k & 1) && Fold(pattern[k]) == folded) {
        matching |= std::uint64_t{1} << k;
      }
    }
    reached = passWildcards((reached & stars) | ((reached & matching) << 1));
    if (reached == 0) return false;
  }
  return (reached >> length & 1) != 0;
}

bool HasWildcards(std::string_view pattern) {
  return pattern.find_first_of("?*") != std::string_view::npos;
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
  if (!HasWildcards(filePattern)) {
    // A full name is tested exactly as it will be opened.
    if (filePattern.empty() || filePattern.front() == '.') return true;
    sys::PathFacts facts;
    if (!sys::LookUpPath(parts.directory + filePattern, facts)) return false;
    const bool wanted =
        facts.isRegularFile || (filter == FindFilter::kFilesAndDirectories && facts.isDirectory);
    if (wanted) names.push_back(filePattern);
    return true;
  }
  if (!ListDirectoryNames(parts.directory, filter, names)) return false;
  names.erase(std::remove_if(names.begin(), names.end(),
                             [&filePattern](const std::string& name) {
                               return !MatchesFilePattern(filePattern, name);
                             }),
              names.end());
  std::sort(names.begin(), names.end());
  return true;
}

bool ListDirectoryNames(const std::string& directory, FindFilter filter,
                        std::vector<std::string>& names) {
  names.clear();
  std::vector<sys::DirectoryEntry> entries;
  bool missing = false;
  if (!sys::ListDirectory(directory, entries, missing)) return missing;
  for (sys::DirectoryEntry& entry : entries) {
    if (entry.name.empty() || entry.name.front() == '.') continue;
    const bool wanted =
        entry.isRegularFile || (filter == FindFilter::kFilesAndDirectories && entry.isDirectory);
    if (wanted) names.push_back(std::move(entry.name));
  }
  return true;
}

}  // namespace vernmark
