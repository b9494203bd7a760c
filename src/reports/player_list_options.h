// The options dialog of the player list (REPORT2DEFDIALOG): alphabetical,
// by group or by flight, with or without the group's and the flight's
// details, remembered in misc record 4.
#pragma once

#include "platform/host.h"
#include "reports/option_buttons.h"
#include "tournament/entity_records.h"

namespace vernmark {

constexpr int kListAlphabeticallyButton = 1144;
constexpr int kListByGroupButton = 1145;
constexpr int kListByFlightButton = 1146;
constexpr int kGroupDetailCheckBox = 1142;
constexpr int kFlightDetailCheckBox = 1143;
constexpr unsigned kPlayerListOptionsHelpContext = 1029;

class PlayerListOptionsDialog {
 public:
  // The tournament has that many groups and flights (kept, not copied).
  PlayerListOptionsDialog(WindowHandle dialog, OptionButtons& buttons, const RecordCounts& counts);

  // Shows the stored options; after a failed read every control stays as
  // it is.
  void Open();
  // True when the options were stored and the dialog ends with 0; false
  // when a message refused the order or the write failed.
  bool Ok();
  void Help();

 private:
  WindowHandle dialog_;
  OptionButtons& buttons_;
  const RecordCounts& counts_;
};

}  // namespace vernmark
