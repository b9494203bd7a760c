#include "reports/score_report_build.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "reports/field_records.h"
#include "reports/report_lines.h"
#include "reports/score_countback.h"
#include "reports/score_report.h"
#include "reports/team_report_build.h"
#include "scoring/countback.h"
#include "scoring/entry_result.h"
#include "scoring/playing_handicap.h"
#include "scoring/scoring_method.h"
#include "tournament/exchange_sort.h"
#include "tournament/name_order.h"
#include "tournament/player_status.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

bool SortsOnItsOwn(std::uint16_t primary) {
  return primary >= kSortByPlayerName && primary <= kSortByNetScore;
}

bool SortsInBlocks(std::uint16_t primary) {
  return primary >= kSortByGender && primary <= kSortByFlight;
}

// Which number of a line the sort and the ranks go by, under the method
// the tournament is played by.
struct SortKey {
  enum By { kNone, kGross, kNet } by = kNone;
  const ScoringMethodRow* method = nullptr;
};

SortKey KeyFor(const ScoreReportOptions& orders, const ScoringMethodRow& method) {
  if (orders.primarySort == kSortByNetScore || orders.secondarySort == kThenByNetScore)
    return {SortKey::kNet, &method};
  if (orders.primarySort == kSortByGrossScore || orders.secondarySort == kThenByGrossScore)
    return {SortKey::kGross, &method};
  return {SortKey::kNone, &method};
}

// A line's points as an unsigned word in their order: Stableford's points
// as they are, a Par/Bogey result (signed) raised by 0x8000.
std::uint32_t PointsInOrder(const ScoreReportLine& line, ResultColumn column) {
  if (column == ResultColumn::kResult) return static_cast<std::uint32_t>(line.result() + 0x8000);
  return line.points();
}

// A line's value in the sort, smaller first: the gross or net score, a
// score of 0 (no score) after every other; under a method that ranks by
// points the "net" order is by points (or result), the most first, the
// players without a gross score last.
std::uint32_t SortValueOf(const ScoreReportLine& line, SortKey key) {
  if (!line.playing()) return kNotPlayingSortValue;
  const ScoringMethodRow& method = *key.method;
  if (key.by == SortKey::kNet && method.rankedBy == RankedBy::kMorePoints) {
    return line.gross() == 0 ? kNoScoreSortValue : 0xFFFFu - PointsInOrder(line, method.column);
  }
  const std::uint16_t score = key.by == SortKey::kNet ? line.net() : line.gross();
  return score == 0 ? kNoScoreSortValue : score;
}

// A line with a score comes before one without; among scored lines the
// better score first. Equal values never change places.
bool Beats(std::uint32_t challenger, std::uint32_t holder) {
  return challenger < holder;
}

std::string NameOf(const FieldRecords& field, char kind, std::uint16_t id, Status& status) {
  if (id == 0) return {};
  TournamentRecord record;
  status = field.FindById(kind, id, record);
  return ConstFlightRecord(record).name();  // a group's name lies at the same place
}

// Phase 1: the lines, block by block, in the working file's order.
class ScoreLineWriter {
 public:
  ScoreLineWriter(const TournamentRecord& header, const FieldRecords& field,
                  LineSink<ScoreReportLine>& sink, ScoreReportWidths& widths, SortKey key,
                  const TeamSizes& teams)
      : header_(header), field_(field), sink_(sink), widths_(widths), key_(key), teams_(teams) {}

  bool anyWritten() const { return sink_.written() > 0; }

  Status Separator() { return sink_.Put(ScoreReportLine{}); }

  Status Heading(const std::string& blockName) {
    ScoreReportLine line;
    line.setBlockName(blockName);
    return sink_.Put(line);
  }

  Status Player(ConstPlayerRecord player) {
    ScoreReportLine line;
    line.setPlayerName(PlayerDisplayName(player));
    line.setGenderCode(static_cast<std::uint8_t>(player.gender() & 0xFF));
    const EntryResult entry =
        ScorePlayer(ConstHeaderRecord(header_), player, TeamSizeOf(teams_, player));
    const PlayerResult& result = entry.totals;
    line.setGross(result.grossScore);
    line.setHandicap(result.handicap);
    line.setNet(result.netScore);
    line.setPlayerId(player.id());
    // A negative Par/Bogey result is kept as a signed word (result()).
    line.setPoints(static_cast<std::uint16_t>(result.points));
    if (player.hasHandicapIndex()) line.setHandicapIndex(player.handicapIndexTenths());
    line.setIncompleteCard(result.grossScore != 0 && !entry.complete);
    line.setStatus(player.status());
    // The countback of the report's order: on the gross score, or on the
    // method's own score.
    const CountbackKey& key = key_.by == SortKey::kGross ? entry.grossCountback : entry.countback;
    std::array<std::int32_t, kCountbackSteps> stored{};
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<std::int32_t>(key[i]);
    line.setCountbackKey(stored);
    Status status = kOk;
    line.setGroupName(NameOf(field_, kGroupKind, player.groupId(), status));
    if (status != kOk) return kFailed;
    line.setFlightName(NameOf(field_, kFlightKind, player.flightId(), status));
    if (status != kOk) return kFailed;
    if (sink_.Put(line) != kOk) return kFailed;
    Raise(widths_.nameWidth, line.playerName());
    Raise(widths_.groupWidth, line.groupName());
    Raise(widths_.flightWidth, line.flightName());
    ColumnTexts& texts = widths_.texts;
    texts.Add(kScoreName, line.playerName());
    if (line.genderCode() == 2) texts.Add(kScoreGender, "F");
    texts.Add(kScoreGroup, line.groupName());
    texts.Add(kScoreFlight, line.flightName());
    texts.Add(kScoreGross, std::to_string(line.gross()));
    texts.Add(kScoreHandicap, HandicapText(line.handicap()));
    texts.Add(kScoreNet, ResultColumnText(line, widths_.resultColumn));
    if (!line.playing()) {
      texts.Add(kScoreRank, PlayerStatusMark(line.status()));
      widths_.statuses = true;
    }
    return kOk;
  }

 private:
  static void Raise(std::uint16_t& width, const std::string& text) {
    width = std::max<std::uint16_t>(width, static_cast<std::uint16_t>(text.size()));
  }

  const TournamentRecord& header_;
  const FieldRecords& field_;
  LineSink<ScoreReportLine>& sink_;
  ScoreReportWidths& widths_;
  SortKey key_;
  const TeamSizes& teams_;  // a team's players take its allowance (scoring/team_play.h)
};

// Which players a block takes.
struct BlockRule {
  enum Kind { kAll, kGender, kGroup, kFlight } kind = kAll;
  std::uint16_t value = 0;

  bool Takes(ConstPlayerRecord player) const {
    switch (kind) {
      case kGender:
        return player.gender() == value;
      case kGroup:
        return player.groupId() == value;
      case kFlight:
        return player.flightId() == value;
      default:
        return true;
    }
  }
};

// A block of a sort by gender, group or flight starts with a separator
// after the block before and, when it takes any player, a heading line with
// its name right before its first player.
Status WriteBlock(const FieldRecords& field, const BlockRule& rule, bool separated,
                  ScoreLineWriter& writer, const std::string& blockName = {}) {
  if (separated && writer.anyWritten() && writer.Separator() != kOk) return kFailed;
  bool headed = !separated;
  return field.Scan([&](const TournamentRecord& record) {
    if (record.kind() != kPlayerKind) return ScanStep::kNext;
    const ConstPlayerRecord player(record);
    if (!rule.Takes(player)) return ScanStep::kNext;
    if (!headed && writer.Heading(blockName) != kOk) return ScanStep::kFail;
    headed = true;
    return writer.Player(player) == kOk ? ScanStep::kNext : ScanStep::kFail;
  });
}

Status WriteLines(const ScoreReportOptions& orders, const TournamentRecord& header,
                  const FieldRecords& field, LineSink<ScoreReportLine>& sink,
                  ScoreReportWidths& widths) {
  TeamSizes teams;
  if (CountFieldTeamSizes(field, ConstHeaderRecord(header), teams) != kOk) return kFailed;
  ScoreLineWriter writer(header, field, sink, widths,
                         KeyFor(orders, MethodOf(ConstHeaderRecord(header))), teams);
  const std::uint16_t primary = orders.primarySort;
  if (primary == kSortByGender) {
    for (const std::uint16_t gender : {kMale, kFemale}) {
      const char* name = gender == kMale ? "Men" : "Women";
      if (WriteBlock(field, {BlockRule::kGender, gender}, true, writer, name) != kOk)
        return kFailed;
    }
    return kOk;
  }
  if (primary == kSortByGroup || primary == kSortByFlight) {
    const char kind = primary == kSortByGroup ? kGroupKind : kFlightKind;
    const BlockRule::Kind by = primary == kSortByGroup ? BlockRule::kGroup : BlockRule::kFlight;
    return field.Scan([&](const TournamentRecord& record) {
      if (record.kind() != kind) return ScanStep::kNext;
      // Groups and flights keep their id and name at the same places.
      const ConstFlightRecord block(record);
      return WriteBlock(field, {by, block.id()}, true, writer, block.name()) == kOk
                 ? ScanStep::kNext
                 : ScanStep::kFail;
    });
  }
  return WriteBlock(field, {}, false, writer);
}

// The blocks that phases 2 and 3 work on.
Status Blocks(const ScoreReportOptions& orders, RecordStore& lines, RecordCount lineCount,
              std::vector<LineBlock>& blocks) {
  if (!SortsInBlocks(orders.primarySort)) {
    if (lineCount > 0) blocks.push_back({1, lineCount});
    return kOk;
  }
  LineBlock block;
  RecordNumber after = 0;
  for (;;) {
    if (FindNextBlock(lines, lineCount, after, block) != kOk) return kFailed;
    if (block.first == 0) return kOk;
    blocks.push_back(block);
    after = block.last;
  }
}

// The block's lines, first to last.
Status ReadBlock(RecordStore& lines, const LineBlock& block,
                 std::vector<ScoreReportLine>& inBlock) {
  inBlock.assign(static_cast<std::size_t>(block.last - block.first + 1), ScoreReportLine{});
  for (RecordNumber i = block.first; i <= block.last; ++i) {
    if (ReadRecord(lines, i, inBlock[static_cast<std::size_t>(i - block.first)]) != kOk)
      return kFailed;
  }
  return kOk;
}

Status WriteBlockLines(RecordStore& lines, const LineBlock& block,
                       const std::vector<ScoreReportLine>& inBlock) {
  for (RecordNumber i = block.first; i <= block.last; ++i) {
    if (WriteRecord(lines, i, inBlock[static_cast<std::size_t>(i - block.first)]) != kOk)
      return kFailed;
  }
  return kOk;
}

// Phase 2 worked out in memory, for a store that holds every line: the
// exchanges found on the values (exchange_sort.h) and each line put where
// they leave it.
Status SortBlockInMemory(RecordStore& lines, const LineBlock& block, SortKey key) {
  std::vector<ScoreReportLine> before;
  if (ReadBlock(lines, block, before) != kOk) return kFailed;
  std::vector<std::uint32_t> values;
  values.reserve(before.size());
  for (const ScoreReportLine& line : before) values.push_back(SortValueOf(line, key));
  const std::vector<std::size_t> order = ExchangeSortOrder(std::move(values));
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (order[k] == k) continue;
    if (WriteRecord(lines, block.first + static_cast<RecordNumber>(k), before[order[k]]) != kOk)
      return kFailed;
  }
  return kOk;
}

// Phase 2 record by record: an exchange sort within the block.
Status SortBlockByExchanges(RecordStore& lines, const LineBlock& block, SortKey key) {
  ScoreReportLine holder;
  ScoreReportLine challenger;
  for (RecordNumber i = block.first; i <= block.last; ++i) {
    if (ReadRecord(lines, i, holder) != kOk) return kFailed;
    for (RecordNumber k = i + 1; k <= block.last; ++k) {
      if (ReadRecord(lines, k, challenger) != kOk) return kFailed;
      if (!Beats(SortValueOf(challenger, key), SortValueOf(holder, key))) continue;
      if (WriteRecord(lines, i, challenger) != kOk) return kFailed;
      if (WriteRecord(lines, k, holder) != kOk) return kFailed;
      holder = challenger;
    }
  }
  return kOk;
}

Status SortBlock(RecordStore& lines, const LineBlock& block, SortKey key) {
  return lines.InMemory() ? SortBlockInMemory(lines, block, key)
                          : SortBlockByExchanges(lines, block, key);
}

// The players who are not playing end the block after the sort, in name
// order.
Status NameOrderOfTheNotPlaying(RecordStore& lines, const LineBlock& block) {
  std::vector<ScoreReportLine> tail;
  ScoreReportLine line;
  RecordNumber first = block.last + 1;
  while (first > block.first) {
    if (ReadRecord(lines, first - 1, line) != kOk) return kFailed;
    if (line.playing()) break;
    tail.insert(tail.begin(), line);
    --first;
  }
  if (tail.size() < 2) return kOk;
  std::stable_sort(tail.begin(), tail.end(),
                   [](const ScoreReportLine& a, const ScoreReportLine& b) {
                     return CompareNames(a.playerName(), b.playerName()) < 0;
                   });
  return WriteBlockLines(lines, {first, block.last}, tail);
}

// Phase 3: dense ranks from 1. A player without a score (no gross score)
// or not playing has no rank; the lines of a score of 0 (a net score of 0
// from a handicap above the gross) share the rank after the last scored
// one.
Status RankBlock(RecordStore& lines, const LineBlock& block, SortKey key, ColumnTexts& texts) {
  std::uint16_t rank = 0;
  std::optional<std::uint32_t> previous;
  ScoreReportLine line;
  for (RecordNumber i = block.first; i <= block.last; ++i) {
    if (ReadRecord(lines, i, line) != kOk) return kFailed;
    if (line.gross() == 0 || !line.playing()) {
      line.setRank(0);
      if (WriteRecord(lines, i, line) != kOk) return kFailed;
      continue;
    }
    const std::uint32_t value = SortValueOf(line, key);
    if (!previous || value != *previous) {
      ++rank;
      previous = value;
    }
    line.setRank(rank);
    texts.Add(kScoreRank, std::to_string(rank));
    if (WriteRecord(lines, i, line) != kOk) return kFailed;
  }
  return kOk;
}

ScoreSortValue SortValueFor(SortKey key) {
  return [key](const ScoreReportLine& line) { return SortValueOf(line, key); };
}

// Whether the order's countback compares strokes (the gross score, or the
// net score of stroke play), on which an incomplete card cannot be placed.
bool CountbackOnStrokes(SortKey key) {
  return key.by == SortKey::kGross || key.method->rankedBy == RankedBy::kFewerStrokes;
}

// The countback places: the block's lines read, placed and written back.
Status PlaceBlock(RecordStore& lines, const LineBlock& block, SortKey key, ColumnTexts& texts) {
  std::vector<ScoreReportLine> inBlock;
  if (ReadBlock(lines, block, inBlock) != kOk) return kFailed;
  PlaceBlockByCountback(inBlock.begin(), inBlock.end(), SortValueFor(key), texts,
                        CountbackOnStrokes(key));
  return WriteBlockLines(lines, block, inBlock);
}

bool AnyCountbackStep(const ColumnTexts& texts) {
  return texts.Count(kScoreCountback) > 0;
}

}  // namespace

std::string ResultColumnText(const ScoreReportLine& line, ResultColumn column) {
  switch (column) {
    case ResultColumn::kPoints:
      return std::to_string(line.points());
    case ResultColumn::kResult:
      return ResultText(line.result());
    case ResultColumn::kScore:
    case ResultColumn::kNet:
      break;
  }
  return std::to_string(line.net());
}

ScoreReportOptions ScoreBuildOrders(const MiscRecord& record) {
  ScoreReportOptions orders;  // net score, then net score
  const std::uint16_t primary = record.sortWord();
  orders.countback = record.countback() == 1;
  if (primary < kSortByGender || primary > kSortByNetScore) return orders;
  orders.primarySort = primary;
  orders.secondarySort =
      SortsOnItsOwn(primary) ? static_cast<std::uint16_t>(primary - 3) : record.secondarySort();
  return orders;
}

Status BuildScoreReport(const ScoreReportOptions& orders, const TournamentRecord& header,
                        FileHandle workFile, ScoreReportWidths& widths) {
  widths = ScoreReportWidths{};
  FieldRecords field;
  if (field.Open() != kOk) return kFailed;
  LineSink<ScoreReportLine> sink(workFile);
  if (BuildScoreReport(orders, header, field, sink, widths) != kOk) return kFailed;
  return sink.Finish();
}

Status BuildScoreReport(const ScoreReportOptions& orders, const TournamentRecord& header,
                        const FieldRecords& field, LineSink<ScoreReportLine>& sink,
                        ScoreReportWidths& widths) {
  widths = ScoreReportWidths{};
  const ScoringMethodRow& method = MethodOf(ConstHeaderRecord(header));
  widths.resultColumn = method.column;
  if (WriteLines(orders, header, field, sink, widths) != kOk) return kFailed;
  const SortKey key = KeyFor(orders, method);
  const bool sorts = orders.primarySort != kSortByPlayerName && key.by != SortKey::kNone;
  const bool ranks = sorts && (orders.secondarySort == kThenByGrossScore ||
                               orders.secondarySort == kThenByNetScore);
  if (!sorts) return kOk;  // by name: the file's name order

  RecordStore& lines = sink.store();
  RecordCount lineCount = 0;
  if (lines.Count(lineCount) != kOk) return kFailed;
  std::vector<LineBlock> blocks;
  if (Blocks(orders, lines, lineCount, blocks) != kOk) return kFailed;
  for (const LineBlock& block : blocks) {
    if (SortBlock(lines, block, key) != kOk) return kFailed;
    if (NameOrderOfTheNotPlaying(lines, block) != kOk) return kFailed;
  }
  if (ranks) {
    for (const LineBlock& block : blocks) {
      const Status placed = orders.countback ? PlaceBlock(lines, block, key, widths.texts)
                                             : RankBlock(lines, block, key, widths.texts);
      if (placed != kOk) return kFailed;
    }
  }
  widths.ranked = ranks;
  widths.countback = AnyCountbackStep(widths.texts);
  return kOk;
}

Status FindNextBlock(RecordStore& lines, RecordCount lineCount, RecordNumber after,
                     LineBlock& block) {
  block = LineBlock{};
  ScoreReportLine line;
  for (RecordNumber r = after + 1; r <= lineCount; ++r) {
    if (ReadRecord(lines, r, line) != kOk) return kFailed;
    if (line.isSeparator()) {
      if (block.first != 0) break;
      continue;
    }
    if (block.first == 0) block.first = r;
    block.last = r;
  }
  return kOk;
}

}  // namespace vernmark
