#include "app/command_checks.h"

#include <cstdint>
#include <string>

#include "base/app_context.h"
#include "base/messages.h"
#include "reports/return_report.h"
#include "reports/season_report_options.h"
#include "reports/team_report_build.h"
#include "reports/team_report_options.h"
#include "reports/week_report_options.h"
#include "scoring/scoring_method.h"
#include "scoring/team_play.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_display.h"

namespace vernmark {
namespace {

void Refuse(std::uint16_t captionCode, const char* text) {
  ShowMessage(App().mainWindow, captionCode, kBoxIconStop, "%s", text);
}

bool MethodChosen() {
  return FindScoringMethod(ConstHeaderRecord(CurrentTournament().header).scoringMethod()) !=
         nullptr;
}

// A team format played under a method that plays no teams; false after
// the refusal.
bool TeamMethodPlays(std::uint16_t captionCode) {
  const std::string refusal = TeamMethodRefusal(ConstHeaderRecord(CurrentTournament().header));
  if (refusal.empty()) return true;
  Refuse(captionCode, refusal.c_str());
  return false;
}

// What the method needs of the course (Stableford: every par and the
// stroke indexes); false after the refusal when the course lacks it.
bool CourseReady(std::uint16_t captionCode) {
  const ConstHeaderRecord header(CurrentTournament().header);
  const std::string missing = MissingCourseNeed(MethodOf(header), header);
  if (missing.empty()) return true;
  Refuse(captionCode, missing.c_str());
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
  if (!TeamMethodPlays(kCaptionEditScores)) return false;
  if (!CourseReady(kCaptionEditScores)) return false;
  return PlayersDefined(kCaptionEditScores,
                        "Players must be defined before scores can be entered.");
}

bool CheckSelectedHolesCommand() {
  ReadFormIntoHeader();
  if (MethodOf(ConstHeaderRecord(CurrentTournament().header)).usesSelectedHoles) return true;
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
  if (!TeamMethodPlays(kCaptionPrintTournamentScores)) return false;
  if (!CourseReady(kCaptionPrintTournamentScores)) return false;
  return PlayersDefined(kCaptionPrintTournamentScores, "Players must be defined.");
}

bool CheckTeamScoresReportCommand() {
  ReadFormIntoHeader();
  const auto refuse = [](const std::string& text) {
    CurrentHost().MessageBox(App().mainWindow, text, kPrintTeamScoresCaption,
                             kBoxIconStop | kBoxOk);
    return false;
  };
  const ConstHeaderRecord header(CurrentTournament().header);
  if (!MethodChosen()) return refuse("Scoring Method must be selected.");
  if (TeamFormatOf(header) == nullptr) return refuse(kNoTeamFormatRefusal);
  if (const std::string refusal = TeamMethodRefusal(header); !refusal.empty())
    return refuse(refusal);
  if (const std::string missing = MissingCourseNeed(MethodOf(header), header); !missing.empty())
    return refuse(missing);
  if (CountRecords() != kOk) return false;
  if (Counts().players == 0) return refuse("Players must be defined.");
  std::string refusal;
  if (TeamReportRefusal(header, refusal) != kOk) return false;
  return refusal.empty() || refuse(refusal);
}

bool CheckPlayerListCommand() {
  ReadFormIntoHeader();
  return PlayersDefined(kCaptionPrintPlayerList, "Players must be defined.");
}

bool CheckIndividualReportCommand() {
  ReadFormIntoHeader();
  if (!CourseReady(kCaptionPrintIndividualPlayer)) return false;
  return PlayersDefined(kCaptionPrintIndividualPlayer, "Players must be defined.");
}

namespace {

// The reports without a caption of the caption table: the box takes the
// caption of their options dialog.
bool PlayersDefinedFor(const char* caption) {
  if (CountRecords() != kOk) return false;
  if (Counts().players != 0) return true;
  CurrentHost().MessageBox(App().mainWindow, "Players must be defined.", caption,
                           kBoxIconStop | kBoxOk);
  return false;
}

}  // namespace

bool CheckSkinsCommand() {
  ReadFormIntoHeader();
  return PlayersDefinedFor(kSkinsCaption);
}

bool CheckHandicapReturnCommand() {
  ReadFormIntoHeader();
  const std::string missing = ReturnRefusal(ConstHeaderRecord(CurrentTournament().header));
  if (!missing.empty()) {
    CurrentHost().MessageBox(App().mainWindow, missing, kHandicapReturnCaption,
                             kBoxIconStop | kBoxOk);
    return false;
  }
  return PlayersDefinedFor(kHandicapReturnCaption);
}

bool CheckEventScoresCommand(std::string& eventName) {
  ReadFormIntoHeader();
  std::string refusal = EventFieldsComplaint();
  eventName = ConstHeaderRecord(CurrentTournament().header).eventName();
  if (refusal.empty() && eventName.empty())
    refusal = "The tournament is no round of an event: enter its Event and Round.";
  if (refusal.empty()) return true;
  CurrentHost().MessageBox(App().mainWindow, refusal, kEventScoresOptionsCaption,
                           kBoxIconStop | kBoxOk);
  return false;
}

void RecountAfterSelection(int selectionResult) {
  if (selectionResult == 0) return;
  WaitCursor wait;
  if (CountRecords() == kOk) ShowCountsLine();
}

}  // namespace vernmark
