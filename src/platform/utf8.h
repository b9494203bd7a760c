// UTF-8 coding of Unicode code points, for the texts that leave the program
// (the screen, the help window) while records keep Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

namespace vernmark {

// The replacement character that stands for a malformed UTF-8 sequence.
constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Appends the UTF-8 form of one code point; a surrogate or a value above
// U+10FFFF is appended as the replacement character.
void AppendUtf8(std::string& out, char32_t codePoint);

// The code points of a UTF-8 text. Every malformed sequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value above
// U+10FFFF) gives one replacement character and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace vernmark
