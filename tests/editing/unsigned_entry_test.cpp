#include "platform/unsigned_entry.h"

#include <gtest/gtest.h>

namespace vernmark {
namespace {

TEST(UnsignedEntryTest, OnlyAnUnsignedWholeNumberUpTo65535IsRead) {
  struct Case {
    const char* text;
    std::uint16_t value;
    bool isNumber;  // parsed as value; else refused (and read as 0)
  };
  const Case cases[] = {
      {"", 0, true},       {"0", 0, true},
      {"18", 18, true},    {"  18 ", 18, true},
      {"007", 7, true},    {"65535", 65535, true},
      {" ", 0, true},      {"12\r\n", 12, true},  // pasted from a spreadsheet's cell
      {"\t4", 4, true},    {"65536", 0, false},
      {"70000", 0, false}, {"99999999999", 0, false},
      {"abc", 0, false},   {"4a", 0, false},
      {"-5", 0, false},    {"+5", 0, false},
      {"1 2", 0, false},   {"12.4", 0, false},
      {"12,4", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadUnsignedEntry(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ParseUnsignedEntry(c.text),
              c.isNumber ? std::optional<std::uint16_t>(c.value) : std::nullopt)
        << '"' << c.text << '"';
  }
}

TEST(UnsignedEntryTest, ZeroShowsAsAnEmptyField) {
  EXPECT_EQ(UnsignedEntryText(0), "");
  EXPECT_EQ(UnsignedEntryText(18), "18");
  EXPECT_EQ(UnsignedEntryText(65535), "65535");
}

}  // namespace
}  // namespace vernmark
