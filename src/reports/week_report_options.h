// The options dialogs of the skins report (SKINSDIALOG: gross or net, with
// or without carry-over) and of the handicap return (HANDICAPRETURNDIALOG:
// the PCC). What they choose is kept for the rest of the run (skins_report.h,
// return_report.h) and offered again at the next opening.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/host.h"
#include "reports/option_buttons.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kSkinsGrossButton = 1161;
constexpr int kSkinsNetButton = 1162;
constexpr int kSkinsCarryOverCheckBox = 1163;
constexpr int kPccEdit = 1165;

constexpr const char* kSkinsCaption = "Print Skins";
constexpr const char* kHandicapReturnCaption = "Print Handicap Return";

class SkinsOptionsDialog {
 public:
  // The skins of the tournament of that header (kept, not copied).
  SkinsOptionsDialog(WindowHandle dialog, OptionButtons& buttons, const TournamentRecord& header);

  // Shows the options last chosen.
  void Open();
  // True when the options were kept and the dialog ends with 0; false
  // after the message that refuses net skins on a course without stroke
  // indexes ("Stroke indexes must be entered."), which keeps nothing.
  bool Ok();
  void Help();

 private:
  WindowHandle dialog_;
  OptionButtons& buttons_;
  const TournamentRecord& header_;
};

// The PCC as typed: a whole number from -1 to 3, a plus sign allowed;
// nothing for any other text.
std::optional<std::int32_t> ParsePcc(const std::string& text);
// The PCC as the field shows it: "0", "+1", "-1".
std::string PccText(std::int32_t pcc);

class ReturnOptionsDialog {
 public:
  explicit ReturnOptionsDialog(WindowHandle dialog);

  // The PCC field's text when the dialog opens.
  std::string PccFieldText() const;
  // True when the PCC was kept and the dialog ends with 0; false after
  // "PCC must be a whole number from -1 to 3.", which keeps nothing.
  bool Ok(const std::string& pccText);
  void Help();

 private:
  WindowHandle dialog_;
};

}  // namespace vernmark
