// The options dialog of the tournament scores report (REPORT1DEFDIALOG):
// the primary and secondary sort orders and the countback switch,
// remembered in misc record 2. A
// player name, gross or net primary order brings its own secondary order
// and disables the secondary buttons. The two "net score" buttons say what
// the tournament's method ranks by: points under Stableford, the result
// under Par/Bogey (scoring/scoring_method.h).
#pragma once

#include "platform/host.h"
#include "records/misc_file.h"
#include "reports/option_buttons.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kPrimarySortButton1 = 1148;  // primarySort n is button 1147 + n
constexpr int kPrimarySortButton6 = 1153;
constexpr int kSecondarySortButton1 = 1154;  // secondarySort n is button 1153 + n
constexpr int kSecondarySortButton3 = 1156;
constexpr int kCountbackCheckBox = 1157;
constexpr unsigned kScoreOptionsHelpContext = 1039;

class ScoreOptionsDialog {
 public:
  // The options of the tournament of that header, with that many groups
  // and flights (both kept, not copied).
  ScoreOptionsDialog(WindowHandle dialog, OptionButtons& buttons, const TournamentRecord& header,
                     const RecordCounts& counts);

  // Opening: names the "net score" buttons after the method, and checks
  // the stored orders (or the defaults, net score and net score). True when they were read: the secondary buttons' enabled state
  // is then set once the dialog is on screen (SetSecondaryEnabled). After a
  // failed read no button is checked and every button stays enabled.
  bool Open();
  // The secondary buttons are enabled for a gender, group or flight order.
  void SetSecondaryEnabled();
  // A click on a primary button.
  void PrimaryClicked(int id);
  // OK: true when the orders were stored and the dialog ends with 0; false
  // when a message refused them or the write failed (the dialog stays).
  bool Ok();
  void Help();

  const ScoreReportOptions& options() const { return options_; }

 private:
  void ReadButtons();

  WindowHandle dialog_;
  OptionButtons& buttons_;
  const TournamentRecord& header_;
  const RecordCounts& counts_;
  ScoreReportOptions options_;
};

}  // namespace vernmark
