#include "reports/skins_report.h"

#include <algorithm>
#include <array>
#include <map>

#include "reports/field_records.h"
#include "reports/results_head.h"
#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/skins.h"
#include "scoring/stableford.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr std::array<TableColumn, 5> kSkinsColumns{{
    {"HOLE"},
    {"PAR"},
    {"WINNER", kGivesWayFirst},
    {"SCORE"},
    {"SKINS"},
}};

constexpr const char* kCarriedText = "Carried, not won";

// The handicap net skins give a player strokes from: the Playing Handicap
// of an index that counts, else the typed handicap.
std::int32_t SkinsHandicap(ConstHeaderRecord header, ConstPlayerRecord player) {
  const PlayingHandicapOutcome playing = PlayingHandicapOf(header, player);
  if (playing.playingHandicap) return *playing.playingHandicap;
  return player.handicap();
}

struct Entrant {
  std::string name;
  SkinsCard card;
};

Status ReadEntrants(ConstHeaderRecord header, const SkinsOptions& options,
                    std::vector<Entrant>& entrants) {
  FieldRecords field;
  if (field.Open() != kOk) return kFailed;
  const PlayedHoles holes = PlayedHolesOf(header);
  return field.Scan([&](const TournamentRecord& record) {
    if (record.kind() != kPlayerKind) return ScanStep::kNext;
    const ConstPlayerRecord player(record);
    if (!player.playing()) return ScanStep::kNext;
    Entrant entrant{PlayerDisplayName(player), {}};
    entrant.card.strokes = OnlyPlayedHoles(player.scores(), holes);
    if (options.net) {
      entrant.card.received = StrokesReceived(SkinsHandicap(header, player),
                                              PlayerStrokeIndexes(header, player.gender()), holes);
    }
    entrants.push_back(std::move(entrant));
    return ScanStep::kNext;
  });
}

std::uint16_t Word(std::int32_t value) {
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(value, 0, 0xFFFF));
}

}  // namespace

SkinsOptions& RememberedSkinsOptions() {
  static SkinsOptions options;
  return options;
}

std::vector<std::string> SkinsCells(const SkinsLine& line) {
  switch (line.kind()) {
    case SkinsLine::kHole:
      return {std::to_string(line.holeNumber()), std::to_string(line.par()), line.winner(),
              line.won() ? std::to_string(line.score()) : "", std::to_string(line.skins())};
    case SkinsLine::kWinnerTotal:
      return {"", "", line.winner(), "", std::to_string(line.skins())};
    case SkinsLine::kCarried:
      return {"", "", kCarriedText, "", std::to_string(line.skins())};
    default:
      return std::vector<std::string>(kSkinsColumns.size());
  }
}

Status SkinsLines(ConstHeaderRecord header, const SkinsOptions& options,
                  std::vector<SkinsLine>& lines) {
  lines.clear();
  std::vector<Entrant> entrants;
  if (ReadEntrants(header, options, entrants) != kOk) return kFailed;
  std::vector<SkinsCard> cards;
  cards.reserve(entrants.size());
  for (const Entrant& entrant : entrants) cards.push_back(entrant.card);
  const SkinsOutcome outcome = PlaySkins(cards, PlayedHolesOf(header), options.carryOver);

  const HoleArray par = header.par();
  std::map<std::size_t, std::int32_t> totals;  // by entrant
  for (const SkinsHole& hole : outcome.holes) {
    SkinsLine line;
    line.setKind(SkinsLine::kHole);
    line.setHoleNumber(static_cast<std::uint16_t>(hole.hole + 1));
    line.setPar(par[hole.hole]);
    line.setSkins(Word(hole.skins));
    if (hole.winner) {
      line.setWinner(entrants[*hole.winner].name);
      line.setScore(static_cast<std::int16_t>(std::clamp(hole.score, -0x8000, 0x7FFF)));
      totals[*hole.winner] += hole.skins;
    }
    lines.push_back(line);
  }
  // The winners, the most skins first, then by name.
  std::vector<std::pair<std::size_t, std::int32_t>> winners(totals.begin(), totals.end());
  std::stable_sort(winners.begin(), winners.end(), [&](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second > b.second;
    return CompareNames(entrants[a.first].name, entrants[b.first].name) < 0;
  });
  if (!winners.empty() || outcome.carried > 0) lines.push_back(SkinsLine{});
  for (const auto& [entrant, skins] : winners) {
    SkinsLine line;
    line.setKind(SkinsLine::kWinnerTotal);
    line.setWinner(entrants[entrant].name);
    line.setSkins(Word(skins));
    lines.push_back(line);
  }
  if (outcome.carried > 0) {
    SkinsLine line;
    line.setKind(SkinsLine::kCarried);
    line.setSkins(Word(outcome.carried));
    lines.push_back(line);
  }
  return kOk;
}

SkinsReport::SkinsReport(const TournamentRecord& header)
    : TableReport(kSkinsColumns), header_(header) {}

PreviewParameters SkinsReport::parameters() const {
  return BuildingPreview("Skins", SkinsLine::kSize, kSkinsHelpContext);
}

Status SkinsReport::ReadOptions() {
  options_ = RememberedSkinsOptions();
  return kOk;
}

Status SkinsReport::Build(FileHandle workFile) {
  StartTexts();
  std::vector<SkinsLine> lines;
  if (SkinsLines(ConstHeaderRecord(header_), options_, lines) != kOk) return kFailed;
  LineSink<SkinsLine> sink(workFile);
  for (const SkinsLine& line : lines) {
    AddTexts(SkinsCells(line));
    if (sink.Put(line) != kOk) return kFailed;
  }
  return sink.Finish();
}

Status SkinsReport::ReadCells(FileHandle workFile, RecordNumber n,
                              std::vector<std::string>& cells) const {
  SkinsLine line;
  if (ReadLine(workFile, line, n) != kOk) return kFailed;
  cells = SkinsCells(line);
  return kOk;
}

std::vector<std::string> SkinsReport::HeadLines() const {
  const ConstHeaderRecord header(header_);
  std::vector<std::string> parts;
  if (const std::string course = header.courseName(); !course.empty()) parts.push_back(course);
  if (const std::string date = PlayDateText(header.playDate()); !date.empty())
    parts.push_back(date);
  if (PlayedHolesOf(header).nine()) parts.push_back(HolesPlayedName(header.holesPlayed()));
  parts.push_back(std::string("Skins, ") + (options_.net ? "net" : "gross") +
                  (options_.carryOver ? ", with carry-over" : ", without carry-over"));
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " - ") + part;
  return {text};
}

}  // namespace vernmark
