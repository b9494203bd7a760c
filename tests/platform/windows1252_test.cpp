/*
 * Checks the conversion between Windows-1252 bytes and Unicode in both directions, for single
 * characters, for whole strings and by way of UTF-8. Decoding gives plain text, while encoding
 * gives a Windows1252Text: the bytes, with a question mark for each character that has none, and
 * beside them the characters that were lost. complete() tells a real question mark from such a
 * loss. Upper case is tested on the bytes themselves.
 */
#include "platform/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace vernmark {
namespace {

std::string AllBytes() {
  std::string bytes;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop. The first byte is zero, so the result must be passed on as a std::string with its
  // length.
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

TEST(Windows1252, BytesDecodeToTheirCodePoints) {
  struct Case {
    unsigned char byte;
    char32_t codePoint;
  };
  const Case cases[] = {
      {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F},  // ASCII as is
      {0x80, 0x20AC}, {0x8A, 0x0160}, {0x92, 0x2019},  // euro sign, S caron, right quote
      {0x99, 0x2122}, {0x9F, 0x0178},                  // trade mark, Y diaeresis
      {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F},  // the five undefined bytes
      {0x90, 0x0090}, {0x9D, 0x009D},                  // stand for their C1 controls
      {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},  // Latin-1 range as is
  };
  for (const Case& c : cases) {
    // Each row is read both ways, and int() prints the byte as a number instead of a raw
    // character.
    EXPECT_EQ(Windows1252ToCodePoint(c.byte), c.codePoint) << "byte " << int(c.byte);
    EXPECT_EQ(CodePointToWindows1252(c.codePoint), c.byte) << "byte " << int(c.byte);
  }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTripThroughUnicodeAndUtf8) {
  const std::string bytes = AllBytes();
  const Windows1252Text viaCodePoints = EncodeWindows1252(DecodeWindows1252(bytes));
  EXPECT_EQ(viaCodePoints.bytes, bytes);
  EXPECT_TRUE(viaCodePoints.complete());
  const Windows1252Text viaUtf8 = Utf8ToWindows1252(Windows1252ToUtf8(bytes));
  EXPECT_EQ(viaUtf8.bytes, bytes);
  EXPECT_TRUE(viaUtf8.complete());
}

TEST(Windows1252, Utf8FormOfHighBytes) {
  EXPECT_EQ(Windows1252ToUtf8("Caf\xE9 \x80 \x93x\x94"),
            "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
}

TEST(Windows1252, CharactersItCannotHoldAreReportedInOrderAndWrittenAsQuestionMarks) {
  const Windows1252Text text = EncodeWindows1252(U"a\u2603b\u0100c\u20AC");
  EXPECT_EQ(text.bytes, "a?b?c\x80");
  EXPECT_EQ(text.unencodable, U"\u2603\u0100");
  EXPECT_FALSE(text.complete());
  // A real question mark is not a failure.
  EXPECT_TRUE(EncodeWindows1252(U"why?").complete());
}

TEST(Windows1252, MalformedUtf8CountsAsOneReplacementCharacterPerSequence) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string bytes;
  };
  // The number of marks does not follow the number of bytes: C0 can never start a sequence, so C0
  // AF gives two, while E0 80 AF gives one.
  const Case cases[] = {
      {"stray continuation byte", "a\x80z", "a?z"},
      {"cut sequence", "a\xC3", "a?"},
      {"cut sequence before ASCII", "a\xE2\x82z", "a?z"},
      {"overlong slash", "a\xC0\xAFz", "a??z"},
      {"overlong three-byte", "a\xE0\x80\xAFz", "a?z"},
      {"surrogate", "a\xED\xA0\x80z", "a?z"},
      {"above U+10FFFF", "a\xF4\x90\x80\x80z", "a?z"},
      {"character outside the BMP", "a\xF0\x9F\x98\x80z", "a?z"},
  };
  for (const Case& c : cases) {
    const Windows1252Text text = Utf8ToWindows1252(c.utf8);
    EXPECT_EQ(text.bytes, c.bytes) << c.name;
    EXPECT_FALSE(text.complete()) << c.name;
  }
  // This sequence is well formed, so the character itself is reported and not a replacement
  // character.
  EXPECT_EQ(Utf8ToWindows1252("a\xF0\x9F\x98\x80z").unencodable, U"\U0001F600");
}

TEST(Windows1252, UpperCaseFollowsTheCodePage) {
  struct Case {
    unsigned char small;
    unsigned char capital;
  };
  // No single offset serves all rows: 0xE9 goes down by 0x20, but 0x9A by 0x10 and 0xFF by 0x60.
  // Taking 0x20 from 0xF7 would turn the division sign into a multiplication sign.
  const Case cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {0xE0, 0xC0}, {0xE9, 0xC9}, {0xFE, 0xDE},  // a-z, à-þ
      {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},                // š œ ž ÿ
      {0xF7, 0xF7}, {0xDF, 0xDF}, {0xB5, 0xB5},                              // ÷ ß µ stay
      {'A', 'A'},   {'1', '1'},   {0xC9, 0xC9}, {0x80, 0x80},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperCaseWindows1252(c.small), c.capital) << "byte " << int(c.small);
  }
  EXPECT_EQ(UpperCaseWindows1252(std::string("spring open \xE9t\xE9")), "SPRING OPEN \xC9T\xC9");
}

}  // namespace
}  // namespace vernmark
