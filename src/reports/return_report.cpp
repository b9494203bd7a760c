#include "reports/return_report.h"

#include <algorithm>
#include <array>

#include "reports/field_records.h"
#include "reports/results_head.h"
#include "scoring/handicap_return.h"
#include "scoring/holes_played.h"
#include "scoring/playing_handicap.h"
#include "scoring/scoring_method.h"
#include "scoring/stableford.h"
#include "tournament/name_order.h"
#include "tournament/play_date.h"
#include "tournament/player_status.h"

namespace vernmark {
namespace {

constexpr std::array<TableColumn, 9> kReturnColumns{{
    {"PLAYER", kGivesWayFirst},
    {"MEMBER", kGivesWayNext},
    {"DATE"},
    {"INDEX"},
    {"COURSE HCP"},
    {"GROSS"},
    {"ADJUSTED"},
    {"DIFFERENTIAL"},
    {"NOTE"},
}};

bool AnyRatings(ConstHeaderRecord header) {
  const bool nine = PlayedHolesOf(header).nine();
  for (const std::uint16_t gender : {kMale, kFemale}) {
    const std::uint16_t rating =
        nine ? header.nineHoleCourseRating(gender) : header.courseRating(gender);
    const std::uint16_t slope =
        nine ? header.nineHoleSlopeRating(gender) : header.slopeRating(gender);
    if (rating != 0 && slope != 0) return true;
  }
  return false;
}

std::string NoteOf(ConstPlayerRecord player, const AdjustedScore& score, bool nine) {
  if (!score.returned) return "too few holes";
  if (!player.playing()) return PlayerStatusMark(player.status());
  return nine ? "9-hole score" : "";
}

std::int16_t Signed(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, -0x8000, 0x7FFF));
}

}  // namespace

std::int32_t& RememberedPcc() {
  static std::int32_t pcc = 0;
  return pcc;
}

std::string ReturnRefusal(ConstHeaderRecord header) {
  const std::string missing = MissingCourseNeed(kNeedsMenStrokeIndexes | kNeedsAllPars, header);
  if (!missing.empty()) return missing;
  if (AnyRatings(header)) return {};
  return PlayedHolesOf(header).nine() ? "9-hole Course and Slope Ratings must be entered."
                                      : "Course and Slope Ratings must be entered.";
}

std::vector<std::string> ReturnCells(const ReturnLine& line) {
  const std::optional<std::int16_t> differential = line.differential();
  return {line.playerName(),
          line.memberNumber(),
          PlayDateEntryText(line.date()),
          HandicapIndexText(line.indexTenths()),
          HandicapText(line.courseHandicap()),
          std::to_string(line.gross()),
          line.returned() ? std::to_string(line.adjusted()) : "",
          differential ? DifferentialText(*differential) : "",
          line.note()};
}

Status ReturnLines(ConstHeaderRecord header, std::int32_t pcc, std::vector<ReturnLine>& lines) {
  lines.clear();
  FieldRecords field;
  if (field.Open() != kOk) return kFailed;
  const PlayedHoles holes = PlayedHolesOf(header);
  const HoleArray par = header.par();
  return field.Scan([&](const TournamentRecord& record) {
    if (record.kind() != kPlayerKind) return ScanStep::kNext;
    const ConstPlayerRecord player(record);
    if (!player.hasHandicapIndex()) return ScanStep::kNext;
    const PlayingHandicapOutcome courseHandicap = CourseHandicapOf(header, player);
    if (!courseHandicap.playingHandicap) return ScanStep::kNext;
    const AdjustedScore score =
        AdjustedGrossScore(player.scores(), par, PlayerStrokeIndexes(header, player.gender()),
                           holes, *courseHandicap.playingHandicap);
    if (score.holesScored == 0 && player.playing()) return ScanStep::kNext;
    ReturnLine line;
    line.setPlayerName(PlayerDisplayName(player));
    line.setMemberNumber(player.memberNumber());
    line.setDate(header.playDate());
    line.setIndexTenths(player.handicapIndexTenths());
    line.setCourseHandicap(Signed(*courseHandicap.playingHandicap));
    line.setGross(score.gross);
    if (score.returned) {
      line.setAdjusted(score.adjusted);
      if (!holes.nine()) {
        const std::uint16_t ratings = RatingsGender(header, player.gender());
        line.setDifferential(Signed(ScoreDifferentialTenths(
            score.adjusted, header.courseRating(ratings), header.slopeRating(ratings), pcc)));
      }
    }
    line.setNote(NoteOf(player, score, holes.nine()));
    lines.push_back(line);
    return ScanStep::kNext;
  });
}

ReturnReport::ReturnReport(const TournamentRecord& header)
    : TableReport(kReturnColumns), header_(header) {}

PreviewParameters ReturnReport::parameters() const {
  return BuildingPreview("Handicap Return", ReturnLine::kSize, kHandicapReturnHelpContext);
}

Status ReturnReport::ReadOptions() {
  pcc_ = RememberedPcc();
  return kOk;
}

Status ReturnReport::Build(FileHandle workFile) {
  StartTexts();
  std::vector<ReturnLine> lines;
  if (ReturnLines(ConstHeaderRecord(header_), pcc_, lines) != kOk) return kFailed;
  LineSink<ReturnLine> sink(workFile);
  for (const ReturnLine& line : lines) {
    AddTexts(ReturnCells(line));
    if (sink.Put(line) != kOk) return kFailed;
  }
  return sink.Finish();
}

Status ReturnReport::ReadCells(FileHandle workFile, RecordNumber n,
                               std::vector<std::string>& cells) const {
  ReturnLine line;
  if (ReadLine(workFile, line, n) != kOk) return kFailed;
  cells = ReturnCells(line);
  return kOk;
}

std::vector<std::string> ReturnReport::HeadLines() const {
  const ConstHeaderRecord header(header_);
  std::vector<std::string> parts;
  if (const std::string course = header.courseName(); !course.empty()) parts.push_back(course);
  if (const std::string date = PlayDateText(header.playDate()); !date.empty())
    parts.push_back(date);
  if (PlayedHolesOf(header).nine()) parts.push_back(HolesPlayedName(header.holesPlayed()));
  parts.push_back("Handicap return, PCC " +
                  (pcc_ > 0 ? "+" + std::to_string(pcc_) : std::to_string(pcc_)));
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " - ") + part;
  return {text};
}

}  // namespace vernmark
