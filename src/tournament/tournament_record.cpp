/*
 * Converts record fields between raw bytes and values, prepares the header of a new tournament,
 * stamps and checks the signature, and turns tournament numbers into file names and back. The
 * field functions come in read and write pairs that the header's record views call with a pointer
 * to the field's first byte. They check neither bounds nor values, so the whole field must lie
 * behind that pointer.
 */
#include "tournament/tournament_record.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "tournament/play_date.h"

namespace vernmark {
namespace {
constexpr const char* kSignatureText = "VRNTxxxx";
constexpr auto kSignatureOffset = HeaderRecord::kSignatureOffset;
constexpr std::size_t kSignatureSize = kSignatureOffset.kSize;
constexpr std::size_t kSignatureCheckedBytes = 9;  // the text and its zero
}  // namespace

HoleArray ReadHoles(const std::uint8_t* at) {
  HoleArray holes{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) holes[hole] = ReadWord(at + 2 * hole);
  return holes;
}

void WriteHoles(std::uint8_t* at, const HoleArray& holes) {
  for (std::size_t hole = 0; hole < kHoleCount; ++hole) WriteWord(at + 2 * hole, holes[hole]);
}

StrokeIndexes ReadStrokeIndexes(const std::uint8_t* at) {
  StrokeIndexes indexes{};
  std::memcpy(indexes.data(), at, indexes.size());
  return indexes;
}

void WriteStrokeIndexes(std::uint8_t* at, const StrokeIndexes& indexes) {
  std::memcpy(at, indexes.data(), indexes.size());
}

std::uint64_t ReadIdentity(const std::uint8_t* at) {
  std::uint64_t identity = 0;
  // Runs from the last byte down, so at[0] ends as the lowest eight bits: bytes 02 01 and six
  // zeros give 0x0102.
  for (std::size_t i = kIdentitySize; i-- > 0;) identity = (identity << 8) | at[i];
  return identity;
}

void WriteIdentity(std::uint8_t* at, std::uint64_t identity) {
  for (std::size_t i = 0; i < kIdentitySize; ++i) at[i] = static_cast<std::uint8_t>(identity >> (8 * i));
}

void ClearHeaderForNewTournament(TournamentRecord& header) {
  // Clearing comes first, as it would wipe the allowance and the date. Kind and signature are not
  // set here.
  header.clear();
  HeaderRecord(header).setAllowance(kNewTournamentAllowance);
  HeaderRecord(header).setPlayDate(TodaysPlayDate());
}

TournamentRecord NewTournamentHeader() {
  TournamentRecord header;
  ClearHeaderForNewTournament(header);
  return header;
}

void SetTournamentSignature(TournamentRecord& record) {
  // Zeroing the whole field first keeps old bytes from surviving behind the text's terminator.
  std::memset(record.data() + kSignatureOffset, 0, kSignatureSize);
  std::memcpy(record.data() + kSignatureOffset, kSignatureText, std::strlen(kSignatureText) + 1);
}

bool HasTournamentSignature(const TournamentRecord& record) {
  return std::memcmp(record.data() + kSignatureOffset, kSignatureText, kSignatureCheckedBytes) == 0;
}

std::string TournamentFileName(int tournamentNumber) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%4.4d.DAT", kTournamentFilePrefix, tournamentNumber);
  return name;
}

int TournamentNumberInName(std::string_view fileName) {
  constexpr std::string_view kPrefix = "VRNT";
  constexpr std::string_view kExtension = ".DAT";
  constexpr std::size_t kDigits = 4;
  // The exact length of 12 keeps the substr calls below in range and refuses numbers of five
  // digits.
  if (fileName.size() != kPrefix.size() + kDigits + kExtension.size()) return -1;
  auto sameLetters = [](std::string_view text, std::string_view capitals) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      // toupper is undefined for negative char values, hence the cast.
      if (std::toupper(static_cast<unsigned char>(text[i])) != capitals[i]) return false;
    }
    return true;
  };
  if (!sameLetters(fileName.substr(0, kPrefix.size()), kPrefix)) return -1;
  if (!sameLetters(fileName.substr(kPrefix.size() + kDigits), kExtension)) return -1;
  int number = 0;
  for (const char c : fileName.substr(kPrefix.size(), kDigits)) {
    if (c < '0' || c > '9') return -1;
    // "0042" runs through 0, 0, 4 and 42.
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace vernmark
