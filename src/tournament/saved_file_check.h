// Whether a tournament file still holds the tournament that this instance
// loaded from it or last saved into it. Another instance may have
// deleted that tournament since and saved another one under the freed
// number; a save must then leave that file alone.
//
// A tournament is told by its name, under the name comparison of the
// duplicate-name check: no two saved tournaments share a name, so the file
// holds this tournament while its record 1 carries the name it carried at
// the load or the last save. (A save by another instance of this same
// tournament keeps it so, and the last save wins, as it always has.)
#pragma once

#include <string>

#include "base/file_handle.h"

namespace vernmark {

enum class SavedFileHolds {
  kThisTournament,
  kAnotherTournament,
  kNothing,  // the file is gone
};

// Reads record 1 of the file at path with plain system calls: it shows no
// debug box, writes no trace line and never creates the file. heldName is
// the name the file's record 1 holds. A path that is no regular file
// counts as this tournament's: the save's copy refuses to replace it.
// kFailed after "Cannot open file." or "Cannot read file.".
Status CheckSavedFile(const std::string& path, const std::string& knownName, SavedFileHolds& holds,
                      std::string& heldName);

}  // namespace vernmark
