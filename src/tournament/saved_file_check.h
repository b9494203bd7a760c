// Whether a tournament file still holds the tournament that this instance
// loaded from it or last saved into it. Another instance may have
// deleted that tournament since and saved another one under the freed
// number; a save must then leave that file alone.
//
// A tournament is told by its identity (tournament/tournament_identity.h):
// the file holds this tournament while its record 1 carries the identity
// it carried at the load or the last save, whatever the names. Where the
// file or what this instance knew of it has no identity (a file written
// before identities), the name decides, under the name comparison of the
// duplicate-name check. (A save by another instance of this same
// tournament keeps it so, and the last save wins, as it always has.)
#pragma once

#include <cstdint>
#include <string>

#include "base/file_handle.h"

namespace vernmark {

enum class SavedFileHolds {
  kThisTournament,
  kAnotherTournament,
  kNothing,  // the file is gone
};

// What the file was known to hold at the load or the last save.
struct KnownSavedFile {
  std::string name;
  std::uint64_t identity = 0;  // 0: the file had none
};

// What the file's record 1 holds now.
struct HeldSavedFile {
  SavedFileHolds holds = SavedFileHolds::kThisTournament;
  std::string name;
  std::uint64_t identity = 0;
};

// Reads record 1 of the file at path with plain system calls: it shows no
// debug box, writes no trace line and never creates the file. A path that
// is no regular file counts as this tournament's: the save's copy refuses
// to replace it. kFailed after "Cannot open file." or "Cannot read file.".
Status CheckSavedFile(const std::string& path, const KnownSavedFile& known, HeldSavedFile& held);

}  // namespace vernmark
