// The options of the scorecards (SCORECARDSDEFDIALOG): a card per group or
// a card per player. The choice holds for the cards it opens; a new
// opening offers a card per group.
#pragma once

#include "platform/host.h"
#include "reports/option_buttons.h"
#include "reports/scorecards_build.h"

namespace vernmark {

constexpr int kCardPerGroupButton = 1231;
constexpr int kCardPerPlayerButton = 1232;
constexpr unsigned kScorecardOptionsHelpContext = 1073;

class ScorecardOptionsDialog {
 public:
  ScorecardOptionsDialog(WindowHandle dialog, OptionButtons& buttons);

  void Open();
  // The choice made: the dialog ends with 0.
  CardsFor Ok() const;
  void Help();

 private:
  WindowHandle dialog_;
  OptionButtons& buttons_;
};

}  // namespace vernmark
