#include "reports/column_texts.h"

#include <algorithm>

namespace vernmark {

void ColumnTexts::Add(std::size_t column, const std::string& text) {
  if (text.empty() || column >= texts_.size()) return;
  texts_[column].insert(text);
}

int ColumnTexts::Widest(std::size_t column, const std::string& heading,
                        const TextMeasure& measure) const {
  int widest = heading.empty() ? 0 : measure(heading);
  if (column >= texts_.size()) return widest;
  for (const std::string& text : texts_[column]) widest = std::max(widest, measure(text));
  return widest;
}

}  // namespace vernmark
