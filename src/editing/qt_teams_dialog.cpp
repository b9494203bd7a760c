#include "editing/qt_teams_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "base/app_context.h"
#include "editing/teams_editor.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_editor_dialog.h"
#include "platform/qt_host.h"
#include "platform/qt_list_views.h"

namespace vernmark {
namespace {

constexpr int kCancelled = -1;

TeamsForm TeamsFormOf(const QWidget* dialog) {
  TeamsForm form;
  if (const auto* list = ControlAs<QComboBox>(dialog, kTeamFormatList))
    form.format = static_cast<std::uint16_t>(std::max(0, list->currentIndex()));
  form.counting = ControlText(dialog, kTeamCountingEdit);
  form.allowance = ControlText(dialog, kTeamAllowanceEdit);
  return form;
}

// The fields the format uses are enabled, and the note follows the form.
void ShowFieldsInUse(TemplateDialog* dialog) {
  const TeamsForm form = TeamsFormOf(dialog);
  const TeamsFieldsInUse inUse = FieldsInUse(form.format);
  if (QWidget* counting = ControlById(dialog, kTeamCountingEdit))
    counting->setEnabled(inUse.counting);
  if (QWidget* allowance = ControlById(dialog, kTeamAllowanceEdit))
    allowance->setEnabled(inUse.allowance);
  SetControlText(dialog, kTeamAllowanceNote, TeamAllowanceNote(form));
}

void ShowTeams(TemplateDialog* dialog, ListView& list, const TeamsEditor& editor) {
  list.ReplaceAll(editor.TeamLines());
  SetControlText(dialog, kTeamSummary, editor.SummaryText());
}

}  // namespace

int RunTeamsDialog(QWidget* owner, TournamentRecord& header) {
  TeamsEditor editor;
  if (editor.Open() != kOk) return kCancelled;
  auto dialog = BuildDialog(QStringLiteral("TEAMSDIALOG"), owner);
  if (!dialog) return kCancelled;
  TemplateDialog* window = dialog.get();
  auto* formats = ControlAs<QComboBox>(window, kTeamFormatList);
  auto* teams = ControlAs<QListWidget>(window, kTeamList);
  if (formats == nullptr || teams == nullptr) return kCancelled;
  DropDownListView formatList(*formats);
  ListWidgetView teamList(*teams);

  const TeamsForm form = editor.Form(ConstHeaderRecord(header));
  formatList.AppendAll(TeamFormatEntries());
  formatList.Select(form.format);
  SetControlText(window, kTeamCountingEdit, form.counting);
  SetControlText(window, kTeamAllowanceEdit, form.allowance);
  ShowFieldsInUse(window);
  ShowTeams(window, teamList, editor);
  FocusControl(window, kTeamFormatList);
  QObject::connect(formats, &QComboBox::currentIndexChanged, window,
                   [window] { ShowFieldsInUse(window); });
  if (auto* counting = ControlAs<QLineEdit>(window, kTeamCountingEdit))
    QObject::connect(counting, &QLineEdit::textChanged, window,
                     [window] { ShowFieldsInUse(window); });

  QObject::connect(window, &TemplateDialog::Command, window, [window, &editor, &teamList](int id) {
    bool formed = false;
    if (id == kEachGroupIsATeamButton) {
      formed = editor.EachGroupIsATeam(HandleOf(window));
    } else if (id == kPairsInEachGroupButton) {
      formed = editor.PairsInEachGroup(HandleOf(window));
    } else if (id == kClearTeamsButton) {
      editor.ClearTeams();
      formed = true;
    }
    if (formed) ShowTeams(window, teamList, editor);
  });
  ConnectEditorButtons(
      *window, kTeamsHelpContext,
      [window, &editor, &header] {
        ApplyOkOutcome(
            *window, editor.Ok(HandleOf(window), TeamsFormOf(window), HeaderRecord(header)));
      },
      kCancelled);
  return window->exec();
}

}  // namespace vernmark
