#include "editing/new_round.h"

#include <chrono>

#include "base/app_context.h"
#include "editing/draw_field.h"
#include "editing/draw_plan.h"
#include "editing/draw_write.h"
#include "tournament/queued_changes.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_display.h"
#include "tournament/tournament_identity.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark {
namespace {

bool Refuse(const std::string& text) {
  CurrentHost().MessageBox(App().mainWindow, text, kNewRoundCaption, kBoxIconStop | kBoxOk);
  return false;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The round's records as the next round starts them: the flights as they
// are, the groups without their entry codes, and the players who go on
// with every score, checked mark and status cleared.
std::vector<TournamentRecord> NextRoundRecords(const TournamentData& played,
                                               const std::vector<bool>& goesOn) {
  std::vector<TournamentRecord> records;
  records.reserve(played.records.size());
  for (std::size_t i = 0; i < played.records.size(); ++i) {
    TournamentRecord record = played.records[i];
    switch (record.kind()) {
      case kPlayerKind: {
        if (!goesOn[i]) continue;
        const PlayerRecord player(record);
        player.setScores(HoleArray{});
        player.setChecked(false);
        player.setStatus(kPlaying);
        player.setReportSelected(0);
        break;
      }
      case kGroupKind:
        GroupRecord(record).setEntryCode("");
        break;
      default:
        break;
    }
    records.push_back(record);
  }
  return records;
}

}  // namespace

CutOutcome MakeCut(const EventStandings& standings, std::size_t round, const CutChoice& cut,
                   std::string& refusal) {
  refusal.clear();
  CutOutcome outcome;
  std::vector<std::size_t> ranked;
  for (std::size_t e = 0; e < standings.entries.size(); ++e) {
    const EventEntry& entry = standings.entries[e];
    if (round >= entry.rounds.size() || !entry.rounds[round].record) continue;
    if (entry.status != kPlaying) continue;
    if (cut.kind == CutKind::kNone) {
      outcome.carried.push_back(e);
    } else if (entry.rank != 0) {
      ranked.push_back(e);
    }
  }
  if (cut.kind == CutKind::kNone) return outcome;
  if (ranked.empty()) {
    refusal = "No player has a score to make the cut with.";
    return outcome;
  }
  const bool moreIsBetter = standings.moreIsBetter;
  const EventEntry& leader = standings.entries[ranked.front()];
  for (const std::size_t e : ranked) {
    const EventEntry& entry = standings.entries[e];
    bool makes = false;
    if (cut.kind == CutKind::kTopAndTies) {
      const std::size_t n = static_cast<std::size_t>(std::max(cut.n, 1));
      makes = ranked.size() <= n ||
              !AheadOnTotal(standings.entries[ranked[n - 1]], entry, moreIsBetter);
    } else {
      const std::int32_t behind =
          moreIsBetter ? leader.total - entry.total : entry.total - leader.total;
      makes = entry.thru == leader.thru && behind <= cut.n;
    }
    if (makes) outcome.carried.push_back(e);
  }
  const EventEntry& last = standings.entries[outcome.carried.back()];
  outcome.cutScore = last.total;
  const std::size_t made = outcome.carried.size();
  outcome.message = "Cut: " + std::to_string(made) + (made == 1 ? " player" : " players") + " at " +
                    EventScoreText(last.total, standings.column) + " or better.";
  return outcome;
}

std::string OfferedRoundName(const std::string& eventName, std::uint16_t round) {
  const std::string suffix = " - Round " + std::to_string(round);
  return eventName.substr(0, kMaxTextLength - suffix.size()) + suffix;
}

std::uint32_t NextDay(std::uint32_t yyyymmdd) {
  if (yyyymmdd == 0) return 0;
  const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(yyyymmdd / 10000)},
                                         std::chrono::month{yyyymmdd / 100 % 100},
                                         std::chrono::day{yyyymmdd % 100}};
  if (!date.ok()) return 0;
  const std::chrono::year_month_day next{std::chrono::sys_days{date} + std::chrono::days{1}};
  const int year = static_cast<int>(next.year());
  if (year > 9999) return 0;
  return static_cast<std::uint32_t>(year) * 10000 + static_cast<unsigned>(next.month()) * 100 +
         static_cast<unsigned>(next.day());
}

Status BuildNextRound(const std::vector<TournamentData>& soFar, const NewRoundChoice& choice,
                      RandomSource& random, NewRound& round, std::string& refusal) {
  round = NewRound{};
  refusal.clear();
  if (soFar.empty()) return kOk;
  const TournamentData& played = soFar.back();
  EventOptions options;
  options.countback = true;
  const EventStandings standings = StandEvent(soFar, options);
  const CutOutcome cut = MakeCut(standings, soFar.size() - 1, choice.cut, refusal);
  if (!refusal.empty()) return kOk;

  // The players who go on, by their record in the round played, and each
  // one's place in the event so far.
  std::vector<bool> goesOn(played.records.size(), false);
  std::vector<std::optional<std::size_t>> placeOf(played.records.size());
  for (const std::size_t e : cut.carried) {
    const std::size_t record = *standings.entries[e].rounds[soFar.size() - 1].record;
    goesOn[record] = true;
    if (standings.entries[e].rank != 0) placeOf[record] = e;
  }
  round.data.header = played.header;
  const HeaderRecord header(round.data.header);
  header.setTournamentName(choice.tournamentName);
  header.setRoundNumber(
      static_cast<std::uint16_t>(ConstHeaderRecord(played.header).roundNumber() + 1));
  header.setPlayDate(NextDay(ConstHeaderRecord(played.header).playDate()));
  header.setIdentity(NewTournamentIdentity());
  std::vector<TournamentRecord> records = NextRoundRecords(played, goesOn);
  // Where each record of the round played went.
  std::vector<std::optional<std::size_t>> placeOfNew;
  for (std::size_t i = 0; i < played.records.size(); ++i) {
    if (played.records[i].kind() == kPlayerKind && !goesOn[i]) continue;
    placeOfNew.push_back(placeOf[i]);
  }
  DrawField field = DrawFieldOf(ConstHeaderRecord(round.data.header), records);
  if (field.players.empty()) {
    refusal = "No player goes on to the next round.";
    return kOk;
  }
  for (DrawPlayer& player : field.players)
    player.eventPlace = placeOfNew[static_cast<std::size_t>(player.record - kFirstEntityRecord)];
  DrawChoice draw = choice.draw;
  draw.who = DrawWho::kEveryPlayer;
  const std::vector<DrawnGroup> drawn = DrawGroups(field, draw, random);
  if (const auto complaint = StartComplaint(drawn.size(), choice.start)) {
    refusal = complaint->text;
    return kOk;
  }
  const DrawPlan plan = PlanDraw(field, drawn, choice.start);
  if (ApplyDraw(field, plan, records) != kOk) return kFailed;
  round.data.records = std::move(records);
  round.cutMessage = cut.message;
  round.groups = plan.groups.size();
  return kOk;
}

bool PrepareNewRound(const TournamentState& open, NewRoundStart& start) {
  start = NewRoundStart{};
  ReadFormIntoHeader();
  for (const std::string& complaint : {DateFieldComplaint(), EventFieldsComplaint()}) {
    if (!complaint.empty()) return Refuse(complaint);
  }
  const ConstHeaderRecord header(open.header);
  const std::string eventName = header.eventName();
  const std::uint16_t round = header.roundNumber();
  if (eventName.empty() || round == 0) {
    return Refuse("Enter the Event and the Round of this tournament before making its next round.");
  }
  if (round >= kMostEventRounds) {
    return Refuse("An event has at most " + std::to_string(kMostEventRounds) + " rounds.");
  }
  if (ApplyQueuedChanges() != kOk) return false;
  if (open.tournamentFileName.empty() || ChangesNotSaved() != 0) {
    return Refuse("Save " + Quoted(header.tournamentName()) + " before making its next round.");
  }
  OpenTournament taken;
  if (TakeOpenTournament(open, taken) != kOk) return false;
  EventRounds event;
  std::string refusal;
  if (ReadEventRounds(eventName, &taken, event, refusal) != kOk) return false;
  if (refusal.empty()) refusal = EventMethodClash(event.name, event.rounds);
  if (!refusal.empty()) return Refuse(refusal);
  start.nextRound = static_cast<std::uint16_t>(round + 1);
  for (TournamentData& data : event.rounds) {
    const std::uint16_t number = ConstHeaderRecord(data.header).roundNumber();
    if (number == start.nextRound) {
      return Refuse("Round " + std::to_string(number) + " of " + Quoted(event.name) + " is " +
                    Quoted(data.name()) + " already.");
    }
    if (number <= round) start.soFar.rounds.push_back(std::move(data));
  }
  start.soFar.name = event.name;
  start.offeredName = OfferedRoundName(event.name, start.nextRound);
  return true;
}

Status WriteNewRound(WindowHandle owner, const NewRound& round, std::string& path) {
  return CreateTournamentFile(owner, kNewRoundCaption, round.data, path);
}

}  // namespace vernmark
