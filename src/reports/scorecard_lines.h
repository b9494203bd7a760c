// The lines of the scorecards' work file (170 bytes). A card takes a fixed
// number of lines, so that the preview scrolls through the cards by lines:
// its head line (the group's texts and the number of players), then a line
// per player (name, handicap, gender and the strokes received on each
// hole), then filler lines. Every line names the line its card starts on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reports/report_lines.h"
#include "scoring/stableford.h"

namespace vernmark {

struct ScorecardLine : LineBytes<170> {
  static constexpr std::uint16_t kCardHead = 1;
  static constexpr std::uint16_t kCardPlayer = 2;
  static constexpr std::uint16_t kCardFiller = 3;
  static constexpr WordField kLineType{0};
  static constexpr LongField kCardStart{2};  // a line number
  // The head line.
  static constexpr RecordField<51> kGroup{6};
  static constexpr RecordField<51> kTeeTime{57};
  static constexpr RecordField<51> kStartingHole{108};
  static constexpr RecordField<9> kEntryCode{159};
  static constexpr WordField kPlayerCount{168};
  // A player's line.
  static constexpr RecordField<105> kName{6};
  static constexpr WordField kHasHandicap{111};
  static constexpr WordField kHandicap{113};  // signed
  static constexpr WordField kGender{115};
  static constexpr RecordField<18> kStrokes{117};  // a signed byte for each hole

  std::uint16_t lineType() const { return word(kLineType); }
  void setLineType(std::uint16_t v) { setWord(kLineType, v); }
  std::uint32_t cardStart() const { return longWord(kCardStart); }
  void setCardStart(std::uint32_t v) { setLongWord(kCardStart, v); }

  std::string group() const { return text(kGroup); }
  std::string teeTime() const { return text(kTeeTime); }
  std::string startingHole() const { return text(kStartingHole); }
  std::string entryCode() const { return text(kEntryCode); }
  std::uint16_t playerCount() const { return word(kPlayerCount); }
  void setGroup(std::string_view v) { setText(kGroup, v); }
  void setTeeTime(std::string_view v) { setText(kTeeTime, v); }
  void setStartingHole(std::string_view v) { setText(kStartingHole, v); }
  void setEntryCode(std::string_view v) { setText(kEntryCode, v); }
  void setPlayerCount(std::uint16_t v) { setWord(kPlayerCount, v); }

  std::string name() const { return text(kName); }
  void setName(std::string_view v) { setText(kName, v); }
  std::optional<std::int32_t> handicap() const {
    if (word(kHasHandicap) != 1) return std::nullopt;
    return static_cast<std::int16_t>(word(kHandicap));
  }
  void setHandicap(std::optional<std::int32_t> v) {
    setWord(kHasHandicap, v ? 1 : 0);
    setWord(kHandicap, static_cast<std::uint16_t>(static_cast<std::int16_t>(v.value_or(0))));
  }
  std::uint16_t gender() const { return word(kGender); }
  void setGender(std::uint16_t v) { setWord(kGender, v); }
  HoleStrokes strokes() const {
    HoleStrokes strokes{};
    for (std::size_t h = 0; h < strokes.size(); ++h)
      strokes[h] = static_cast<std::int8_t>(bytes[kStrokes + h]);
    return strokes;
  }
  void setStrokes(const HoleStrokes& strokes) {
    for (std::size_t h = 0; h < strokes.size(); ++h)
      bytes[kStrokes + h] = static_cast<std::uint8_t>(static_cast<std::int8_t>(strokes[h]));
  }
};

// A card's lines: its head line, and a player's line.
constexpr auto kCardHeadLayout =
    LayoutOf(ScorecardLine::kLineType, ScorecardLine::kCardStart, ScorecardLine::kGroup,
             ScorecardLine::kTeeTime, ScorecardLine::kStartingHole, ScorecardLine::kEntryCode,
             ScorecardLine::kPlayerCount);
constexpr auto kCardPlayerLayout =
    LayoutOf(ScorecardLine::kLineType, ScorecardLine::kCardStart, ScorecardLine::kName,
             ScorecardLine::kHasHandicap, ScorecardLine::kHandicap, ScorecardLine::kGender,
             ScorecardLine::kStrokes);
static_assert(IsSoundLayout(kCardHeadLayout, ScorecardLine::kSize));
static_assert(IsSoundLayout(kCardPlayerLayout, ScorecardLine::kSize));

}  // namespace vernmark
