#include "platform/windows1252.h"

#include <array>

#include "platform/utf8.h"

namespace vernmark {
namespace {

// The code points of the bytes 0x80 to 0x9F, the only range where the code
// page differs from ISO 8859-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

}  // namespace

char32_t Windows1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

std::optional<unsigned char> CodePointToWindows1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<unsigned char>(codePoint);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::u32string DecodeWindows1252(std::string_view bytes) {
  std::u32string result;
  result.reserve(bytes.size());
  for (char byte : bytes) result += Windows1252ToCodePoint(static_cast<unsigned char>(byte));
  return result;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string result;
  result.reserve(bytes.size());
  for (char byte : bytes)
    AppendUtf8(result, Windows1252ToCodePoint(static_cast<unsigned char>(byte)));
  return result;
}

Windows1252Text EncodeWindows1252(std::u32string_view text) {
  Windows1252Text result;
  result.bytes.reserve(text.size());
  for (char32_t codePoint : text) {
    if (auto byte = CodePointToWindows1252(codePoint)) {
      result.bytes += static_cast<char>(*byte);
    } else {
      result.bytes += kUnencodableByte;
      result.unencodable += codePoint;
    }
  }
  return result;
}

Windows1252Text Utf8ToWindows1252(std::string_view utf8) {
  return EncodeWindows1252(DecodeUtf8(utf8));
}

unsigned char UpperCaseWindows1252(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return byte - 0x20;
  if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return byte - 0x20;
  switch (byte) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
      return byte - 0x10;
    case 0xFF:
      return 0x9F;
    default:
      return byte;
  }
}

std::string UpperCaseWindows1252(std::string_view bytes) {
  std::string result(bytes);
  for (char& byte : result) {
    byte = static_cast<char>(UpperCaseWindows1252(static_cast<unsigned char>(byte)));
  }
  return result;
}

}  // namespace vernmark
