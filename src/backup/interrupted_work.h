// Putting right what a backup or a restore that was killed left behind:
// a restore that had begun replacing the files of DATA is completed, or
// undone where its copies are gone; a backup whose folders were changing
// places on a drive is completed or undone; the work folders go. Each
// thing put right is told in one line.
//
// At start-up this runs before anything reads DATA, for DATA and the
// drives found; before each Backup or Restore for DATA and the drive of
// the command. Only the work of an instance that no longer runs is
// touched.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backup/backup_drives.h"
#include "platform/host.h"

namespace vernmark {

// Whether the work of the instance of that process id was left behind.
using LeftBehindTest = std::function<bool(long processId)>;

enum class PutRight { kCompleted, kUndone, kNotPutRight };

struct RepairDone {
  PutRight outcome = PutRight::kCompleted;
  // Completed or undone: the folder put right (DATA, or the drive's
  // VERNMARK folder). Not put right: the work folder that stays.
  std::string place;
};

// At start-up, before anything reads DATA. alone: no other instance of the
// program runs, so every work folder in DATA was left behind (on a drive,
// which other computers may use too, only those of processes that no
// longer run here).
void PutRightInterruptedWorkAtStart(WindowHandle owner, bool alone);

// Before a Backup or Restore with the drive: DATA and the drive, the work
// of processes that no longer run.
void PutRightInterruptedWorkBefore(WindowHandle owner, const BackupDrive& drive);

}  // namespace vernmark
