// Rounds of an event held in memory, for the tests of the event's
// standings, its eclectic, the order of merit, the next round and the
// board: a header naming the event and the round, a par of 4 on every hole
// (72), and players with ids 1, 2, ... in the order given.
#pragma once

#include <string>
#include <vector>

#include "tournament/event_catalogue.h"
#include "tournament/tournament_record.h"

namespace vernmark::testing {

struct RoundPlayer {
  std::string last;
  std::string first{};
  std::string member{};
  HoleArray scores{};
  std::uint16_t status = kPlaying;
  std::uint16_t handicap = 0;
  std::uint16_t groupId = 0;
  std::uint16_t team = 0;
};

// A card of that many strokes: 4 on holes 1 to 17, the rest on hole 18.
inline HoleArray Gross(unsigned total) {
  HoleArray scores{};
  scores.fill(4);
  scores[kHoleCount - 1] = static_cast<std::uint16_t>(total - 4 * (kHoleCount - 1));
  return scores;
}

inline TournamentRecord EventHeader(const std::string& name, std::uint16_t method,
                                    std::uint16_t round,
                                    const std::string& event = "Club Championship") {
  TournamentRecord record;
  record.setKind(kHeaderKind);
  SetTournamentSignature(record);
  const HeaderRecord header(record);
  header.setTournamentName(name);
  header.setScoringMethod(method);
  HoleArray par{};
  par.fill(4);
  header.setPar(par);
  header.setEventName(event);
  header.setRoundNumber(round);
  return record;
}

inline TournamentRecord RoundPlayerRecord(std::uint16_t id, const RoundPlayer& wanted) {
  TournamentRecord record;
  record.setKind(kPlayerKind);
  SetTournamentSignature(record);
  const PlayerRecord player(record);
  player.setId(id);
  player.setLastName(wanted.last);
  player.setFirstName(wanted.first);
  player.setMemberNumber(wanted.member);
  player.setGender(kMale);
  player.setScores(wanted.scores);
  player.setStatus(wanted.status);
  player.setHandicap(wanted.handicap);
  player.setGroupId(wanted.groupId);
  player.setTeam(wanted.team);
  return record;
}

inline TournamentData MakeRound(const std::string& name, std::uint16_t method, std::uint16_t round,
                                const std::vector<RoundPlayer>& players,
                                const std::string& event = "Club Championship") {
  TournamentData data;
  data.header = EventHeader(name, method, round, event);
  std::uint16_t id = 0;
  for (const RoundPlayer& player : players) data.records.push_back(RoundPlayerRecord(++id, player));
  return data;
}

}  // namespace vernmark::testing
