// Start-up and closing of the program, in their order, apart from the
// windows: the window program supplies the main window, the password gate
// and the clean-up question, and runs the event loop in between.
#pragma once

#include <functional>
#include <string>

#include "platform/host.h"

namespace vernmark {

struct StartUpRequest {
  std::string moduleDirectory;  // see ModuleDirectoryFor
  std::string commandLine;      // the program's arguments as one line
  int instanceCount = 1;        // running instances, this one included
  // The instances running now, this one included; asked again after the
  // clean-up question, since an instance may have started while it was open.
  std::function<int()> runningInstances;
  WindowHandle mainWindow = nullptr;
};

// What the recovery question shows of a working file left behind by an
// instance that did not end normally (Windows-1252 texts).
struct RecoveryQuestion {
  std::string tournamentLine;   // which tournament, saved or not
  std::string lastChangedLine;  // when its working file was last written
};

struct StartUpDialogs {
  // The password gate; -1 when the user cancelled.
  std::function<int()> enterPassword;
  // The question whether to recover the tournament of a working file left
  // behind; 6 for Yes, 7 for No. Without it nothing is recovered.
  std::function<int(const RecoveryQuestion&)> recoverTournament;
  // The clean-up question; 6 for Yes, 7 for No.
  std::function<int()> cleanUpTemporaryFiles;
};

// Everything from the directories to the tournament shown in the main
// window. A first instance that finds working files left behind by instances
// that did not end normally, holding changes never saved, asks about each in
// turn (the last changed first) whether to recover it; Yes makes it the
// current tournament, with its changes unsaved and the scores from phones
// that waited beside it stored into it, and asks nothing more. No
// to every one goes on with the clean-up question. False when start-up
// stops early (the program then ends with code 0; whatever failed has shown
// its message).
bool StartUp(const StartUpRequest& request, const StartUpDialogs& dialogs);

// The save question and the file side of closing, for the window closing
// and for the session ending alike: true when closing may go on (the
// working file is then deleted, the tournament remembered, the trace ended
// and the help window closed); false keeps the program running.
bool CloseProgram();

// The session ends and the session manager gives no leave to ask the user:
// with nothing unsaved the program closes as CloseProgram does (true);
// with unsaved changes or scores from phones still waiting (or when that
// cannot be told) nothing is asked, saved or deleted, and the working file
// stays as after a crash, for its recovery (false).
bool CloseProgramWithoutAsking();

}  // namespace vernmark
