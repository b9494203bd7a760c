// The debug boxes and trace lines of the record file layer, in their order
// and words, for a realistic sequence: a copy, then a read past the end.
#include <filesystem>

#include "records/misc_file.h"
#include "records/record_file.h"
#include "support/core_fixture.h"

namespace vernmark::testing {
namespace {

// The expected texts below spell this number out as "Rec Size = 318", so the two must change
// together.
constexpr std::uint16_t kSize = 318;

// Splits a trace file into its lines, without their CR LF. Text after the last CR LF fails the
// expectation and is not returned.
std::vector<std::string> TraceLines(const std::string& path) {
  const std::string text = ReadText(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    // Going on with npos would wrap start round to 1 and read the file again from its second
    // character.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Two records are copied and then record 3 is asked for. That read still succeeds, and the
// FileRecs line after it shows the count of 2 that put the record past the end.
TEST_F(CoreTest, CopyAndReadShowTheirBoxesAndLinesInOrder) {
  const std::string source = Temp("00000000.TMP");
  const std::string destination = Data("VRNT0000.DAT");
  WriteAllBytes(source, Bytes(2 * kSize, 0x5A));
  App().debugMode = true;
  App().traceMode = true;
  int owner = 0;
  // Only the address counts: it is compared below with the owner recorded for each box.
  App().mainWindow = &owner;
  // None of the debug boxes is scripted here, so each gets OK as its answer.
  host_.AnswerUnscripted(kIdOk);

  ASSERT_EQ(FileCopy(destination, source), kOk);
  FileHandle handle = kNoFile;
  ASSERT_EQ(FileOpen(destination, handle, kOpenRead), kOk);
  std::array<std::uint8_t, kSize> buffer{};
  ASSERT_EQ(FileRead(handle, buffer.data(), kSize, 3), kOk);
  // FileClose sets the variable back to kNoFile, so the number is kept for the expected texts
  // first.
  const int h = handle;
  ASSERT_EQ(FileClose(handle), kOk);

  // The descriptors are the system's; read them back from the output.
  const std::vector<std::string> lines = TraceLines(App().traceFile);
  // Ends the test on any other count, because single lines are picked out by index next.
  ASSERT_EQ(lines.size(), 10u);
  int sourceHandle = 0, copyHandle = 0;
  // %*s skips the path without counting it, so a result of 1 means that the handle was read. It
  // stops at white space, so a path with a space in it would not match. A blank in the pattern
  // matches any run of white space, which leaves the exact spacing to the comparison of all lines
  // below.
  ASSERT_EQ(
      std::sscanf(lines[1].c_str(), "FileOpen()     Filename = %*s     Mode = READ     Handle = %i",
                  &sourceHandle),
      1);
  ASSERT_EQ(
      std::sscanf(lines[3].c_str(),
                  "FileOpen()     Filename = %*s     Mode = WRITE     Handle = %i", &copyHandle),
      1);
  // Cuts a text at 299 characters, so a very long directory path would make the expected text
  // differ.
  auto format = [](const char* f, auto... args) {
    char line[300];
    std::snprintf(line, sizeof line, f, args...);
    return std::string(line);
  };
  // The order matters as much as the words: the source is opened before the destination is
  // cleared, so a source that cannot be opened is found out while the destination still has its
  // contents.
  const std::vector<std::string> expectedLines = {
      "FileCopy()    Source File = " + source + "     Destination File = " + destination,
      format("FileOpen()     Filename = %s     Mode = READ     Handle = %i", source.c_str(),
             sourceHandle),
      "FileClearContents()    Filename = " + destination,
      format("FileOpen()     Filename = %s     Mode = WRITE     Handle = %i", destination.c_str(),
             copyHandle),
      format("FileClose()     Handle = %i", sourceHandle),
      format("FileClose()     Handle = %i", copyHandle),
      format("FileOpen()     Filename = %s     Mode = READ     Handle = %i", destination.c_str(),
             h),
      format("FileRead()     Handle = %i     Rec Size = 318     Rec No = 3", h),
      format("FileRecs()     Handle = %i     Num Recs = 2", h),
      format("FileClose()     Handle = %i", h),
  };
  EXPECT_EQ(lines, expectedLines);

  // Nine boxes against ten lines: FileCopy writes a trace line of its own but shows no box.
  const std::vector<std::string> expectedBoxes = {
      format("FileOpen()\n\nFilename = %s\nMode = READ\nHandle = %i", source.c_str(), sourceHandle),
      "FileClearContents()\n\nFilename = " + destination,
      format("FileOpen()\n\nFilename = %s\nMode = WRITE\nHandle = %i", destination.c_str(),
             copyHandle),
      format("FileClose()\n\nHandle = %i", sourceHandle),
      format("FileClose()\n\nHandle = %i", copyHandle),
      format("FileOpen()\n\nFilename = %s\nMode = READ\nHandle = %i", destination.c_str(), h),
      format("FileRead()\n\nHandle = %i\nRec Size = 318\nRec No = 3", h),
      format("FileRecs()\n\nHandle = %i\nNum Recs = 2", h),
      format("FileClose()\n\nHandle = %i", h),
  };
  EXPECT_EQ(host_.texts(), expectedBoxes);
  for (const RecordedBox& box : host_.boxes()) {
    EXPECT_EQ(box.caption, "Debug Mode");
    EXPECT_EQ(box.style, kBoxIconInformation);
    EXPECT_EQ(box.owner, &owner);
  }
}

// A record deletion writes the records that stay into a replacement file,
// which then replaces the file: its lines show that file's clearing and
// opening under the file's own name, the writes under its handle, and its
// close. The misc file's write through a replacement file shows the same
// lines as a write in place.
TEST_F(CoreTest, DeletionAndMiscWriteShowTheirLines) {
  const std::string path = Temp("00000000.TMP");
  // Two records with the first one deleted: the smallest file in which a record has to move.
  WriteAllBytes(path, Bytes(2 * kSize, 0x5A));
  App().traceMode = true;
  ASSERT_EQ(FileDeleteRecord(path, kSize, 1), kOk);
  std::vector<std::string> lines = TraceLines(App().traceFile);
  ASSERT_EQ(lines.size(), 10u);
  int kept = 0, replacement = 0;
  ASSERT_EQ(
      std::sscanf(lines[0].c_str(),
                  "FileOpen()     Filename = %*s     Mode = READ/WRITE     Handle = %i", &kept),
      1);
  // Both opens show the same path, so the handles are what tells the old file from its replacement
  // in the lines that follow.
  ASSERT_EQ(
      std::sscanf(lines[3].c_str(),
                  "FileOpen()     Filename = %*s     Mode = WRITE     Handle = %i", &replacement),
      1);
  auto format = [](const char* f, auto... args) {
    char line[300];
    std::snprintf(line, sizeof line, f, args...);
    return std::string(line);
  };
  // Record 2 is read through the old file's handle and written as record 1 through the
  // replacement's. The read and the write each log a count of their own file after their own line:
  // 2 for the old file, 0 for the replacement, which is still empty at that point.
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          format("FileOpen()     Filename = %s     Mode = READ/WRITE     Handle = %i", path.c_str(),
                 kept),
          format("FileRecs()     Handle = %i     Num Recs = 2", kept),
          "FileClearContents()    Filename = " + path,
          format("FileOpen()     Filename = %s     Mode = WRITE     Handle = %i", path.c_str(),
                 replacement),
          format("FileRead()     Handle = %i     Rec Size = 318     Rec No = 2", kept),
          format("FileRecs()     Handle = %i     Num Recs = 2", kept),
          format("FileWrite()     Handle = %i     Rec Size = 318     Rec No = 1", replacement),
          format("FileRecs()     Handle = %i     Num Recs = 0", replacement),
          format("FileClose()     Handle = %i", kept),
          format("FileClose()     Handle = %i", replacement),
      }));

  // Starts a new trace: TraceLines gives back the whole file, so the ten lines above would
  // otherwise come first.
  std::filesystem::remove(App().traceFile);
  MiscRecord record = PreviousTournamentRecord("VRNT0001.DAT");
  ASSERT_EQ(WriteMiscRecord(record, kPreviousTournamentRecord), kOk);
  lines = TraceLines(App().traceFile);
  ASSERT_EQ(lines.size(), 4u);
  const std::string misc = Data("VRNMISC.DAT");
  ASSERT_EQ(
      std::sscanf(lines[0].c_str(),
                  "FileOpen()     Filename = %*s     Mode = WRITE     Handle = %i", &replacement),
      1);
  // The count is 0 because nothing has been written yet when record 3 is placed. The filling of
  // records 1 and 2 adds no lines of its own.
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          format("FileOpen()     Filename = %s     Mode = WRITE     Handle = %i", misc.c_str(),
                 replacement),
          format("FileWrite()     Handle = %i     Rec Size = 128     Rec No = 3", replacement),
          format("FileRecs()     Handle = %i     Num Recs = 0", replacement),
          format("FileClose()     Handle = %i", replacement),
      }));
}

// kNoFile is printed as -1, and closing it counts as a success.
TEST_F(CoreTest, ClosingANeverOpenedVariableStillShowsItsBox) {
  App().debugMode = true;
  host_.Expect("Debug Mode", "FileClose()\n\nHandle = -1");
  FileHandle handle = kNoFile;
  EXPECT_EQ(FileClose(handle), kOk);
}

// These are the texts that the FileOpen lines show after "Mode =". An unknown mode gives an empty
// string and not a null pointer, which EXPECT_STREQ would tell apart, so the result can go
// straight into a %s.
TEST_F(CoreTest, OpenModeTextsIncludeAnEmptyOneForUnknownModes) {
  EXPECT_STREQ(OpenModeText(0), "READ");
  EXPECT_STREQ(OpenModeText(1), "WRITE");
  EXPECT_STREQ(OpenModeText(2), "READ/WRITE");
  EXPECT_STREQ(OpenModeText(3), "");
}

}  // namespace
}  // namespace vernmark::testing
