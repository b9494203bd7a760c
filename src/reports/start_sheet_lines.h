// A line of the start sheet's work file (274 bytes): a player's line, in
// columns, the first of a group's lines also showing the group's tee time,
// starting hole and name; the head's centred line (course and date); or a
// blank line between two groups. Every player's line holds the group's
// texts, so that a reader of one line knows the player's start.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "reports/report_lines.h"

namespace vernmark {

enum StartSheetField : std::size_t {
  kSheetTeeTime,
  kSheetHole,
  kSheetGroup,
  kSheetPlayer,
  kSheetHandicap,
  kSheetFieldCount,
};

struct StartSheetLine : LineBytes<274> {
  static constexpr std::uint16_t kPlayerLine = 1;
  static constexpr std::uint16_t kCentredLine = 2;  // its text in the player field
  static constexpr std::uint16_t kBlankLine = 3;
  static constexpr WordField kLineType{0};
  static constexpr WordField kFirstOfGroup{2};
  // The five texts, by StartSheetField.
  static constexpr std::array<FieldPlace, kSheetFieldCount> kFields{
      {{4, 51}, {55, 51}, {106, 51}, {157, 105}, {262, 12}}};

  std::uint16_t lineType() const { return word(kLineType); }
  void setLineType(std::uint16_t v) { setWord(kLineType, v); }
  // On a group's first line, the number of the group's lines; else 0.
  std::uint16_t groupLines() const { return word(kFirstOfGroup); }
  bool firstOfGroup() const { return groupLines() != 0; }
  void setGroupLines(std::uint16_t v) { setWord(kFirstOfGroup, v); }
  std::string field(std::size_t f) const { return text(kFields[f].offset, kFields[f].size); }
  void setField(std::size_t f, std::string_view v) {
    setText(kFields[f].offset, kFields[f].size, v);
  }
};

constexpr std::array<FieldPlace, 2 + kSheetFieldCount> kStartSheetLineLayout{
    {StartSheetLine::kLineType.place(), StartSheetLine::kFirstOfGroup.place(),
     StartSheetLine::kFields[0], StartSheetLine::kFields[1], StartSheetLine::kFields[2],
     StartSheetLine::kFields[3], StartSheetLine::kFields[4]}};
static_assert(IsSoundLayout(kStartSheetLineLayout, StartSheetLine::kSize));

}  // namespace vernmark
