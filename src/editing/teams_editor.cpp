#include "editing/teams_editor.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/unsigned_entry.h"
#include "scoring/team_format.h"
#include "scoring/team_play.h"
#include "tournament/name_order.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

constexpr std::uint16_t kFewestCounting = 1;
constexpr std::uint16_t kHighestAllowance = 100;

void Refuse(WindowHandle dialog, const std::string& text) {
  CurrentHost().MessageBox(dialog, text, kTeamsCaption, kBoxIconStop | kBoxOk);
}

bool NameBefore(const TeamPlanEntry* a, const TeamPlanEntry* b) {
  const ConstPlayerRecord first(a->player);
  const ConstPlayerRecord second(b->player);
  const int order = CompareNames(PlayerDisplayName(first), PlayerDisplayName(second));
  return order != 0 ? order < 0 : first.id() < second.id();
}

std::string Percent(std::uint16_t value) {
  return std::to_string(value) + " %";
}

// "35 % and 15 %", "30 %, 20 % and 10 %".
std::string SharesText(const std::array<std::uint8_t, kLargestTeam>& shares, std::size_t size) {
  std::string text;
  for (std::size_t k = 0; k < size; ++k) {
    text += k == 0 ? "" : k + 1 == size ? " and " : ", ";
    text += Percent(shares[k]);
  }
  return text;
}

std::optional<std::uint16_t> NumberInRange(const std::string& text, std::uint16_t lowest,
                                           std::uint16_t highest) {
  const std::optional<std::uint16_t> value = ParseUnsignedEntry(text);
  if (!value || *value < lowest || *value > highest) return std::nullopt;
  return value;
}

}  // namespace

TeamsFieldsInUse FieldsInUse(std::uint16_t format) {
  const TeamFormatRow* row = FindTeamFormat(format);
  if (row == nullptr) return {};
  return {row->countsBestScores, row->takesAllowance};
}

std::vector<std::string> TeamFormatEntries() {
  std::vector<std::string> entries{"Individual play"};
  for (const TeamFormatRow& format : TeamFormats()) entries.push_back(format.name);
  return entries;
}

std::string TeamAllowanceNote(const TeamsForm& form) {
  const TeamFormatRow* format = FindTeamFormat(form.format);
  if (format == nullptr) return {};
  if (!format->takesAllowance) {
    // The shares are the whole allowance: from the lowest Course Handicap.
    std::string text;
    for (std::size_t size = format->mostPlayers; size >= format->fewestPlayers; --size) {
      if (!text.empty()) text += "; ";
      text += SharesText(format->shares[size], size);
      if (format->mostPlayers != format->fewestPlayers) text += " for " + std::to_string(size);
    }
    return text + " of the Course Handicaps, the lowest first";
  }
  const std::uint16_t counting =
      NumberInRange(form.counting, kFewestCounting, kLargestTeam).value_or(kFewestCounting);
  const std::uint16_t large = format->recommendedAllowance(kLargestTeam, counting);
  const std::uint16_t pairs = format->recommendedAllowance(2, counting);
  std::string text = "Empty: the recommended " + Percent(pairs);
  if (format->countsBestScores && large != pairs)
    text += " for teams of 2, " + Percent(large) + " for larger teams";
  return text;
}

Status TeamsEditor::Open() {
  plan_.clear();
  groupIds_.clear();
  groupNames_.clear();
  return WithWorkingStore([this](RecordStore& store) {
    return ScanEntityRecords(store, [this](RecordNumber r, const TournamentRecord& record) {
      if (record.kind() == kPlayerKind) {
        plan_.push_back({r, record, ConstPlayerRecord(record).team()});
      } else if (record.kind() == kGroupKind) {
        groupIds_.push_back(ConstGroupRecord(record).id());
        groupNames_.push_back(ConstGroupRecord(record).name());
      }
      return ScanStep::kNext;
    });
  });
}

TeamsForm TeamsEditor::Form(ConstHeaderRecord header) const {
  TeamsForm form;
  const TeamFormatRow* format = TeamFormatOf(header);
  form.format = format != nullptr ? format->id : std::uint16_t{kIndividualPlay};
  form.counting =
      std::to_string(format != nullptr && format->countsBestScores ? CountingScores(*format, header)
                                                                   : kFewestCounting);
  const std::uint16_t allowance = header.teamAllowance();
  if (allowance >= 1 && allowance <= kHighestAllowance) form.allowance = std::to_string(allowance);
  return form;
}

std::vector<std::string> TeamsEditor::TeamLines() const {
  std::vector<TournamentRecord> records;
  records.reserve(plan_.size());
  for (const TeamPlanEntry& entry : plan_) {
    records.push_back(entry.player);
    PlayerRecord(records.back()).setTeam(entry.team);
  }
  std::vector<std::string> lines;
  for (const Team& team : FormTeams(records))
    lines.push_back(std::to_string(team.number) + ": " + team.name);
  return lines;
}

std::string TeamsEditor::SummaryText() const {
  std::unordered_map<std::uint16_t, int> teams;
  std::size_t withoutTeam = 0;
  for (const TeamPlanEntry& entry : plan_) {
    if (entry.team == 0) {
      ++withoutTeam;
    } else {
      ++teams[entry.team];
    }
  }
  const std::size_t inTeams = plan_.size() - withoutTeam;
  std::string text = std::to_string(teams.size()) +
                     (teams.size() == 1 ? " team of " : " teams of ") + std::to_string(inTeams) +
                     (inTeams == 1 ? " player" : " players");
  if (withoutTeam > 0) {
    text += "; " + std::to_string(withoutTeam) + (withoutTeam == 1 ? " player" : " players") +
            " in no team";
  }
  return text;
}

std::string FormTeamsOfGroups(std::vector<TeamPlanEntry>& plan,
                              const std::vector<std::uint16_t>& groupIds,
                              const std::vector<std::string>& groupNames, bool inPairs) {
  // The first group of each id, as a player's group is found.
  std::unordered_map<std::uint16_t, std::size_t> groupOf;
  for (std::size_t g = groupIds.size(); g-- > 0;) groupOf[groupIds[g]] = g;
  std::vector<std::vector<TeamPlanEntry*>> players(groupIds.size());
  for (TeamPlanEntry& entry : plan) {
    const auto found = groupOf.find(ConstPlayerRecord(entry.player).groupId());
    if (found != groupOf.end()) players[found->second].push_back(&entry);
  }
  std::vector<std::vector<TeamPlanEntry*>> teams;
  for (std::size_t g = 0; g < players.size(); ++g) {
    std::vector<TeamPlanEntry*>& group = players[g];
    if (group.empty()) continue;
    std::sort(group.begin(), group.end(), NameBefore);
    if (!inPairs && group.size() > kLargestTeam) {
      return "Group " + groupNames[g] + " has " + std::to_string(group.size()) + " players. " +
             kLargestTeamRule;
    }
    const std::size_t size = inPairs ? 2 : group.size();
    for (std::size_t first = 0; first < group.size(); first += size) {
      teams.emplace_back(
          group.begin() + static_cast<std::ptrdiff_t>(first),
          group.begin() + static_cast<std::ptrdiff_t>(std::min(first + size, group.size())));
    }
  }
  if (teams.size() > kLargestTeamNumber) {
    return "The groups would form " + std::to_string(teams.size()) +
           " teams; teams are numbered from 1 to 999.";
  }
  for (TeamPlanEntry& entry : plan) entry.team = 0;
  for (std::size_t t = 0; t < teams.size(); ++t) {
    for (TeamPlanEntry* entry : teams[t]) entry->team = static_cast<std::uint16_t>(t + 1);
  }
  return {};
}

bool TeamsEditor::FormOfGroups(WindowHandle dialog, bool inPairs) {
  std::vector<TeamPlanEntry> formed = plan_;
  const std::string refusal = FormTeamsOfGroups(formed, groupIds_, groupNames_, inPairs);
  if (!refusal.empty()) {
    Refuse(dialog, refusal);
    return false;
  }
  plan_ = std::move(formed);
  return true;
}

bool TeamsEditor::EachGroupIsATeam(WindowHandle dialog) {
  return FormOfGroups(dialog, false);
}

bool TeamsEditor::PairsInEachGroup(WindowHandle dialog) {
  return FormOfGroups(dialog, true);
}

void TeamsEditor::ClearTeams() {
  for (TeamPlanEntry& entry : plan_) entry.team = 0;
}

OkOutcome TeamsEditor::Ok(WindowHandle dialog, const TeamsForm& form, const HeaderRecord& header) {
  const TeamsFieldsInUse inUse = FieldsInUse(form.format);
  std::optional<std::uint16_t> counting;
  std::optional<std::uint16_t> allowance;
  if (inUse.counting) {
    counting = NumberInRange(form.counting, kFewestCounting, kLargestTeam);
    if (!counting) {
      Refuse(dialog, "Best Scores Counted must be a whole number from 1 to 4.");
      return OkKeepsOpen(kTeamCountingEdit);
    }
  }
  if (inUse.allowance) {
    allowance = form.allowance.find_first_not_of(' ') == std::string::npos
                    ? std::optional<std::uint16_t>(0)
                    : NumberInRange(form.allowance, 1, kHighestAllowance);
    if (!allowance) {
      Refuse(dialog,
             "Team Allowance must be a whole number from 1 to 100, or empty for the recommended "
             "one.");
      return OkKeepsOpen(kTeamAllowanceEdit);
    }
  }
  const Status written = WithWorkingStore([this](RecordStore& store) {
    for (TeamPlanEntry& entry : plan_) {
      if (ConstPlayerRecord(entry.player).team() == entry.team) continue;
      TournamentRecord record;
      if (ReadRecord(store, entry.record, record) != kOk) return kFailed;
      if (record.kind() != kPlayerKind ||
          ConstPlayerRecord(record).id() != ConstPlayerRecord(entry.player).id())
        continue;
      PlayerRecord(record).setTeam(entry.team);
      if (WriteRecord(store, entry.record, record) != kOk) return kFailed;
    }
    return kOk;
  });
  // After a failure every changed player is written again by the next OK.
  if (written != kOk) return OkKeepsOpen(kKeepFocus);
  for (TeamPlanEntry& entry : plan_) PlayerRecord(entry.player).setTeam(entry.team);
  header.setTeamFormat(form.format);
  header.setTeamCountingScores(counting.value_or(0));
  header.setTeamAllowance(allowance.value_or(0));
  return OkEndsDialog();
}

}  // namespace vernmark
