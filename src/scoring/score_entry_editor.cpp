#include "scoring/score_entry_editor.h"

#include "scoring/score_display.h"
#include "tournament/queued_changes.h"

namespace vernmark {

ScoreEntryEditor::ScoreEntryEditor(ConstHeaderRecord header, TournamentRecord& player)
    : header_(header),
      player_(player),
      openedPlayer_(ConstPlayerRecord(player).id()),
      openedScores_(ConstPlayerRecord(player).scores()) {}

ScoreEntryForm ScoreEntryEditor::Form() const {
  const ConstPlayerRecord player(player_);
  const std::uint16_t method = header_.scoringMethod();
  return {ScoreEntryCaption(method),
          ScoreEntryPlayerName(player),
          HoleFieldTexts(player.scores()),
          ScoreEntryHoleLabels(method, header_.selectedHoles()),
          ScoreEntryFootnote(method, header_.selectedHoles()),
          StatusText(),
          player.checked()};
}

std::string ScoreEntryEditor::StatusText() const {
  return ScoreStatusLine(header_, ConstPlayerRecord(player_));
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

}  // namespace vernmark
