#include "tournament/tournament_catalogue.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/app_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "records/data_paths.h"
#include "records/file_pattern.h"
#include "records/record_file.h"
#include "records/record_store.h"
#include "tournament/name_order.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_identity.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament/working_file.h"

namespace vernmark {
namespace {

constexpr std::size_t kPrefixLength = 4;  // "VRNT"
constexpr std::size_t kDigitCount = 4;

// The names of every file the tournament file pattern finds. A data
// directory that cannot be read is a failure ("Cannot access file.", as for
// the free number), never a directory without tournaments.
Status FindTournamentFiles(std::vector<std::string>& names) {
  names.clear();
  if (FindMatchingFiles(MakeDataPath("%s????.DAT", kTournamentFilePrefix),
                        FindFilter::kOrdinaryFiles, names)) {
    return kOk;
  }
  names.clear();
  ShowSystemError("Cannot access file.");
  return kFailed;
}

// The number of a file named exactly as a tournament file of that number
// is ("VRNT", four digits, ".DAT", in capitals); nothing for any other name
// the pattern lets through.
std::optional<int> TournamentNumberOf(std::string_view fileName) {
  constexpr std::string_view kExtension = ".DAT";
  const std::string_view prefix = kTournamentFilePrefix;
  if (fileName.size() != kPrefixLength + kDigitCount + kExtension.size() ||
      fileName.substr(0, kPrefixLength) != prefix ||
      fileName.substr(kPrefixLength + kDigitCount) != kExtension) {
    return std::nullopt;
  }
  int number = 0;
  for (std::size_t i = kPrefixLength; i < kPrefixLength + kDigitCount; ++i) {
    const char c = fileName[i];
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

// Record 1 of a tournament file, read in plain form; the file is closed
// again in every case.
Status ReadFirstRecord(DirectoryRecordReader& data, const std::string& fileName,
                       TournamentRecord& record) {
  return data.ReadOneRecord(fileName, record.data(), kTournamentRecordSize, 1);
}

bool HoldsTournamentNamed(const TournamentRecord& record, std::string_view name) {
  return record.kind() == kHeaderKind && HasTournamentSignature(record) &&
         CompareNames(ConstHeaderRecord(record).tournamentName(), name) == 0;
}

// The name field of the Copy Tournament dialog into the copy's header;
// kFailed after its message when it is too long or empty.
Status TakeCopyName(WindowHandle dialog, const std::string& newName, TournamentRecord& copy) {
  if (newName.size() > kMaxTextLength) {
    ShowMessage(dialog, kCaptionCopyTournament, kBoxIconStop,
                "New tournament name must be %i characters or less.",
                static_cast<int>(kMaxTextLength));
    return kFailed;
  }
  HeaderRecord(copy).setTournamentName(newName);
  if (newName.empty()) {
    ShowMessage(dialog, kCaptionCopyTournament, kBoxIconStop,
                "New tournament name must be entered.");
    return kFailed;
  }
  return kOk;
}

// The lowest free tournament number from `first` on, its path in path;
// kFailed after "Too many tournaments created." when none is free, or after
// "Cannot access file." when the data directory cannot be searched (a
// number then never counts as free). A number is free when nothing of its
// file's exact name is there, file or directory, as FileExists tells; one
// listing of the directory tells it for every number at once.
// A caption as a code of the caption table or as its text.
struct Caption {
  std::uint16_t code = 0;
  std::string text;
};

void Refuse(WindowHandle owner, const Caption& caption, const char* text) {
  if (caption.code != 0) {
    ShowMessage(owner, caption.code, kBoxIconStop, "%s", text);
  } else {
    CurrentHost().MessageBox(owner, text, caption.text, kBoxIconStop | kBoxOk);
  }
}

Status FindFreeTournamentFileFrom(WindowHandle owner, const Caption& caption, int first,
                                  std::string& path) {
  std::vector<std::string> names;
  if (!ListDirectoryNames(App().dataDirectory, FindFilter::kFilesAndDirectories, names)) {
    ShowSystemError("Cannot access file.");
    return kFailed;
  }
  std::vector<bool> taken(kMaxTournamentNumber + 1);
  for (const std::string& name : names) {
    if (const std::optional<int> number = TournamentNumberOf(name)) taken[*number] = true;
  }
  for (int number = std::max(first, 0); number <= kMaxTournamentNumber; ++number) {
    if (taken[number]) continue;
    path = TournamentFilePath(number);
    return kOk;
  }
  Refuse(owner, caption, "Too many tournaments created.");
  return kFailed;
}

Status CheckForDuplicateName(WindowHandle owner, const Caption& caption, const std::string& ownPath,
                             std::string_view name) {
  if (App().traceMode) TraceWrite("CheckForDuplicateTournamentName()");
  std::vector<std::string> fileNames;
  if (FindTournamentFiles(fileNames) != kOk) return kFailed;
  DirectoryRecordReader data(App().dataDirectory);
  for (const std::string& fileName : fileNames) {
    const std::string path = MakeDataPath("%s", fileName.c_str());
    if (path == ownPath) continue;
    TournamentRecord record;
    if (ReadFirstRecord(data, fileName, record) != kOk) return kFailed;
    if (HoldsTournamentNamed(record, name)) {
      Refuse(owner, caption, "Duplicate tournament name.");
      return kFailed;
    }
  }
  return kOk;
}

// Copies the source into the new tournament file at path, the next free
// number taken while another instance takes the one found.
Status CopyToNewTournamentFile(WindowHandle owner, const Caption& caption, std::string& path,
                               std::string_view name, const std::string& source) {
  for (;;) {
    bool taken = false;
    Status status = FileCopyToNewFile(path, source, taken);
    if (status != kOk || !taken) return status;
    // Another instance took this number since it was found free: the
    // next free one after it, under the same checks.
    const PathParts parts = SplitPath(path);
    const int takenNumber = TournamentNumberInName(parts.name + parts.extension);
    status = FindFreeTournamentFileFrom(owner, caption, takenNumber + 1, path);
    if (status == kOk) status = CheckForDuplicateName(owner, caption, path, name);
    if (status != kOk) return status;
  }
}

// The records into a new file of TEMP, for the copy into DATA.
Status WriteRecordsToTempFile(const TournamentData& data, const std::string& temp) {
  FileHandle file = kNoFile;
  if (FileOpen(temp, file, kOpenReadWrite) != kOk) return kFailed;
  std::unique_ptr<RecordStore> store =
      NewEmptyRecordStore(file, kTournamentRecordSize, StoreForm::kByModes,
                          static_cast<RecordCount>(data.records.size() + 1));
  Status status = WriteRecord(*store, 1, data.header);
  for (std::size_t i = 0; status == kOk && i < data.records.size(); ++i)
    status = WriteRecord(*store, static_cast<RecordNumber>(i + 2), data.records[i]);
  if (status == kOk) status = store->Commit();
  store.reset();
  if (FileClose(file) != kOk) status = kFailed;
  return status;
}

// Writes the working file under the copy's header, with an identity of its
// own, into the lowest free tournament file.
Status WriteCopy(WindowHandle dialog, TournamentRecord copy) {
  WaitCursor wait;
  copy.setKind(kHeaderKind);
  SetTournamentSignature(copy);
  HeaderRecord(copy).setIdentity(NewTournamentIdentity());
  const std::string name = ConstHeaderRecord(copy).tournamentName();
  std::string path;
  Status status = OpenWorkingFileIfClosed();
  if (status == kOk) status = FindFreeTournamentFile(dialog, kCaptionCopyTournament, path);
  if (status == kOk) {
    status = CheckForDuplicateTournamentName(dialog, kCaptionCopyTournament, path, name);
  }
  // The working file stays open: it is only read by the copy, and every
  // write to it has already reached the file.
  if (status == kOk) status = WriteHeaderRecord(copy);
  if (status == kOk) {
    status = CopyWorkingFileToNewTournamentFile(dialog, kCaptionCopyTournament, path, name);
  }
  return status;
}

}  // namespace

std::string TournamentFilePath(int tournamentNumber) {
  return MakeDataPath("%s%4.4d.DAT", kTournamentFilePrefix, tournamentNumber);
}

std::vector<SavedTournament> ListSavedTournaments() {
  std::vector<SavedTournament> list;
  bool first = true;
  std::vector<std::string> fileNames;
  if (FindTournamentFiles(fileNames) != kOk) return list;
  DirectoryRecordReader data(App().dataDirectory);
  for (const std::string& fileName : fileNames) {
    const std::optional<int> number = TournamentNumberOf(fileName);
    if (!number) continue;
    TournamentRecord record;
    if (ReadFirstRecord(data, fileName, record) != kOk) {
      if (first) return {};
      continue;
    }
    first = false;
    list.push_back(SavedTournament{*number, ConstHeaderRecord(record).tournamentName()});
  }
  return list;
}

void ShowNoTournamentSelected(WindowHandle dialog, bool listIsEmpty) {
  ShowMessage(dialog, kCaptionLoadTournament, kBoxIconStop, "%s",
              listIsEmpty ? "There are no existing tournaments to load."
                          : "Select a tournament from the list.");
}

Status FindFreeTournamentFile(WindowHandle owner, std::uint16_t captionCode, std::string& path) {
  return FindFreeTournamentFileFrom(owner, {captionCode, {}}, 0, path);
}

Status CopyWorkingFileToNewTournamentFile(WindowHandle owner, std::uint16_t captionCode,
                                          std::string& path, std::string_view name) {
  return CopyToNewTournamentFile(owner, {captionCode, {}}, path, name, App().workingFileName);
}

Status CheckForDuplicateTournamentName(WindowHandle owner, std::uint16_t captionCode,
                                       const std::string& ownPath, std::string_view name) {
  return CheckForDuplicateName(owner, {captionCode, {}}, ownPath, name);
}

Status CreateTournamentFile(WindowHandle owner, const std::string& caption,
                            const TournamentData& data, std::string& path) {
  WaitCursor wait;
  const Caption shown{0, caption};
  const std::string name = data.name();
  Status status = FindFreeTournamentFileFrom(owner, shown, 0, path);
  if (status == kOk) status = CheckForDuplicateName(owner, shown, path, name);
  if (status != kOk) return kFailed;
  std::string temp;
  if (ReserveTempFileName(temp) != kOk) return kFailed;
  status = WriteRecordsToTempFile(data, temp);
  if (status == kOk) status = CopyToNewTournamentFile(owner, shown, path, name, temp);
  if (FilesDelete(temp) != kOk) status = kFailed;
  return status;
}

void CopyTournamentCommand(const std::function<void()>& runCopyDialog) {
  ReadFormIntoHeader();
  if (CheckTournamentHeader(kCaptionCopyTournament, false) != kOk) return;
  runCopyDialog();
}

std::string CopySourceText(const TournamentRecord& header) {
  const std::string name = ConstHeaderRecord(header).tournamentName();
  return name.empty() ? "the current tournament" : name;
}

Status CopyTournament(WindowHandle dialog, const TournamentRecord& copyBuffer,
                      const std::string& newName) {
  TournamentRecord copy = copyBuffer;
  if (TakeCopyName(dialog, newName, copy) != kOk) return kFailed;
  if (WriteCopy(dialog, copy) != kOk) return kFailed;
  ShowMessage(dialog, kCaptionCopyTournament, kBoxIconInformation,
              "New tournament \"%s\" has been created.", newName.c_str());
  return kOk;
}

}  // namespace vernmark
