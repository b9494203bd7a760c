#include "reports/scorecards_build.h"

#include <algorithm>
#include <vector>

#include "reports/card_strokes.h"
#include "reports/start_groups.h"
#include "scoring/team_play.h"

namespace vernmark {
namespace {

class CardWriter {
 public:
  CardWriter(const TournamentRecord& header, FileHandle workFile, const TeamSizes& teams)
      : header_(header), sink_(workFile), teams_(teams) {}

  // One card of the group's texts and its players (one to four).
  Status Card(const StartGroup* group, const StartPlayer* const* players, std::size_t count) {
    const ConstHeaderRecord header(header_);
    const RecordNumber start = sink_.written() + 1;
    ScorecardLine line;
    line.setLineType(ScorecardLine::kCardHead);
    line.setCardStart(static_cast<std::uint32_t>(start));
    if (group != nullptr) {
      line.setGroup(group->name);
      line.setTeeTime(group->teeTime);
      line.setStartingHole(group->startingHole);
      line.setEntryCode(group->entryCode);
    }
    line.setPlayerCount(static_cast<std::uint16_t>(count));
    if (sink_.Put(line) != kOk) return kFailed;
    for (std::size_t i = 0; i < count; ++i) {
      const ConstPlayerRecord player(players[i]->record);
      ScorecardLine row;
      row.setLineType(ScorecardLine::kCardPlayer);
      row.setCardStart(static_cast<std::uint32_t>(start));
      row.setName(players[i]->name);
      const std::optional<std::int32_t> handicap =
          CardHandicap(header, player, TeamSizeOf(teams_, player));
      row.setHandicap(handicap);
      row.setGender(player.gender());
      if (handicap) row.setStrokes(CardStrokes(header, player.gender(), *handicap));
      if (sink_.Put(row) != kOk) return kFailed;
    }
    ScorecardLine filler;
    filler.setLineType(ScorecardLine::kCardFiller);
    filler.setCardStart(static_cast<std::uint32_t>(start));
    while (sink_.written() < start - 1 + kScorecardLines) {
      if (sink_.Put(filler) != kOk) return kFailed;
    }
    ++cards_;
    return kOk;
  }

  Status Finish() { return sink_.Finish(); }
  std::uint32_t cards() const { return cards_; }

 private:
  const TournamentRecord& header_;
  LineSink<ScorecardLine> sink_;
  const TeamSizes& teams_;  // a team's players take its allowance (scoring/team_play.h)
  std::uint32_t cards_ = 0;
};

}  // namespace

Status BuildScorecards(CardsFor cardsFor, const TournamentRecord& header, FileHandle workFile,
                       ScorecardsBuild& build) {
  build = ScorecardsBuild{};
  StartField field;
  if (ReadStartField(field) != kOk) return kFailed;
  TeamSizes teams;
  for (const StartGroup& group : field.groups) {
    for (const StartPlayer& player : group.players)
      CountTeamSize(ConstPlayerRecord(player.record), teams);
  }
  for (const StartPlayer& player : field.withoutGroup)
    CountTeamSize(ConstPlayerRecord(player.record), teams);
  CardWriter writer(header, workFile, teams);
  for (const StartGroup& group : field.groups) {
    std::vector<const StartPlayer*> players;
    for (const StartPlayer& player : group.players) players.push_back(&player);
    const std::size_t perCard = cardsFor == CardsFor::kGroups ? kMostPlayersOnACard : 1;
    for (std::size_t first = 0; first < players.size(); first += perCard) {
      const std::size_t count = std::min(perCard, players.size() - first);
      if (writer.Card(&group, players.data() + first, count) != kOk) return kFailed;
    }
  }
  for (const StartPlayer& player : field.withoutGroup) {
    const StartPlayer* alone = &player;
    if (writer.Card(nullptr, &alone, 1) != kOk) return kFailed;
  }
  build.cards = writer.cards();
  return writer.Finish();
}

}  // namespace vernmark
