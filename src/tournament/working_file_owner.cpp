/*
 * Keeps a small text file beside the working file that tells which tournament it holds, with its
 * identity and saved name. Recording gathers these from the current tournament, turns them into
 * text and swaps the file in whole; reading takes the same text apart and refuses what departs
 * from its form, so OwnerText and ParseOwnerText must change together. A separate sweep deletes
 * owner and queued-changes files whose working file is no longer in the directory.
 */
#include "tournament/working_file_owner.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

#include "base/app_context.h"
#include "records/file_pattern.h"
#include "records/replacement_file.h"
#include "records/system_calls.h"
#include "tournament/current_tournament.h"
#include "tournament/queued_changes.h"
#include "tournament/tournament_identity.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

// "VRNOWNER", the tournament file's name, the identity in 16 hexadecimal
// digits after '#' (the file held it) or '+' (it did not yet), then '=' and
// the saved name when it is known:
//   VRNOWNER\nVRNT0003.DAT\n#0f1e2d3c4b5a6978\n=Spring Open
// An owner file written before identities has no identity line.
constexpr const char* kOwnerMagic = "VRNOWNER\n";
constexpr std::size_t kIdentityDigits = 16;
constexpr const char* kOwnerExtension = ".OWN";
constexpr const char* kWorkingExtension = ".TMP";
// The longest owner file written: magic, a file name and a text field.
constexpr std::size_t kMaxOwnerBytes = 128;

std::string OwnerText(const WorkingFileOwner& owner) {
  std::string text = kOwnerMagic + owner.tournamentFile + "\n";
  // Identity 0 means none and gets no line; TakeIdentityLine refuses a written zero.
  if (owner.identity != 0) {
    // Holds the marker, 16 digits, the newline and the terminating zero: 19 bytes.
    char line[kIdentityDigits + 3];
    std::snprintf(line, sizeof line, "%c%016llx\n", owner.savedIdentityKnown ? '#' : '+',
                  static_cast<unsigned long long>(owner.identity));
    text += line;
  }
  // The name goes last and without a newline, since the reader takes everything behind '=' as the
  // name. A known but empty name still gets its '=', which tells it from an unknown one.
  if (owner.savedNameKnown) text += "=" + owner.savedName;
  return text;
}

// The identity line at the start of rest, taken off it; false when it is
// there but not well formed.
bool TakeIdentityLine(std::string& rest, WorkingFileOwner& owner) {
  // Without a marker there is no identity to take, and rest stays whole for the name check.
  if (rest.empty() || (rest[0] != '#' && rest[0] != '+')) return true;
  // The line is 18 characters with its newline; the size is tested first so that the index stays
  // in range.
  if (rest.size() < kIdentityDigits + 2 || rest[kIdentityDigits + 1] != '\n') return false;
  std::uint64_t identity = 0;
  for (std::size_t i = 1; i <= kIdentityDigits; ++i) {
    const char c = rest[i];
    // Only lowercase letters count, as %016llx writes them.
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    identity = identity << 4 | static_cast<std::uint64_t>(digit);
  }
  if (identity == 0) return false;
  owner.identity = identity;
  owner.savedIdentityKnown = rest[0] == '#';
  rest.erase(0, kIdentityDigits + 2);
  return true;
}

bool ParseOwnerText(const std::string& text, WorkingFileOwner& owner) {
  const std::string magic = kOwnerMagic;
  // A text shorter than the magic compares unequal and is refused here too.
  if (text.compare(0, magic.size(), magic) != 0) return false;
  const std::size_t lineEnd = text.find('\n', magic.size());
  if (lineEnd == std::string::npos) return false;
  // From here on owner is reset and filled step by step, so its contents mean nothing after a
  // false result.
  owner = WorkingFileOwner{};
  owner.tournamentFile = text.substr(magic.size(), lineEnd - magic.size());
  // An empty name is accepted: CurrentWorkingFileOwner leaves it empty while the tournament has no
  // file.
  if (!owner.tournamentFile.empty() && TournamentNumberInName(owner.tournamentFile) < 0) {
    return false;
  }
  std::string rest = text.substr(lineEnd + 1);
  if (!TakeIdentityLine(rest, owner)) return false;
  if (rest.empty()) return true;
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
  bool written = sys::WriteFile(fd, text.data(), text.size()) == static_cast<std::int64_t>(text.size());
  // The file is closed before the rename, and a failed close counts as a failed write, so an
  // incomplete text never replaces the old one.
  if (sys::CloseFile(fd) != 0) written = false;
  if (written && sys::RenameFile(replacement, path) == 0) return true;
  sys::DeleteFile(replacement);
  return false;
}

bool ReadSmallFile(const std::string& path, std::string& text) {
  const int fd = sys::OpenFile(path, 0);
  if (fd < 0) return false;
  // The extra byte shows up a file that is too long: 129 bytes read means refusal instead of a
  // silently cut text.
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
  // "A.TMP" becomes "A.OWN"; a name without that ending keeps all its characters and gets the
  // extension added.
  if (EndsWith(path, kWorkingExtension)) path.resize(path.size() - 4);
  return path + kOwnerExtension;
}

WorkingFileOwner CurrentWorkingFileOwner() {
  const TournamentState& tournament = CurrentTournament();
  WorkingFileOwner owner;
  owner.identity = CurrentTournamentIdentity();
  if (tournament.tournamentFileName.empty()) return owner;
  const PathParts parts = SplitPath(tournament.tournamentFileName);
  owner.tournamentFile = parts.name + parts.extension;
  // The known name counts only when it belongs to the very file the tournament now has.
  owner.savedNameKnown = tournament.knownTournamentFile == tournament.tournamentFileName;
  if (owner.savedNameKnown) owner.savedName = tournament.knownTournamentName;
  // Decides between '#' and '+': the identity known for the file must be nonzero and equal to the
  // current one.
  owner.savedIdentityKnown = owner.savedNameKnown && tournament.knownTournamentIdentity != 0 &&
                             tournament.knownTournamentIdentity == owner.identity;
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

void RemoveFilesOfGoneWorkingFiles(const std::string& tempDirectory) {
  std::vector<std::string> names;
  // A failed listing deletes nothing, since working files missing from it would look gone.
  if (!ListDirectoryNames(tempDirectory, FindFilter::kOrdinaryFiles, names)) return;
  const std::set<std::string> present(names.begin(), names.end());
  // Applied to the bare extension, the path function gives the ending to look for in the names.
  const std::string queueEnd = QueuedChangesPath(kWorkingExtension);
  for (const std::string& name : names) {
    std::string working;
    if (EndsWith(name, kOwnerExtension)) {
      working = name.substr(0, name.size() - 4) + kWorkingExtension;
    } else if (EndsWith(name, queueEnd)) {
      working = name.substr(0, name.size() - queueEnd.size()) + kWorkingExtension;
    } else {
      continue;
    }
    // The name is joined on directly, so tempDirectory must end in a separator.
    if (present.count(working) == 0) sys::DeleteFile(tempDirectory + name);
  }
}

}  // namespace vernmark
