#include "reports/score_countback.h"

#include <algorithm>
#include <string>

#include "reports/score_report_build.h"
#include "scoring/countback.h"
#include "tournament/name_order.h"

namespace vernmark {
namespace {

CountbackKey KeyOf(const ScoreReportLine& line) {
  const auto stored = line.countbackKey();
  CountbackKey key{};
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = stored[i];
  return key;
}

bool NameBefore(const ScoreReportLine& a, const ScoreReportLine& b) {
  return CompareNames(a.playerName(), b.playerName()) < 0;
}

}  // namespace

void PlaceBlockByCountback(std::vector<ScoreReportLine>::iterator first,
                           std::vector<ScoreReportLine>::iterator last,
                           const ScoreSortValue& value, ColumnTexts& texts) {
  // Each run of equal scores in countback order, then by name.
  for (auto run = first; run != last;) {
    const std::uint32_t score = value(*run);
    const auto end = std::find_if(run, last, [&](const ScoreReportLine& line) {
      return value(line) != score;
    });
    if (score >= kNoScoreSortValue) {
      std::stable_sort(run, end, NameBefore);
    } else {
      std::stable_sort(run, end, [](const ScoreReportLine& a, const ScoreReportLine& b) {
        const CountbackKey ka = KeyOf(a);
        const CountbackKey kb = KeyOf(b);
        if (ka != kb) return ka < kb;
        return NameBefore(a, b);
      });
    }
    run = end;
  }
  // Places as positions, and the step that decided each place in a run.
  std::uint16_t position = 0;
  std::uint16_t place = 0;
  for (auto line = first; line != last; ++line) {
    ++position;
    const std::uint32_t score = value(*line);
    line->setCountbackStep(0);
    if (score >= kNoScoreSortValue) {
      line->setRank(0);
      continue;
    }
    const bool tiedWithAbove =
        line != first && value(*(line - 1)) == score && KeyOf(*(line - 1)) == KeyOf(*line);
    if (!tiedWithAbove) place = position;
    line->setRank(place);
    texts.Add(kScoreRank, std::to_string(place));
    // Against the line above in its run, or for the first of a run the line
    // below: the step at which they part.
    int step = 0;
    if (line != first && value(*(line - 1)) == score) {
      step = DecidingCountbackStep(KeyOf(*(line - 1)), KeyOf(*line));
    } else if (line + 1 != last && value(*(line + 1)) == score) {
      step = DecidingCountbackStep(KeyOf(*line), KeyOf(*(line + 1)));
    }
    line->setCountbackStep(static_cast<std::uint16_t>(step));
    if (step != 0) texts.Add(kScoreCountback, CountbackStepText(step));
  }
}

}  // namespace vernmark
