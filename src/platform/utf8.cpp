#include "platform/utf8.h"

namespace vernmark {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

bool IsValidCodePoint(char32_t codePoint) {
  return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Length of the sequence that a lead byte starts; 0 for a byte that cannot
// start one (a continuation byte, 0xC0, 0xC1, 0xF5 and above).
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The smallest code point that needs a sequence of this length; a smaller
// one in that length is overlong.
char32_t SmallestOfLength(int length) {
  switch (length) {
    case 2:
      return 0x80;
    case 3:
      return 0x800;
    default:
      return 0x10000;
  }
}

}  // namespace

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (!IsValidCodePoint(codePoint)) codePoint = kReplacementCharacter;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string result;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const int length = SequenceLength(lead);
    if (length == 1) {
      result += lead;
      ++at;
      continue;
    }
    if (length == 0) {
      result += kReplacementCharacter;
      ++at;
      continue;
    }
    char32_t codePoint = lead & (0x7F >> length);
    int taken = 1;
    while (taken < length && at + taken < utf8.size() &&
           IsContinuation(static_cast<unsigned char>(utf8[at + taken]))) {
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[at + taken]) & 0x3F);
      ++taken;
    }
    const bool complete = taken == length;
    if (complete && IsValidCodePoint(codePoint) && codePoint >= SmallestOfLength(length)) {
      result += codePoint;
    } else {
      result += kReplacementCharacter;
    }
    at += taken;
  }
  return result;
}

}  // namespace vernmark
