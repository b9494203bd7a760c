/*
 * Turns the catalogue of saved tournaments into a table of points per player. Headers are read
 * first and grouped into candidates, one for each tournament on its own or event; those undated or
 * out of range are dropped before the rest are read whole and scored. The scores become fixed-size
 * lines in the work file, which ReadCells later turns back into cells. Clashing rounds travel as a
 * refusal text apart from the status, and Build shows it.
 */
#include "reports/merit_report.h"

#include "platform/blanks.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/app_context.h"
#include "platform/host.h"
#include "reports/results_head.h"
#include "scoring/event_standings.h"
#include "tournament/name_order.h"
#include "tournament/play_date.h"

namespace vernmark {
namespace {

// The order here must match the cells MeritCells returns.
constexpr std::array<TableColumn, 4> kMeritColumns{{
    {"RANK"},
    {"PLAYER", kGivesWayFirst},
    {"EVENTS"},
    {"POINTS"},
}};

// A whole number of 1 to `digits` digits and nothing else.
std::optional<std::int32_t> WholeNumber(const std::string& text, std::size_t digits) {
  // The length limit also keeps the sum below from overflowing: the callers allow 3 or 4 digits,
  // and up to 9 would fit.
  if (text.empty() || text.size() > digits) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool Dated(std::uint32_t date) {
  return !PlayDateEntryText(date).empty();
}

// One competition of the catalogue: a tournament on its own or the rounds
// of one event, and its date.
struct Candidate {
  std::vector<CatalogueHeader> rounds;
  std::uint32_t date = 0;
  std::size_t order = 0;  // where it came in the catalogue
};

std::vector<Candidate> Candidates(const std::vector<CatalogueHeader>& headers,
                                  std::string& refusal) {
  std::vector<Candidate> candidates;
  // Names that CompareNames holds equal fall into one event, even if their bytes differ.
  struct NameLess {
    bool operator()(const std::string& a, const std::string& b) const {
      return CompareNames(a, b) < 0;
    }
  };
  std::map<std::string, std::size_t, NameLess> events;
  for (const CatalogueHeader& entry : headers) {
    const ConstHeaderRecord header(entry.header);
    if (header.kind() != kHeaderKind) continue;  // no tournament in that file yet
    const std::string eventName = header.eventName();
    // A round number without an event name refuses the whole list, since the round could not be
    // joined to its others.
    if (eventName.empty() && header.roundNumber() != 0) {
      refusal = RoundWithoutEventText(header.tournamentName());
      return {};
    }
    if (eventName.empty()) {
      candidates.push_back({{entry}, 0, candidates.size()});
      continue;
    }
    // The map holds an index, not a pointer, because candidates may move as it grows. After one
    // tournament on its own, a new event gets index 1, and its later rounds find that same entry.
    const auto [found, added] = events.emplace(eventName, candidates.size());
    if (added) candidates.push_back({{}, 0, candidates.size()});
    candidates[found->second].rounds.push_back(entry);
  }
  for (auto& [eventName, index] : events) {
    refusal = EventRoundsClash(eventName, candidates[index].rounds);
    if (!refusal.empty()) return {};
  }
  for (Candidate& candidate : candidates) {
    for (const CatalogueHeader& round : candidate.rounds) {
      const std::uint32_t date = ConstHeaderRecord(round.header).playDate();
      // The latest dated round dates the event: rounds of 20250607 and 20250614 give 20250614.
      // Undated rounds are passed over, and the date stays 0 when none has one.
      if (Dated(date)) candidate.date = std::max(candidate.date, date);
    }
  }
  return candidates;
}

std::string PointsListForHead(const std::vector<std::int32_t>& points) {
  std::string text;
  for (const std::int32_t figure : points)
    text += (text.empty() ? "" : ", ") + std::to_string(figure);
  return text;
}

}  // namespace

MeritOptions& RememberedMeritOptions() {
  // Set up at the first call only, so later calls return what was last stored. For a day in 2025
  // the range starts as 20250101 to 20251231.
  static MeritOptions options = [] {
    MeritOptions season;
    const std::uint32_t year = TodaysPlayDate() / 10000;
    season.from = year * 10000 + 101;
    season.to = year * 10000 + 1231;
    return season;
  }();
  return options;
}

// Splits at each comma and trims the item, so "25, 18" gives 25 and 18. An empty item fails
// WholeNumber, so an empty text, "25,,18" and "25," all give nothing.
std::optional<std::vector<std::int32_t>> ParseMeritPoints(const std::string& text) {
  std::vector<std::int32_t> points;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string item = std::string(TrimBlanks(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    const std::optional<std::int32_t> figure = WholeNumber(item, 4);
    if (!figure) return std::nullopt;
    points.push_back(*figure);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return points;
}

std::string MeritPointsListText(const std::vector<std::int32_t>& points) {
  std::string text;
  for (const std::int32_t figure : points)
    text += (text.empty() ? "" : ",") + std::to_string(figure);
  return text;
}

// The outer optional is empty for text that is refused, the inner one for a blank entry, which
// means every result counts. Callers must test the outer one first. "0" is refused.
std::optional<std::optional<std::size_t>> ParseBestResults(const std::string& typed) {
  const std::string text = std::string(TrimBlanks(typed));
  if (text.empty()) return std::optional<std::size_t>{};
  const std::optional<std::int32_t> best = WholeNumber(text, 3);
  if (!best || *best < 1) return std::nullopt;
  return std::optional<std::size_t>{static_cast<std::size_t>(*best)};
}

// A refusal comes back with kOk and no competitions, so callers must check the text as well as the
// status.
Status ReadMeritCompetitions(const MeritOptions& options, const TournamentState* open,
                             std::vector<MeritCompetition>& competitions, int& undated,
                             std::string& refusal) {
  competitions.clear();
  undated = 0;
  refusal.clear();
  OpenTournament taken;
  if (open != nullptr && TakeOpenTournament(*open, taken) != kOk) return kFailed;
  const OpenTournament* openGiven = open != nullptr ? &taken : nullptr;
  std::vector<CatalogueHeader> headers;
  if (ReadCatalogueHeaders(openGiven, headers) != kOk) return kFailed;
  std::vector<Candidate> candidates = Candidates(headers, refusal);
  if (!refusal.empty()) return kOk;
  std::erase_if(candidates, [&](const Candidate& candidate) {
    // Counted per candidate, so an event of three undated rounds adds 1. Dated ones outside the
    // range are dropped without being counted.
    if (candidate.date == 0) ++undated;
    return candidate.date == 0 || candidate.date < options.from || candidate.date > options.to;
  });
  // Competitions of the same date stay in the order the catalogue gave them.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.date < b.date; });
  for (const Candidate& candidate : candidates) {
    MeritCompetition competition;
    for (const CatalogueHeader& round : candidate.rounds) {
      TournamentData data;
      if (ReadCatalogueTournament(round, openGiven, data) != kOk) return kFailed;
      competition.rounds.push_back(std::move(data));
    }
    // Each candidate holds at least one round, so front() is valid here.
    const std::string eventName = ConstHeaderRecord(competition.rounds.front().header).eventName();
    refusal = EventMethodClash(eventName, competition.rounds);
    if (!refusal.empty()) {
      // Drops the competitions already read, so that a refusal never comes with part of a list.
      competitions.clear();
      return kOk;
    }
    competitions.push_back(std::move(competition));
  }
  return kOk;
}

std::string UndatedLineText(int undated) {
  if (undated == 1) return "1 tournament without a date is left out.";
  return std::to_string(undated) + " tournaments without a date are left out.";
}

std::vector<MeritLine> MeritLines(const std::vector<MeritEntry>& entries, int undated) {
  std::vector<MeritLine> lines;
  // Room for the blank line and the count besides the players.
  lines.reserve(entries.size() + 2);
  for (const MeritEntry& entry : entries) {
    MeritLine line;
    line.setRank(std::to_string(entry.rank));
    line.setPlayer(entry.name);
    line.setEvents(std::to_string(entry.events));
    line.setPoints(MeritPointsText(entry.points));
    lines.push_back(line);
  }
  if (undated > 0) {
    // With no players the count stands alone, without a blank line above it.
    if (!lines.empty()) lines.push_back(MeritLine{});
    MeritLine line;
    line.setPlayer(UndatedLineText(undated));
    line.setUndatedLine(true);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> MeritCells(const MeritLine& line) {
  return {line.rank(), line.player(), line.events(), line.points()};
}

MeritReport::MeritReport() : TableReport(kMeritColumns) {}

PreviewParameters MeritReport::parameters() const {
  return BuildingPreview(kMeritCaption, MeritLine::kSize, kMeritHelpContext);
}

// Takes a copy, so a later change in the dialog reaches this report only through another call.
Status MeritReport::ReadOptions() {
  options_ = RememberedMeritOptions();
  return kOk;
}

Status MeritReport::Build(FileHandle workFile) {
  StartTexts();
  std::vector<MeritCompetition> competitions;
  undated_ = 0;
  // Counted apart from undated_, which therefore stays 0 when the reading fails.
  int undated = 0;
  std::string refusal;
  if (ReadMeritCompetitions(options_, open_, competitions, undated, refusal) != kOk) return kFailed;
  undated_ = undated;
  if (!refusal.empty()) {
    CurrentHost().MessageBox(App().mainWindow, refusal, kMeritCaption, kBoxIconStop | kBoxOk);
    return kFailed;
  }
  const std::vector<MeritLine> lines =
      MeritLines(OrderOfMerit(competitions, options_.points, options_.best), undated);
  LineSink<MeritLine> sink(workFile);
  for (const MeritLine& line : lines) {
    // The texts come from MeritCells, as they do in ReadCells, so both see the same cells for a
    // line.
    AddTexts(MeritCells(line));
    if (sink.Put(line) != kOk) return kFailed;
  }
  return sink.Finish();
}

Status MeritReport::ReadCells(FileHandle workFile, RecordNumber n,
                              std::vector<std::string>& cells) const {
  MeritLine line;
  if (ReadLine(workFile, line, n) != kOk) return kFailed;
  cells = MeritCells(line);
  return kOk;
}

// For a best of 1 the head ends in "best 1 result"; without a limit that part is left out.
std::vector<std::string> MeritReport::HeadLines() const {
  std::string text = "Order of merit, " + PlayDateText(options_.from) + " to " +
                     PlayDateText(options_.to) + " - points " + PointsListForHead(options_.points);
  if (options_.best) {
    text += " - best " + std::to_string(*options_.best) +
            (*options_.best == 1 ? " result" : " results");
  }
  return {text};
}

}  // namespace vernmark
