#include "scoring/score_entry_editor.h"

#include "base/app_context.h"
#include "scoring/entry_result.h"
#include "scoring/holes_played.h"
#include "scoring/score_display.h"
#include "scoring/team_play.h"
#include "tournament/entity_records.h"
#include "tournament/queued_changes.h"
#include "tournament/working_store.h"

namespace vernmark {
namespace {

// The player's scores as the dialog opened with them: what OK changes; and
// in team play what the card plays with (scoring/team_play.h).
struct OpenedCard {
  std::uint16_t player = 0;
  HoleArray scores{};
  std::optional<TeamCard> team;
};

OpenedCard& Opened() {
  static OpenedCard opened;
  return opened;
}

// The card's team, read from the working file only in team play.
std::optional<TeamCard> OpenedTeamCard(ConstHeaderRecord header, std::uint16_t playerId) {
  if (TeamFormatOf(header) == nullptr) return std::nullopt;
  std::vector<TournamentRecord> records;
  if (ReadWorkingRecords(records) != kOk) return std::nullopt;
  return TeamCardOf(header, records, playerId);
}

}  // namespace

ScoreEntryForm LoadScoreEntryForm() {
  const ConstHeaderRecord header(App().header);
  const ConstPlayerRecord player(EditBuffer());
  const std::uint16_t method = header.scoringMethod();
  Opened() = {player.id(), player.scores(), OpenedTeamCard(header, player.id())};
  std::string name = ScoreEntryPlayerName(player);
  if (Opened().team && Opened().team->oneBall)
    name += " - the team's card of " + Opened().team->name;
  ScoreEntryForm form{ScoreEntryCaption(method),
                      name,
                      HoleFieldTexts(player.scores()),
                      ScoreEntryHoleLabels(method, header.selectedHoles()),
                      ScoreEntryFootnote(method, header.selectedHoles()),
                      ScoreEntryStatusText(),
                      player.checked(),
                      player.status()};
  const PlayedHoles holes = PlayedHolesOf(header);
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    form.holeInPlay[hole] = holes.Includes(hole);
  return form;
}

std::string ScoreEntryStatusText() {
  const ConstHeaderRecord header(App().header);
  const ConstPlayerRecord player(EditBuffer());
  const std::optional<TeamCard>& team = Opened().team;
  if (!team || Opened().player != player.id()) return ScoreStatusLine(header, player);
  const ScoringMethodRow& method = MethodOf(header);
  const PlayedHoles holes = PlayedHolesOf(header);
  const PlayerResult result =
      team->oneBall ? ScoreEntry(method, header.par(),
                                 {player.scores(), team->handicap, team->indexes, holes})
                          .totals
                    : ComputePlayerResult(header, player, team->teamSize);
  const bool byPoints = method.rankedBy == RankedBy::kMorePoints;
  // The par of the holes played: over a nine, the nine's.
  const std::uint16_t par = TotalPar(OnlyPlayedHoles(header.par(), holes));
  return ScoreStatusLine(header.scoringMethod(), par, result.grossScore, result.handicap,
                         byPoints ? result.points : result.netScore);
}

std::string ScoreFieldChanged(int controlId, const std::string& text) {
  const PlayerRecord player(EditBuffer());
  HoleArray scores = player.scores();
  ReadHoleField(controlId, text, scores);
  player.setScores(scores);
  return ScoreEntryStatusText();
}

void StoreScoreFields(const HoleTexts& scores) {
  const PlayerRecord player(EditBuffer());
  const HoleArray entered = ReadHoleFields(scores);
  // Scores from phones that wait for a hole changed here are overridden.
  if (Opened().player == player.id()) {
    std::uint32_t changed = 0;
    for (std::size_t hole = 0; hole < kHoleCount; ++hole) {
      if (entered[hole] != Opened().scores[hole]) changed |= std::uint32_t{1} << hole;
    }
    NoteHolesChanged(player.id(), changed);
  }
  player.setScores(entered);
}

}  // namespace vernmark

namespace vernmark {

void StoreCardChecked(bool checked) {
  PlayerRecord(EditBuffer()).setChecked(checked);
}

void StorePlayerStatus(std::uint16_t status) {
  const PlayerRecord player(EditBuffer());
  if (status != player.status()) player.setStatus(status);
}

}  // namespace vernmark
