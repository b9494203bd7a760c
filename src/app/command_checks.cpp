#include "app/command_checks.h"

#include <cstdint>

#include "base/app_context.h"
#include "base/messages.h"
#include "scoring/stableford.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_display.h"

namespace vernmark {
namespace {

void Refuse(std::uint16_t captionCode, const char* text) {
  ShowMessage(App().mainWindow, captionCode, kBoxIconStop, "%s", text);
}

bool MethodChosen() {
  const std::uint16_t method = ConstHeaderRecord(App().header).scoringMethod();
  return method >= kScratch && method <= kStableford;
}

// Stableford scores need every par and the stroke indexes; false after the
// refusal when the tournament plays Stableford without them.
bool StablefordCourseReady(std::uint16_t captionCode) {
  const ConstHeaderRecord header(App().header);
  if (header.scoringMethod() != kStableford || StablefordReady(header)) return true;
  Refuse(captionCode, "Stroke indexes must be entered.");
  return false;
}

// Counts the records; false (after the file layer's message) on failure,
// or after the refusal when there are no players.
bool PlayersDefined(std::uint16_t captionCode, const char* refusal) {
  if (CountRecords() != kOk) return false;
  if (Counts().players != 0) return true;
  Refuse(captionCode, refusal);
  return false;
}

}  // namespace

bool CheckScoresCommand() {
  ReadFormIntoHeader();
  if (!MethodChosen()) {
    Refuse(kCaptionEditScores, "Scoring Method must be selected before scores can be entered.");
    return false;
  }
  if (!StablefordCourseReady(kCaptionEditScores)) return false;
  return PlayersDefined(kCaptionEditScores,
                        "Players must be defined before scores can be entered.");
}

bool CheckSelectedHolesCommand() {
  ReadFormIntoHeader();
  if (ConstHeaderRecord(App().header).scoringMethod() == kPeoriaRules) return true;
  Refuse(kCaptionEditSelectedHoles,
         "Holes need to be selected only when playing under Peoria rules.");
  return false;
}

bool CheckScoresReportCommand() {
  ReadFormIntoHeader();
  if (!MethodChosen()) {
    Refuse(kCaptionPrintTournamentScores, "Scoring Method must be selected.");
    return false;
  }
  if (!StablefordCourseReady(kCaptionPrintTournamentScores)) return false;
  return PlayersDefined(kCaptionPrintTournamentScores, "Players must be defined.");
}

bool CheckPlayerListCommand() {
  ReadFormIntoHeader();
  return PlayersDefined(kCaptionPrintPlayerList, "Players must be defined.");
}

bool CheckIndividualReportCommand() {
  ReadFormIntoHeader();
  if (!StablefordCourseReady(kCaptionPrintIndividualPlayer)) return false;
  return PlayersDefined(kCaptionPrintIndividualPlayer, "Players must be defined.");
}

void RecountAfterSelection(int selectionResult) {
  if (selectionResult == 0) return;
  WaitCursor wait;
  if (CountRecords() == kOk) ShowCountsLine();
}

}  // namespace vernmark
