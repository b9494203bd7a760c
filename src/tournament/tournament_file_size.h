// The largest tournament file the format can describe. Every flight,
// player and group has a 16-bit id of its own kind, so a tournament holds
// at most 65,535 records of each of the three kinds behind its header
// (a blank record 1 counts as that header): 1 + 3 x 65,535 records of 318
// bytes, 62,520,708 bytes. A larger file is no tournament of this program
// and is refused before anything copies or reads it whole.
#pragma once

#include <cstdint>
#include <string>

#include "base/file_handle.h"

namespace vernmark {

constexpr std::int64_t kMaxTournamentFileRecords = 1 + 3 * 65535;
constexpr std::int64_t kMaxTournamentFileBytes = kMaxTournamentFileRecords * 318;

// Whether a file of that many bytes can be a tournament file.
constexpr bool TournamentFileSizeFits(std::int64_t bytes) {
  return bytes <= kMaxTournamentFileBytes;
}

// kFailed after "Cannot read source file." when the file at path is larger
// than any tournament file or its size cannot be told; kOk for every other
// path, a missing one included (the copy that follows tells of that).
Status CheckTournamentFileSize(const std::string& path);

}  // namespace vernmark
