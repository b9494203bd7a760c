#include "records/text_copy.h"

#include <gtest/gtest.h>

namespace vernmark {
namespace {

TEST(TextCopy, CopiesCutAndTruncate) {
  std::string text = "stale";
  CopyString(text, "Spring Open");
  EXPECT_EQ(text, "Spring Open");
  CopyStringMax(text, "Spring Open", 6);
  EXPECT_EQ(text, "Spring");
  CopyStringMax(text, "Open", 50);
  EXPECT_EQ(text, "Open");
  TruncateString(text, 2);
  EXPECT_EQ(text, "Op");
  TruncateString(text, 10);
  EXPECT_EQ(text, "Op");
}

}  // namespace
}  // namespace vernmark
