// Changes that wait in a file beside the working file to be stored into
// it: the scores phones send while a dialog is open (live/score_queue.h,
// TEMP/nnnnnnnn.TMP.scores). They belong to the tournament that was current
// when they came, named in the file by its identity, and are stored into
// no other. The layer that keeps them hands its calls in here, so that the
// life cycle, score entry and start-up, which lie below it, reach them: the
// waiting changes go into the tournament before it is closed, and the file
// goes with its working file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/file_handle.h"

namespace vernmark {

// The file of the changes waiting for the working file: its name +
// ".scores".
std::string QueuedChangesPath(const std::string& workingFileName);

struct QueuedChanges {
  // Stores the changes waiting for the current tournament into its working
  // file; kFailed after its message, and what was not stored waits still.
  std::function<Status()> apply;
  // How many changes wait beside the working file for the tournament of
  // that identity; -1 when the file cannot be read.
  std::function<int(const std::string& workingFileName, std::uint64_t identity)> waiting;
  // The organiser has changed the holes of the mask (bit 0 is hole 1) of
  // the player in the window: what waits for those holes is overridden.
  std::function<void(std::uint16_t player, std::uint32_t holes)> holesChanged;
  // The current tournament's identity has become another (its file had
  // one already, given by another instance's first save).
  std::function<void(std::uint64_t from, std::uint64_t to)> identityChanged;
};

// The calls of the layer that keeps the changes; empty calls for none.
void UseQueuedChanges(QueuedChanges calls);

// Each does nothing (kOk, 0) when no calls were handed in.
Status ApplyQueuedChanges();
int QueuedChangesWaiting(const std::string& workingFileName, std::uint64_t identity);
// Whether changes wait for the current tournament (also when that cannot
// be told).
bool CurrentTournamentHasQueuedChanges();
void NoteHolesChanged(std::uint16_t player, std::uint32_t holes);
void NoteIdentityChanged(std::uint64_t from, std::uint64_t to);

// Removes the file beside the working file: its tournament is closed, and
// what waited for it has been stored or goes with it. Plain system calls:
// no box, no trace line.
void DropQueuedChanges();

}  // namespace vernmark
