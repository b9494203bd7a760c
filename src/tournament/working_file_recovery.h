// The working files that instances of the program left in TEMP when they did
// not end normally (killed, or the computer stopped), and that hold a
// tournament worth having back: one whose records differ from its saved
// file (or whose saved file is gone), one never saved that holds records,
// or one beside which scores from phones still wait to be stored into it
// (tournament/queued_changes.h, for its tournament's identity). Only a
// working file with an owner file beside it counts (see
// working_file_owner.h): the report work files in TEMP have none.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "tournament/working_file_owner.h"

namespace vernmark {

struct RecoverableWorkingFile {
  std::string workingFileName;  // TEMP/nnnnnnnn.TMP
  WorkingFileOwner owner;
  std::string tournamentName;  // the name record 1 of the working file holds
  std::uint64_t identity = 0;  // its tournament's: the owner file's, else record 1's
  bool unsavedChanges = false;  // it differs from its saved file, or was never saved
  int waitingScores = 0;        // scores from phones waiting for it
  std::time_t lastChanged = 0;  // when the working file was last written
  long lastChangedNanoseconds = 0;
};

// The recoverable working files of the directory, the last changed first.
// Only an instance that runs alone may look: every working file is then one
// of an instance that has ended. A file that cannot be read is not offered.
std::vector<RecoverableWorkingFile> FindRecoverableWorkingFiles(const std::string& tempDirectory);

// The lines the recovery question shows for the file: what tournament it
// holds and when it was last changed (local time).
std::string RecoveredTournamentLine(const RecoverableWorkingFile& file);
std::string LastChangedLine(const RecoverableWorkingFile& file);

// Makes the working file this run's own and its tournament current: its
// name and header from its record 1, its identity, its saved file when it
// had one, the window. Its changes stay unsaved: Save keeps them, and the
// exit check finds them. The scores waiting beside it are the caller's to
// store (ApplyQueuedChanges). kFailed after a message when the file cannot be opened or
// its record 1 read; the file is then left as it was and this run has no
// working file yet.
Status RecoverWorkingFile(const RecoverableWorkingFile& file);

}  // namespace vernmark
