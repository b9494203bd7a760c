#include "tournament/tournament_lifecycle.h"

#include <string>

#include "base/app_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "records/data_paths.h"
#include "records/file_pattern.h"
#include "records/misc_file.h"
#include "records/record_file.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"
#include "tournament/queued_changes.h"
#include "tournament/saved_file_check.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_file_size.h"
#include "tournament/tournament_identity.h"
#include "tournament/working_file.h"
#include "tournament/working_file_owner.h"

namespace vernmark {
namespace {

void Trace(const char* line) {
  if (App().traceMode) TraceWrite("%s", line);
}

// Another tournament becomes current: the player editor offers no flight
// and no group of the old one.
void ForgetRememberedFlightAndGroup() {
  CurrentTournament().remembered.flightId = 0;
  CurrentTournament().remembered.groupId = 0;
}

std::string CurrentTournamentName() {
  return ConstHeaderRecord(CurrentTournament().header).tournamentName();
}

// Whatever an operation ends with, the owner file beside the working file
// then tells what the working file holds.
struct OwnerRecordedAtEnd {
  OwnerRecordedAtEnd() = default;
  OwnerRecordedAtEnd(const OwnerRecordedAtEnd&) = delete;
  OwnerRecordedAtEnd& operator=(const OwnerRecordedAtEnd&) = delete;
  ~OwnerRecordedAtEnd() { RecordWorkingFileOwner(); }
};

// The tournament file holds what this instance has just loaded or saved there.
void KnowTournamentFile(const std::string& path, const std::string& name, std::uint64_t identity) {
  CurrentTournament().knownTournamentFile = path;
  CurrentTournament().knownTournamentName = name;
  CurrentTournament().knownTournamentIdentity = identity;
}

// What a save finds in the tournament file it is about to replace.
struct SaveTarget {
  bool elsewhere = false;  // the file holds another tournament or is gone
  bool gone = false;
  std::string heldName;  // the other tournament's name
  std::uint64_t heldIdentity = 0;
};

// Looks at the tournament file before a save replaces it, when this instance
// knows what it held.
Status CheckSaveTarget(const std::string& target, SaveTarget& found) {
  const TournamentState& tournament = CurrentTournament();
  found = SaveTarget{};
  if (target.empty() || tournament.knownTournamentFile != target) return kOk;
  HeldSavedFile held;
  const KnownSavedFile known{tournament.knownTournamentName, tournament.knownTournamentIdentity};
  if (CheckSavedFile(target, known, held) != kOk) return kFailed;
  found.elsewhere = held.holds != SavedFileHolds::kThisTournament;
  found.gone = held.holds == SavedFileHolds::kNothing;
  found.heldName = held.name;
  found.heldIdentity = held.identity;
  return kOk;
}

// A tournament loaded from a file without an identity whose file another
// instance's first save has given one since: it is the same tournament (the
// name told), and it takes that identity, so that the file keeps it.
void TakeIdentityOfItsFile(const SaveTarget& found) {
  TournamentState& tournament = CurrentTournament();
  if (found.elsewhere || found.heldIdentity == 0 || tournament.knownTournamentIdentity != 0) return;
  const std::uint64_t before = CurrentTournamentIdentity();
  TakeTournamentIdentity(found.heldIdentity);
  HeaderRecord(tournament.header).setIdentity(found.heldIdentity);
  NoteIdentityChanged(before, found.heldIdentity);
}

// A first save of a tournament without one in its header writes its
// identity; a later one keeps it.
void PutIdentityInHeader() {
  const HeaderRecord header(CurrentTournament().header);
  if (header.identity() == 0) header.setIdentity(CurrentTournamentIdentity());
}

// The name the tournament had at its load or last save, unchanged: the
// save gives no name that another tournament has (one that another
// instance saved under it while this one's file was deleted stays beside
// it, and neither is refused its saves).
bool KeepsItsKnownName(const std::string& name) {
  const TournamentState& tournament = CurrentTournament();
  return !tournament.knownTournamentFile.empty() &&
         tournament.knownTournamentFile == tournament.tournamentFileName &&
         CompareNames(name, tournament.knownTournamentName) == 0;
}

// Tells that the tournament went into a new file and why.
void ShowSavedElsewhere(const SaveTarget& found, const std::string& name) {
  const unsigned style = kBoxIconInformation | kBoxOk;
  if (found.gone) {
    ShowMessage(App().mainWindow, kCaptionSaveTournament, style,
                "The saved file of \"%s\" has been deleted.  \"%s\" has been saved as a new "
                "tournament.",
                name.c_str(), name.c_str());
    return;
  }
  ShowMessage(App().mainWindow, kCaptionSaveTournament, style,
              "The saved file of \"%s\" now holds another tournament, \"%s\", which has been "
              "left as it is.  \"%s\" has been saved as a new tournament.",
              name.c_str(), found.heldName.c_str(), name.c_str());
}

// Writes the header and closes and reopens the working file, so that all of
// it is on disk for the comparison; then compares it with the tournament
// file, which is never created. Sets differs only when every step
// succeeded.
Status CompareWithTournamentFile(std::uint16_t& differs) {
  AppContext& app = App();
  Status status = OpenWorkingFileIfClosed();
  if (status == kOk) status = WriteHeaderRecord(CurrentTournament().header);
  if (status == kOk) status = FileClose(app.workingFile);
  if (status == kOk) status = OpenWorkingFile();
  if (status != kOk) return status;
  // A tournament file that is gone (another instance deleted it) differs from
  // every working file; opening it would create it empty.
  if (FileExists(CurrentTournament().tournamentFileName) == 0) {
    differs = 1;
    return kOk;
  }
  FileHandle saved = kNoFile;
  status = FileOpen(CurrentTournament().tournamentFileName, saved, kOpenRead);
  if (status == kOk) status = FilesCompare(app.workingFile, saved, differs);
  if (FileClose(saved) != kOk) status = kFailed;
  return status;
}

// A new, never saved tournament, with an identity of its own, in the
// header, the name and the form; the working file is the caller's. The
// changes that waited for the tournament before go with it.
void ForgetCurrentTournament() {
  TournamentState& tournament = CurrentTournament();
  DropQueuedChanges();
  tournament.tournamentFileName.clear();
  ClearHeaderForNewTournament(tournament.header);
  TakeTournamentIdentity(0);
  KnowTournamentFile("", "", 0);
  ShowWindowTitle();
  CurrentDisplay().SetForm("", kNoMethod);
  ShowDateInForm();
  ShowEventInForm();
}

}  // namespace

Status WriteHeaderRecord(const TournamentRecord& header) {
  TournamentRecord stored = header;
  return FileWrite(App().workingFile, stored.data(), kTournamentRecordSize, 1);
}

Status ClearAndDisplayTournament() {
  Trace("ClearAndDisplayTournament()");
  WaitCursor wait;
  const OwnerRecordedAtEnd owner;
  AppContext& app = App();
  Status status = FileClose(app.workingFile);
  if (status == kOk) status = FileClearContents(app.workingFileName);
  // Once the working file is empty (a close that failed after the clearing
  // leaves it so too) the tournament is a new one, whatever becomes of the
  // rest: the old header over an empty file would save an empty tournament
  // over the old one.
  if (status == kOk || FileIsEmpty(app.workingFileName)) ForgetCurrentTournament();
  if (status == kOk) status = OpenWorkingFile();
  if (status != kOk) return status;
  status = CountRecords();
  if (status != kOk) return status;
  ShowCountsLine();
  CurrentDisplay().FocusNameField();
  return kOk;
}

Status LoadTournament(const std::string& path) {
  WaitCursor wait;
  AppContext& app = App();
  // A file larger than any tournament is not copied at all.
  if (CheckTournamentFileSize(path) != kOk) return kFailed;
  const OwnerRecordedAtEnd owner;
  // Until the load is done, the owner of the tournament before would name
  // the wrong tournament for what the working file holds.
  ForgetWorkingFileOwner();
  Status status = FileClose(app.workingFile);
  if (status == kOk) status = FileCopyExisting(app.workingFileName, path);
  if (status != kOk) {
    // The working file was not replaced: the current tournament stays, with
    // its name, header and window.
    (void)OpenWorkingFileIfClosed();
    return kFailed;
  }
  // The working file holds the loaded tournament now: what waited for the
  // one before has gone into it (AskToSaveChanges) or goes with it.
  DropQueuedChanges();
  CurrentTournament().tournamentFileName = path;
  TournamentRecord header;
  status = OpenWorkingFile();
  if (status == kOk) status = FileRead(app.workingFile, header.data(), kTournamentRecordSize, 1);
  if (status != kOk) {
    // The working file holds the loaded records, but without their header
    // they are no tournament to show or save: a new one starts.
    ForgetCurrentTournament();
    (void)ClearAndDisplayTournament();
    return kFailed;
  }
  CurrentTournament().header = header;
  const std::uint64_t identity = ConstHeaderRecord(header).identity();
  TakeTournamentIdentity(identity);
  KnowTournamentFile(path, CurrentTournamentName(), identity);
  ShowWindowTitle();
  status = CountRecords();
  ShowHeaderInForm();
  if (status != kOk) return status;
  ShowCountsLine();
  return kOk;
}

Status CheckTournamentHeader(std::uint16_t captionCode, bool checkName) {
  const WindowHandle owner = App().mainWindow;
  const ConstHeaderRecord header(CurrentTournament().header);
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
  if (const std::string complaint = DateFieldComplaint(); !complaint.empty()) {
    ShowMessage(owner, captionCode, kBoxIconStop, "%s", complaint.c_str());
    return kFailed;
  }
  if (const std::string complaint = EventFieldsComplaint(); !complaint.empty()) {
    ShowMessage(owner, captionCode, kBoxIconStop, "%s", complaint.c_str());
    return kFailed;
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
  std::string target = CurrentTournament().tournamentFileName;
  const std::string name = CurrentTournamentName();
  Status status = OpenWorkingFileIfClosed();
  // A file that now holds another tournament is left alone: the tournament
  // goes into a new file, as at a first save. One that is gone is written
  // anew, as a new file, so that a number another instance has taken meanwhile
  // is never written over.
  SaveTarget found;
  if (status == kOk) status = CheckSaveTarget(target, found);
  const bool keepsName = KeepsItsKnownName(name);
  if (status == kOk) TakeIdentityOfItsFile(found);
  if (status == kOk && found.elsewhere && !found.gone) target.clear();
  const std::string oldTarget = target;
  const bool newFile = target.empty() || found.gone;
  if (status == kOk && target.empty()) {
    isNew = found.elsewhere ? kSavedAsNewTournament : 1;
    status = FindFreeTournamentFile(app.mainWindow, kCaptionSaveTournament, target);
  }
  if (status == kOk && !keepsName) {
    status = CheckForDuplicateTournamentName(app.mainWindow, kCaptionSaveTournament, target, name);
  }
  if (status == kOk) PutIdentityInHeader();
  if (status == kOk) status = WriteHeaderRecord(CurrentTournament().header);
  if (status != kOk) return status;

  // A close that fails leaves the file closed: the next operation opens it.
  status = FileClose(app.workingFile);
  if (status != kOk) return status;
  if (newFile) {
    status =
        CopyWorkingFileToNewTournamentFile(app.mainWindow, kCaptionSaveTournament, target, name);
  } else {
    status = FileCopyExisting(target, app.workingFileName);
  }
  if (status == kOk) {
    // A file that was gone and whose number another instance took meanwhile.
    if (found.gone && target != oldTarget) isNew = kSavedAsNewTournament;
    CurrentTournament().tournamentFileName = target;
    KnowTournamentFile(target, name, CurrentTournamentIdentity());
    RecordWorkingFileOwner();
  }
  // Reopened even after a failed copy: left closed, the working file would
  // take no further edit or save, and closing the program would then find
  // no changes and delete it with everything unsaved in it.
  const Status reopened = OpenWorkingFile();
  if (status != kOk) return status;
  if (reopened == kOk && isNew == kSavedAsNewTournament) ShowSavedElsewhere(found, name);
  return reopened;
}

std::uint16_t ChangesNotSaved() {
  Trace("ChangesNotSaved()");
  if (CurrentTournament().tournamentFileName.empty()) return 0;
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
  const PathParts parts = SplitPath(CurrentTournament().tournamentFileName);
  MiscRecord record = PreviousTournamentRecord(parts.name + parts.extension);
  return WriteMiscRecord(record, kPreviousTournamentRecord);
}

Status GetPreviousTournamentFile() {
  Trace("GetPreviousTournamentFile()");
  TournamentState& tournament = CurrentTournament();
  // With no misc file nothing is remembered (and none may be creatable).
  if (MiscFileIsMissing()) {
    tournament.tournamentFileName.clear();
    return kOk;
  }
  MiscRecord record;
  if (ReadMiscRecord(record, kPreviousTournamentRecord) != kOk) return kFailed;
  tournament.tournamentFileName.clear();
  // Only a tournament file's own name is taken: a pattern or a path there
  // would name other files (all of them, or one outside the data
  // directory) to load, save over and delete.
  const int number = TournamentNumberInName(record.text());
  if (number >= 0) {
    tournament.tournamentFileName = TournamentFilePath(number);
    if (FileExists(tournament.tournamentFileName) == 0) tournament.tournamentFileName.clear();
  }
  return kOk;
}

bool AskToSaveChanges(SaveQuestion question) {
  // The changes that waited for a dialog to close (scores from phones)
  // belong to this tournament: they go in before the question, so that it
  // counts them, and so do those that came while the question or the save
  // showed a box, until none waits.
  for (;;) {
    if (ApplyQueuedChanges() != kOk) return false;
    if (ChangesNotSaved() == 0) return true;
    const std::string name = CurrentTournamentName();
    const unsigned style = kBoxIconQuestion | kBoxYesNoCancel;
    const int answer =
        question == SaveQuestion::kNamed
            ? ShowMessage(App().mainWindow, kCaptionVernmark, style,
                          "Do you wish to save your changes to \"%s\"?", name.c_str())
            : ShowMessage(App().mainWindow, kCaptionVernmark, style,
                          "Do you wish to save your changes before exiting?");
    if (answer == kIdYes) {
      std::uint16_t isNew = 0;
      if (SaveTournament(isNew) != kOk) return false;
    } else if (answer != kIdNo) {
      return false;
    }
    if (!CurrentTournamentHasQueuedChanges()) return true;
  }
}

Status ReloadTournamentAfterRestore() {
  const std::string path = CurrentTournament().tournamentFileName;
  if (path.empty()) return kOk;
  ForgetRememberedFlightAndGroup();
  SaveTarget found;
  if (CheckSaveTarget(path, found) == kOk && !found.elsewhere && LoadTournament(path) == kOk)
    return kOk;
  return ClearAndDisplayTournament();
}

void CreateTournamentCommand() {
  Trace("Clicked on CREATE TOURNAMENT ...");
  if (!AskToSaveChanges(SaveQuestion::kNamed)) return;
  (void)ClearAndDisplayTournament();
  ForgetRememberedFlightAndGroup();
}

void LoadTournamentCommand(const std::function<int()>& chooseTournament) {
  Trace("Clicked on LOAD TOURNAMENT ...");
  const int number = chooseTournament();
  if (number < 0) return;
  if (!AskToSaveChanges(SaveQuestion::kNamed)) return;
  (void)LoadTournament(TournamentFilePath(number));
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
  if (isNew == kSavedAsNewTournament) return;  // the save has told where it went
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
  if (!CurrentTournament().tournamentFileName.empty()) {
    const std::string name = CurrentTournamentName();
    const int answer = ShowMessage(app.mainWindow, kCaptionVernmark, kBoxIconQuestion | kBoxYesNo,
                                   "Do you wish to delete all data for \"%s\"?", name.c_str());
    if (answer != kIdYes) return;
    if (FilesDelete(CurrentTournament().tournamentFileName) != kOk) return;
  }
  (void)ClearAndDisplayTournament();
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
  ForgetWorkingFileOwner();
  DropQueuedChanges();
  if (TrackPreviousTournamentFile() != kOk) status = kFailed;
  return status;
}

}  // namespace vernmark
