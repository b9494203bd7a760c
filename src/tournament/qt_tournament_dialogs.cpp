#include "tournament/qt_tournament_dialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <vector>

#include "platform/dialog_button_ids.h"
#include "platform/qt_dialog_run.h"
#include "platform/qt_control_text.h"
#include "platform/qt_host.h"
#include "platform/qt_windows1252.h"
#include "tournament/current_tournament.h"
#include "tournament/system_password.h"
#include "tournament/tournament_catalogue.h"

namespace vernmark {
namespace {

constexpr int kTournamentList = 1004;
constexpr int kCopySourceText = 10;
constexpr int kCopyNameEdit = 1140;
constexpr int kPasswordEdit = 1003;

constexpr unsigned kLoadHelpContext = 1028;
constexpr unsigned kCopyHelpContext = 1002;
constexpr unsigned kGateHelpContext = 1011;
constexpr unsigned kEditPasswordHelpContext = 1017;

void ShowHelp(QWidget* dialog, unsigned context) {
  CurrentHost().Help(HandleOf(dialog), HelpCommand::kContext, context);
}

// Puts the focus on an entry field, emptied first when asked.
void FocusEntry(const TemplateDialog& dialog, int id, bool clear) {
  if (clear) SetControlText(&dialog, id, "");
  FocusControl(&dialog, id);
  if (auto* edit = ControlAs<QLineEdit>(&dialog, id)) edit->selectAll();
}

// The entry chosen when the list opens: the open tournament's, else the
// first; -1 for an empty list.
int FirstChoice(const std::vector<SavedTournament>& tournaments) {
  const std::string& open = CurrentTournament().tournamentFileName;
  for (std::size_t row = 0; row < tournaments.size(); ++row) {
    if (!open.empty() && TournamentFilePath(tournaments[row].number) == open) {
      return static_cast<int>(row);
    }
  }
  return tournaments.empty() ? -1 : 0;
}

}  // namespace

int RunLoadTournamentDialog(QWidget* owner) {
  std::vector<SavedTournament> tournaments;
  auto list = [](TemplateDialog& dialog) {
    return ControlAs<QListWidget>(&dialog, kTournamentList);
  };
  auto choose = [&](TemplateDialog& dialog) {
    QListWidget* entries = list(dialog);
    const int row =
        entries != nullptr && !entries->selectedItems().isEmpty() ? entries->currentRow() : -1;
    if (row < 0 || row >= static_cast<int>(tournaments.size())) {
      ShowNoTournamentSelected(HandleOf(&dialog), tournaments.empty());
      return;
    }
    dialog.done(tournaments[static_cast<std::size_t>(row)].number);
  };
  return RunTemplateDialog(
      "LOADTOURNAMENTDIALOG", owner,
      [&](TemplateDialog& dialog, int id) {
        if (id == kOkButton) choose(dialog);
        if (id == kCancelButton) dialog.done(-1);
        if (id == kHelpButton) ShowHelp(&dialog, kLoadHelpContext);
      },
      [&](TemplateDialog& dialog) {
        QListWidget* entries = list(dialog);
        if (entries == nullptr) return;
        ActivateListOnEnter(entries, [&] { choose(dialog); });
        QObject::connect(entries, &QListWidget::itemDoubleClicked, &dialog,
                         [&] { choose(dialog); });
        WaitCursor wait;
        tournaments = ListSavedTournaments();
        for (const SavedTournament& saved : tournaments)
          entries->addItem(FromWindows1252(saved.name));
        if (const int row = FirstChoice(tournaments); row >= 0) {
          entries->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        }
      });
}

int RunCopyTournamentDialog(QWidget* owner) {
  const TournamentRecord copyBuffer = CurrentTournament().header;
  return RunTemplateDialog(
      "COPYTOURNAMENTDIALOG", owner,
      [&](TemplateDialog& dialog, int id) {
        if (id == kOkButton) {
          if (CopyTournament(HandleOf(&dialog), copyBuffer, ControlText(&dialog, kCopyNameEdit)) ==
              kOk) {
            dialog.done(0);
          } else {
            FocusEntry(dialog, kCopyNameEdit, false);
          }
        }
        if (id == kCancelButton) dialog.done(0);
        if (id == kHelpButton) ShowHelp(&dialog, kCopyHelpContext);
      },
      [&](TemplateDialog& dialog) {
        SetControlText(&dialog, kCopySourceText, CopySourceText(copyBuffer));
        FocusEntry(dialog, kCopyNameEdit, false);
      },
      0);
}

int RunEnterPasswordDialog(QWidget* owner) {
  const PasswordGate gate = OpenPasswordGate();
  if (gate.state == PasswordGate::State::kOpen) return 0;
  return RunTemplateDialog(
      "ENTERPASSWORDDIALOG", owner,
      [&](TemplateDialog& dialog, int id) {
        if (id == kOkButton) {
          if (CheckGateEntry(HandleOf(&dialog), gate, ControlText(&dialog, kPasswordEdit)) ==
              GateAnswer::kPass) {
            dialog.done(0);
          } else {
            FocusEntry(dialog, kPasswordEdit, true);
          }
        }
        if (id == kCancelButton) dialog.done(-1);
        if (id == kHelpButton) ShowHelp(&dialog, kGateHelpContext);
      },
      [](TemplateDialog& dialog) { FocusEntry(dialog, kPasswordEdit, true); });
}

int RunPasswordDialog(QWidget* owner) {
  return RunTemplateDialog(
      "PASSWORDDIALOG", owner,
      [](TemplateDialog& dialog, int id) {
        if (id == kOkButton && SaveSystemPassword(ControlText(&dialog, kPasswordEdit)) == kOk)
          dialog.done(0);
        if (id == kCancelButton) dialog.done(0);
        if (id == kHelpButton) ShowHelp(&dialog, kEditPasswordHelpContext);
      },
      [](TemplateDialog& dialog) { FocusEntry(dialog, kPasswordEdit, true); }, 0);
}

}  // namespace vernmark
