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
  static constexpr std::size_t kPlayerName = 0;
  static constexpr std::size_t kPlayerNameSize = 105;
  static constexpr std::size_t kMemberNumber = 105;
  static constexpr std::size_t kMemberNumberSize = 21;
  static constexpr std::size_t kDate = 126;             // long YYYYMMDD
  static constexpr std::size_t kReturned = 130;         // byte: 1 when the card is returned
  static constexpr std::size_t kHasDifferential = 131;  // byte
  static constexpr std::size_t kIndex = 132;            // signed tenths
  static constexpr std::size_t kCourseHandicap = 134;   // signed
  static constexpr std::size_t kGross = 136;
  static constexpr std::size_t kAdjusted = 138;
  static constexpr std::size_t kDifferential = 140;  // signed tenths
  static constexpr std::size_t kNote = 142;
  static constexpr std::size_t kNoteSize = 21;

  std::string playerName() const { return text(kPlayerName, kPlayerNameSize); }
  std::string memberNumber() const { return text(kMemberNumber, kMemberNumberSize); }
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
  std::string note() const { return text(kNote, kNoteSize); }

  void setPlayerName(std::string_view v) { setText(kPlayerName, kPlayerNameSize, v); }
  void setMemberNumber(std::string_view v) { setText(kMemberNumber, kMemberNumberSize, v); }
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
  void setNote(std::string_view v) { setText(kNote, kNoteSize, v); }
};

// The texts of the return's columns: PLAYER, MEMBER, DATE (YYYY-MM-DD),
// INDEX ("12.4", "+1.2"), COURSE HANDICAP, GROSS, ADJUSTED, DIFFERENTIAL
// ("14.8" or empty) and NOTE, as the CSV gives them too.
std::vector<std::string> ReturnCells(const ReturnLine& line);

// The return's lines from the working file, with the PCC (-1 to 3).
// kFailed after the file layer's message.
Status ReturnLines(std::int32_t pcc, std::vector<ReturnLine>& lines);

class ReturnReport : public TableReport {
 public:
  ReturnReport();

  PreviewParameters parameters() const override;
  // The PCC of the Handicap Return dialog, as RememberedPcc holds it.
  Status ReadOptions() override;
  Status Build(FileHandle workFile) override;
  Status ReadCells(FileHandle workFile, RecordNumber n,
                   std::vector<std::string>& cells) const override;
  // Page 1's head: the course, the date of play, the nine and the PCC.
  std::vector<std::string> HeadLines() const override;

  std::int32_t pcc() const { return pcc_; }
  void SetPcc(std::int32_t pcc) { pcc_ = pcc; }

 private:
  std::int32_t pcc_ = 0;
};

}  // namespace vernmark
