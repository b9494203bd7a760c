// Whether a file of a backup is whole before a restore lets it replace
// anything: a tournament file is a whole number of 318-byte records whose
// record 1 is a tournament header; a misc file holds at most four whole
// 128-byte records. An empty misc file is whole: the program makes one at
// its first start and writes into it only when a setting is stored, so a
// backup taken before then holds it so.
#pragma once

#include <string>

namespace vernmark {

enum class FileCheck { kWhole, kDamaged, kUnreadable };

// kUnreadable after "Cannot read file." (a "System Error").
FileCheck CheckTournamentFile(const std::string& path);
FileCheck CheckMiscFile(const std::string& path);

}  // namespace vernmark
