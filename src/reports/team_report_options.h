// The options dialog of the team scores report (TEAMSCORESDEFDIALOG): the
// order (by the team score or by the teams' names), the blocks (none, or
// one for each flight of the team's first player) and the countback
// switch, which is the tournament scores report's own (misc record 2).
// The order and the blocks hold for the report the dialog opens; a new
// opening offers the order by score in one block.
#pragma once

#include "platform/host.h"
#include "records/misc_file.h"
#include "reports/option_buttons.h"
#include "reports/team_report_build.h"
#include "tournament/entity_records.h"

namespace vernmark {

constexpr int kTeamByScoreButton = 1251;
constexpr int kTeamByNameButton = 1252;
constexpr int kTeamOneBlockButton = 1253;
constexpr int kTeamFlightBlocksButton = 1254;
constexpr int kTeamCountbackCheckBox = 1255;
constexpr unsigned kTeamOptionsHelpContext = 1082;
constexpr const char* kPrintTeamScoresCaption = "Print Team Scores";

class TeamScoreOptionsDialog {
 public:
  // The tournament has that many flights (kept, not copied).
  TeamScoreOptionsDialog(WindowHandle dialog, OptionButtons& buttons, const RecordCounts& counts);

  // Checks the order by score, one block and the stored countback switch.
  // After a failed read of misc record 2 the switch stays off.
  void Open();
  // OK: false when a message refused the blocks (no flights) or the write
  // of a changed countback switch failed (the dialog stays); true with the
  // options read.
  bool Ok();
  void Help();

  const TeamReportOptions& options() const { return options_; }

 private:
  WindowHandle dialog_;
  OptionButtons& buttons_;
  const RecordCounts& counts_;
  TeamReportOptions options_;
  ScoreReportOptions stored_;  // misc record 2 as read
  bool storedRead_ = false;
};

}  // namespace vernmark
