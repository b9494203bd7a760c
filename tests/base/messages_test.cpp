/*
 * Checks how messages reach the user and the trace file. ShowMessage formats its text, looks up
 * the caption by code and passes owner and style to the host, which records each box and answers
 * with the scripted button. TraceWrite formats the same way but appends a CRLF line to the file
 * named in App().traceFile. Tests must queue an expected box before the call that shows it.
 */
#include "base/messages.h"

#include "base/trace.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

TEST_F(CoreTest, ShowMessageTakesItsCaptionFromTheTable) {
  struct Case {
    std::uint16_t code;
    const char* caption;
  };
  // Codes 0 and 18 lie just outside the table and give an empty caption, not a failure.
  const Case cases[] = {{1, "Save Tournament"},
                        {7, "Vernmark"},
                        {9, "Edit Course / Par"},
                        {15, "Debug Mode"},
                        {16, "Trace Mode"},
                        {17, "Print Individual Player"},
                        {0, ""},
                        {18, ""}};
  // Serves only as an address to compare, to show that the owner is handed on unchanged.
  int owner = 0;
  for (const Case& c : cases) {
    host_.Expect(c.caption, "Players must be defined.", kIdOk);
    EXPECT_EQ(ShowMessage(&owner, c.code, kBoxIconStop, "%s", "Players must be defined."), kIdOk);
    EXPECT_EQ(host_.boxes().back().owner, &owner);
    EXPECT_EQ(host_.boxes().back().style, kBoxIconStop);
  }
}

TEST_F(CoreTest, ShowMessageReturnsTheButtonPressed) {
  host_.Expect("Vernmark", "Do you wish to save your changes to \"Open\"?", kIdCancel);
  EXPECT_EQ(ShowMessage(nullptr, kCaptionVernmark, kBoxIconQuestion | kBoxYesNoCancel,
                        "Do you wish to save your changes to \"%s\"?", "Open"),
            kIdCancel);
}

// The limit applies to the formatted text. The line end is added after the cut, so the traced line
// takes 251 bytes.
TEST_F(CoreTest, LongTextsAreCutAt249Characters) {
  const std::string long300(300, 'x');
  host_.Expect("Vernmark", std::string(249, 'x'));
  ShowMessage(nullptr, kCaptionVernmark, kBoxIconInformation, "%s", long300.c_str());
  App().traceMode = true;
  TraceWrite("%s", long300.c_str());
  EXPECT_EQ(ReadText(App().traceFile), std::string(249, 'x') + "\r\n");
}

TEST_F(CoreTest, FileLayerErrorsHaveNoOwnerAndFixedCaptions) {
  host_.Expect("System Error", "Cannot open file.")
      .Expect("System Memory Error", "Cannot allocate memory.");
  ShowSystemError("Cannot open file.");
  ShowMemoryError("Cannot allocate memory.");
  for (const RecordedBox& box : host_.boxes()) {
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.style, kBoxIconStop);
  }
}

TEST_F(CoreTest, TraceAppendsLinesAndSurvivesTheFileGoingAway) {
  TraceWrite("***** BEGIN TRACE FILE *****");
  TraceWrite("Handle = %i", 5);
  EXPECT_EQ(ReadText(App().traceFile), "***** BEGIN TRACE FILE *****\r\nHandle = 5\r\n");
  // The next write creates the file anew, so it holds only the line written after the removal.
  std::filesystem::remove(App().traceFile);
  TraceWrite("***** END TRACE FILE *****");
  EXPECT_EQ(ReadText(App().traceFile), "***** END TRACE FILE *****\r\n");

  // A trace file that cannot be opened loses the line and shows nothing.
  App().traceFile = App().moduleDirectory + "NOWHERE/VRN.TRC";
  // The directory NOWHERE does not exist, so the open fails.
  TraceWrite("lost");
  EXPECT_TRUE(host_.boxes().empty());
}

}  // namespace
}  // namespace vernmark::testing
