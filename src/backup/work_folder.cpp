#include "backup/work_folder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <vector>

#include "backup/folder_entries.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

std::string WithoutSeparator(const std::string& folder) {
  return folder.substr(0, folder.size() - 1);
}

constexpr std::string_view kPrefix = ".VERNMARK.";

// A run of decimal digits, without a leading zero, that fits a process id.
bool ReadNumber(std::string_view digits, long& number) {
  if (digits.empty() || digits.size() > 9 || digits.front() == '0') return false;
  number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return false;
    number = number * 10 + (digit - '0');
  }
  return true;
}

}  // namespace

bool ReadWorkFolderName(std::string_view name, std::string& role, long& processId) {
  if (name.substr(0, kPrefix.size()) != kPrefix) return false;
  name.remove_prefix(kPrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return false;
  const std::string_view found = name.substr(0, dash);
  if (found != "new" && found != "old" && found != "restore" && found != "replaced") return false;
  std::string_view rest = name.substr(dash + 1);
  // ".2", ".3", ... behind the id: a further folder of the same instance.
  const std::size_t dot = rest.find('.');
  long further = 0;
  if (dot != std::string_view::npos && !ReadNumber(rest.substr(dot + 1), further)) return false;
  if (!ReadNumber(rest.substr(0, dot), processId)) return false;
  role = std::string(found);
  return true;
}

bool ProcessRuns(long processId) {
  // EPERM: the process is there, it only belongs to another user.
  return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

long ThisProcess() {
  return static_cast<long>(::getpid());
}

std::string WorkFolderPath(const std::string& directory, const char* role) {
  return directory + ".VERNMARK." + role + "-" + std::to_string(::getpid()) + "/";
}

bool MakeWorkFolder(const std::string& folder) {
  const PathKind kind = LookAtPath(WithoutSeparator(folder));
  if (kind == PathKind::kDirectory && !RemoveWorkFolder(folder)) return false;
  if (kind != PathKind::kDirectory && kind != PathKind::kMissing) return false;
  return sys::MakeDirectory(WithoutSeparator(folder)) == 0;
}

std::string MakeFreshWorkFolder(const std::string& directory, const char* role) {
  const std::string first = WithoutSeparator(WorkFolderPath(directory, role));
  for (int number = 1;; ++number) {
    const std::string folder = number == 1 ? first : first + "." + std::to_string(number);
    const PathKind kind = LookAtPath(folder);
    if (kind == PathKind::kUnknown) return {};
    if (kind != PathKind::kMissing) continue;
    return sys::MakeDirectory(folder) == 0 ? folder + "/" : std::string();
  }
}

bool RemoveWorkFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  const FolderListing listing = ListFolder(folder, entries);
  if (listing == FolderListing::kMissing) return true;
  if (listing == FolderListing::kFailed) return false;
  bool removed = true;
  for (const FolderEntry& entry : entries) {
    if (entry.isDirectory && !entry.isLink) {
      removed = false;
      continue;
    }
    if (sys::DeleteFile(folder + entry.name) != 0) removed = false;
  }
  // The folder goes only once it is empty, so nothing can be lost here.
  return removed && sys::RemoveDirectory(WithoutSeparator(folder)) == 0;
}

}  // namespace vernmark
