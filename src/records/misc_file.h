// The misc file DATA/VRNMISC.DAT: the installation's own settings, one
// 128-byte record each (the password, the options of two reports and the
// tournament that was open when the program last ended).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_handle.h"
#include "base/record_layout.h"

namespace vernmark {

constexpr std::uint16_t kMiscRecordSize = 128;
constexpr const char* kMiscFileName = "VRNMISC.DAT";
constexpr const char* kMiscSignature = "VRNMISC";

enum MiscRecordNumber : std::int32_t {
  kPasswordRecord = 1,
  kScoreReportOptionsRecord = 2,
  kPreviousTournamentRecord = 3,
  kPlayerListOptionsRecord = 4,
};

// Plain form of one record; the fields a record does not use stay zero.
struct MiscRecord {
  static constexpr RecordField<11> kSignatureOffset{0};
  static constexpr WordField kSortOffset{12};  // primarySort or sortOrder
  static constexpr LongField kIncludeGroupDetailOffset{14};
  static constexpr RecordField<50> kTextOffset{18};  // password or previousTournamentFile
  static constexpr WordField kSecondarySortOffset{70};
  static constexpr LongField kIncludeFlightDetailOffset{72};
  static constexpr WordField kCountbackOffset{74};  // record 2: 1 on, 0 off
  static constexpr std::size_t kSignatureSize = kSignatureOffset.kSize;
  static constexpr std::size_t kTextSize = kTextOffset.kSize;

  std::array<std::uint8_t, kMiscRecordSize> bytes{};

  std::uint8_t* data() { return bytes.data(); }
  void clear() { bytes.fill(0); }
  // Clears bytes 0 to 10 and writes "VRNMISC" and its zero at offset 0.
  void setSignature();

  std::uint16_t sortWord() const;
  void setSortWord(std::uint16_t value);
  std::uint16_t secondarySort() const;
  void setSecondarySort(std::uint16_t value);
  std::uint32_t includeGroupDetail() const;
  void setIncludeGroupDetail(std::uint32_t value);
  std::uint32_t includeFlightDetail() const;
  void setIncludeFlightDetail(std::uint32_t value);
  std::uint16_t countback() const;
  void setCountback(std::uint16_t value);
  // The password (record 1) or the previous tournament file (record 3).
  std::string text() const;
  void setText(std::string_view value);
};

// Each record's fields (the records share the places of some that only one
// of them uses: the flight detail of record 4 lies where record 2 keeps its
// countback).
constexpr auto kPasswordRecordLayout =
    LayoutOf(MiscRecord::kSignatureOffset, MiscRecord::kTextOffset);
constexpr auto kScoreReportOptionsLayout =
    LayoutOf(MiscRecord::kSignatureOffset, MiscRecord::kSortOffset,
             MiscRecord::kSecondarySortOffset, MiscRecord::kCountbackOffset);
constexpr auto kPreviousTournamentLayout = LayoutOf(MiscRecord::kTextOffset);
constexpr auto kPlayerListOptionsLayout =
    LayoutOf(MiscRecord::kSignatureOffset, MiscRecord::kSortOffset,
             MiscRecord::kIncludeGroupDetailOffset, MiscRecord::kIncludeFlightDetailOffset);
static_assert(IsSoundLayout(kPasswordRecordLayout, kMiscRecordSize));
static_assert(IsSoundLayout(kScoreReportOptionsLayout, kMiscRecordSize));
static_assert(IsSoundLayout(kPreviousTournamentLayout, kMiscRecordSize));
static_assert(IsSoundLayout(kPlayerListOptionsLayout, kMiscRecordSize));

// Reads one record; a missing file or record reads as zeros with success.
// kFailed when the file cannot be opened or read (the message was shown).
Status ReadMiscRecord(MiscRecord& record, std::int32_t recordNumber);
// Writes one record; the buffer is left in stored form. The record is
// written into a replacement file that holds the rest of the file, which
// then replaces the file: a failure leaves the misc file as it was.
Status WriteMiscRecord(MiscRecord& record, std::int32_t recordNumber);
// True only when it is certain that there is no misc file (so no password
// and no remembered tournament); a file that cannot be looked up counts as
// there.
bool MiscFileIsMissing();

// Record 2: the tournament scores report's sort orders.
struct ScoreReportOptions {
  std::uint16_t primarySort = 6;    // 1 gender ... 6 net score
  std::uint16_t secondarySort = 3;  // 1 player name, 2 gross score, 3 net score
  bool countback = false;           // ties broken by countback
};
// The options a record holds, or the defaults when either is out of range.
ScoreReportOptions ScoreReportOptionsFrom(const MiscRecord& record);
// A fresh record 2; a primary sort of 4, 5 or 6 stores the matching
// secondary sort 1, 2 or 3.
MiscRecord ScoreReportOptionsRecord(const ScoreReportOptions& options);

// Record 4: the player list's sort order and detail switches.
struct PlayerListOptions {
  std::uint16_t sortOrder = 1;  // 1 alphabetically, 2 by group, 3 by flight
  bool includeGroupDetail = false;
  bool includeFlightDetail = false;
};
PlayerListOptions PlayerListOptionsFrom(const MiscRecord& record);
MiscRecord PlayerListOptionsRecord(const PlayerListOptions& options);

// Record 1 with a password's stored form, record 3 with a file name: both
// built afresh (record 3 carries no signature).
MiscRecord PasswordRecord(std::string_view storedPassword);
MiscRecord PreviousTournamentRecord(std::string_view fileName);

}  // namespace vernmark
