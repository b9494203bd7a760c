#include "backup/copy_data_files.h"

#include <cctype>
#include <vector>

#include "base/messages.h"
#include "records/file_pattern.h"
#include "records/misc_file.h"
#include "records/record_file.h"

namespace vernmark {
namespace {

// The names in the directory that match the pattern (letter case aside);
// false after "Cannot read source file." when the directory is there but
// cannot be read, which is a failure and not a directory without data.
bool FindDataFiles(const std::string& source, const char* pattern,
                   std::vector<std::string>& names) {
  if (FindMatchingFiles(source + pattern, FindFilter::kOrdinaryFiles, names)) return true;
  ShowSystemError("Cannot read source file.");
  return false;
}

// The program always names its data files in capitals and opens them so;
// a copy found as "vrnt0001.dat" on a file system that keeps letter case
// is written as VRNT0001.DAT.
std::string InCapitals(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Copies each found file (by its own name) under its name in capitals.
Status CopyFound(const std::string& destination, const std::string& source,
                 const std::vector<std::string>& names, std::uint16_t& count) {
  for (const std::string& name : names) {
    if (FileCopy(destination + InCapitals(name), source + name) != kOk) return kFailed;
    ++count;
  }
  return kOk;
}

// The misc file under any letter case: a full name is looked up exactly, so
// the drive's listing is searched for it instead.
bool FindMiscFile(const std::string& source, std::vector<std::string>& names) {
  std::vector<std::string> all;
  if (!FindDataFiles(source, "*.*", all)) return false;
  for (const std::string& name : all)
    if (InCapitals(name) == kMiscFileName) names.push_back(name);
  return true;
}

}  // namespace

Status CopyDataFiles(const std::string& destination, const std::string& source,
                     std::uint16_t& count) {
  count = 0;
  std::vector<std::string> misc;
  if (!FindMiscFile(source, misc)) return kFailed;
  if (misc.size() > 1) misc.resize(1);  // one misc file, also where letter case tells two apart
  if (CopyFound(destination, source, misc, count) != kOk) return kFailed;

  std::vector<std::string> tournaments;
  if (!FindDataFiles(source, "VRNT????.DAT", tournaments)) return kFailed;
  return CopyFound(destination, source, tournaments, count);
}

}  // namespace vernmark
