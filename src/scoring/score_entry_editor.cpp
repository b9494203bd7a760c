#include "scoring/score_entry_editor.h"

#include <vector>

#include "scoring/entry_result.h"
#include "scoring/holes_played.h"
#include "scoring/score_display.h"
#include "scoring/team_play.h"
#include "tournament/queued_changes.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// The card's team, read from the working file only in team play.
std::optional<TeamCard> OpenedTeamCard(ConstHeaderRecord header, std::uint16_t playerId) {
  if (TeamFormatOf(header) == nullptr) return std::nullopt;
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return std::nullopt;
  return TeamCardOf(header, records, playerId);
}

}  // namespace

ScoreEntryEditor::ScoreEntryEditor(ConstHeaderRecord header, TournamentRecord& player)
    : header_(header),
      player_(player),
      openedPlayer_(ConstPlayerRecord(player).id()),
      openedScores_(ConstPlayerRecord(player).scores()),
      team_(OpenedTeamCard(header, openedPlayer_)) {}

ScoreEntryForm ScoreEntryEditor::Form() const {
  const ConstPlayerRecord player(player_);
  const std::uint16_t method = header_.scoringMethod();
  std::string name = ScoreEntryPlayerName(player);
  if (team_ && team_->oneBall) name += " - the team's card of " + team_->name;
  ScoreEntryForm form{ScoreEntryCaption(method),
                      name,
                      HoleFieldTexts(player.scores()),
                      ScoreEntryHoleLabels(method, header_.selectedHoles()),
                      ScoreEntryFootnote(method, header_.selectedHoles()),
                      StatusText(),
                      player.checked(),
                      player.status()};
  const PlayedHoles holes = PlayedHolesOf(header_);
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    form.holeInPlay[hole] = holes.Includes(hole);
  return form;
}

std::string ScoreEntryEditor::StatusText() const {
  const ConstPlayerRecord player(player_);
  if (!team_ || openedPlayer_ != player.id()) return ScoreStatusLine(header_, player);
  const ScoringMethodRow& method = MethodOf(header_);
  const PlayedHoles holes = PlayedHolesOf(header_);
  const PlayerResult result =
      team_->oneBall ? ScoreEntry(method, header_.par(),
                                  {player.scores(), team_->handicap, team_->indexes, holes})
                           .totals
                     : ComputePlayerResult(header_, player, team_->teamSize);
  const bool byPoints = method.rankedBy == RankedBy::kMorePoints;
  // The par of the holes played: over a nine, the nine's.
  const std::uint16_t par = TotalPar(OnlyPlayedHoles(header_.par(), holes));
  return ScoreStatusLine(header_.scoringMethod(), par, result.grossScore, result.handicap,
                         byPoints ? result.points : result.netScore);
}

std::string ScoreEntryEditor::FieldChanged(int controlId, const std::string& text) {
  const PlayerRecord player(player_);
  HoleArray scores = player.scores();
  ReadHoleField(controlId, text, scores);
  player.setScores(scores);
  return StatusText();
}

void ScoreEntryEditor::StoreFields(const HoleTexts& scores) {
  const PlayerRecord player(player_);
  const HoleArray entered = ReadHoleFields(scores);
  // Scores from phones that wait for a hole changed here are overridden.
  if (openedPlayer_ == player.id()) {
    std::uint32_t changed = 0;
    for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
      if (entered[hole] != openedScores_[hole]) changed |= std::uint32_t{1} << hole;
    }
    NoteHolesChanged(player.id(), changed);
  }
  player.setScores(entered);
}

void ScoreEntryEditor::StoreChecked(bool checked) {
  PlayerRecord(player_).setChecked(checked);
}

void ScoreEntryEditor::StoreStatus(std::uint16_t status) {
  const PlayerRecord player(player_);
  if (status != player.status()) player.setStatus(status);
}

}  // namespace vernmark
