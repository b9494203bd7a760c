#include "editing/new_round_dialog.h"

#include "platform/blanks.h"

#include <optional>

#include "base/app_context.h"
#include "editing/start_order.h"
#include "platform/unsigned_entry.h"
#include "records/file_pattern.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr std::size_t kSmallestGroup = 2;
constexpr int kFirstMinutes = 8 * 60;
constexpr int kInterval = 10;
constexpr int kMostCut = 999;

const int kOrderButtons[] = {kNewRoundLeadersLastButton, kNewRoundRandomButton,
                             kNewRoundByHandicapButton,  kNewRoundBalancedButton,
                             kNewRoundByFlightButton,    kNewRoundKeepGroupsButton};
const DrawOrder kOrders[] = {DrawOrder::kLeadersLast, DrawOrder::kRandom,   DrawOrder::kByHandicap,
                             DrawOrder::kBalanced,    DrawOrder::kByFlight, DrawOrder::kKeepGroups};

// The earliest tee time of the round played, else 08:00.
int OfferedFirstMinutes(const NewRoundStart& start) {
  std::optional<int> earliest;
  if (!start.soFar.rounds.empty()) {
    for (const TournamentRecord& record : start.soFar.rounds.back().records) {
      if (record.kind() != kGroupKind) continue;
      const int minutes = TeeTimeMinutes(ConstGroupRecord(record).teeTime());
      if (minutes >= 0 && (!earliest || minutes < *earliest)) earliest = minutes;
    }
  }
  return earliest.value_or(kFirstMinutes);
}

}  // namespace

NewRoundDialog::NewRoundDialog(WindowHandle dialog, NewRoundDialogView& view, RandomSource& random,
                               const NewRoundStart& start)
    : dialog_(dialog), view_(view), random_(random), start_(start) {}

void NewRoundDialog::Open() {
  view_.SetText(kNewRoundEventText,
                "Round " + std::to_string(start_.nextRound) + " of \"" + start_.soFar.name + "\"");
  view_.SetText(kNewRoundNameEdit, start_.offeredName);
  view_.SetChecked(kNewRoundNoCutButton, true);
  view_.SetText(kNewRoundCutEdit, "");
  view_.GroupSizeList().Clear();
  for (std::size_t size = kSmallestGroup; size <= 4; ++size)
    (void)view_.GroupSizeList().Append(std::to_string(size));
  view_.GroupSizeList().Select(4 - kSmallestGroup);
  view_.SetChecked(kNewRoundKeepPairingsCheckBox, false);
  view_.SetChecked(kNewRoundLeadersLastButton, true);
  view_.SetChecked(kNewRoundHighestFirstCheckBox, false);
  view_.SetChecked(kNewRoundOneTeeButton, true);
  view_.SetText(kNewRoundFirstTimeEdit, TeeTimeText(OfferedFirstMinutes(start_)));
  view_.SetText(kNewRoundIntervalEdit, std::to_string(kInterval));
  ChoiceChanged();
  view_.Focus(kNewRoundNameEdit);
}

void NewRoundDialog::ChoiceChanged() {
  view_.Enable(kNewRoundCutEdit, !view_.IsChecked(kNewRoundNoCutButton));
  view_.Enable(kNewRoundHighestFirstCheckBox, view_.IsChecked(kNewRoundByHandicapButton));
  view_.Enable(kNewRoundKeepPairingsCheckBox, !view_.IsChecked(kNewRoundKeepGroupsButton));
  view_.Enable(kNewRoundIntervalEdit, !view_.IsChecked(kNewRoundShotgunButton));
}

bool NewRoundDialog::Refuse(const std::string& text, int focus) {
  CurrentHost().MessageBox(dialog_, text, kNewRoundCaption, kBoxIconStop | kBoxOk);
  if (focus != 0) view_.Focus(focus);
  return false;
}

bool NewRoundDialog::ReadChoice(NewRoundChoice& choice) {
  choice = NewRoundChoice{};
  const std::string name = view_.Text(kNewRoundNameEdit);
  if (name.size() > kMaxTextLength) {
    return Refuse(
        "New tournament name must be " + std::to_string(kMaxTextLength) + " characters or less.",
        kNewRoundNameEdit);
  }
  if (name.empty()) return Refuse("New tournament name must be entered.", kNewRoundNameEdit);
  choice.tournamentName = name;

  if (view_.IsChecked(kNewRoundTopButton)) choice.cut.kind = CutKind::kTopAndTies;
  if (view_.IsChecked(kNewRoundWithinButton)) choice.cut.kind = CutKind::kWithinStrokes;
  if (choice.cut.kind != CutKind::kNone) {
    const std::optional<std::uint16_t> n = ParseUnsignedEntry(view_.Text(kNewRoundCutEdit));
    const int least = choice.cut.kind == CutKind::kTopAndTies ? 1 : 0;
    const bool blank = TrimBlanks(view_.Text(kNewRoundCutEdit)).empty();
    if (!n || blank || *n < least || *n > kMostCut) {
      return Refuse(choice.cut.kind == CutKind::kTopAndTies
                        ? "N must be a number of places from 1 to 999."
                        : "N must be a number of strokes from 0 to 999.",
                    kNewRoundCutEdit);
    }
    choice.cut.n = *n;
  }

  const int size = view_.GroupSizeList().SelectedIndex();
  choice.draw.groupSize = size < 0 ? 4 : kSmallestGroup + static_cast<std::size_t>(size);
  for (std::size_t i = 0; i < std::size(kOrderButtons); ++i) {
    if (view_.IsChecked(kOrderButtons[i])) choice.draw.order = kOrders[i];
  }
  choice.draw.highestFirst = view_.IsChecked(kNewRoundHighestFirstCheckBox);
  choice.draw.keepPairings = view_.IsChecked(kNewRoundKeepPairingsCheckBox);

  if (view_.IsChecked(kNewRoundTwoTeesButton)) choice.start.kind = StartKind::kTwoTees;
  if (view_.IsChecked(kNewRoundShotgunButton)) choice.start.kind = StartKind::kShotgun;
  const std::optional<int> first = ParseTeeTime(view_.Text(kNewRoundFirstTimeEdit));
  if (!first) {
    return Refuse("First Tee Time must be a time of the form hh:mm (24 hours), as 08:00.",
                  kNewRoundFirstTimeEdit);
  }
  choice.start.firstMinutes = *first;
  if (choice.start.kind != StartKind::kShotgun) {
    const std::optional<std::uint16_t> interval =
        ParseUnsignedEntry(view_.Text(kNewRoundIntervalEdit));
    choice.start.intervalMinutes = interval ? *interval : 0;
  }
  return true;
}

bool NewRoundDialog::Ok() {
  NewRoundChoice choice;
  if (!ReadChoice(choice)) return false;
  NewRound round;
  std::string refusal;
  {
    const WaitCursor wait;
    if (BuildNextRound(start_.soFar.rounds, choice, random_, round, refusal) != kOk) return false;
  }
  if (!refusal.empty()) return Refuse(refusal, 0);
  std::string path;
  if (WriteNewRound(dialog_, round, path) != kOk) {
    view_.Focus(kNewRoundNameEdit);
    return false;
  }
  path_ = path;
  CurrentHost().MessageBox(dialog_, NewRoundMadeText(round), kNewRoundCaption,
                           kBoxIconInformation | kBoxOk);
  return true;
}

void NewRoundDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kNewRoundHelpContext);
}

std::string NewRoundMadeText(const NewRound& round) {
  std::string text;
  if (!round.cutMessage.empty()) text = round.cutMessage + "\n";
  return text + "New tournament \"" + round.data.name() + "\" has been created.";
}

void NewRoundCommand(const TournamentState& open,
                     const std::function<std::string(const NewRoundStart&)>& runDialog) {
  NewRoundStart start;
  if (!PrepareNewRound(open, start)) return;
  const std::string path = runDialog(start);
  if (path.empty()) return;
  const PathParts parts = SplitPath(path);
  const int number = TournamentNumberInName(parts.name + parts.extension);
  if (number < 0) return;
  LoadTournamentCommand([number] { return number; });
}

}  // namespace vernmark
