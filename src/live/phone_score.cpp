#include "live/phone_score.h"

#include <algorithm>

#include "base/app_context.h"
#include "live/entry_code.h"
#include "live/json_text.h"
#include "tournament/entity_records.h"
#include "records/record_file.h"
#include "scoring/team_play.h"
#include "tournament/name_order.h"
#include "tournament/tournament_record.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

struct Found {
  PhoneScoreOutcome outcome = PhoneScoreOutcome::kStored;
  TournamentRecord player;
  RecordNumber playerRecord = 0;
};

const TournamentRecord* GroupWithCode(const std::vector<TournamentRecord>& records,
                                      const std::string& code) {
  if (!IsEntryCode(code)) return nullptr;
  for (const TournamentRecord& record : records) {
    if (record.kind() == kGroupKind && ConstGroupRecord(record).entryCode() == code) return &record;
  }
  return nullptr;
}

Found Look(ConstHeaderRecord header, const PhoneScore& score) {
  Found found;
  if (!PhoneScoreInRange(score)) {
    found.outcome = PhoneScoreOutcome::kMalformed;
    return found;
  }
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) {
    found.outcome = PhoneScoreOutcome::kFailed;
    return found;
  }
  const TournamentRecord* group = GroupWithCode(records, TypedEntryCode(score.code));
  if (group == nullptr) {
    found.outcome = PhoneScoreOutcome::kWrongCode;
    return found;
  }
  const std::uint16_t groupId = ConstGroupRecord(*group).id();
  // A one-ball team's strokes go on the team's card, from the phone of any
  // group that one of its players is in.
  std::uint16_t cardId = score.player;
  bool teamInGroup = false;
  const std::optional<TeamCard> team =
      TeamCardOf(header, records, score.player);
  if (team && team->oneBall) {
    cardId = team->cardPlayerId;
    for (const TournamentRecord& record : records) {
      const ConstPlayerRecord member(record);
      teamInGroup = teamInGroup || (record.kind() == kPlayerKind && member.team() == team->number &&
                                    member.groupId() == groupId);
    }
  }
  found.outcome = PhoneScoreOutcome::kNotInGroup;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TournamentRecord& record = records[i];
    if (record.kind() != kPlayerKind) continue;
    const ConstPlayerRecord player(record);
    if (player.id() != cardId || (player.groupId() != groupId && !teamInGroup)) continue;
    found.outcome = player.checked() ? PhoneScoreOutcome::kChecked : PhoneScoreOutcome::kStored;
    found.player = record;
    found.playerRecord = static_cast<RecordNumber>(i + 1);
    break;
  }
  return found;
}

}  // namespace

bool IsScoreId(std::string_view id) {
  if (id.empty() || id.size() > kLongestScoreId) return false;
  for (const char c : id) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-') return false;
  }
  return true;
}

std::uint16_t GroupOfCode(const std::string& typedCode) {
  const std::string code = TypedEntryCode(typedCode);
  if (!IsEntryCode(code)) return 0;
  // The records where they lie in the snapshot (a session's, when one
  // lives), none of them copied.
  std::unique_ptr<RecordStore> store;
  if (OpenWorkingStore(store, StoreForm::kSnapshot) != kOk) return 0;
  std::uint16_t id = 0;
  (void)ScanEntityRecords(*store, [&](RecordNumber, const TournamentRecord& record) {
    if (record.kind() != kGroupKind || ConstGroupRecord(record).entryCode() != code)
      return ScanStep::kNext;
    id = ConstGroupRecord(record).id();
    return ScanStep::kStop;
  });
  return id;
}

bool PhoneScoreInRange(const PhoneScore& score) {
  return score.player != 0 && score.hole >= 1 && score.hole <= static_cast<int>(kHoleCount) &&
         score.strokes >= 0 && score.strokes <= 99;
}

PhoneScoreOutcome CheckPhoneScore(ConstHeaderRecord header, const PhoneScore& score) {
  return Look(header, score).outcome;
}

PhoneScoreOutcome StorePhoneScore(ConstHeaderRecord header, const PhoneScore& score) {
  Found found = Look(header, score);
  if (found.outcome != PhoneScoreOutcome::kStored) return found.outcome;
  const PlayerRecord player(found.player);
  HoleArray scores = player.scores();
  scores[static_cast<std::size_t>(score.hole - 1)] = static_cast<std::uint16_t>(score.strokes);
  player.setScores(scores);
  // Written as score entry writes the player it edited: the record's place
  // checked, then the record through the working store, with the same box
  // in debug mode and the same trace line.
  RecordNumber recordNumber = found.playerRecord;
  if (NewRecordSlot(recordNumber) != kOk) return PhoneScoreOutcome::kFailed;
  if (WriteEntityRecord(recordNumber, found.player) != kOk) return PhoneScoreOutcome::kFailed;
  return PhoneScoreOutcome::kStored;
}

PhoneScoreOutcome FindGroupCard(ConstHeaderRecord header, const std::string& typedCode,
                                GroupCard& card) {
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return PhoneScoreOutcome::kFailed;
  const TournamentRecord* group = GroupWithCode(records, TypedEntryCode(typedCode));
  if (group == nullptr) return PhoneScoreOutcome::kWrongCode;
  card = GroupCard{};
  card.id = ConstGroupRecord(*group).id();
  card.name = ConstGroupRecord(*group).name();
  for (const TournamentRecord& record : records) {
    if (record.kind() != kPlayerKind) continue;
    const ConstPlayerRecord player(record);
    if (player.groupId() != card.id) continue;
    // A one-ball team is entered once, on its card, under its name.
    const std::optional<TeamCard> team = TeamCardOf(header, records, player.id());
    const bool oneBall = team && team->oneBall;
    const std::uint16_t id = oneBall ? team->cardPlayerId : player.id();
    const auto listed = [id](const GroupCard::Player& each) { return each.id == id; };
    if (std::any_of(card.players.begin(), card.players.end(), listed)) continue;
    const TournamentRecord* holder = &record;
    for (const TournamentRecord& other : records) {
      if (!oneBall) break;
      if (other.kind() == kPlayerKind && ConstPlayerRecord(other).id() == id) holder = &other;
    }
    const ConstPlayerRecord entered(*holder);
    const HoleArray scores = entered.scores();
    card.players.push_back({id,
                            oneBall ? team->name : PlayerDisplayName(entered),
                            {scores.begin(), scores.end()},
                            entered.checked()});
  }
  return PhoneScoreOutcome::kStored;
}

std::string GroupCardJson(ConstHeaderRecord header, const GroupCard& card,
                          const std::string& code) {
  auto numbers = [](const auto& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) text += ',';
      text += std::to_string(values[i]);
    }
    return text + "]";
  };
  std::string json = "{\"group\":" + JsonString(card.name) + ",\"code\":" + JsonString(code) +
                     ",\"par\":" + numbers(header.par()) + ",\"players\":[";
  for (std::size_t i = 0; i < card.players.size(); ++i) {
    const GroupCard::Player& p = card.players[i];
    if (i > 0) json += ',';
    json += "{\"id\":" + std::to_string(p.id) + ",\"player\":" + JsonString(p.name) +
            ",\"scores\":" + numbers(p.scores) +
            ",\"checked\":" + (p.checked ? "true" : "false") + "}";
  }
  return json + "]}";
}

}  // namespace vernmark
