// The 318-byte record of tournament files and working files, and its four
// typed views (header, flight, player, group). All numbers are little-endian
// 16-bit words; texts are Windows-1252 bytes in 51-byte zero-padded fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/record_bytes.h"
#include "base/record_layout.h"

namespace vernmark {

constexpr std::size_t kHoleCount = 18;
constexpr std::size_t kTextFieldSize = 51;  // 50 characters and a zero
constexpr std::size_t kMaxTextLength = 50;

// Record 1 of a tournament or working file is the header; the flights,
// players and groups follow it from record 2.
constexpr std::int32_t kFirstEntityRecord = 2;
// The largest id a flight, player or group can hold (ids are words, 0 is
// no id).
constexpr std::uint32_t kLargestId = 0xFFFF;

// 18 words, hole 1 first; 0 means "not entered" (or "not selected").
using HoleArray = std::array<std::uint16_t, kHoleCount>;

// The fields of the record by their kind of value.
using TextField = RecordField<kTextFieldSize>;   // a text of 50 characters and its zero
using HolesField = RecordField<2 * kHoleCount>;  // a HoleArray

// Values of the record's first byte.
enum RecordKind : char {
  kBlankKind = 0,
  kHeaderKind = '1',
  kFlightKind = '2',
  kPlayerKind = '3',
  kGroupKind = '4',
};

// 1 Scratch, 2 Handicap, 3 Peoria Rules, 4 Callaway Rules, 5 Stableford,
// 6 Par/Bogey; 0 while none is chosen. Stored as a plain word, so any other value may be
// read from a file. What each method is and scores by is its row in
// scoring/scoring_method.h.
enum ScoringMethod : std::uint16_t {
  kNoMethod = 0,
  kScratch = 1,
  kHandicap = 2,
  kPeoriaRules = 3,
  kCallawayRules = 4,
  kStableford = 5,
  kParBogey = 6,
};

HoleArray ReadHoles(const std::uint8_t* at);
void WriteHoles(std::uint8_t* at, const HoleArray& holes);

// The stroke index of each hole, hole 1 first, one byte each: 1 to 18, each
// once; all zero when none is entered.
using StrokeIndexes = std::array<std::uint8_t, kHoleCount>;
using StrokeIndexesField = RecordField<kHoleCount>;
StrokeIndexes ReadStrokeIndexes(const std::uint8_t* at);
void WriteStrokeIndexes(std::uint8_t* at, const StrokeIndexes& indexes);

enum Gender : std::uint16_t { kMale = 1, kFemale = 2 };

// The holes a tournament is played over (header word 300): all 18, the
// front nine (holes 1 to 9) or the back nine (10 to 18). Any other word
// reads as 18 holes.
enum HolesPlayedChoice : std::uint16_t {
  kPlayedEighteenHoles = 0,
  kPlayedFrontNine = 1,
  kPlayedBackNine = 2,
};

// Whether a player is playing, or has no rank (player word 170): no return
// (NR), disqualified (DQ) or withdrew (WD). Any other word reads as playing.
enum PlayerStatus : std::uint16_t {
  kPlaying = 0,
  kNoReturn = 1,
  kDisqualified = 2,
  kWithdrew = 3,
};

// The rounds an event can have: round numbers 1 to 6.
constexpr std::uint16_t kMostEventRounds = 6;

// A member number: up to 20 characters and a zero.
constexpr std::size_t kMemberNumberFieldSize = 21;
constexpr std::size_t kMaxMemberNumberLength = kMemberNumberFieldSize - 1;

// A tournament's identity as 8 bytes, little-endian; 0 = none.
constexpr std::size_t kIdentitySize = 8;
using IdentityField = RecordField<kIdentitySize>;
std::uint64_t ReadIdentity(const std::uint8_t* at);
void WriteIdentity(std::uint8_t* at, std::uint64_t identity);

// Sets bytes 1 to 11 to "VRNTxxxx" and three zero bytes; touches no other
// byte (the kind in particular stays as it is).
void SetTournamentSignature(TournamentRecord& record);
// True when bytes 1 to 9 hold "VRNTxxxx" and its terminating zero exactly.
bool HasTournamentSignature(const TournamentRecord& record);

namespace detail {

template <bool IsConst>
class RecordView {
 public:
  using Record = std::conditional_t<IsConst, const TournamentRecord, TournamentRecord>;
  explicit RecordView(Record& record) : record_(&record) {}

  // The fields every kind of record starts with: its kind, and the
  // program's signature (SetTournamentSignature).
  static constexpr ByteField kKindOffset{0};
  static constexpr RecordField<11> kSignatureOffset{1};

  Record& record() const { return *record_; }
  char kind() const { return record_->kind(); }

 protected:
  const std::uint8_t* at(std::size_t offset) const { return record_->data() + offset; }
  std::uint8_t* mutableAt(std::size_t offset) const requires(!IsConst) {
    return record_->data() + offset;
  }
  std::uint16_t word(WordField field) const { return ReadWord(at(field)); }
  template <std::size_t Size>
  std::string text(RecordField<Size> field) const {
    return ReadTextField(at(field), Size);
  }
  template <std::size_t Size>
  std::string_view textView(RecordField<Size> field) const {
    return TextFieldView(at(field), Size);
  }
  void setWord(WordField field, std::uint16_t value) const requires(!IsConst) {
    WriteWord(mutableAt(field), value);
  }
  template <std::size_t Size>
  void setText(RecordField<Size> field, std::string_view value) const requires(!IsConst) {
    WriteTextField(mutableAt(field), Size, value);
  }

 private:
  Record* record_;
};

}  // namespace detail

// Record 1 of every tournament file: the tournament itself.
template <bool IsConst>
class BasicHeaderRecord : public detail::RecordView<IsConst> {
  using Base = detail::RecordView<IsConst>;

 public:
  using Base::Base;
  static constexpr TextField kTournamentNameOffset{12};
  static constexpr WordField kScoringMethodOffset{64};
  static constexpr TextField kCourseNameOffset{66};
  static constexpr HolesField kParOffset{118};
  static constexpr HolesField kSelectedHolesOffset{154};
  // The course's ratings for the World Handicap System: the Course Rating in
  // tenths (712 = 71.2) and the Slope Rating, for men and for women; 0 = none.
  static constexpr WordField kMenCourseRatingOffset{190};
  static constexpr WordField kMenSlopeRatingOffset{192};
  static constexpr WordField kWomenCourseRatingOffset{194};
  static constexpr WordField kWomenSlopeRatingOffset{196};
  // The handicap allowance in percent; 0 means 100.
  static constexpr WordField kAllowanceOffset{198};
  // The stroke index of holes 1 to 18, a byte each; all zero = none (for
  // women: all zero = the men's).
  static constexpr StrokeIndexesField kMenStrokeIndexOffset{200};
  static constexpr StrokeIndexesField kWomenStrokeIndexOffset{218};
  // Team play (scoring/team_format.h): the format (0 individual play), the
  // best scores that count on each hole (format 1) and the team allowance
  // in percent (0: the recommended one).
  static constexpr WordField kTeamFormatOffset{236};
  static constexpr WordField kTeamCountingScoresOffset{238};
  static constexpr WordField kTeamAllowanceOffset{240};
  // The date of play as the number YYYYMMDD (20250614), a long; 0 = none.
  static constexpr LongField kPlayDateOffset{242};
  // The event the tournament is a round of (empty: a tournament on its own)
  // and its round number in the event, 1 to kMostEventRounds (0 = none).
  static constexpr TextField kEventNameOffset{246};
  static constexpr WordField kRoundNumberOffset{298};
  // The holes played (HolesPlayedChoice), and the 9-hole Course Rating (tenths)
  // and Slope Rating of the nine played, for men and for women; 0 = none.
  static constexpr WordField kHolesPlayedOffset{300};
  static constexpr WordField kMenNineHoleCourseRatingOffset{302};
  static constexpr WordField kMenNineHoleSlopeRatingOffset{304};
  static constexpr WordField kWomenNineHoleCourseRatingOffset{306};
  static constexpr WordField kWomenNineHoleSlopeRatingOffset{308};
  // The tournament's identity: 8 random bytes given when it is created or
  // copied, or at the first save of a file written before identities (which
  // holds 0 there); no save changes it.
  static constexpr IdentityField kIdentityOffset{310};

  std::string tournamentName() const { return this->text(kTournamentNameOffset); }
  std::uint16_t scoringMethod() const { return this->word(kScoringMethodOffset); }
  std::string courseName() const { return this->text(kCourseNameOffset); }
  HoleArray par() const { return ReadHoles(this->at(kParOffset)); }
  HoleArray selectedHoles() const { return ReadHoles(this->at(kSelectedHolesOffset)); }
  std::uint16_t courseRating(std::uint16_t gender) const {
    return this->word(gender == kFemale ? kWomenCourseRatingOffset : kMenCourseRatingOffset);
  }
  std::uint16_t slopeRating(std::uint16_t gender) const {
    return this->word(gender == kFemale ? kWomenSlopeRatingOffset : kMenSlopeRatingOffset);
  }
  std::uint16_t allowance() const { return this->word(kAllowanceOffset); }
  StrokeIndexes strokeIndexes(std::uint16_t gender) const {
    return ReadStrokeIndexes(
        this->at(gender == kFemale ? kWomenStrokeIndexOffset : kMenStrokeIndexOffset));
  }
  std::uint16_t teamFormat() const { return this->word(kTeamFormatOffset); }
  std::uint16_t teamCountingScores() const { return this->word(kTeamCountingScoresOffset); }
  std::uint16_t teamAllowance() const { return this->word(kTeamAllowanceOffset); }
  std::uint32_t playDate() const { return ReadLong(this->at(kPlayDateOffset)); }
  std::string eventName() const { return this->text(kEventNameOffset); }
  std::uint16_t roundNumber() const { return this->word(kRoundNumberOffset); }
  std::uint16_t holesPlayed() const {
    const std::uint16_t stored = this->word(kHolesPlayedOffset);
    return stored == kPlayedFrontNine || stored == kPlayedBackNine ? stored : kPlayedEighteenHoles;
  }
  std::uint16_t nineHoleCourseRating(std::uint16_t gender) const {
    return this->word(gender == kFemale ? kWomenNineHoleCourseRatingOffset
                                        : kMenNineHoleCourseRatingOffset);
  }
  std::uint16_t nineHoleSlopeRating(std::uint16_t gender) const {
    return this->word(gender == kFemale ? kWomenNineHoleSlopeRatingOffset
                                        : kMenNineHoleSlopeRatingOffset);
  }
  std::uint64_t identity() const { return ReadIdentity(this->at(kIdentityOffset)); }

  void setTournamentName(std::string_view v) const requires(!IsConst) {
    this->setText(kTournamentNameOffset, v);
  }
  void setScoringMethod(std::uint16_t v) const requires(!IsConst) {
    this->setWord(kScoringMethodOffset, v);
  }
  void setCourseName(std::string_view v) const requires(!IsConst) {
    this->setText(kCourseNameOffset, v);
  }
  void setPar(const HoleArray& v) const requires(!IsConst) {
    WriteHoles(this->mutableAt(kParOffset), v);
  }
  void setSelectedHoles(const HoleArray& v) const requires(!IsConst) {
    WriteHoles(this->mutableAt(kSelectedHolesOffset), v);
  }
  void setCourseRating(std::uint16_t gender, std::uint16_t v) const requires(!IsConst) {
    this->setWord(gender == kFemale ? kWomenCourseRatingOffset : kMenCourseRatingOffset, v);
  }
  void setSlopeRating(std::uint16_t gender, std::uint16_t v) const requires(!IsConst) {
    this->setWord(gender == kFemale ? kWomenSlopeRatingOffset : kMenSlopeRatingOffset, v);
  }
  void setAllowance(std::uint16_t v) const requires(!IsConst) {
    this->setWord(kAllowanceOffset, v);
  }
  void setStrokeIndexes(std::uint16_t gender, const StrokeIndexes& v) const requires(!IsConst) {
    WriteStrokeIndexes(
        this->mutableAt(gender == kFemale ? kWomenStrokeIndexOffset : kMenStrokeIndexOffset), v);
  }
  void setTeamFormat(std::uint16_t v) const requires(!IsConst) {
    this->setWord(kTeamFormatOffset, v);
  }
  void setTeamCountingScores(std::uint16_t v) const requires(!IsConst) {
    this->setWord(kTeamCountingScoresOffset, v);
  }
  void setTeamAllowance(std::uint16_t v) const requires(!IsConst) {
    this->setWord(kTeamAllowanceOffset, v);
  }
  void setIdentity(std::uint64_t v) const requires(!IsConst) {
    WriteIdentity(this->mutableAt(kIdentityOffset), v);
  }
  void setPlayDate(std::uint32_t v) const requires(!IsConst) {
    WriteLong(this->mutableAt(kPlayDateOffset), v);
  }
  void setEventName(std::string_view v) const requires(!IsConst) {
    this->setText(kEventNameOffset, v);
  }
  void setRoundNumber(std::uint16_t v) const requires(!IsConst) {
    this->setWord(kRoundNumberOffset, v);
  }
  void setHolesPlayed(std::uint16_t v) const requires(!IsConst) {
    this->setWord(kHolesPlayedOffset, v);
  }
  void setNineHoleCourseRating(std::uint16_t gender, std::uint16_t v) const requires(!IsConst) {
    this->setWord(
        gender == kFemale ? kWomenNineHoleCourseRatingOffset : kMenNineHoleCourseRatingOffset, v);
  }
  void setNineHoleSlopeRating(std::uint16_t gender, std::uint16_t v) const requires(!IsConst) {
    this->setWord(
        gender == kFemale ? kWomenNineHoleSlopeRatingOffset : kMenNineHoleSlopeRatingOffset, v);
  }
};

template <bool IsConst>
class BasicFlightRecord : public detail::RecordView<IsConst> {
  using Base = detail::RecordView<IsConst>;

 public:
  using Base::Base;
  static constexpr WordField kIdOffset{12};
  static constexpr TextField kNameOffset{14};
  static constexpr TextField kOtherInfoOffset{65};

  std::uint16_t id() const { return this->word(kIdOffset); }
  std::string name() const { return this->text(kNameOffset); }
  std::string_view nameView() const { return this->textView(kNameOffset); }
  std::string otherInfo() const { return this->text(kOtherInfoOffset); }

  void setId(std::uint16_t v) const requires(!IsConst) { this->setWord(kIdOffset, v); }
  void setName(std::string_view v) const requires(!IsConst) { this->setText(kNameOffset, v); }
  void setOtherInfo(std::string_view v) const requires(!IsConst) {
    this->setText(kOtherInfoOffset, v);
  }
};

template <bool IsConst>
class BasicPlayerRecord : public detail::RecordView<IsConst> {
  using Base = detail::RecordView<IsConst>;

 public:
  using Base::Base;
  static constexpr WordField kIdOffset{12};
  static constexpr TextField kFirstNameOffset{14};
  static constexpr TextField kLastNameOffset{65};
  static constexpr WordField kGenderOffset{116};
  static constexpr HolesField kScoresOffset{118};
  static constexpr WordField kHandicapOffset{154};
  static constexpr WordField kFlightIdOffset{156};
  static constexpr WordField kGroupIdOffset{158};
  static constexpr WordField kReportSelectedOffset{160};
  // 1 when the player has a Handicap Index, else 0; the index in tenths as a
  // signed word (124 = 12.4, a plus index negative: +1.2 = -12).
  static constexpr WordField kHasHandicapIndexOffset{162};
  static constexpr WordField kHandicapIndexOffset{164};
  // 1 when the organiser has checked the player's card: phones may no
  // longer change its scores.
  static constexpr WordField kCheckedOffset{166};
  // The player's team: players of one number form a team; 0 = none.
  static constexpr WordField kTeamOffset{168};
  // The player's status (PlayerStatus) and member number (21 bytes).
  static constexpr WordField kStatusOffset{170};
  static constexpr RecordField<kMemberNumberFieldSize> kMemberNumberOffset{172};

  std::uint16_t id() const { return this->word(kIdOffset); }
  std::string firstName() const { return this->text(kFirstNameOffset); }
  std::string lastName() const { return this->text(kLastNameOffset); }
  // The names where they lie in the record, valid while the record is.
  std::string_view firstNameView() const { return this->textView(kFirstNameOffset); }
  std::string_view lastNameView() const { return this->textView(kLastNameOffset); }
  std::uint16_t gender() const { return this->word(kGenderOffset); }
  HoleArray scores() const { return ReadHoles(this->at(kScoresOffset)); }
  std::uint16_t handicap() const { return this->word(kHandicapOffset); }
  std::uint16_t flightId() const { return this->word(kFlightIdOffset); }
  std::uint16_t groupId() const { return this->word(kGroupIdOffset); }
  std::uint16_t reportSelected() const { return this->word(kReportSelectedOffset); }
  bool hasHandicapIndex() const { return this->word(kHasHandicapIndexOffset) == 1; }
  std::int16_t handicapIndexTenths() const {
    return static_cast<std::int16_t>(this->word(kHandicapIndexOffset));
  }
  bool checked() const { return this->word(kCheckedOffset) == 1; }
  std::uint16_t status() const {
    const std::uint16_t stored = this->word(kStatusOffset);
    return stored <= kWithdrew ? stored : kPlaying;
  }
  bool playing() const { return status() == kPlaying; }
  std::string memberNumber() const {
    return this->text(kMemberNumberOffset);
  }
  std::uint16_t team() const { return this->word(kTeamOffset); }

  void setId(std::uint16_t v) const requires(!IsConst) { this->setWord(kIdOffset, v); }
  void setFirstName(std::string_view v) const requires(!IsConst) {
    this->setText(kFirstNameOffset, v);
  }
  void setLastName(std::string_view v) const requires(!IsConst) {
    this->setText(kLastNameOffset, v);
  }
  void setGender(std::uint16_t v) const requires(!IsConst) { this->setWord(kGenderOffset, v); }
  void setScores(const HoleArray& v) const requires(!IsConst) {
    WriteHoles(this->mutableAt(kScoresOffset), v);
  }
  void setHandicap(std::uint16_t v) const requires(!IsConst) { this->setWord(kHandicapOffset, v); }
  void setFlightId(std::uint16_t v) const requires(!IsConst) { this->setWord(kFlightIdOffset, v); }
  void setGroupId(std::uint16_t v) const requires(!IsConst) { this->setWord(kGroupIdOffset, v); }
  void setReportSelected(std::uint16_t v) const requires(!IsConst) {
    this->setWord(kReportSelectedOffset, v);
  }
  // No index clears both words, so a player without one keeps the zero bytes
  // of every file written before the index existed.
  void setHandicapIndex(std::optional<std::int16_t> tenths) const requires(!IsConst) {
    this->setWord(kHasHandicapIndexOffset, tenths ? 1 : 0);
    this->setWord(kHandicapIndexOffset, static_cast<std::uint16_t>(tenths.value_or(0)));
  }
  void setChecked(bool v) const requires(!IsConst) { this->setWord(kCheckedOffset, v ? 1 : 0); }
  void setTeam(std::uint16_t v) const requires(!IsConst) { this->setWord(kTeamOffset, v); }
  void setStatus(std::uint16_t v) const requires(!IsConst) { this->setWord(kStatusOffset, v); }
  void setMemberNumber(std::string_view v) const requires(!IsConst) {
    this->setText(kMemberNumberOffset, v);
  }
};

template <bool IsConst>
class BasicGroupRecord : public detail::RecordView<IsConst> {
  using Base = detail::RecordView<IsConst>;

 public:
  using Base::Base;
  static constexpr WordField kIdOffset{12};
  static constexpr TextField kNameOffset{14};
  static constexpr TextField kStartingHoleOffset{65};
  static constexpr TextField kTeeTimeOffset{116};
  static constexpr TextField kOtherInfoOffset{167};
  // The code the group's phones enter scores with: 8 characters and a zero;
  // empty until live results first give the group one.
  static constexpr RecordField<9> kEntryCodeOffset{218};

  std::uint16_t id() const { return this->word(kIdOffset); }
  std::string name() const { return this->text(kNameOffset); }
  std::string_view nameView() const { return this->textView(kNameOffset); }
  std::string entryCode() const { return this->text(kEntryCodeOffset); }
  std::string startingHole() const { return this->text(kStartingHoleOffset); }
  std::string teeTime() const { return this->text(kTeeTimeOffset); }
  std::string otherInfo() const { return this->text(kOtherInfoOffset); }

  void setId(std::uint16_t v) const requires(!IsConst) { this->setWord(kIdOffset, v); }
  void setName(std::string_view v) const requires(!IsConst) { this->setText(kNameOffset, v); }
  void setStartingHole(std::string_view v) const requires(!IsConst) {
    this->setText(kStartingHoleOffset, v);
  }
  void setTeeTime(std::string_view v) const requires(!IsConst) { this->setText(kTeeTimeOffset, v); }
  void setOtherInfo(std::string_view v) const requires(!IsConst) {
    this->setText(kOtherInfoOffset, v);
  }
  void setEntryCode(std::string_view v) const requires(!IsConst) {
    this->setText(kEntryCodeOffset, v);
  }
};

using HeaderRecord = BasicHeaderRecord<false>;
using ConstHeaderRecord = BasicHeaderRecord<true>;
using FlightRecord = BasicFlightRecord<false>;
using ConstFlightRecord = BasicFlightRecord<true>;
using PlayerRecord = BasicPlayerRecord<false>;
using ConstPlayerRecord = BasicPlayerRecord<true>;
using GroupRecord = BasicGroupRecord<false>;
using ConstGroupRecord = BasicGroupRecord<true>;

// Every field of each kind of record, in the order of the record. A field
// added to a view is added to its layout too: the build then checks that it
// lies within the 318 bytes and shares no byte with another field.
constexpr auto kHeaderLayout = LayoutOf(
    HeaderRecord::kKindOffset, HeaderRecord::kSignatureOffset, HeaderRecord::kTournamentNameOffset,
    HeaderRecord::kScoringMethodOffset, HeaderRecord::kCourseNameOffset, HeaderRecord::kParOffset,
    HeaderRecord::kSelectedHolesOffset, HeaderRecord::kMenCourseRatingOffset,
    HeaderRecord::kMenSlopeRatingOffset, HeaderRecord::kWomenCourseRatingOffset,
    HeaderRecord::kWomenSlopeRatingOffset, HeaderRecord::kAllowanceOffset,
    HeaderRecord::kMenStrokeIndexOffset, HeaderRecord::kWomenStrokeIndexOffset,
    HeaderRecord::kTeamFormatOffset, HeaderRecord::kTeamCountingScoresOffset,
    HeaderRecord::kTeamAllowanceOffset, HeaderRecord::kPlayDateOffset,
    HeaderRecord::kEventNameOffset, HeaderRecord::kRoundNumberOffset,
    HeaderRecord::kHolesPlayedOffset, HeaderRecord::kMenNineHoleCourseRatingOffset,
    HeaderRecord::kMenNineHoleSlopeRatingOffset, HeaderRecord::kWomenNineHoleCourseRatingOffset,
    HeaderRecord::kWomenNineHoleSlopeRatingOffset, HeaderRecord::kIdentityOffset);
constexpr auto kFlightLayout =
    LayoutOf(FlightRecord::kKindOffset, FlightRecord::kSignatureOffset, FlightRecord::kIdOffset,
             FlightRecord::kNameOffset, FlightRecord::kOtherInfoOffset);
constexpr auto kPlayerLayout = LayoutOf(
    PlayerRecord::kKindOffset, PlayerRecord::kSignatureOffset, PlayerRecord::kIdOffset,
    PlayerRecord::kFirstNameOffset, PlayerRecord::kLastNameOffset, PlayerRecord::kGenderOffset,
    PlayerRecord::kScoresOffset, PlayerRecord::kHandicapOffset, PlayerRecord::kFlightIdOffset,
    PlayerRecord::kGroupIdOffset, PlayerRecord::kReportSelectedOffset,
    PlayerRecord::kHasHandicapIndexOffset, PlayerRecord::kHandicapIndexOffset,
    PlayerRecord::kCheckedOffset, PlayerRecord::kTeamOffset, PlayerRecord::kStatusOffset,
    PlayerRecord::kMemberNumberOffset);
constexpr auto kGroupLayout = LayoutOf(
    GroupRecord::kKindOffset, GroupRecord::kSignatureOffset, GroupRecord::kIdOffset,
    GroupRecord::kNameOffset, GroupRecord::kStartingHoleOffset, GroupRecord::kTeeTimeOffset,
    GroupRecord::kOtherInfoOffset, GroupRecord::kEntryCodeOffset);
static_assert(IsSoundLayout(kHeaderLayout, kTournamentRecordSize));
static_assert(IsSoundLayout(kFlightLayout, kTournamentRecordSize));
static_assert(IsSoundLayout(kPlayerLayout, kTournamentRecordSize));
static_assert(IsSoundLayout(kGroupLayout, kTournamentRecordSize));

// The handicap allowance a new tournament starts with: 95 %, as for
// individual stroke play and Stableford.
constexpr std::uint16_t kNewTournamentAllowance = 95;

// The header of a new, never saved tournament: all zero but the allowance
// and the date of play, which is today's.
void ClearHeaderForNewTournament(TournamentRecord& header);
TournamentRecord NewTournamentHeader();

// Tournament files lie in the data directory as VRNT0000.DAT to VRNT9999.DAT.
constexpr const char* kTournamentFilePrefix = "VRNT";
constexpr int kMaxTournamentNumber = 9999;
// "VRNT0042.DAT" for 42: the name within the data directory.
std::string TournamentFileName(int tournamentNumber);
// The number of a name of the form VRNTnnnn.DAT (four digits, the letters
// in any case), or -1 for every other name.
int TournamentNumberInName(std::string_view fileName);

}  // namespace vernmark
