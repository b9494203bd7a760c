// A line of the team scores report's work file: one team, or a separator
// (all zero bytes) between two blocks, or a block's heading (no team, the
// block's name). 744 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "reports/report_lines.h"

namespace vernmark {

struct TeamReportLine : LineBytes<744> {
  static constexpr WordField kRank{0};              // 0: no place
  static constexpr RecordField<210> kTeamName{2};   // four last names and three " / "
  static constexpr RecordField<416> kPlayers{212};  // four display names and three "; "
  static constexpr RecordField<32> kHandicap{628};  // "9/24", "+1", as shown
  static constexpr WordField kThru{660};
  static constexpr WordField kGross{662};
  static constexpr WordField kNet{664};
  // The points (Stableford) or the result as a signed word (Par/Bogey).
  static constexpr WordField kPoints{666};
  static constexpr WordField kCountbackStep{668};  // countback.h
  static constexpr WordField kTeamNumber{670};
  // The player whose card holds a one-ball team's strokes, else the first
  // player in name order.
  static constexpr WordField kCardPlayerId{672};
  // The team's status (PlayerStatus, scoring/team_play.h): not playing,
  // the team has no place and the rank's place shows NR, DQ or WD.
  static constexpr WordField kStatus{674};
  static constexpr RecordField<51> kBlockName{692};

  std::uint16_t rank() const { return word(kRank); }
  std::string teamName() const { return text(kTeamName); }
  std::string players() const { return text(kPlayers); }
  std::string handicap() const { return text(kHandicap); }
  std::uint16_t thru() const { return word(kThru); }
  std::uint16_t gross() const { return word(kGross); }
  std::uint16_t net() const { return word(kNet); }
  std::uint16_t points() const { return word(kPoints); }
  std::int16_t result() const { return static_cast<std::int16_t>(word(kPoints)); }
  std::uint16_t countbackStep() const { return word(kCountbackStep); }
  std::uint16_t teamNumber() const { return word(kTeamNumber); }
  std::uint16_t cardPlayerId() const { return word(kCardPlayerId); }
  std::string blockName() const { return text(kBlockName); }
  std::uint16_t status() const { return word(kStatus); }
  bool playing() const { return status() == 0; }
  bool isSeparator() const { return bytes[kTeamName] == 0; }
  bool isBlockHeading() const { return isSeparator() && bytes[kBlockName] != 0; }

  void setRank(std::uint16_t v) { setWord(kRank, v); }
  void setTeamName(std::string_view v) { setText(kTeamName, v); }
  void setPlayers(std::string_view v) { setText(kPlayers, v); }
  void setHandicap(std::string_view v) { setText(kHandicap, v); }
  void setThru(std::uint16_t v) { setWord(kThru, v); }
  void setGross(std::uint16_t v) { setWord(kGross, v); }
  void setNet(std::uint16_t v) { setWord(kNet, v); }
  void setPoints(std::uint16_t v) { setWord(kPoints, v); }
  void setCountbackStep(std::uint16_t v) { setWord(kCountbackStep, v); }
  void setTeamNumber(std::uint16_t v) { setWord(kTeamNumber, v); }
  void setCardPlayerId(std::uint16_t v) { setWord(kCardPlayerId, v); }
  void setBlockName(std::string_view v) { setText(kBlockName, v); }
  void setStatus(std::uint16_t v) { setWord(kStatus, v); }
};

// Every field of the line, checked as the records' are.
constexpr auto kTeamLineLayout = LayoutOf(
    TeamReportLine::kRank, TeamReportLine::kTeamName, TeamReportLine::kPlayers,
    TeamReportLine::kHandicap, TeamReportLine::kThru, TeamReportLine::kGross, TeamReportLine::kNet,
    TeamReportLine::kPoints, TeamReportLine::kCountbackStep, TeamReportLine::kTeamNumber,
    TeamReportLine::kCardPlayerId, TeamReportLine::kStatus, TeamReportLine::kBlockName);
static_assert(IsSoundLayout(kTeamLineLayout, TeamReportLine::kSize));

}  // namespace vernmark
