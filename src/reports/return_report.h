// The handicap return (Print > Handicap Return...): one line for each
// player with a Handicap Index whose Course Handicap the course's ratings
// give and who has a score or is not playing, in name order, with what the
// handicap secretary types into the national handicap system: member
// number, date, index, Course Handicap (rounded, at 100 %), gross, adjusted
// gross score and score differential (scoring/handicap_return.h), and a
// note: "too few holes" for a card that cannot be returned, NR, DQ or WD
// for a player who is not playing, "9-hole score" for a card of a nine
// (which has no differential: the 18-hole expected score is not public).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reports/report_lines.h"
#include "reports/table_report.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr unsigned kHandicapReturnHelpContext = 1135;

// The PCC the Handicap Return dialog last took in this run (0 at first).
std::int32_t& RememberedPcc();

// What a tournament lacks for a return: the men's stroke indexes, the pars
// of the holes played, or any ratings ("Course and Slope Ratings must be
// entered.", over a nine "9-hole Course and Slope Ratings must be
// entered."); empty when it has them.
std::string ReturnRefusal(ConstHeaderRecord header);

struct ReturnLine : LineBytes<168> {
  static constexpr RecordField<105> kPlayerName{0};
  static constexpr RecordField<21> kMemberNumber{105};
  static constexpr LongField kDate{126};      // YYYYMMDD
  static constexpr ByteField kReturned{130};  // 1 when the card is returned
  static constexpr ByteField kHasDifferential{131};
  static constexpr WordField kIndex{132};           // signed tenths
  static constexpr WordField kCourseHandicap{134};  // signed
  static constexpr WordField kGross{136};
  static constexpr WordField kAdjusted{138};
  static constexpr WordField kDifferential{140};  // signed tenths
  static constexpr RecordField<21> kNote{142};

  std::string playerName() const { return text(kPlayerName); }
  std::string memberNumber() const { return text(kMemberNumber); }
  std::uint32_t date() const { return longWord(kDate); }
  bool returned() const { return bytes[kReturned] == 1; }
  std::int16_t indexTenths() const { return static_cast<std::int16_t>(word(kIndex)); }
  std::int16_t courseHandicap() const { return static_cast<std::int16_t>(word(kCourseHandicap)); }
  std::uint16_t gross() const { return word(kGross); }
  std::uint16_t adjusted() const { return word(kAdjusted); }
  std::optional<std::int16_t> differential() const {
    if (bytes[kHasDifferential] != 1) return std::nullopt;
    return static_cast<std::int16_t>(word(kDifferential));
  }
  std::string note() const { return text(kNote); }

  void setPlayerName(std::string_view v) { setText(kPlayerName, v); }
  void setMemberNumber(std::string_view v) { setText(kMemberNumber, v); }
  void setDate(std::uint32_t v) { setLongWord(kDate, v); }
  void setIndexTenths(std::int16_t v) { setWord(kIndex, static_cast<std::uint16_t>(v)); }
  void setCourseHandicap(std::int16_t v) {
    setWord(kCourseHandicap, static_cast<std::uint16_t>(v));
  }
  void setGross(std::uint16_t v) { setWord(kGross, v); }
  void setAdjusted(std::uint16_t v) {
    bytes[kReturned] = 1;
    setWord(kAdjusted, v);
  }
  void setDifferential(std::int16_t v) {
    bytes[kHasDifferential] = 1;
    setWord(kDifferential, static_cast<std::uint16_t>(v));
  }
  void setNote(std::string_view v) { setText(kNote, v); }
};

// Every field of the line, checked as the records' are.
constexpr auto kReturnLineLayout = LayoutOf(
    ReturnLine::kPlayerName, ReturnLine::kMemberNumber, ReturnLine::kDate, ReturnLine::kReturned,
    ReturnLine::kHasDifferential, ReturnLine::kIndex, ReturnLine::kCourseHandicap,
    ReturnLine::kGross, ReturnLine::kAdjusted, ReturnLine::kDifferential, ReturnLine::kNote);
static_assert(IsSoundLayout(kReturnLineLayout, ReturnLine::kSize));

// The texts of the return's columns: PLAYER, MEMBER, DATE (YYYY-MM-DD),
// INDEX ("12.4", "+1.2"), COURSE HANDICAP, GROSS, ADJUSTED, DIFFERENTIAL
// ("14.8" or empty) and NOTE, as the CSV gives them too.
std::vector<std::string> ReturnCells(const ReturnLine& line);

// The return's lines from the working file, for the tournament of that
// header, with the PCC (-1 to 3). kFailed after the file layer's message.
Status ReturnLines(ConstHeaderRecord header, std::int32_t pcc, std::vector<ReturnLine>& lines);

class ReturnReport : public TableReport {
 public:
  // The return of the tournament of that header (kept, not copied).
  explicit ReturnReport(const TournamentRecord& header);

  PreviewParameters parameters() const override;
  // The PCC of the Handicap Return dialog, as RememberedPcc holds it.
  Status ReadOptions() override;
  Status Build(FileHandle workFile) override;
  Status ReadCells(FileHandle workFile, RecordNumber n,
                   std::vector<std::string>& cells) const override;
  // Page 1's head: the course, the date of play, the nine and the PCC.
  std::vector<std::string> HeadLines() const override;
  std::string Title() const override { return ConstHeaderRecord(header_).tournamentName(); }

  std::int32_t pcc() const { return pcc_; }
  void SetPcc(std::int32_t pcc) { pcc_ = pcc; }

 private:
  const TournamentRecord& header_;
  std::int32_t pcc_ = 0;
};

}  // namespace vernmark
