#include "backup/data_file_names.h"

#include <cctype>
#include <map>

#include "records/file_pattern.h"
#include "records/misc_file.h"

namespace vernmark {
namespace {

constexpr const char* kTournamentFilePattern = "VRNT????.DAT";

bool IsMiscFileName(const std::string& name) {
  return InCapitals(name) == kMiscFileName;
}

}  // namespace

std::string InCapitals(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

bool IsDataFileName(const std::string& name) {
  if (IsHiddenName(name)) return false;
  return IsMiscFileName(name) || MatchesFilePattern(kTournamentFilePattern, name);
}

std::vector<DataFile> PickDataFiles(const std::vector<FolderEntry>& entries) {
  std::vector<DataFile> misc;
  std::vector<DataFile> tournaments;
  for (const FolderEntry& entry : entries) {
    if (!entry.isRegularFile || !IsDataFileName(entry.name)) continue;
    DataFile file{entry.name, InCapitals(entry.name)};
    (IsMiscFileName(entry.name) ? misc : tournaments).push_back(std::move(file));
  }
  misc.insert(misc.end(), tournaments.begin(), tournaments.end());
  return misc;
}

bool FindCaseTwins(const std::vector<DataFile>& files, std::string& first, std::string& second) {
  std::map<std::string, const DataFile*> byStoredName;
  for (const DataFile& file : files) {
    const auto [seen, isNew] = byStoredName.emplace(file.storedName, &file);
    if (isNew) continue;
    first = seen->second->name;
    second = file.name;
    return true;
  }
  return false;
}

}  // namespace vernmark
