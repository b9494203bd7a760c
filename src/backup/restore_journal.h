// The journal of a restore: the plan it follows, written into its work
// folder in DATA before the first file of DATA is replaced. An instance
// that finds the work of a restore that was killed learns from it which
// way to put DATA right: while the journal lies in the restore folder, the
// restore goes forward (its checked copies all take their places); once
// it lies in the replaced folder, the restore is being undone (every
// replaced file goes back, every file new to DATA goes). See
// docs/file-format.md.
#pragma once

#include <string>
#include <vector>

namespace vernmark {

constexpr const char* kRestoreJournalName = ".VERNMARK.journal";

struct RestorePlan {
  // The name in DATA of the folder that keeps the files it replaces, such
  // as ".VERNMARK.replaced-4711".
  std::string replacedFolder;
  struct File {
    std::string name;  // its name in DATA, in capitals
    bool replaces = false;  // DATA held a file of that name before
  };
  std::vector<File> files;
};

// Writes the journal into the folder (ending in a separator), synced to
// its device with the folder. False when that fails; nothing is shown.
bool WriteRestoreJournal(const std::string& folder, const RestorePlan& plan);

// Reads the journal of the folder. False when it has none, or one that is
// not whole or names anything but data files and a replaced folder.
bool ReadRestoreJournal(const std::string& folder, RestorePlan& plan);

}  // namespace vernmark
