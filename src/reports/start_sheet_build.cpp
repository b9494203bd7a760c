#include "reports/start_sheet_build.h"

#include <algorithm>

#include "editing/draw_field.h"
#include "reports/results_head.h"
#include "reports/start_groups.h"
#include "scoring/playing_handicap.h"

namespace vernmark {
namespace {

void Note(StartSheetBuild& build, const StartSheetLine& line) {
  if (line.lineType() != StartSheetLine::kPlayerLine) return;
  for (std::size_t f = 0; f < kSheetFieldCount; ++f) {
    const std::string text = line.field(f);
    build.widths[f] = std::max(build.widths[f], static_cast<std::uint16_t>(text.size()));
    build.texts.Add(f, text);
  }
}

}  // namespace

Status BuildStartSheet(const TournamentRecord& tournamentHeader, FileHandle workFile,
                       StartSheetBuild& build) {
  build = StartSheetBuild{};
  StartField field;
  if (ReadStartField(field) != kOk) return kFailed;
  build.withoutGroup = static_cast<unsigned>(field.withoutGroup.size());
  const ConstHeaderRecord header(tournamentHeader);

  LineSink<StartSheetLine> sink(workFile);
  auto put = [&](const StartSheetLine& line) {
    Note(build, line);
    return sink.Put(line);
  };
  StartSheetLine blank;
  blank.setLineType(StartSheetLine::kBlankLine);
  if (const std::string head = ResultsHeadText(header); !head.empty()) {
    StartSheetLine line;
    line.setLineType(StartSheetLine::kCentredLine);
    line.setField(kSheetPlayer, head);
    if (put(line) != kOk || put(blank) != kOk) return kFailed;
  }
  bool first = true;
  for (const StartGroup& group : field.groups) {
    if (!first && put(blank) != kOk) return kFailed;
    first = false;
    StartSheetLine line;
    line.setLineType(StartSheetLine::kPlayerLine);
    line.setField(kSheetTeeTime, group.teeTime);
    line.setField(kSheetHole, group.startingHole);
    line.setField(kSheetGroup, group.name);
    line.setGroupLines(
        static_cast<std::uint16_t>(std::clamp<std::size_t>(group.players.size(), 1, 0xFFFF)));
    if (group.players.empty() && put(line) != kOk) return kFailed;
    for (const StartPlayer& player : group.players) {
      const std::optional<std::int32_t> handicap =
          DrawHandicap(header, ConstPlayerRecord(player.record));
      line.setField(kSheetPlayer, player.name);
      line.setField(kSheetHandicap, handicap ? HandicapText(*handicap) : "");
      if (put(line) != kOk) return kFailed;
      line.setGroupLines(0);
    }
  }
  return sink.Finish();
}

}  // namespace vernmark
