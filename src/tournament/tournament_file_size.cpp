#include "tournament/tournament_file_size.h"

#include "base/messages.h"
#include "records/system_calls.h"

namespace vernmark {

Status CheckTournamentFileSize(const std::string& path) {
  sys::PathFacts facts;
  // A file whose size cannot be told is not copied either.
  const bool told = sys::LookUpPath(path, facts);
  if (told && (!facts.exists || TournamentFileSizeFits(facts.size))) return kOk;
  ShowSystemError("Cannot read source file.");
  return kFailed;
}

}  // namespace vernmark
