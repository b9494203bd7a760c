#include "base/record_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace vernmark {
namespace {

// The check itself, on small records of 8 bytes: it is what keeps every
// real layout sound while the program is built.
TEST(RecordLayoutTest, FieldsMustLieInTheRecordAndShareNoByte) {
  struct Case {
    std::vector<FieldPlace> fields;
    bool sound;
  };
  const Case cases[] = {
      {{{0, 2}, {2, 2}, {4, 4}}, true},  // side by side, the last one ending with the record
      {{{4, 4}, {0, 2}}, true},          // in any order, with a gap
      {{{0, 2}, {1, 2}}, false},         // one byte shared
      {{{2, 4}, {0, 8}}, false},         // one field inside another
      {{{6, 4}}, false},                 // past the record's end
      {{{0, 2}, {3, 0}}, false},         // a field of no bytes
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(IsSoundLayout(cases[i].fields, 8), cases[i].sound) << "case " << i;
  }
  constexpr WordField kWord{6};
  static_assert(LayoutOf(ByteField{0}, LongField{1}, kWord)[2].offset == 6);
  static_assert(!IsSoundLayout(LayoutOf(ByteField{0}, LongField{1}, RecordField<3>{4}), 8));
  EXPECT_EQ(std::size_t{kWord}, 6u);
}

}  // namespace
}  // namespace vernmark
