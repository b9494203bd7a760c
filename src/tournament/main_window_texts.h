// The texts the main window shows about the current tournament: its title
// and the counts line under the scoring method.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tournament/entity_records.h"

namespace vernmark {

constexpr std::size_t kMaxTitleLength = 75;

// "Vernmark - " and the tournament name, or "[new tournament]" while the
// name is empty; a second or later instance puts "<n> " in front. Cut
// to 75 characters.
std::string MainWindowTitle(int instanceCount, std::string_view tournamentName);

// "Players:  n     Groups:  n     Flights:  n".
std::string CountsLineText(const RecordCounts& counts);

}  // namespace vernmark
