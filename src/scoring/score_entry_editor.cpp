#include "scoring/score_entry_editor.h"

#include "base/app_context.h"
#include "scoring/holes_played.h"
#include "scoring/score_display.h"
#include "tournament/entity_records.h"
#include "tournament/queued_changes.h"

namespace vernmark {
namespace {

// The player's scores as the dialog opened with them: what OK changes.
struct OpenedCard {
  std::uint16_t player = 0;
  HoleArray scores{};
};

OpenedCard& Opened() {
  static OpenedCard opened;
  return opened;
}

}  // namespace

ScoreEntryForm LoadScoreEntryForm() {
  const ConstHeaderRecord header(App().header);
  const ConstPlayerRecord player(EditBuffer());
  const std::uint16_t method = header.scoringMethod();
  Opened() = {player.id(), player.scores()};
  ScoreEntryForm form{ScoreEntryCaption(method),
                      ScoreEntryPlayerName(player),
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
  return ScoreStatusLine(ConstHeaderRecord(App().header), ConstPlayerRecord(EditBuffer()));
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
