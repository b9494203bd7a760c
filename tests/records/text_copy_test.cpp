/*
 * Checks that TruncateString cuts a string in place and leaves one already short enough unchanged.
 */
#include "records/text_copy.h"

#include <gtest/gtest.h>

namespace vernmark {
namespace {

TEST(TextCopy, TruncateKeepsAtMostTheGivenLength) {
  std::string text = "Open";
  TruncateString(text, 2);
  EXPECT_EQ(text, "Op");
  TruncateString(text, 10);
  EXPECT_EQ(text, "Op");
}

}  // namespace
}  // namespace vernmark
