// Record texts are bytes of the Windows-1252 code page. These conversions
// turn them into Unicode for the screen and back, and report the characters
// that the code page cannot hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vernmark {

// The character that takes the place of one that Windows-1252 cannot hold.
constexpr char kUnencodableByte = '?';

// The code point of one byte. The five bytes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the
// same value, as every other byte below 0x80 and from 0xA0 does.
char32_t Windows1252ToCodePoint(unsigned char byte);

// The byte of a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> CodePointToWindows1252(char32_t codePoint);

// Bytes to code points and to UTF-8; every byte gives exactly one character.
std::u32string DecodeWindows1252(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);

// A text turned into Windows-1252: every character that the code page cannot
// hold is written as kUnencodableByte and listed, in text order, in
// unencodable.
struct Windows1252Text {
  std::string bytes;
  std::u32string unencodable;

  bool complete() const { return unencodable.empty(); }
};

Windows1252Text EncodeWindows1252(std::u32string_view text);
// A malformed UTF-8 sequence counts as the replacement character U+FFFD,
// which the code page cannot hold.
Windows1252Text Utf8ToWindows1252(std::string_view utf8);

// The capital of one byte under the code page's letter case: a-z and the
// accented small letters (0xE0 to 0xFE but the division sign 0xF7), and
// 0x9A, 0x9C, 0x9E and 0xFF to 0x8A, 0x8C, 0x8E and 0x9F. Every other byte,
// the sharp s 0xDF and the micro sign 0xB5 among them, stays as it is.
unsigned char UpperCaseWindows1252(unsigned char byte);
std::string UpperCaseWindows1252(std::string_view bytes);

}  // namespace vernmark
