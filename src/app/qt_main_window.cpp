/*
 * Builds the form and the menu bar from templates and leads the ids of both into RunCommand, where
 * a button and the menu item that does the same share a case. The window registers itself as the
 * TournamentDisplay, so the tournament code fills and reads the fields through the setters and
 * getters here, which convert between Qt strings and Windows-1252. Controls are looked up by id at
 * each use, and a missing text field is skipped or answered with an empty result. Commands work on
 * CurrentTournament(), not on a copy held here. Every way of closing passes through
 * PrepareForShutdown.
 */
#include "app/qt_main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "app/command_checks.h"
#include "app/qt_app_dialogs.h"
#include "app/start_up.h"
#include "backup/qt_backup_dialogs.h"
#include "base/app_context.h"
#include "base/trace.h"
#include "editing/new_round_dialog.h"
#include "editing/qt_draw_dialog.h"
#include "editing/qt_new_round_dialog.h"
#include "editing/qt_player_import.h"
#include "editing/qt_selection_dialog.h"
#include "editing/qt_teams_dialog.h"
#include "live/entry_code.h"
#include "live/qt_live_dialog.h"
#include "live/qt_live_server.h"
#include "platform/dialog_button_ids.h"
#include "platform/qt_control_text.h"
#include "platform/qt_dialog_builder.h"
#include "platform/qt_host.h"
#include "platform/qt_menu_builder.h"
#include "platform/qt_program_resources.h"
#include "platform/qt_windows1252.h"
#include "printing/qt_report_commands.h"
#include "printing/qt_start_reports.h"
#include "scoring/qt_course_par_dialog.h"
#include "scoring/qt_score_entry_dialog.h"
#include "scoring/qt_selected_holes_dialog.h"
#include "scoring/scoring_method.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/qt_tournament_dialogs.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark {
namespace {

// Control ids of the form; the scoring method buttons are the table's
// (scoring/scoring_method.h).
constexpr int kNameField = 10;
constexpr int kDateField = 11;
constexpr int kEventField = 26;
constexpr int kRoundField = 27;
constexpr int kCountsLine = 1012;

// The commands of the buttons and the menu items.
enum Command : int {
  // Ids below 100 are the form's buttons, those from 102 up the menu's items. They must agree with
  // the ids in the templates, and each must stay distinct: two equal values would be duplicate
  // cases in RunCommand and would not compile.
  kSaveButton = 16,
  kScoresButton = 17,
  kExitButton = 20,
  kPlayersButton = 21,
  kLoadButton = 22,
  kCreateButton = 23,
  kCreateItem = 102,
  kLoadItem = 103,
  kSaveItem = 105,
  kExitItem = 106,
  kPlayersItem = 107,
  kFlightsItem = 108,
  kScoresItem = 109,
  kAboutItem = 110,
  kContentsItem = 112,
  kSearchItem = 113,
  kPasswordItem = 114,
  kDeleteItem = 115,
  kBackupItem = 116,
  kRestoreItem = 117,
  kPlayerListItem = 118,
  kScoresReportItem = 119,
  kIndividualItem = 120,
  kCourseParItem = 121,
  kSelectedHolesItem = 123,
  kCopyItem = 124,
  kGroupsItem = 125,
  kHelpOnHelpItem = 126,
  kImportPlayersItem = 127,
  kLiveResultsItem = 128,
  kDrawItem = 129,
  kStartSheetItem = 130,
  kScorecardsItem = 131,
  kTeamsItem = 132,
  kTeamScoresItem = 133,
  kSkinsItem = 134,
  kHandicapReturnItem = 135,
  kNewRoundItem = 136,
  kEventScoresItem = 137,
  kMeritItem = 138,
};

// The workspace grey behind the form; edit fields keep their own colours.
const QColor kWorkspaceColour(0xC0, 0xC0, 0xC0);

// The line is passed as an argument to "%s", so a percent sign in it is written as it stands and
// not read as a format.
void Trace(const char* line) {
  if (App().traceMode) TraceWrite("%s", line);
}

// The address that the groups' scoring pages lie under while live results
// run ("http://192.168.1.20:8080/"), else empty. The groups that have no
// entry code yet (made by a draw since the start) get theirs first, so
// that every card carries one.
std::string LiveScoringPagesForCards() {
  LiveResults& live = TheLiveResults();
  if (live.server() == nullptr) return {};
  // Codes that cannot be given out yield the same empty text as live results that are not running,
  // so the caller has one case to handle.
  if (GiveGroupsEntryCodes() != kOk) return {};
  return LiveBaseUrl(live.address(), live.server()->port()).toStdString();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  const std::optional<DialogTemplate> layout = LoadDialogTemplate("MAINDIALOG");
  if (layout) {
    form_ = BuildForm(*layout, this);
    // This has to happen before the window is shown: Qt hides a visible window when its flags
    // change.
    setWindowFlags(TemplateWindowFlags(*layout, Qt::Window));  // sizing border, no maximize box
  }
  // An empty form stands in when the template is missing or gives no form. From here on form_ is
  // never null, which the lookups by id rely on.
  if (form_ == nullptr) form_ = new TemplateForm(this);
  // The method buttons say what the table calls them.
  for (const ScoringMethodRow& method : ScoringMethods())
    SetControlText(form_, method.buttonId, method.buttonText);
  // The main window owns the form from here and deletes it with itself; form_ is a plain pointer
  // that must not be deleted.
  setCentralWidget(form_);
  if (const std::optional<MenuTemplate> menu = LoadMenuTemplate("MAINMENU")) {
    setMenuBar(BuildMenuBar(*menu, this, [this](int id) { RunCommand(id); }));
  }
  setWindowIcon(LoadIcon("MainIcon"));

  QPalette workspace = form_->palette();
  workspace.setColor(QPalette::Window, kWorkspaceColour);
  form_->setPalette(workspace);
  // Without this a child widget does not paint its own Window colour, and the grey set above could
  // stay unseen.
  form_->setAutoFillBackground(true);
  if (QLineEdit* name = nameField()) {
    name->setMaxLength(32767);  // longer names are refused on save, with a message
    QPalette edit = name->palette();
    edit.setColor(QPalette::Base, Qt::white);
    name->setPalette(edit);
    // textChanged fires for text set by code as well as for typing, so SetForm also runs
    // NameFieldChanged when the new name differs from the one shown.
    connect(name, &QLineEdit::textChanged, this, [] { NameFieldChanged(); });
  }
  // No change signal is connected for these three; their texts are fetched on demand through
  // DateFieldText, EventFieldText and RoundFieldText.
  for (const int id : {kDateField, kEventField, kRoundField}) {
    if (auto* field = ControlAs<QLineEdit>(form_, id)) {
      QPalette edit = field->palette();
      edit.setColor(QPalette::Base, Qt::white);
      field->setPalette(edit);
    }
  }
  // Longer event names are refused on save, with a message.
  if (auto* event = ControlAs<QLineEdit>(form_, kEventField)) event->setMaxLength(32767);
  // The form's ids arrive here with no filter; RunCommand ignores those without a case.
  connect(form_, &TemplateForm::Command, this, &MainWindow::RunCommand);
  // The size hint takes in the form and the menu bar, so both must be in place first.
  resize(sizeHint());
  // Comes last, so that the tournament code is given a display whose controls are already built.
  InstallDisplay(this);
}

// Withdraws the display before the controls are destroyed, so that the tournament code is not left
// with a pointer to a dead window.
MainWindow::~MainWindow() {
  InstallDisplay(nullptr);
}

QLineEdit* MainWindow::nameField() const {
  return ControlAs<QLineEdit>(form_, kNameField);
}

QLineEdit* MainWindow::dateField() const {
  return ControlAs<QLineEdit>(form_, kDateField);
}

void MainWindow::SetDateField(const std::string& text) {
  if (QLineEdit* date = dateField()) date->setText(FromWindows1252(text));
}

// No value means that the form has no date field, an empty string that the field is there but
// blank. EventFieldText and RoundFieldText draw the same line.
std::optional<std::string> MainWindow::DateFieldText() const {
  const QLineEdit* date = dateField();
  if (date == nullptr) return std::nullopt;
  return ToWindows1252(date->text());
}

void MainWindow::SetEventFields(const std::string& eventName, const std::string& round) {
  if (auto* event = ControlAs<QLineEdit>(form_, kEventField))
    event->setText(FromWindows1252(eventName));
  if (auto* number = ControlAs<QLineEdit>(form_, kRoundField))
    number->setText(FromWindows1252(round));
}

std::optional<std::string> MainWindow::EventFieldText() const {
  const auto* event = ControlAs<QLineEdit>(form_, kEventField);
  if (event == nullptr) return std::nullopt;
  return ToWindows1252(event->text());
}

std::optional<std::string> MainWindow::RoundFieldText() const {
  const auto* number = ControlAs<QLineEdit>(form_, kRoundField);
  if (number == nullptr) return std::nullopt;
  return ToWindows1252(number->text());
}

void MainWindow::SetTitle(const std::string& title) {
  setWindowTitle(FromWindows1252(title));
}

void MainWindow::SetCountsLine(const std::string& line) {
  if (auto* counts = ControlAs<QLabel>(form_, kCountsLine)) counts->setText(FromWindows1252(line));
}

// The name goes in first, so a NameFieldChanged set off by it runs while the buttons still show
// the previous method.
void MainWindow::SetForm(const std::string& tournamentName, std::uint16_t scoringMethod) {
  if (QLineEdit* name = nameField()) name->setText(FromWindows1252(tournamentName));
  for (const ScoringMethodRow& method : ScoringMethods()) {
    const int id = method.buttonId;
    // Each button is a range of its own, with the same first and last id, so the ids in the table
    // need not be consecutive. The row whose method matches passes its own button id as the one to
    // check; the other rows pass 0.
    CheckRadioButton(form_, id, id, scoringMethod == method.id ? id : 0);
  }
}

// Unlike the date, event and round getters, this one does not tell a missing field from a blank
// one: both give an empty string.
std::string MainWindow::NameFieldText() const {
  const QLineEdit* name = nameField();
  return name != nullptr ? ToWindows1252(name->text()) : std::string();
}

// The first checked button in table order decides; kNoMethod means that none is checked.
std::uint16_t MainWindow::CheckedScoringMethod() const {
  for (const ScoringMethodRow& method : ScoringMethods()) {
    const auto* button = ControlAs<QRadioButton>(form_, method.buttonId);
    if (button != nullptr && button->isChecked()) return method.id;
  }
  return kNoMethod;
}

void MainWindow::FocusNameField() {
  if (QLineEdit* name = nameField()) name->setFocus();
}

void MainWindow::Help(int command) {
  switch (command) {
    case kSearchItem:
      CurrentHost().Help(HandleOf(this), HelpCommand::kSearch, 0);
      break;
    case kHelpOnHelpItem:
      CurrentHost().Help(HandleOf(this), HelpCommand::kHelpOnHelp, 0);
      break;
    // Takes both kContentsItem and the form's help button.
    default:
      CurrentHost().Help(HandleOf(this), HelpCommand::kContents, 0);
      break;
  }
}

void MainWindow::Exit() {
  Trace("Clicked on EXIT ...");
  // close() sends a closeEvent, so this path meets the same save question as the window's close
  // box and may be refused there.
  close();
}

void MainWindow::RunCommand(int id) {
  switch (id) {
    case kCreateButton:
    case kCreateItem:
      CreateTournamentCommand();
      break;
    case kLoadButton:
    case kLoadItem:
      // The dialog is handed over as a callback, so the command decides whether and when it opens.
      // Copy and New Round work the same way.
      LoadTournamentCommand([this] { return RunLoadTournamentDialog(this); });
      break;
    case kSaveButton:
    case kSaveItem:
      SaveTournamentCommand();
      break;
    case kDeleteItem:
      DeleteTournamentCommand();
      break;
    case kCopyItem:
      CopyTournamentCommand([this] { RunCopyTournamentDialog(this); });
      break;
    case kNewRoundItem:
      NewRoundCommand(CurrentTournament(), [this](const NewRoundStart& start) {
        return RunNewRoundDialog(this, start);
      });
      break;
    case kImportPlayersItem:
      // The import answers yes or no; 1 or 0 puts that into the number RecountAfterSelection
      // takes, as the selection dialogs' results are passed below.
      RecountAfterSelection(RunPlayerImport(this, CurrentTournament().remembered) ? 1 : 0);
      break;
    case kLiveResultsItem:
      ShowLiveResultsDialog(this, CurrentTournament().header);
      break;
    case kExitButton:
    case kExitItem:
      Exit();
      break;
    case kCourseParItem:
      RunCourseParDialog(this, CurrentTournament().header);
      break;
    case kTeamsItem:
      RunTeamsDialog(this, CurrentTournament().header);
      break;
    case kFlightsItem:
      RecountAfterSelection(
          RunSelectionDialog(this, SelectionMode::kSelectFlights, CurrentTournament()));
      break;
    case kGroupsItem:
      RecountAfterSelection(
          RunSelectionDialog(this, SelectionMode::kSelectGroups, CurrentTournament()));
      break;
    case kPlayersButton:
    case kPlayersItem:
      RecountAfterSelection(
          RunSelectionDialog(this, SelectionMode::kSelectPlayers, CurrentTournament()));
      break;
    case kDrawItem:
      RecountAfterSelection(RunDrawDialog(this, CurrentTournament().header));
      break;
    case kScoresButton:
    case kScoresItem:
      // The check runs first and, when it fails, no dialog opens; the reports guarded by a Check
      // function follow the same pattern. Score entry reuses the player selection, which gets
      // RunScoreEntryDialog as a callback, and no recount follows.
      if (CheckScoresCommand())
        RunSelectionDialog(this, SelectionMode::kSelectPlayerScores, CurrentTournament(),
                           RunScoreEntryDialog);
      break;
    case kSelectedHolesItem:
      if (CheckSelectedHolesCommand()) RunSelectedHolesDialog(this, CurrentTournament().header);
      break;
    case kPasswordItem:
      RunPasswordDialog(this);
      break;
    case kPlayerListItem:
      if (CheckPlayerListCommand()) RunPlayerListReport(this, CurrentTournament().header, Counts());
      break;
    case kScoresReportItem:
      if (CheckScoresReportCommand())
        RunTournamentScoresReport(this, CurrentTournament().header, Counts());
      break;
    case kIndividualItem:
      if (CheckIndividualReportCommand())
        RunIndividualPlayersReport(this, CurrentTournament().header);
      break;
    case kStartSheetItem:
      RunStartSheetReport(this, CurrentTournament().header);
      break;
    case kScorecardsItem:
      // The function itself is passed, not its result, so entry codes are given out only if the
      // report calls it.
      RunScorecardsReport(this, CurrentTournament().header, LiveScoringPagesForCards);
      break;
    case kTeamScoresItem:
      if (CheckTeamScoresReportCommand())
        RunTeamScoresReport(this, CurrentTournament().header, Counts());
      break;
    case kSkinsItem:
      if (CheckSkinsCommand()) RunSkinsReport(this, CurrentTournament().header);
      break;
    case kHandicapReturnItem:
      if (CheckHandicapReturnCommand()) RunHandicapReturnReport(this, CurrentTournament().header);
      break;
    // The braces end the scope of eventName here; without them the later labels would jump past
    // its initialisation, which C++ does not allow.
    case kEventScoresItem: {
      std::string eventName;
      if (CheckEventScoresCommand(eventName)) RunEventScoresReport(this, CurrentTournament());
      break;
    }
    case kMeritItem:
      // Text that so far stands only in the form goes into the header first, since the report is
      // handed CurrentTournament() and not the fields.
      ReadFormIntoHeader();
      RunMeritReport(this, CurrentTournament());
      break;
    case kBackupItem:
      RunBackUpDialog(this);
      break;
    case kRestoreItem:
      RunRestoreDialog(this);
      break;
    case kHelpButton:
    case kContentsItem:
    case kSearchItem:
    case kHelpOnHelpItem:
      Help(id);
      break;
    case kAboutItem:
      RunAboutDialog(this);
      break;
    default:
      break;  // every other id has no command
  }
}

// Once the closing work has succeeded, further calls return true at once. When the session ends,
// for example, main calls this and then quits; a close event after that finds closed_ set and
// neither asks again nor repeats the work. A refusal leaves closed_ false, so the next attempt
// starts afresh.
bool MainWindow::PrepareForShutdown(bool mayAsk) {
  if (closed_) return true;
  closed_ = mayAsk ? CloseProgram() : CloseProgramWithoutAsking();
  return closed_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!PrepareForShutdown()) {
    // An ignored close event keeps the window open, and with it the event loop running.
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace vernmark
