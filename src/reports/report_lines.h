// The lines of the report work files: one fixed-size record per line, 246
// bytes for the tournament scores, 414 for the player list and 152 for the
// individual players. Each line is kept here in plain form as its bytes,
// with named fields, and read and written through the record file layer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_handle.h"
#include "base/record_layout.h"
#include "records/record_file.h"
#include "records/record_store.h"

namespace vernmark {

// Little-endian words and zero-padded texts inside a line's bytes.
template <std::size_t Size>
struct LineBytes {
  static constexpr std::uint16_t kSize = Size;
  std::array<std::uint8_t, Size> bytes{};

  std::uint8_t* data() { return bytes.data(); }
  const std::uint8_t* data() const { return bytes.data(); }
  bool operator==(const LineBytes&) const = default;

 protected:
  std::uint16_t word(std::size_t offset) const;
  void setWord(std::size_t offset, std::uint16_t value);
  std::uint32_t longWord(std::size_t offset) const;
  void setLongWord(std::size_t offset, std::uint32_t value);
  std::string text(std::size_t offset, std::size_t size) const;
  void setText(std::size_t offset, std::size_t size, std::string_view value);
  template <std::size_t FieldSize>
  std::string text(RecordField<FieldSize> field) const {
    return text(field.offset, FieldSize);
  }
  template <std::size_t FieldSize>
  void setText(RecordField<FieldSize> field, std::string_view value) {
    setText(field.offset, FieldSize, value);
  }
};

// A line of the tournament scores: one player, or a separator (all zero
// bytes, its empty player name marks it) between two blocks, or a block's
// heading: a line without a player name that holds the block's name
// ("Men", "Women", a group's or a flight's name) where a player's line
// holds the group name. To every reader that asks only for the players a
// heading is a separator.
struct ScoreReportLine : LineBytes<246> {
  static constexpr WordField kRank{0};
  static constexpr RecordField<105> kPlayerName{2};
  static constexpr ByteField kGenderCode{107};
  static constexpr RecordField<51> kGroupName{108};
  static constexpr RecordField<51> kFlightName{159};
  static constexpr WordField kGross{210};
  static constexpr WordField kHandicap{212};
  static constexpr WordField kNet{214};
  // 1 when the handicap is a plus handicap: word 212 then holds its strokes.
  static constexpr WordField kPlusHandicap{216};
  // The player's id, so that a reader can find the player of a line.
  static constexpr WordField kPlayerId{218};
  // The sum of the holes' points under a method that scores holes by
  // points: Stableford's points, or the Par/Bogey result as a signed word.
  static constexpr WordField kPoints{220};
  // The countback step (1 last 9, 2 last 6, 3 last 3, 4 last hole) that
  // decided this player's place against the player above; 5 the place is
  // still shared after the last step, 6 the card is incomplete and placed
  // after the complete ones of its score; 0 for none (countback.h).
  static constexpr WordField kCountbackStep{222};
  // Byte 224: 1 when the player has a Handicap Index; word 226: the index
  // in tenths, signed.
  static constexpr ByteField kHasHandicapIndex{224};
  // Byte 225: 1 when a hole of the round has no score though others have.
  static constexpr ByteField kIncompleteCard{225};
  static constexpr WordField kHandicapIndex{226};
  // The player's countback values on the report's score, four signed
  // 32-bit numbers (last 9, 6, 3, last hole), smaller better.
  static constexpr RecordField<16> kCountbackKey{228};
  // The player's status (PlayerStatus): not playing, the player has no
  // rank and the rank's place shows NR, DQ or WD.
  static constexpr WordField kStatus{244};

  std::uint16_t rank() const { return word(kRank); }
  std::string playerName() const { return text(kPlayerName); }
  std::uint8_t genderCode() const { return bytes[kGenderCode]; }
  std::string groupName() const { return text(kGroupName); }
  std::string flightName() const { return text(kFlightName); }
  std::uint16_t gross() const { return word(kGross); }
  // Negative for a plus handicap.
  std::int32_t handicap() const {
    const std::int32_t strokes = word(kHandicap);
    return word(kPlusHandicap) == 1 ? -strokes : strokes;
  }
  std::uint16_t net() const { return word(kNet); }
  std::uint16_t playerId() const { return word(kPlayerId); }
  std::uint16_t points() const { return word(kPoints); }
  std::int16_t result() const { return static_cast<std::int16_t>(word(kPoints)); }
  std::uint16_t countbackStep() const { return word(kCountbackStep); }
  std::array<std::int32_t, 4> countbackKey() const {
    std::array<std::int32_t, 4> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
      key[i] = static_cast<std::int32_t>(longWord(kCountbackKey + 4 * i));
    return key;
  }
  std::optional<std::int16_t> handicapIndex() const {
    if (bytes[kHasHandicapIndex] != 1) return std::nullopt;
    return static_cast<std::int16_t>(word(kHandicapIndex));
  }
  bool incompleteCard() const { return bytes[kIncompleteCard] == 1; }
  std::uint16_t status() const { return word(kStatus); }
  bool playing() const { return status() == 0; }
  bool isSeparator() const { return bytes[kPlayerName] == 0; }
  bool isBlockHeading() const { return isSeparator() && bytes[kGroupName] != 0; }
  std::string blockName() const { return isSeparator() ? groupName() : std::string(); }

  void setRank(std::uint16_t v) { setWord(kRank, v); }
  void setPlayerName(std::string_view v) { setText(kPlayerName, v); }
  void setGenderCode(std::uint8_t v) { bytes[kGenderCode] = v; }
  void setGroupName(std::string_view v) { setText(kGroupName, v); }
  void setFlightName(std::string_view v) { setText(kFlightName, v); }
  // Makes the line a block's heading.
  void setBlockName(std::string_view v) {
    setText(kPlayerName, "");
    setGroupName(v);
  }
  void setGross(std::uint16_t v) { setWord(kGross, v); }
  void setHandicap(std::int32_t v) {
    setWord(kPlusHandicap, v < 0 ? 1 : 0);
    setWord(kHandicap, static_cast<std::uint16_t>(v < 0 ? -v : v));
  }
  void setNet(std::uint16_t v) { setWord(kNet, v); }
  void setPlayerId(std::uint16_t v) { setWord(kPlayerId, v); }
  void setPoints(std::uint16_t v) { setWord(kPoints, v); }
  void setCountbackStep(std::uint16_t v) { setWord(kCountbackStep, v); }
  void setCountbackKey(const std::array<std::int32_t, 4>& key) {
    for (std::size_t i = 0; i < key.size(); ++i)
      setLongWord(kCountbackKey + 4 * i, static_cast<std::uint32_t>(key[i]));
  }
  void setIncompleteCard(bool v) { bytes[kIncompleteCard] = v ? 1 : 0; }
  void setStatus(std::uint16_t v) { setWord(kStatus, v); }
  void setHandicapIndex(std::optional<std::int16_t> tenths) {
    bytes[kHasHandicapIndex] = tenths ? 1 : 0;
    setWord(kHandicapIndex, static_cast<std::uint16_t>(tenths.value_or(0)));
  }
};

// The seven texts of a player list line, in the order of its columns.
enum PlayerListField : std::size_t {
  kListPlayerName,
  kListGroupName,
  kListStartingHole,
  kListTeeTime,
  kListGroupOtherInfo,
  kListFlightName,
  kListFlightOtherInfo,
  kListFieldCount,
};

// A line of the player list: a player's line in columns (centred 0), or a
// heading, detail or blank line whose texts are centred across the report
// (centred 1).
struct PlayerListLine : LineBytes<414> {
  static constexpr WordField kCentred{0};
  // The seven texts, by PlayerListField.
  static constexpr std::array<FieldPlace, kListFieldCount> kFields{
      {{2, 105}, {107, 51}, {158, 51}, {209, 51}, {260, 51}, {311, 51}, {362, 52}}};

  bool centred() const { return word(kCentred) == 1; }
  void setCentred(bool v) { setWord(kCentred, v ? 1 : 0); }
  std::string field(std::size_t f) const { return text(kFields[f].offset, kFields[f].size); }
  void setField(std::size_t f, std::string_view v) {
    setText(kFields[f].offset, kFields[f].size, v);
  }
};

// A line of a player's card: a text line (an empty text is a blank line),
// the separator between two players, or a row of a nine's holes: its label
// up to the colon, then one text per hole, separated by blanks, as
// "FRONT NINE: 4   5   3" (each hole's text drawn at that hole's own place
// of the card's hole grid, so that the rows of a nine stand hole under
// hole).
struct PlayerCardLine : LineBytes<152> {
  static constexpr std::uint16_t kTextLine = 1;
  static constexpr std::uint16_t kSeparator = 2;
  static constexpr std::uint16_t kHoleRow = 3;
  static constexpr WordField kLineType{0};
  static constexpr RecordField<150> kText{2};
  static constexpr std::size_t kTextSize = kText.kSize;

  std::uint16_t lineType() const { return word(kLineType); }
  std::string text() const { return LineBytes::text(kText); }
  void setLineType(std::uint16_t v) { setWord(kLineType, v); }
  void setText(std::string_view v) { LineBytes::setText(kText, v); }
};

// Every field of each line, checked as the records' are.
constexpr auto kScoreLineLayout = LayoutOf(
    ScoreReportLine::kRank, ScoreReportLine::kPlayerName, ScoreReportLine::kGenderCode,
    ScoreReportLine::kGroupName, ScoreReportLine::kFlightName, ScoreReportLine::kGross,
    ScoreReportLine::kHandicap, ScoreReportLine::kNet, ScoreReportLine::kPlusHandicap,
    ScoreReportLine::kPlayerId, ScoreReportLine::kPoints, ScoreReportLine::kCountbackStep,
    ScoreReportLine::kHasHandicapIndex, ScoreReportLine::kIncompleteCard,
    ScoreReportLine::kHandicapIndex, ScoreReportLine::kCountbackKey, ScoreReportLine::kStatus);
static_assert(IsSoundLayout(kScoreLineLayout, ScoreReportLine::kSize));
constexpr std::array<FieldPlace, 1 + kListFieldCount> kPlayerListLineLayout{
    {PlayerListLine::kCentred.place(), PlayerListLine::kFields[0], PlayerListLine::kFields[1],
     PlayerListLine::kFields[2], PlayerListLine::kFields[3], PlayerListLine::kFields[4],
     PlayerListLine::kFields[5], PlayerListLine::kFields[6]}};
static_assert(IsSoundLayout(kPlayerListLineLayout, PlayerListLine::kSize));
constexpr auto kCardLineLayout = LayoutOf(PlayerCardLine::kLineType, PlayerCardLine::kText);
static_assert(IsSoundLayout(kCardLineLayout, PlayerCardLine::kSize));

// Reads line n of the work file in plain form.
template <typename Line>
Status ReadLine(FileHandle workFile, Line& line, RecordNumber n) {
  return FileRead(workFile, line.data(), Line::kSize, n);
}

// Writes line n; the caller's line stays in plain form.
template <typename Line>
Status WriteLine(FileHandle workFile, const Line& line, RecordNumber n) {
  Line stored = line;
  return FileWrite(workFile, stored.data(), Line::kSize, n);
}

// Where a build puts its lines, numbered from 1: a record store over the
// new work file (records/record_store.h), so each line is written as it
// comes record by record, or kept in the snapshot, where the build may
// still sort and rank them, and written at once by Finish. Made with no
// work file, the lines stay in memory only (no file, no trace line, no
// box), where their reader takes them from store().
template <typename Line>
class LineSink {
 public:
  explicit LineSink(FileHandle workFile) : store_(NewEmptyRecordStore(workFile, Line::kSize)) {}
  LineSink() : store_(NewMemoryRecordStore(Line::kSize)) {}

  Status Put(const Line& line) { return WriteRecord(*store_, ++written_, line); }
  RecordNumber written() const { return written_; }

  // The work file's lines as the build goes on working on them.
  RecordStore& store() { return *store_; }

  // Makes the work file hold every line.
  Status Finish() { return store_->Commit(); }

 private:
  std::unique_ptr<RecordStore> store_;
  RecordNumber written_ = 0;
};

}  // namespace vernmark
