#include "scoring/qt_score_entry_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <cstddef>

#include "platform/editor_dialogs.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_editor_dialog.h"
#include "platform/qt_host.h"
#include "platform/qt_key_filter.h"
#include "platform/qt_windows1252.h"
#include "scoring/qt_hole_grid.h"
#include "scoring/score_entry_editor.h"
#include "tournament/player_status.h"

namespace vernmark {
namespace {

void ShowScoreEntryForm(TemplateDialog& dialog, const ScoreEntryForm& form) {
  dialog.setWindowTitle(FromWindows1252(form.caption));
  SetControlText(&dialog, kScorePlayerNameStatic, form.playerName);
  ShowHoleTexts(&dialog, form.scores);
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    SetControlText(&dialog, kHole1Label + static_cast<int>(hole), form.holeLabels[hole]);
  }
  SetControlText(&dialog, kPeoriaFootnoteStatic, form.footnote);
  SetControlText(&dialog, kScoreStatusStatic, form.statusLine);
  if (auto* checked = ControlAs<QCheckBox>(&dialog, kCardCheckedBox)) {
    checked->setChecked(form.checked);
  }
  if (auto* status = ControlAs<QComboBox>(&dialog, kScoreStatusList)) {
    for (const char* name : kPlayerStatusNames) status->addItem(FromWindows1252(name));
    status->setCurrentIndex(form.status < kPlayerStatusNames.size() ? form.status : -1);
  }
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
    if (QWidget* field = ControlById(&dialog, kHole1Field + static_cast<int>(hole)))
      field->setEnabled(form.holeInPlay[hole]);
  }
}

}  // namespace

int RunScoreEntryDialog(QWidget* owner, ConstHeaderRecord header, TournamentRecord& player) {
  auto dialog = BuildDialog(
      QString::fromLatin1(EditorTemplateName(EditorDialog::kEditPlayerScoresDialog)), owner);
  if (!dialog) return kEditorCancelled;
  TemplateDialog* window = dialog.get();
  ScoreEntryEditor entry(header, player);
  ShowScoreEntryForm(*window, entry.Form());
  RegisterHoleGrid(window);
  OnHoleFieldEdited(window, [window, &entry](int controlId, const std::string& text) {
    SetControlText(window, kScoreStatusStatic, entry.FieldChanged(controlId, text));
  });
  ConnectEditorButtons(
      *window, kScoreEntryHelpContext,
      [window, &entry] {
        entry.StoreFields(HoleTextsOf(window));
        if (auto* checked = ControlAs<QCheckBox>(window, kCardCheckedBox)) {
          entry.StoreChecked(checked->isChecked());
        }
        if (const auto* status = ControlAs<QComboBox>(window, kScoreStatusList);
            status != nullptr && status->currentIndex() >= 0) {
          entry.StoreStatus(static_cast<std::uint16_t>(status->currentIndex()));
        }
        window->done(kEditorOk);
      },
      kEditorCancelled);
  return window->exec();
}

}  // namespace vernmark
