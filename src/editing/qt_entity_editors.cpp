#include "editing/qt_entity_editors.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "editing/entity_edit.h"
#include "editing/player_editor.h"
#include "editing/qt_unstorable_notes.h"
#include "editing/text_record_editor.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_editor_dialog.h"
#include "platform/qt_host.h"
#include "platform/qt_list_views.h"
#include "platform/qt_windows1252.h"
#include "tournament/player_status.h"

namespace vernmark {
namespace {

void ShowTextRecordForm(const QWidget* dialog, const TextRecordEditor& editor,
                        const TextRecordForm& form) {
  for (std::size_t i = 0; i < editor.fields.size(); ++i) {
    SetControlText(dialog, editor.fields[i].edit.controlId, form[i]);
  }
}

TextRecordForm TextRecordFormOf(const QWidget* dialog, const TextRecordEditor& editor) {
  TextRecordForm form;
  for (std::size_t i = 0; i < editor.fields.size(); ++i) {
    form[i] = ControlText(dialog, editor.fields[i].edit.controlId);
  }
  return form;
}

// The Status list with its four choices, the status's chosen (none for a
// word it does not offer).
void ShowStatusChoice(const QWidget* dialog, int listId, std::uint16_t status) {
  auto* list = ControlAs<QComboBox>(dialog, listId);
  if (list == nullptr) return;
  list->clear();
  for (const char* name : kPlayerStatusNames) list->addItem(FromWindows1252(name));
  list->setCurrentIndex(status < kPlayerStatusNames.size() ? status : -1);
}

std::uint16_t ChosenStatus(const QWidget* dialog, int listId) {
  const auto* list = ControlAs<QComboBox>(dialog, listId);
  if (list == nullptr || list->currentIndex() < 0) return kPlaying;
  return static_cast<std::uint16_t>(list->currentIndex());
}

void ShowPlayerForm(const QWidget* dialog, const PlayerForm& form) {
  SetControlText(dialog, kPlayerFirstNameEdit, form.firstName);
  SetControlText(dialog, kPlayerLastNameEdit, form.lastName);
  SetControlText(dialog, kPlayerHandicapEdit, form.handicap);
  SetControlText(dialog, kPlayerHandicapIndexEdit, form.handicapIndex);
  SetControlText(dialog, kPlayerTeamEdit, form.team);
  CheckRadioButton(dialog, kPlayerMaleButton, kPlayerFemaleButton, form.genderButton);
  SetControlText(dialog, kPlayerMemberNumberEdit, form.memberNumber);
  ShowStatusChoice(dialog, kPlayerStatusList, form.status);
}

bool IsChecked(const QWidget* dialog, int buttonId) {
  const auto* button = ControlAs<QAbstractButton>(dialog, buttonId);
  return button && button->isChecked();
}

int CheckedGenderButton(const QWidget* dialog) {
  if (IsChecked(dialog, kPlayerMaleButton)) return kPlayerMaleButton;
  if (IsChecked(dialog, kPlayerFemaleButton)) return kPlayerFemaleButton;
  return kNoGenderButton;
}

PlayerForm PlayerFormOf(const QWidget* dialog) {
  return {
      ControlText(dialog, kPlayerFirstNameEdit),     ControlText(dialog, kPlayerLastNameEdit),
      ControlText(dialog, kPlayerHandicapEdit),      CheckedGenderButton(dialog),
      ControlText(dialog, kPlayerHandicapIndexEdit), ControlText(dialog, kPlayerMemberNumberEdit),
      ChosenStatus(dialog, kPlayerStatusList),       ControlText(dialog, kPlayerTeamEdit)};
}

void ShowPlayingHandicapLine(const QWidget* dialog, ConstHeaderRecord header,
                             const TournamentRecord& player) {
  SetControlText(dialog, kPlayerPlayingHandicapStatic,
                 PlayingHandicapLineOf(header, player, PlayerFormOf(dialog)));
}

// The Playing Handicap line follows the index as it is typed and the gender
// as it is changed.
void KeepPlayingHandicapLineCurrent(TemplateDialog* editor, ConstHeaderRecord header,
                                    const TournamentRecord& player) {
  const auto refresh = [editor, header, &player] {
    ShowPlayingHandicapLine(editor, header, player);
  };
  if (auto* index = ControlAs<QLineEdit>(editor, kPlayerHandicapIndexEdit)) {
    QObject::connect(index, &QLineEdit::textChanged, editor, refresh);
  }
  for (int id : {kPlayerMaleButton, kPlayerFemaleButton}) {
    if (auto* button = ControlAs<QAbstractButton>(editor, id)) {
      QObject::connect(button, &QAbstractButton::toggled, editor, refresh);
    }
  }
}

}  // namespace

int RunTextRecordEditor(const TextRecordEditor& textEditor, QWidget* owner,
                        TournamentRecord& record) {
  auto dialog = BuildDialog(QString::fromLatin1(EditorTemplateName(textEditor.dialog)), owner);
  if (!dialog) return kEditorCancelled;
  TemplateDialog* editor = dialog.get();
  const std::vector<NamedTextField> edits = EditsOf(textEditor);
  KeepUnstorableCharactersNoted(*editor, edits);
  ShowTextRecordForm(editor, textEditor, LoadTextRecordForm(textEditor, record));
  FocusControl(editor, textEditor.fields.front().edit.controlId);
  ConnectEditorButtons(
      *editor, textEditor.helpContext,
      [editor, &textEditor, &edits, &record] {
        ApplyOkOutcome(*editor, TextRecordEditorOk(textEditor, HandleOf(editor),
                                                   TextRecordFormOf(editor, textEditor), record,
                                                   UnstorableCharactersIn(*editor, edits)));
      },
      kEditorCancelled);
  return editor->exec();
}

int RunPlayerEditor(QWidget* owner, std::uint16_t ordinal, TournamentRecord& player,
                    TournamentState& tournament) {
  auto dialog =
      BuildDialog(QString::fromLatin1(EditorTemplateName(EditorDialog::kEditPlayerDialog)), owner);
  if (!dialog) return kEditorCancelled;
  TemplateDialog* editor = dialog.get();
  const ConstHeaderRecord header(tournament.header);
  KeepUnstorableCharactersNoted(*editor, kPlayerTextFields);
  DropDownListView flights(*ControlAs<QComboBox>(editor, kPlayerFlightList));
  DropDownListView groups(*ControlAs<QComboBox>(editor, kPlayerGroupList));
  // The lists are read from the working file once the editor is on screen.
  RunWhenShown(editor, [editor, ordinal, header, &player, &tournament, &flights, &groups] {
    ShowPlayerForm(editor,
                   OpenPlayerEditor(ordinal, player, tournament.remembered, flights, groups));
    ShowPlayingHandicapLine(editor, header, player);
    KeepPlayingHandicapLineCurrent(editor, header, player);
    FocusControl(editor, kPlayerEditorFirstFocus);
  });
  ConnectEditorButtons(
      *editor, kPlayerEditorHelpContext,
      [editor, ordinal, &player, &tournament, &flights, &groups] {
        ApplyOkOutcome(*editor, PlayerEditorOk(HandleOf(editor), ordinal, PlayerFormOf(editor),
                                               flights, groups, player, tournament.remembered,
                                               UnstorableCharactersIn(*editor, kPlayerTextFields)));
      },
      kEditorCancelled);
  return editor->exec();
}

}  // namespace vernmark
