#include "backup/restore_journal.h"

#include <cerrno>
#include <sstream>

#include "backup/data_file_names.h"
#include "backup/work_folder.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

constexpr const char* kMagicLine = "VRNRESTORE";
constexpr const char* kEndLine = "end";
// Far more than the journal of the largest backup (10,001 data files).
constexpr std::size_t kLargestJournal = 1 << 20;

std::string JournalText(const RestorePlan& plan) {
  std::string text = std::string(kMagicLine) + "\n" + "replaced " + plan.replacedFolder + "\n";
  for (const RestorePlan::File& file : plan.files)
    text += std::string(file.replaces ? "replaces " : "adds ") + file.name + "\n";
  return text + kEndLine + "\n";
}

bool ReadWholeFile(const std::string& path, std::string& text) {
  const int fd = sys::OpenFile(path, 0);
  if (fd < 0) return false;
  text.clear();
  char block[4096];
  bool read = true;
  for (;;) {
    const std::int64_t got = sys::ReadFile(fd, block, sizeof block);
    if (got < 0 || text.size() + static_cast<std::size_t>(got) > kLargestJournal) {
      read = false;
      break;
    }
    if (got == 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  if (sys::CloseFile(fd) != 0) read = false;
  return read;
}

bool IsReplacedFolderName(const std::string& name) {
  std::string role;
  long processId = 0;
  return ReadWorkFolderName(name, role, processId) && role == "replaced";
}

}  // namespace

bool WriteRestoreJournal(const std::string& folder, const RestorePlan& plan) {
  const std::string text = JournalText(plan);
  bool existed = false;
  const int fd = sys::CreateNewFile(folder + kRestoreJournalName, existed);
  if (fd < 0) return false;
  bool written = sys::WriteFile(fd, text.data(), text.size()) ==
                 static_cast<std::int64_t>(text.size());
  if (written) written = sys::SyncFile(fd) == 0;
  if (sys::CloseFile(fd) != 0) written = false;
  // The journal's name must be on the device before anything it plans is.
  if (written) written = sys::SyncDirectory(folder) == 0;
  if (!written) (void)sys::DeleteFile(folder + kRestoreJournalName);
  return written;
}

bool ReadRestoreJournal(const std::string& folder, RestorePlan& plan) {
  plan = RestorePlan{};
  std::string text;
  if (!ReadWholeFile(folder + kRestoreJournalName, text)) return false;
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kMagicLine) return false;
  if (!std::getline(lines, line) || line.rfind("replaced ", 0) != 0) return false;
  plan.replacedFolder = line.substr(9);
  if (!IsReplacedFolderName(plan.replacedFolder)) return false;
  while (std::getline(lines, line)) {
    if (line == kEndLine) return lines.peek() == std::char_traits<char>::eof();
    RestorePlan::File file;
    if (line.rfind("replaces ", 0) == 0) {
      file.name = line.substr(9);
      file.replaces = true;
    } else if (line.rfind("adds ", 0) == 0) {
      file.name = line.substr(5);
    } else {
      return false;
    }
    if (!IsDataFileName(file.name) || InCapitals(file.name) != file.name) return false;
    plan.files.push_back(std::move(file));
  }
  return false;  // cut short before its end line
}

}  // namespace vernmark
