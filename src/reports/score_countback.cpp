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
                           const ScoreSortValue& value, ColumnTexts& texts,
                           bool incompleteCardsLast) {
  // An incomplete card of a stroke-play score: its blank hole would count
  // as 0 strokes, so countback cannot compare it.
  const auto incomplete = [incompleteCardsLast](const ScoreReportLine& line) {
    return incompleteCardsLast && line.incompleteCard();
  };
  // Whether two lines of a run still share a place after countback.
  const auto sharePlace = [&](const ScoreReportLine& a, const ScoreReportLine& b) {
    if (value(a) != value(b) || incomplete(a) != incomplete(b)) return false;
    return incomplete(a) || KeyOf(a) == KeyOf(b);
  };
  // Each run of equal scores in countback order, the incomplete cards after
  // the complete ones, then by name.
  for (auto run = first; run != last;) {
    const std::uint32_t score = value(*run);
    const auto end = std::find_if(run, last, [&](const ScoreReportLine& line) {
      return value(line) != score;
    });
    if (score >= kNoScoreSortValue) {
      std::stable_sort(run, end, NameBefore);
    } else {
      std::stable_sort(run, end, [&](const ScoreReportLine& a, const ScoreReportLine& b) {
        if (incomplete(a) != incomplete(b)) return incomplete(b);
        if (!incomplete(a)) {
          const CountbackKey ka = KeyOf(a);
          const CountbackKey kb = KeyOf(b);
          if (ka != kb) return ka < kb;
        }
        return NameBefore(a, b);
      });
    }
    run = end;
  }
  // Places as positions, and what decided each place in a run.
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
    const bool afterSameScore = line != first && value(*(line - 1)) == score;
    const bool beforeSameScore = line + 1 != last && value(*(line + 1)) == score;
    const bool tiedAbove = afterSameScore && sharePlace(*(line - 1), *line);
    const bool tiedBelow = beforeSameScore && sharePlace(*line, *(line + 1));
    if (!tiedAbove) place = position;
    line->setRank(place);
    texts.Add(kScoreRank, std::to_string(place));
    // An incomplete card among others of its score says so; a place still
    // shared says "tied"; otherwise the step at which the line parts from
    // the complete line above in its run, or for the first of a run from
    // the line below.
    int step = 0;
    if (incomplete(*line) && (afterSameScore || beforeSameScore)) {
      step = kCountbackIncomplete;
    } else if (tiedAbove || tiedBelow) {
      step = kCountbackTied;
    } else if (afterSameScore) {
      step = DecidingCountbackStep(KeyOf(*(line - 1)), KeyOf(*line));
    } else if (beforeSameScore && !incomplete(*(line + 1))) {
      step = DecidingCountbackStep(KeyOf(*line), KeyOf(*(line + 1)));
    }
    line->setCountbackStep(static_cast<std::uint16_t>(step));
    if (step != 0) texts.Add(kScoreCountback, CountbackStepText(step));
  }
}

}  // namespace vernmark
