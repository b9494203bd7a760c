#include "tournament/current_tournament.h"

namespace vernmark {
namespace {
TournamentState current;
}

TournamentState& CurrentTournament() {
  return current;
}

void ResetCurrentTournament() {
  current = TournamentState{};
}

}  // namespace vernmark
