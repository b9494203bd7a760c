#include "tournament/tournament_lifecycle.h"

#include <string>

#include "base/app_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "records/data_paths.h"
#include "records/file_pattern.h"
#include "records/misc_file.h"
#include "records/record_file.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_display.h"

namespace vernmark {
namespace {

void Trace(const char* line) {
  if (App().traceMode) TraceWrite("%s", line);
}

Status OpenWorkingFile() {
  return FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite);
}

// Another tournament becomes current: the player editor offers no flight
// and no group of the old one.
void ForgetRememberedFlightAndGroup() {
  App().rememberedFlight = 0;
  App().rememberedGroup = 0;
}

std::string CurrentTournamentName() {
  return ConstHeaderRecord(App().header).tournamentName();
}

// Writes the header and closes and reopens the working file, so that all of
// it is on disk for the comparison; then compares it with the tournament
// file. Sets differs only when every step succeeded.
Status CompareWithTournamentFile(std::uint16_t& differs) {
  AppContext& app = App();
  Status status = WriteHeaderRecord(app.header);
  if (status == kOk) status = FileClose(app.workingFile);
  if (status == kOk) status = OpenWorkingFile();
  if (status != kOk) return status;
  FileHandle saved = kNoFile;
  status = FileOpen(app.tournamentFileName, saved, kOpenRead);
  if (status == kOk) status = FilesCompare(app.workingFile, saved, differs);
  if (FileClose(saved) != kOk) status = kFailed;
  return status;
}

}  // namespace

Status WriteHeaderRecord(const TournamentRecord& header) {
  TournamentRecord stored = header;
  return FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1);
}

Status ClearAndDisplayTournament() {
  Trace("ClearAndDisplayTournament()");
  WaitCursor wait;
  AppContext& app = App();
  Status status = FileClose(app.workingFile);
  if (status == kOk) status = FileClearContents(app.workingFileName);
  if (status == kOk) status = OpenWorkingFile();
  if (status != kOk) return status;
  app.tournamentFileName.clear();
  app.header.clear();
  ShowWindowTitle();
  CurrentDisplay().SetForm("", kNoMethod);
  status = CountRecords();
  if (status != kOk) return status;
  ShowCountsLine();
  CurrentDisplay().FocusNameField();
  return kOk;
}

Status LoadTournament() {
  WaitCursor wait;
  AppContext& app = App();
  Status status = FileClose(app.workingFile);
  if (status == kOk) status = FileCopy(app.workingFileName, app.tournamentFileName);
  if (status == kOk) status = OpenWorkingFile();
  if (status == kOk) {
    status = FileRead(app.workingFile, app.header.data(), kTournamentRecordSize, 1);
  }
  if (status != kOk) return status;
  ShowWindowTitle();
  status = CountRecords();
  if (status != kOk) return status;
  ShowCountsLine();
  ShowHeaderInForm();
  return kOk;
}

Status CheckTournamentHeader(std::uint16_t captionCode, bool checkName) {
  const WindowHandle owner = App().mainWindow;
  const ConstHeaderRecord header(App().header);
  if (checkName) {
    if (CurrentDisplay().NameFieldText().size() > kMaxTextLength) {
      ShowMessage(owner, captionCode, kBoxIconStop,
                  "Tournament Name must be %i characters or less.",
                  static_cast<int>(kMaxTextLength));
      return kFailed;
    }
    if (header.tournamentName().empty()) {
      ShowMessage(owner, captionCode, kBoxIconStop, "Tournament Name must be entered.");
      return kFailed;
    }
  }
  if (header.scoringMethod() == kNoMethod) {
    ShowMessage(owner, captionCode, kBoxIconStop, "Scoring Method must be selected.");
    return kFailed;
  }
  return kOk;
}

Status SaveTournament(std::uint16_t& isNew) {
  Trace("SaveTournament()");
  ReadFormIntoHeader();
  if (CheckTournamentHeader(kCaptionSaveTournament, true) != kOk) return kFailed;

  WaitCursor wait;
  AppContext& app = App();
  isNew = 0;
  std::string target = app.tournamentFileName;
  Status status = kOk;
  if (target.empty()) {
    isNew = 1;
    status = FindFreeTournamentFile(app.mainWindow, kCaptionSaveTournament, target);
  }
  if (status == kOk) {
    status = CheckForDuplicateTournamentName(app.mainWindow, kCaptionSaveTournament, target,
                                             CurrentTournamentName());
  }
  if (status == kOk) status = WriteHeaderRecord(app.header);
  if (status != kOk) return status;

  status = FileClose(app.workingFile);
  if (status != kOk) return status;
  status = FileCopy(target, app.workingFileName);
  if (status == kOk && isNew == 1) app.tournamentFileName = target;
  // Reopened even after a failed copy: left closed, the working file would
  // take no further edit or save, and closing the program would then find
  // no changes and delete it with everything unsaved in it.
  const Status reopened = OpenWorkingFile();
  return status != kOk ? status : reopened;
}

std::uint16_t ChangesNotSaved() {
  Trace("ChangesNotSaved()");
  if (App().tournamentFileName.empty()) return 0;
  WaitCursor wait;
  ReadFormIntoHeader();
  std::uint16_t differs = 0;
  // A comparison that failed cannot tell that nothing changed.
  if (CompareWithTournamentFile(differs) != kOk) return 1;
  return differs;
}

Status TrackPreviousTournamentFile() {
  Trace("TrackPreviousTournamentFile()");
  WaitCursor wait;
  const PathParts parts = SplitPath(App().tournamentFileName);
  MiscRecord record = PreviousTournamentRecord(parts.name + parts.extension);
  return WriteMiscRecord(record, kPreviousTournamentRecord);
}

Status GetPreviousTournamentFile() {
  Trace("GetPreviousTournamentFile()");
  MiscRecord record;
  if (ReadMiscRecord(record, kPreviousTournamentRecord) != kOk) return kFailed;
  AppContext& app = App();
  app.tournamentFileName.clear();
  const std::string fileName = record.text();
  if (!fileName.empty()) {
    app.tournamentFileName = MakeDataPath("%s", fileName.c_str());
    if (FileExists(app.tournamentFileName) == 0) app.tournamentFileName.clear();
  }
  return kOk;
}

bool AskToSaveChanges(SaveQuestion question) {
  if (ChangesNotSaved() == 0) return true;
  const std::string name = CurrentTournamentName();
  const unsigned style = kBoxIconQuestion | kBoxYesNoCancel;
  const int answer = question == SaveQuestion::kNamed
                         ? ShowMessage(App().mainWindow, kCaptionVernmark, style,
                                       "Do you wish to save your changes to \"%s\"?", name.c_str())
                         : ShowMessage(App().mainWindow, kCaptionVernmark, style,
                                       "Do you wish to save your changes before exiting?");
  if (answer == kIdYes) {
    std::uint16_t isNew = 0;
    return SaveTournament(isNew) == kOk;
  }
  return answer == kIdNo;
}

void CreateTournamentCommand() {
  Trace("Clicked on CREATE TOURNAMENT ...");
  if (!AskToSaveChanges(SaveQuestion::kNamed)) return;
  ClearAndDisplayTournament();
  ForgetRememberedFlightAndGroup();
}

void LoadTournamentCommand(const std::function<int()>& chooseTournament) {
  Trace("Clicked on LOAD TOURNAMENT ...");
  const int number = chooseTournament();
  if (number < 0) return;
  if (!AskToSaveChanges(SaveQuestion::kNamed)) return;
  App().tournamentFileName = TournamentFilePath(number);
  LoadTournament();
  ForgetRememberedFlightAndGroup();
}

void SaveTournamentCommand() {
  Trace("Clicked on SAVE TOURNAMENT ...");
  std::uint16_t isNew = 0;
  if (SaveTournament(isNew) != kOk) return;
  if (CountRecords() != kOk) return;
  ShowCountsLine();
  ShowWindowTitle();
  const std::string name = CurrentTournamentName();
  const unsigned style = kBoxIconInformation | kBoxOk;
  if (isNew == 1) {
    ShowMessage(App().mainWindow, kCaptionSaveTournament, style,
                "New tournament \"%s\" has been saved.", name.c_str());
  } else {
    ShowMessage(App().mainWindow, kCaptionSaveTournament, style,
                "Changes to \"%s\" have been saved.", name.c_str());
  }
}

void DeleteTournamentCommand() {
  AppContext& app = App();
  if (!app.tournamentFileName.empty()) {
    const std::string name = CurrentTournamentName();
    const int answer = ShowMessage(app.mainWindow, kCaptionVernmark, kBoxIconQuestion | kBoxYesNo,
                                   "Do you wish to delete all data for \"%s\"?", name.c_str());
    if (answer != kIdYes) return;
    if (FilesDelete(app.tournamentFileName) != kOk) return;
  }
  ClearAndDisplayTournament();
  ForgetRememberedFlightAndGroup();
}

bool ExitSaveCheck() {
  return AskToSaveChanges(SaveQuestion::kBeforeExit);
}

Status CloseWorkingFileForExit() {
  WaitCursor wait;
  AppContext& app = App();
  Status status = FileClose(app.workingFile);
  if (FilesDelete(app.workingFileName) != kOk) status = kFailed;
  if (TrackPreviousTournamentFile() != kOk) status = kFailed;
  return status;
}

}  // namespace vernmark
