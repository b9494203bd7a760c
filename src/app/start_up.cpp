#include "app/start_up.h"

#include "app/command_line.h"
#include "backup/interrupted_work.h"
#include "base/app_context.h"
#include "base/messages.h"
#include "base/trace.h"
#include "live/score_queue.h"
#include "records/data_paths.h"
#include "records/program_directories.h"
#include "records/record_file.h"
#include "records/replacement_file.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/queued_changes.h"
#include "tournament/tournament_identity.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament/working_file_owner.h"
#include "tournament/working_file_recovery.h"

namespace vernmark {
namespace {

void Trace(const char* line) {
  if (App().traceMode) TraceWrite("%s", line);
}

// Directories, switches and the trace file.
void PrepareRun(const StartUpRequest& request) {
  AppContext& app = App();
  WaitCursor wait;
  PrepareProgramDirectories(request.moduleDirectory);
  if (request.instanceCount == 1) {
    // Alone, this instance knows that every replacement file is the
    // remains of an instance that was killed while writing it.
    RemoveLeftOverReplacementFiles(app.dataDirectory);
    RemoveLeftOverReplacementFiles(app.tempDirectory);
    RemoveFilesOfGoneWorkingFiles(app.tempDirectory);
  }
  const CommandLineSwitches switches = ReadCommandLineSwitches(request.commandLine);
  app.debugMode = switches.debugMode;
  app.traceMode = switches.traceMode;
  if (app.traceMode) {
    app.traceFile = app.moduleDirectory + "VRN.TRC";
    (void)FilesDelete(app.traceFile);
    TraceWrite("***** BEGIN TRACE FILE *****");
    ShowMessage(app.mainWindow, kCaptionTraceMode, kBoxIconInformation,
                "Trace mode started.\n\nFile = %s", app.traceFile.c_str());
  }
  CurrentTournament().remembered = {};
  // A backup or restore that was killed is finished or undone before
  // anything reads DATA.
  PutRightInterruptedWorkAtStart(app.mainWindow, request.instanceCount == 1);
}

// Offers to delete the working files that earlier runs left in TEMP; only
// the first instance asks, since a later one would delete the files of the
// instances still running.
void OfferCleanUp(const StartUpRequest& request, const StartUpDialogs& dialogs) {
  if (request.instanceCount > 1) return;
  const std::string pattern = App().tempDirectory + "*.TMP";
  if (FileExists(pattern) == 0) return;
  if (dialogs.cleanUpTemporaryFiles() != kIdYes) return;
  // An instance that started while the question was open has its working
  // file in TEMP by now: deleting the files would take it from under that
  // instance.
  if (request.runningInstances && request.runningInstances() > 1) return;
  WaitCursor wait;
  (void)FilesDelete(pattern);
  RemoveFilesOfGoneWorkingFiles(App().tempDirectory);
}

// Offers the tournaments of the working files that instances which did not
// end normally left behind, the last changed first, until one is
// recovered; only an instance that runs alone asks, since otherwise it
// would find the working files of the instances still running (one started while
// the password gate was open included). True when one has become the
// current tournament.
bool OfferRecovery(const StartUpRequest& request, const StartUpDialogs& dialogs) {
  if (request.instanceCount > 1 || !dialogs.recoverTournament) return false;
  if (request.runningInstances && request.runningInstances() > 1) return false;
  for (const RecoverableWorkingFile& file : FindRecoverableWorkingFiles(App().tempDirectory)) {
    const RecoveryQuestion question{RecoveredTournamentLine(file), LastChangedLine(file)};
    if (dialogs.recoverTournament(question) != kIdYes) continue;
    Trace("Recovering tournament ...");
    if (RecoverWorkingFile(file) != kOk) return false;
    // The scores phones sent before the program was killed go into the
    // tournament they were sent to; a failure has shown its message and
    // leaves them waiting.
    (void)ApplyQueuedChanges();
    return true;
  }
  return false;
}

// The remembered tournament, or a new one in an empty working file.
bool OpenFirstTournament() {
  AppContext& app = App();
  TournamentState& tournament = CurrentTournament();
  WaitCursor wait;
  // Taken in the same step that finds it free: an instance started at the
  // same moment never shares it.
  if (ReserveTempFileName(app.workingFileName) != kOk) return false;
  tournament.tournamentFileName.clear();
  if (GetPreviousTournamentFile() != kOk) return false;
  if (!tournament.tournamentFileName.empty()) {
    Trace("Loading previous tournament ...");
    const std::string remembered = tournament.tournamentFileName;
    tournament.tournamentFileName.clear();
    if (LoadTournament(remembered) == kOk) return true;
    // The load has shown its message. Ending here would end every start
    // and keep every tournament from the user: a new one starts instead.
    return ClearAndDisplayTournament() == kOk;
  }
  Trace("No previous tournament.  Clearing screen for new tournament ...");
  ClearHeaderForNewTournament(tournament.header);
  TakeTournamentIdentity(0);
  if (FileOpen(app.workingFileName, app.workingFile, kOpenReadWrite) != kOk) return false;
  RecordWorkingFileOwner();
  ShowWindowTitle();
  ShowDateInForm();
  ShowEventInForm();
  if (CountRecords() != kOk) return false;
  ShowCountsLine();
  return true;
}

}  // namespace

bool StartUp(const StartUpRequest& request, const StartUpDialogs& dialogs) {
  AppContext& app = App();
  app.instanceCount = request.instanceCount;
  app.mainWindow = request.mainWindow;
  UseScoreQueue(CurrentTournament().header);
  PrepareRun(request);

  Trace("Checking for system password ...");
  if (dialogs.enterPassword() == -1) return false;

  Trace("Searching for temporary files ...");
  if (OfferRecovery(request, dialogs)) return true;
  OfferCleanUp(request, dialogs);
  return OpenFirstTournament();
}

namespace {

void FinishClosing() {
  (void)CloseWorkingFileForExit();
  if (App().traceMode) TraceWrite("***** END TRACE FILE *****");
  CurrentHost().Help(App().mainWindow, HelpCommand::kQuit, 0);
}

}  // namespace

bool CloseProgram() {
  if (!ExitSaveCheck()) return false;
  FinishClosing();
  return true;
}

bool CloseProgramWithoutAsking() {
  // Scores from phones still waiting stay beside the working file for its
  // recovery, as unsaved changes do.
  if (ChangesNotSaved() != 0 || CurrentTournamentHasQueuedChanges()) return false;
  FinishClosing();
  return true;
}

}  // namespace vernmark
