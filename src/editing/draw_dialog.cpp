#include "editing/draw_dialog.h"

#include <algorithm>

#include "editing/draw_write.h"
#include "editing/start_order.h"
#include "platform/unsigned_entry.h"

namespace vernmark {
namespace {

constexpr std::size_t kSmallestGroup = 2;
constexpr int kNewDrawFirstMinutes = 8 * 60;
constexpr int kNewDrawInterval = 10;

void Refuse(WindowHandle owner, const std::string& text) {
  CurrentHost().MessageBox(owner, text, kDrawCaption, kBoxIconStop | kBoxOk);
}

const int kOrderButtons[] = {kDrawRandomButton, kDrawByHandicapButton, kDrawBalancedButton,
                             kDrawByFlightButton, kDrawKeepGroupsButton};
const DrawOrder kOrders[] = {DrawOrder::kRandom, DrawOrder::kByHandicap, DrawOrder::kBalanced,
                             DrawOrder::kByFlight, DrawOrder::kKeepGroups};

// The first tee time a draw offers: the earliest that the groups have (the
// draw is made again), else 08:00.
int OfferedFirstMinutes(const DrawField& field) {
  std::optional<int> earliest;
  for (const ExistingGroup& group : field.groups) {
    const int minutes = TeeTimeMinutes(group.teeTime);
    if (minutes >= 0 && (!earliest || minutes < *earliest)) earliest = minutes;
  }
  return earliest.value_or(kNewDrawFirstMinutes);
}

bool StartsTheGroupsAgain(int id) {
  return id == kDrawOneTeeButton || id == kDrawTwoTeesButton || id == kDrawShotgunButton;
}

}  // namespace

std::string DrawResultLine(const DrawField& field, const PlannedGroup& group) {
  std::string line;
  if (!group.teeTime.empty()) line += group.teeTime + "  Hole " + group.startingHole + "  ";
  line += "Group " + group.name + ":  ";
  for (std::size_t i = 0; i < group.players.size(); ++i) {
    if (i > 0) line += "; ";
    line += field.players[group.players[i]].name;
  }
  return line;
}

DrawDialog::DrawDialog(WindowHandle dialog, DrawDialogView& view, RandomSource& random,
                       const TournamentRecord& header)
    : header_(header), dialog_(dialog), view_(view), random_(random) {}

bool DrawDialog::Open() {
  {
    const WaitCursor wait;
    if (ReadDrawField(ConstHeaderRecord(header_), field_) != kOk) return false;
  }
  if (field_.players.empty()) {
    Refuse(dialog_, "Players must be defined.");
    return false;
  }
  view_.SetChecked(kDrawEveryPlayerButton, true);
  view_.GroupSizeList().Clear();
  for (std::size_t size = kSmallestGroup; size <= 4; ++size)
    (void)view_.GroupSizeList().Append(std::to_string(size));
  view_.GroupSizeList().Select(4 - kSmallestGroup);
  view_.SetChecked(kDrawRandomButton, true);
  view_.SetChecked(kDrawHighestFirstCheckBox, false);
  view_.SetChecked(kDrawOneTeeButton, true);
  view_.SetChecked(kDrawKeepPairingsCheckBox, false);
  view_.SetText(kDrawFirstTimeEdit, TeeTimeText(OfferedFirstMinutes(field_)));
  view_.SetText(kDrawIntervalEdit, std::to_string(kNewDrawInterval));
  EnableChoices();
  Redraw();
  return true;
}

DrawChoice DrawDialog::ReadChoice() const {
  DrawChoice choice;
  choice.who =
      view_.IsChecked(kDrawWithoutGroupButton) ? DrawWho::kWithoutGroup : DrawWho::kEveryPlayer;
  const int size = view_.GroupSizeList().SelectedIndex();
  choice.groupSize = size < 0 ? 4 : kSmallestGroup + static_cast<std::size_t>(size);
  for (std::size_t i = 0; i < std::size(kOrderButtons); ++i) {
    if (view_.IsChecked(kOrderButtons[i])) choice.order = kOrders[i];
  }
  choice.highestFirst = view_.IsChecked(kDrawHighestFirstCheckBox);
  choice.keepPairings = view_.IsChecked(kDrawKeepPairingsCheckBox);
  return choice;
}

DrawDialog::StartEntry DrawDialog::ReadStart() const {
  StartEntry entry;
  if (view_.IsChecked(kDrawTwoTeesButton)) entry.start.kind = StartKind::kTwoTees;
  if (view_.IsChecked(kDrawShotgunButton)) entry.start.kind = StartKind::kShotgun;
  const std::optional<int> first = ParseTeeTime(view_.Text(kDrawFirstTimeEdit));
  if (!first) {
    entry.complaint = "First Tee Time must be a time of the form hh:mm (24 hours), as 08:00.";
    entry.control = kDrawFirstTimeEdit;
    return entry;
  }
  entry.start.firstMinutes = *first;
  if (entry.start.kind != StartKind::kShotgun) {
    const std::optional<std::uint16_t> interval = ParseUnsignedEntry(view_.Text(kDrawIntervalEdit));
    entry.start.intervalMinutes = interval ? *interval : 0;
  }
  if (const auto complaint = StartComplaint(drawn_.size(), entry.start)) {
    entry.complaint = complaint->text;
    entry.control = complaint->aboutInterval ? kDrawIntervalEdit : kDrawFirstTimeEdit;
  }
  return entry;
}

bool DrawDialog::CheckStart(StartChoice& start) {
  const StartEntry entry = ReadStart();
  if (!entry.complaint.empty()) {
    Refuse(dialog_, entry.complaint);
    view_.Focus(entry.control);
    return false;
  }
  start = entry.start;
  return true;
}

void DrawDialog::EnableChoices() {
  const DrawChoice choice = ReadChoice();
  view_.Enable(kDrawHighestFirstCheckBox, choice.order == DrawOrder::kByHandicap);
  view_.Enable(kDrawKeepPairingsCheckBox,
               choice.who == DrawWho::kEveryPlayer && choice.order != DrawOrder::kKeepGroups);
  view_.Enable(kDrawIntervalEdit, !view_.IsChecked(kDrawShotgunButton));
}

void DrawDialog::Redraw() {
  drawn_ = DrawGroups(field_, ReadChoice(), random_);
  Retime(false);
}

// The groups with their start when it can be read; else with the start
// left out, until it is mended.
void DrawDialog::Retime(bool planned) {
  const StartEntry entry = ReadStart();
  timed_ = entry.complaint.empty();
  if (timed_ || !planned) {
    plan_ = PlanDraw(field_, drawn_, timed_ ? entry.start : StartChoice{});
    if (!timed_) {
      for (PlannedGroup& group : plan_.groups) {
        group.teeTime.clear();
        group.startingHole.clear();
      }
    }
  }
  ShowResult();
}

void DrawDialog::ShowResult() {
  std::vector<std::string> lines;
  std::size_t drawnPlayers = 0;
  for (const PlannedGroup& group : plan_.groups) {
    lines.push_back(DrawResultLine(field_, group));
    drawnPlayers += group.players.size();
  }
  (void)view_.ResultList().ReplaceAll(lines);
  std::string summary =
      std::to_string(drawnPlayers) + (drawnPlayers == 1 ? " player" : " players") + " in " +
      std::to_string(plan_.groups.size()) + (plan_.groups.size() == 1 ? " group." : " groups.");
  const std::size_t left = field_.players.size() - drawnPlayers;
  if (left > 0) {
    summary += " " + std::to_string(left) + (left == 1 ? " player stays" : " players stay") +
               " without a group.";
  }
  view_.SetText(kDrawSummary, summary);
}

void DrawDialog::ChoiceChanged(int id) {
  EnableChoices();
  if (StartsTheGroupsAgain(id)) {
    Retime(true);
  } else {
    Redraw();
  }
}

void DrawDialog::StartEdited() {
  Retime(true);
}

void DrawDialog::DrawAgain() {
  StartChoice start;
  if (!CheckStart(start)) return;
  Redraw();
}

bool DrawDialog::Ok() {
  StartChoice start;
  if (!CheckStart(start)) return false;
  plan_ = PlanDraw(field_, drawn_, start);
  ShowResult();
  const WaitCursor wait;
  wrote_ = true;  // from here on the working file may have changed
  (void)WriteDraw(field_, plan_);
  return true;
}

void DrawDialog::Help() {
  CurrentHost().Help(dialog_, HelpCommand::kContext, kDrawHelpContext);
}

}  // namespace vernmark
