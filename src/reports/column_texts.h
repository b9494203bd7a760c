// The distinct texts that each column of a report holds, gathered while the
// lines are built. A column's width on a device is then at least its widest
// text (or heading) as that device measures it, so that a long text in a
// proportional font never runs into the next column.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vernmark {

// The width of a text in device units on the device a layout is for.
using TextMeasure = std::function<int(const std::string& text)>;

class ColumnTexts {
 public:
  explicit ColumnTexts(std::size_t columns = 0) : texts_(columns) {}

  // Remembers a text of the column; empty texts draw nothing and are left out.
  void Add(std::size_t column, const std::string& text);
  // The widest of the column's texts and its heading on the device; 0 for
  // a column with neither.
  int Widest(std::size_t column, const std::string& heading, const TextMeasure& measure) const;
  // How many distinct texts the column holds.
  std::size_t Count(std::size_t column) const { return texts_[column].size(); }

 private:
  std::vector<std::set<std::string>> texts_;
};

// A column's span in device units: its width in characters times the
// average character width, or its widest text when that is wider.
inline int ColumnSpan(int characters, int charWidth, int widestText) {
  return characters * charWidth > widestText ? characters * charWidth : widestText;
}

}  // namespace vernmark
