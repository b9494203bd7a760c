/*
 * Turns the context's tournament file and known name into a short text, stores it beside the
 * working file and parses it back strictly. A write goes through a replacement file and a rename,
 * and one that fails removes the old text. Reading takes the working file's name as an argument
 * instead of the context's, so it also serves files that other runs left behind.
 */
#include "tournament/working_file_owner.h"

#include <cstdint>
#include <set>
#include <vector>

#include "base/app_context.h"
#include "records/file_pattern.h"
#include "records/replacement_file.h"
#include "records/system_calls.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

// "VRNOWNER", the tournament file's name, then '=' and the saved name
// when it is known:  VRNOWNER\nVRNT0003.DAT\n=Spring Open
constexpr const char* kOwnerMagic = "VRNOWNER\n";
// OwnerFilePath and RemoveOrphanOwnerFiles cut off a literal 4 characters, so both extensions must
// keep that length.
constexpr const char* kOwnerExtension = ".OWN";
constexpr const char* kWorkingExtension = ".TMP";
// The longest owner file written: magic, a file name and a text field.
constexpr std::size_t kMaxOwnerBytes = 128;

// A known but empty name still gives a lone "=", which keeps it apart from a name that is not
// known.
std::string OwnerText(const WorkingFileOwner& owner) {
  std::string text = kOwnerMagic + owner.tournamentFile + "\n";
  if (owner.savedNameKnown) text += "=" + owner.savedName;
  return text;
}

bool ParseOwnerText(const std::string& text, WorkingFileOwner& owner) {
  const std::string magic = kOwnerMagic;
  if (text.compare(0, magic.size(), magic) != 0) return false;
  const std::size_t lineEnd = text.find('\n', magic.size());
  if (lineEnd == std::string::npos) return false;
  // The result is overwritten before the remaining checks, so the caller may use it only when this
  // returns true.
  owner = WorkingFileOwner{};
  owner.tournamentFile = text.substr(magic.size(), lineEnd - magic.size());
  // An empty file name passes, as it stands for a tournament never saved. Any other must carry a
  // tournament number, because recovery builds a data path from it.
  if (!owner.tournamentFile.empty() && TournamentNumberInName(owner.tournamentFile) < 0) {
    return false;
  }
  const std::string rest = text.substr(lineEnd + 1);
  if (rest.empty()) return true;
  // The size less one is the name's length without the "=": "=Spring Open" has 12 characters, 11
  // of them the name.
  if (rest[0] != '=' || rest.size() - 1 > kMaxTextLength ||
      rest.find('\0') != std::string::npos) {
    return false;
  }
  owner.savedNameKnown = true;
  owner.savedName = rest.substr(1);
  return true;
}

// Writes the text into a replacement file and renames it over the path.
bool WriteWhole(const std::string& path, const std::string& text) {
  const std::string replacement = ReplacementFileName(path);
  bool existed = false;
  const int fd = sys::CreateNewFile(replacement, existed);
  if (fd < 0) return false;
  // A short write counts as a failure, and so does a failing close, which can be the first to
  // report a write error.
  bool written = sys::WriteFile(fd, text.data(), text.size()) == static_cast<std::int64_t>(text.size());
  if (sys::CloseFile(fd) != 0) written = false;
  if (written && sys::RenameFile(replacement, path) == 0) return true;
  sys::DeleteFile(replacement);
  return false;
}

bool ReadSmallFile(const std::string& path, std::string& text) {
  const int fd = sys::OpenFile(path, 0);
  if (fd < 0) return false;
  // One byte over the limit, so a longer file shows itself as a read of 129 bytes and is refused
  // instead of cut short.
  char block[kMaxOwnerBytes + 1];
  const std::int64_t got = sys::ReadFile(fd, block, sizeof block);
  sys::CloseFile(fd);
  if (got < 0 || static_cast<std::size_t>(got) > kMaxOwnerBytes) return false;
  text.assign(block, static_cast<std::size_t>(got));
  return true;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string OwnerFilePath(const std::string& workingFileName) {
  std::string path = workingFileName;
  if (EndsWith(path, kWorkingExtension)) path.resize(path.size() - 4);
  return path + kOwnerExtension;
}

WorkingFileOwner CurrentWorkingFileOwner() {
  const AppContext& app = App();
  WorkingFileOwner owner;
  if (app.tournamentFileName.empty()) return owner;
  const PathParts parts = SplitPath(app.tournamentFileName);
  owner.tournamentFile = parts.name + parts.extension;
  // The known name counts only when it was noted for this very file; otherwise it is left out.
  owner.savedNameKnown = app.knownTournamentFile == app.tournamentFileName;
  if (owner.savedNameKnown) owner.savedName = app.knownTournamentName;
  return owner;
}

void RecordWorkingFileOwner() {
  const std::string& workingFileName = App().workingFileName;
  if (workingFileName.empty()) return;
  const std::string path = OwnerFilePath(workingFileName);
  // An owner file of before would name another tournament than the
  // working file now holds.
  if (!WriteWhole(path, OwnerText(CurrentWorkingFileOwner()))) sys::DeleteFile(path);
}

void ForgetWorkingFileOwner() {
  const std::string& workingFileName = App().workingFileName;
  if (workingFileName.empty()) return;
  const std::string path = OwnerFilePath(workingFileName);
  if (sys::PathExists(path)) sys::DeleteFile(path);
}

bool ReadWorkingFileOwner(const std::string& workingFileName, WorkingFileOwner& owner) {
  std::string text;
  return ReadSmallFile(OwnerFilePath(workingFileName), text) && ParseOwnerText(text, owner);
}

void RemoveOrphanOwnerFiles(const std::string& tempDirectory) {
  std::vector<std::string> names;
  if (!ListDirectoryNames(tempDirectory, FindFilter::kOrdinaryFiles, names)) return;
  const std::set<std::string> present(names.begin(), names.end());
  for (const std::string& name : names) {
    if (!EndsWith(name, kOwnerExtension)) continue;
    const std::string working = name.substr(0, name.size() - 4) + kWorkingExtension;
    // The name is joined to the directory as it stands, so the directory must end in a slash.
    if (present.count(working) == 0) sys::DeleteFile(tempDirectory + name);
  }
}

}  // namespace vernmark
