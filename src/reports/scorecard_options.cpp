#include "reports/scorecard_options.h"

namespace vernmark {

ScorecardOptionsDialog::ScorecardOptionsDialog(WindowHandle dialog, OptionButtons& buttons)
    : dialog_(dialog), buttons_(buttons) {}

void ScorecardOptionsDialog::Open() {
  buttons_.CheckRadio(kCardPerGroupButton, kCardPerPlayerButton, kCardPerGroupButton);
}

CardsFor ScorecardOptionsDialog::Ok() const {
  return buttons_.IsChecked(kCardPerPlayerButton) ? CardsFor::kPlayers : CardsFor::kGroups;
}

void ScorecardOptionsDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kScorecardOptionsHelpContext);
}

}  // namespace vernmark
