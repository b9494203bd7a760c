#include "editing/unsigned_entry.h"

#include <gtest/gtest.h>

namespace vernmark {
namespace {

TEST(UnsignedEntryTest, OnlyAnUnsignedWholeNumberUpTo65535IsRead) {
  struct Case {
    const char* text;
    std::uint16_t value;
  };
  const Case cases[] = {
      {"", 0},          {"0", 0},     {"18", 18},   {"  18 ", 18},      {"007", 7},
      {"65535", 65535}, {"65536", 0}, {"70000", 0}, {"99999999999", 0}, {"abc", 0},
      {"4a", 0},        {"-5", 0},    {"+5", 0},    {"1 2", 0},         {" ", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadUnsignedEntry(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(UnsignedEntryTest, ZeroShowsAsAnEmptyField) {
  EXPECT_EQ(UnsignedEntryText(0), "");
  EXPECT_EQ(UnsignedEntryText(18), "18");
  EXPECT_EQ(UnsignedEntryText(65535), "65535");
}

}  // namespace
}  // namespace vernmark
