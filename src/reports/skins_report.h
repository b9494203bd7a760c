// The skins report (Print > Skins...): each hole played with its par, the
// player who won its skin, the winning score and the skins won, then each
// winner with his or her total, and the skins carried past the last hole
// that nobody won. Gross or net, with or without carry-over (scoring/
// skins.h); players who are not playing (NR, DQ, WD) take no part. Net
// skins give each player the strokes received on each hole by the stroke
// indexes of the player's gender from the Playing Handicap of the player's
// Handicap Index where it counts, else from the typed handicap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/report_lines.h"
#include "reports/table_report.h"
#include "tournament/tournament_record.h"

namespace vernmark {

constexpr unsigned kSkinsHelpContext = 1134;

struct SkinsOptions {
  bool net = false;
  bool carryOver = true;
  bool operator==(const SkinsOptions&) const = default;
};

// The options the Skins dialog last chose in this run (gross, carry-over
// at first).
SkinsOptions& RememberedSkinsOptions();

// A line of the skins report: a hole, a blank line, a winner's total or
// the skins carried and not won.
struct SkinsLine : LineBytes<120> {
  enum Kind : std::uint16_t { kBlank = 0, kHole = 1, kWinnerTotal = 2, kCarried = 3 };
  static constexpr WordField kKind{0};
  static constexpr WordField kHoleNumber{2};  // 1 to 18
  static constexpr WordField kPar{4};
  static constexpr WordField kSkins{6};
  static constexpr WordField kScore{8};  // signed: a net score may be 0 or less
  static constexpr RecordField<105> kWinnerName{10};

  std::uint16_t kind() const { return word(kKind); }
  std::uint16_t holeNumber() const { return word(kHoleNumber); }
  std::uint16_t par() const { return word(kPar); }
  std::uint16_t skins() const { return word(kSkins); }
  std::int16_t score() const { return static_cast<std::int16_t>(word(kScore)); }
  std::string winner() const { return text(kWinnerName); }
  bool won() const { return !winner().empty(); }

  void setKind(std::uint16_t v) { setWord(kKind, v); }
  void setHoleNumber(std::uint16_t v) { setWord(kHoleNumber, v); }
  void setPar(std::uint16_t v) { setWord(kPar, v); }
  void setSkins(std::uint16_t v) { setWord(kSkins, v); }
  void setScore(std::int16_t v) { setWord(kScore, static_cast<std::uint16_t>(v)); }
  void setWinner(std::string_view v) { setText(kWinnerName, v); }
};

// Every field of the line, checked as the records' are.
constexpr auto kSkinsLineLayout =
    LayoutOf(SkinsLine::kKind, SkinsLine::kHoleNumber, SkinsLine::kPar, SkinsLine::kSkins,
             SkinsLine::kScore, SkinsLine::kWinnerName);
static_assert(IsSoundLayout(kSkinsLineLayout, SkinsLine::kSize));

// The texts of the skins report's columns: HOLE, PAR, WINNER, SCORE, SKINS.
std::vector<std::string> SkinsCells(const SkinsLine& line);

// The report's lines from the working file, for the tournament of that
// header. kFailed after the file layer's message.
Status SkinsLines(ConstHeaderRecord header, const SkinsOptions& options,
                  std::vector<SkinsLine>& lines);

class SkinsReport : public TableReport {
 public:
  // The skins of the tournament of that header (kept, not copied).
  explicit SkinsReport(const TournamentRecord& header);

  PreviewParameters parameters() const override;
  // The options of the Skins dialog, as RememberedSkinsOptions holds them.
  Status ReadOptions() override;
  Status Build(FileHandle workFile) override;
  Status ReadCells(FileHandle workFile, RecordNumber n,
                   std::vector<std::string>& cells) const override;
  // Page 1's head: the course, the date of play, the nine, and which skins
  // ("Skins, gross, with carry-over").
  std::vector<std::string> HeadLines() const override;
  std::string Title() const override { return ConstHeaderRecord(header_).tournamentName(); }

  const SkinsOptions& options() const { return options_; }
  void SetOptions(const SkinsOptions& options) { options_ = options; }

 private:
  const TournamentRecord& header_;
  SkinsOptions options_;
};

}  // namespace vernmark
