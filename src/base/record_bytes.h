// The 318-byte record of tournament files and working files as plain bytes,
// and the little-endian field access shared by every record layout of the
// program (the misc file's included). The typed views of the record live with
// the tournament.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vernmark {

constexpr std::uint16_t kTournamentRecordSize = 318;

struct TournamentRecord {
  std::array<std::uint8_t, kTournamentRecordSize> bytes{};

  std::uint8_t* data() { return bytes.data(); }
  const std::uint8_t* data() const { return bytes.data(); }
  char kind() const { return static_cast<char>(bytes[0]); }
  void setKind(char kind) { bytes[0] = static_cast<std::uint8_t>(kind); }
  void clear() { bytes.fill(0); }
  bool operator==(const TournamentRecord&) const = default;
};

// Little-endian 16- and 32-bit words.
std::uint16_t ReadWord(const std::uint8_t* at);
void WriteWord(std::uint8_t* at, std::uint16_t value);
std::uint32_t ReadLong(const std::uint8_t* at);
void WriteLong(std::uint8_t* at, std::uint32_t value);

// A text field never reads past its own bytes: a field with no zero yields
// its first (size - 1) characters.
std::string ReadTextField(const std::uint8_t* at, std::size_t size);
// The same text where it lies in the record, without a copy.
std::string_view TextFieldView(const std::uint8_t* at, std::size_t size);
// Stores at most size - 1 characters and zero-fills the rest of the field.
void WriteTextField(std::uint8_t* at, std::size_t size, std::string_view text);

}  // namespace vernmark
