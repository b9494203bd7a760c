/*
 * Checks a PDF from its end backwards, then through its cross-reference table. IsCompletePdf finds
 * the last startxref, jumps to the table it names, and lets TableHolds look up the objects in use
 * before it examines the trailer. The small readers share a cursor, at, that moves forward past
 * what they read, so the order of the calls is the order of the expected text.
 */
#include "printing/pdf_check.h"

#include <cctype>
#include <cstdint>
#include <optional>

namespace vernmark {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// Reads the blanks, then a decimal number, from at; none when there is no
// digit there.
std::optional<std::uint64_t> ReadNumber(std::string_view bytes, std::size_t& at) {
  while (at < bytes.size() && IsBlank(bytes[at])) ++at;
  const std::size_t start = at;
  std::uint64_t value = 0;
  while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) != 0) {
    // Eighteen digits at most keep the value below 10^18, which fits 64 bits, so the
    // multiplication cannot overflow; a nineteenth digit makes the number unreadable.
    if (at - start >= 18) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(bytes[at] - '0');
    ++at;
  }
  if (at == start) return std::nullopt;
  return value;
}

// Skips the blanks, then the word; false when the word is not there.
bool ReadWord(std::string_view bytes, std::size_t& at, std::string_view word) {
  while (at < bytes.size() && IsBlank(bytes[at])) ++at;
  // The loop above stops at the end at the latest, so substr gets a valid start; at the very end
  // it yields an empty view and the word is not found.
  if (bytes.substr(at, word.size()) != word) return false;
  at += word.size();
  return true;
}

// "<number> <generation> obj" at the offset.
bool ObjectStartsAt(std::string_view bytes, std::uint64_t offset, std::uint64_t number,
                    std::uint64_t generation) {
  if (offset >= bytes.size()) return false;
  std::size_t at = static_cast<std::size_t>(offset);
  // An offset into the middle of a number must not pass: in "12 0 obj" an offset one too high
  // would otherwise read as object 2.
  if (at > 0 && !IsBlank(bytes[at - 1])) return false;
  // The reads run left to right and each continues where the one before stopped; a number that
  // cannot be read equals nothing and fails the comparison.
  return ReadNumber(bytes, at) == number && ReadNumber(bytes, at) == generation &&
         ReadWord(bytes, at, "obj");
}

// The table's subsections ("first count" and count entries of 20 bytes,
// "offset generation n|f"), each object in use found at its offset; at is
// left after the table.
bool TableHolds(std::string_view bytes, std::size_t& at) {
  bool anyInUse = false;
  for (;;) {
    // Reading on a copy leaves at unmoved when no further subsection follows, so the caller can
    // read "trailer" from there.
    std::size_t next = at;
    const std::optional<std::uint64_t> first = ReadNumber(bytes, next);
    // A table that lists no object in use is rejected, even if its entries are well formed.
    if (!first) return anyInUse;
    const std::optional<std::uint64_t> count = ReadNumber(bytes, next);
    if (!count) return false;
    at = next;
    for (std::uint64_t i = 0; i < *count; ++i) {
      const std::optional<std::uint64_t> offset = ReadNumber(bytes, at);
      const std::optional<std::uint64_t> generation = ReadNumber(bytes, at);
      while (at < bytes.size() && IsBlank(bytes[at])) ++at;
      if (!offset || !generation || at >= bytes.size()) return false;
      const char kind = bytes[at++];
      if (kind == 'n') {
        // Numbers run on from the subsection's first: after "3 2" the two entries describe objects
        // 3 and 4.
        if (!ObjectStartsAt(bytes, *offset, *first + i, *generation)) return false;
        anyInUse = true;
      } else if (kind != 'f') {
        return false;
      }
    }
  }
}

}  // namespace

bool IsCompletePdf(std::string_view bytes) {
  if (!bytes.starts_with("%PDF-")) return false;
  std::size_t end = bytes.size();
  while (end > 0 && IsBlank(bytes[end - 1])) --end;
  const std::string_view body = bytes.substr(0, end);
  if (!body.ends_with("%%EOF")) return false;
  const std::size_t startxref = body.rfind("startxref");
  if (startxref == std::string_view::npos) return false;
  // 9 is the length of "startxref".
  std::size_t at = startxref + 9;
  const std::optional<std::uint64_t> tableOffset = ReadNumber(body, at);
  // The cursor must end exactly at the trimmed end, so nothing else may stand around the offset
  // and the end mark.
  if (!tableOffset || !ReadWord(body, at, "%%EOF") || at != body.size()) return false;
  // The table has to lie before the startxref that points to it, which also keeps the offset
  // inside the body.
  if (*tableOffset >= startxref) return false;
  at = static_cast<std::size_t>(*tableOffset);
  if (!ReadWord(body, at, "xref") || !TableHolds(body, at)) return false;
  if (!ReadWord(body, at, "trailer") || !ReadWord(body, at, "<<")) return false;
  const std::size_t close = body.find(">>", at);
  if (close == std::string_view::npos || close > startxref) return false;
  const std::string_view trailer = body.substr(at, close - at);
  return trailer.find("/Root") != std::string_view::npos &&
         trailer.find("/Size") != std::string_view::npos;
}

}  // namespace vernmark
