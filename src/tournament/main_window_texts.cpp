#include "tournament/main_window_texts.h"

#include "base/messages.h"

namespace vernmark {

std::string MainWindowTitle(int instanceCount, std::string_view tournamentName) {
  std::string title;
  if (instanceCount > 1) title = "<" + std::to_string(instanceCount) + "> ";
  title += "Vernmark - ";
  title += tournamentName.empty() ? std::string_view("[new tournament]") : tournamentName;
  return title.substr(0, kMaxTitleLength);
}

std::string CountsLineText(const RecordCounts& counts) {
  return FormatMessageText("Players:  %li     Groups:  %li     Flights:  %li",
                           static_cast<long>(counts.players), static_cast<long>(counts.groups),
                           static_cast<long>(counts.flights));
}

}  // namespace vernmark
