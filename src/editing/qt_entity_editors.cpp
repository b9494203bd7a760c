#include "editing/qt_entity_editors.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "editing/entity_edit.h"
#include "editing/flight_editor.h"
#include "editing/group_editor.h"
#include "editing/player_editor.h"
#include "editing/qt_unstorable_notes.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_editor_dialog.h"
#include "platform/qt_host.h"
#include "platform/qt_list_views.h"
#include "platform/qt_windows1252.h"
#include "tournament/player_status.h"

namespace vernmark {
namespace {

void ShowFlightForm(const QWidget* dialog, const FlightForm& form) {
  SetControlText(dialog, kFlightNameEdit, form.name);
  SetControlText(dialog, kFlightOtherInfoEdit, form.otherInfo);
}

FlightForm FlightFormOf(const QWidget* dialog) {
  return {ControlText(dialog, kFlightNameEdit), ControlText(dialog, kFlightOtherInfoEdit)};
}

void ShowGroupForm(const QWidget* dialog, const GroupForm& form) {
  SetControlText(dialog, kGroupNameEdit, form.name);
  SetControlText(dialog, kGroupStartingHoleEdit, form.startingHole);
  SetControlText(dialog, kGroupTeeTimeEdit, form.teeTime);
  SetControlText(dialog, kGroupOtherInfoEdit, form.otherInfo);
}

GroupForm GroupFormOf(const QWidget* dialog) {
  return {ControlText(dialog, kGroupNameEdit), ControlText(dialog, kGroupStartingHoleEdit),
          ControlText(dialog, kGroupTeeTimeEdit), ControlText(dialog, kGroupOtherInfoEdit)};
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

void ShowPlayingHandicapLine(const QWidget* dialog) {
  SetControlText(dialog, kPlayerPlayingHandicapStatic, PlayingHandicapLineOf(PlayerFormOf(dialog)));
}

// The Playing Handicap line follows the index as it is typed and the gender
// as it is changed.
void KeepPlayingHandicapLineCurrent(TemplateDialog* editor) {
  const auto refresh = [editor] { ShowPlayingHandicapLine(editor); };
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

int RunFlightEditor(QWidget* owner) {
  auto dialog =
      BuildDialog(QString::fromLatin1(EditorTemplateName(EditorDialog::kEditFlightDialog)), owner);
  if (!dialog) return kEditorCancelled;
  TemplateDialog* editor = dialog.get();
  KeepUnstorableCharactersNoted(*editor, kFlightTextFields);
  ShowFlightForm(editor, LoadFlightForm());
  FocusControl(editor, kFlightEditorFirstFocus);
  ConnectEditorButtons(
      *editor, kFlightEditorHelpContext,
      [editor] {
        ApplyOkOutcome(*editor, FlightEditorOk(HandleOf(editor), FlightFormOf(editor),
                                               UnstorableCharactersIn(*editor, kFlightTextFields)));
      },
      kEditorCancelled);
  return editor->exec();
}

int RunGroupEditor(QWidget* owner) {
  auto dialog =
      BuildDialog(QString::fromLatin1(EditorTemplateName(EditorDialog::kEditGroupDialog)), owner);
  if (!dialog) return kEditorCancelled;
  TemplateDialog* editor = dialog.get();
  KeepUnstorableCharactersNoted(*editor, kGroupTextFields);
  ShowGroupForm(editor, LoadGroupForm());
  FocusControl(editor, kGroupEditorFirstFocus);
  ConnectEditorButtons(
      *editor, kGroupEditorHelpContext,
      [editor] {
        ApplyOkOutcome(*editor, GroupEditorOk(HandleOf(editor), GroupFormOf(editor),
                                              UnstorableCharactersIn(*editor, kGroupTextFields)));
      },
      kEditorCancelled);
  return editor->exec();
}

int RunPlayerEditor(QWidget* owner, std::uint16_t ordinal) {
  auto dialog =
      BuildDialog(QString::fromLatin1(EditorTemplateName(EditorDialog::kEditPlayerDialog)), owner);
  if (!dialog) return kEditorCancelled;
  TemplateDialog* editor = dialog.get();
  KeepUnstorableCharactersNoted(*editor, kPlayerTextFields);
  DropDownListView flights(*ControlAs<QComboBox>(editor, kPlayerFlightList));
  DropDownListView groups(*ControlAs<QComboBox>(editor, kPlayerGroupList));
  // The lists are read from the working file once the editor is on screen.
  RunWhenShown(editor, [editor, ordinal, &flights, &groups] {
    ShowPlayerForm(editor, OpenPlayerEditor(ordinal, flights, groups));
    ShowPlayingHandicapLine(editor);
    KeepPlayingHandicapLineCurrent(editor);
    FocusControl(editor, kPlayerEditorFirstFocus);
  });
  ConnectEditorButtons(
      *editor, kPlayerEditorHelpContext,
      [editor, ordinal, &flights, &groups] {
        ApplyOkOutcome(*editor,
                       PlayerEditorOk(HandleOf(editor), ordinal, PlayerFormOf(editor), flights,
                                      groups, UnstorableCharactersIn(*editor, kPlayerTextFields)));
      },
      kEditorCancelled);
  return editor->exec();
}

}  // namespace vernmark
