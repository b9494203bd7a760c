#include "reports/score_report_build.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/app_context.h"
#include "reports/report_lines.h"
#include "scoring/score_computation.h"
#include "tournament/entity_records.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"

namespace vernmark {
namespace {

constexpr RecordNumber kFirstEntityRecord = 2;

bool SortsOnItsOwn(std::uint16_t primary) {
  return primary >= kSortByPlayerName && primary <= kSortByNetScore;
}

bool SortsInBlocks(std::uint16_t primary) {
  return primary >= kSortByGender && primary <= kSortByFlight;
}

// Which number of a line the sort and the ranks go by.
enum class SortKey { kNone, kGross, kNet };

SortKey KeyFor(const ScoreReportOptions& orders) {
  if (orders.primarySort == kSortByNetScore || orders.secondarySort == kThenByNetScore)
    return SortKey::kNet;
  if (orders.primarySort == kSortByGrossScore || orders.secondarySort == kThenByGrossScore)
    return SortKey::kGross;
  return SortKey::kNone;
}

std::uint16_t KeyOf(const ScoreReportLine& line, SortKey key) {
  return key == SortKey::kNet ? line.net() : line.gross();
}

// A line with a score comes before one without; among scored lines the
// smaller score first. Equal keys never change places.
bool Beats(std::uint16_t challenger, std::uint16_t holder) {
  return challenger != 0 && (holder == 0 || challenger < holder);
}

std::string NameOfGroup(std::uint16_t id, Status& status) {
  if (id == 0) return {};
  TournamentRecord record;
  status = FindGroupById(id, record);
  return ConstGroupRecord(record).name();
}

std::string NameOfFlight(std::uint16_t id, Status& status) {
  if (id == 0) return {};
  TournamentRecord record;
  status = FindFlightById(id, record);
  return ConstFlightRecord(record).name();
}

// Phase 1: the lines, block by block, in the working file's order.
class ScoreLineWriter {
 public:
  ScoreLineWriter(FileHandle workFile, ScoreReportWidths& widths)
      : workFile_(workFile), widths_(widths) {}

  bool anyWritten() const { return next_ > 1; }

  Status Separator() { return WriteLine(workFile_, ScoreReportLine{}, next_++); }

  Status Player(ConstPlayerRecord player) {
    ScoreReportLine line;
    line.setPlayerName(PlayerDisplayName(player));
    line.setGenderCode(static_cast<std::uint8_t>(player.gender() & 0xFF));
    const PlayerResult result = ComputePlayerResult(ConstHeaderRecord(App().header), player);
    line.setGross(result.grossScore);
    line.setHandicap(result.handicap);
    line.setNet(result.netScore);
    Status status = kOk;
    line.setGroupName(NameOfGroup(player.groupId(), status));
    if (status != kOk) return kFailed;
    line.setFlightName(NameOfFlight(player.flightId(), status));
    if (status != kOk) return kFailed;
    if (WriteLine(workFile_, line, next_++) != kOk) return kFailed;
    Raise(widths_.nameWidth, line.playerName());
    Raise(widths_.groupWidth, line.groupName());
    Raise(widths_.flightWidth, line.flightName());
    return kOk;
  }

 private:
  static void Raise(std::uint16_t& width, const std::string& text) {
    width = std::max<std::uint16_t>(width, static_cast<std::uint16_t>(text.size()));
  }

  FileHandle workFile_;
  ScoreReportWidths& widths_;
  RecordNumber next_ = 1;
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

Status WriteBlock(const BlockRule& rule, bool separated, RecordCount recordCount,
                  ScoreLineWriter& writer) {
  if (separated && writer.anyWritten() && writer.Separator() != kOk) return kFailed;
  TournamentRecord record;
  for (RecordNumber r = kFirstEntityRecord; r <= recordCount; ++r) {
    if (FileRead(App().workingFile, record.data(), kTournamentRecordSize, r) != kOk) return kFailed;
    if (record.kind() != kPlayerKind) continue;
    const ConstPlayerRecord player(record);
    if (rule.Takes(player) && writer.Player(player) != kOk) return kFailed;
  }
  return kOk;
}

Status WriteLines(const ScoreReportOptions& orders, FileHandle workFile,
                  ScoreReportWidths& widths) {
  RecordCount recordCount = 0;
  if (FileRecs(App().workingFile, kTournamentRecordSize, recordCount) != kOk) return kFailed;
  ScoreLineWriter writer(workFile, widths);
  const std::uint16_t primary = orders.primarySort;
  if (primary == kSortByGender) {
    for (const std::uint16_t gender : {kMale, kFemale}) {
      if (WriteBlock({BlockRule::kGender, gender}, true, recordCount, writer) != kOk)
        return kFailed;
    }
    return kOk;
  }
  if (primary == kSortByGroup || primary == kSortByFlight) {
    const char kind = primary == kSortByGroup ? kGroupKind : kFlightKind;
    const BlockRule::Kind by = primary == kSortByGroup ? BlockRule::kGroup : BlockRule::kFlight;
    TournamentRecord record;
    for (RecordNumber r = kFirstEntityRecord; r <= recordCount; ++r) {
      if (FileRead(App().workingFile, record.data(), kTournamentRecordSize, r) != kOk)
        return kFailed;
      if (record.kind() != kind) continue;
      // Groups and flights keep their id at the same place.
      const std::uint16_t id = ConstFlightRecord(record).id();
      if (WriteBlock({by, id}, true, recordCount, writer) != kOk) return kFailed;
    }
    return kOk;
  }
  return WriteBlock({}, false, recordCount, writer);
}

// The blocks that phases 2 and 3 work on.
Status Blocks(const ScoreReportOptions& orders, FileHandle workFile, RecordCount lineCount,
              std::vector<LineBlock>& blocks) {
  if (!SortsInBlocks(orders.primarySort)) {
    if (lineCount > 0) blocks.push_back({1, lineCount});
    return kOk;
  }
  LineBlock block;
  RecordNumber after = 0;
  for (;;) {
    if (FindNextBlock(workFile, lineCount, after, block) != kOk) return kFailed;
    if (block.first == 0) return kOk;
    blocks.push_back(block);
    after = block.last;
  }
}

// Phase 2: an exchange sort within the block.
Status SortBlock(FileHandle workFile, const LineBlock& block, SortKey key) {
  ScoreReportLine holder;
  ScoreReportLine challenger;
  for (RecordNumber i = block.first; i <= block.last; ++i) {
    if (ReadLine(workFile, holder, i) != kOk) return kFailed;
    for (RecordNumber k = i + 1; k <= block.last; ++k) {
      if (ReadLine(workFile, challenger, k) != kOk) return kFailed;
      if (!Beats(KeyOf(challenger, key), KeyOf(holder, key))) continue;
      if (WriteLine(workFile, challenger, i) != kOk) return kFailed;
      if (WriteLine(workFile, holder, k) != kOk) return kFailed;
      holder = challenger;
    }
  }
  return kOk;
}

// Phase 3: dense ranks from 1; the lines without a score share the rank
// after the last scored one.
Status RankBlock(FileHandle workFile, const LineBlock& block, SortKey key) {
  std::uint16_t rank = 0;
  std::optional<std::uint16_t> previous;
  ScoreReportLine line;
  for (RecordNumber i = block.first; i <= block.last; ++i) {
    if (ReadLine(workFile, line, i) != kOk) return kFailed;
    const std::uint16_t value = KeyOf(line, key);
    if (!previous || value != *previous) {
      ++rank;
      previous = value;
    }
    line.setRank(rank);
    if (WriteLine(workFile, line, i) != kOk) return kFailed;
  }
  return kOk;
}

}  // namespace

ScoreReportOptions ScoreBuildOrders(const MiscRecord& record) {
  ScoreReportOptions orders;  // net score, then net score
  const std::uint16_t primary = record.sortWord();
  if (primary < kSortByGender || primary > kSortByNetScore) return orders;
  orders.primarySort = primary;
  orders.secondarySort =
      SortsOnItsOwn(primary) ? static_cast<std::uint16_t>(primary - 3) : record.secondarySort();
  return orders;
}

Status BuildScoreReport(const ScoreReportOptions& orders, FileHandle workFile,
                        ScoreReportWidths& widths) {
  widths = ScoreReportWidths{};
  if (WriteLines(orders, workFile, widths) != kOk) return kFailed;
  if (orders.primarySort == kSortByPlayerName) return kOk;  // the file's name order

  const SortKey key = KeyFor(orders);
  if (key == SortKey::kNone) return kOk;
  RecordCount lineCount = 0;
  if (FileRecs(workFile, ScoreReportLine::kSize, lineCount) != kOk) return kFailed;
  std::vector<LineBlock> blocks;
  if (Blocks(orders, workFile, lineCount, blocks) != kOk) return kFailed;
  for (const LineBlock& block : blocks) {
    if (SortBlock(workFile, block, key) != kOk) return kFailed;
  }
  const bool ranks =
      orders.secondarySort == kThenByGrossScore || orders.secondarySort == kThenByNetScore;
  if (!ranks) return kOk;
  for (const LineBlock& block : blocks) {
    if (RankBlock(workFile, block, key) != kOk) return kFailed;
  }
  widths.ranked = true;
  return kOk;
}

Status FindNextBlock(FileHandle workFile, RecordCount lineCount, RecordNumber after,
                     LineBlock& block) {
  block = LineBlock{};
  ScoreReportLine line;
  for (RecordNumber r = after + 1; r <= lineCount; ++r) {
    if (ReadLine(workFile, line, r) != kOk) return kFailed;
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
