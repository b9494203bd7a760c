#include "scoring/score_entry_editor.h"

#include "base/app_context.h"
#include "scoring/score_display.h"
#include "tournament/entity_records.h"

namespace vernmark {

ScoreEntryForm LoadScoreEntryForm() {
  const ConstHeaderRecord header(App().header);
  const ConstPlayerRecord player(EditBuffer());
  const std::uint16_t method = header.scoringMethod();
  return {ScoreEntryCaption(method),
          ScoreEntryPlayerName(player),
          HoleFieldTexts(player.scores()),
          ScoreEntryHoleLabels(method, header.selectedHoles()),
          ScoreEntryFootnote(method, header.selectedHoles()),
          ScoreEntryStatusText(),
          player.checked()};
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
  PlayerRecord(EditBuffer()).setScores(ReadHoleFields(scores));
}

}  // namespace vernmark

namespace vernmark {

void StoreCardChecked(bool checked) {
  PlayerRecord(EditBuffer()).setChecked(checked);
}

}  // namespace vernmark
