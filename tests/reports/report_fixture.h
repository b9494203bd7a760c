// A tournament to report on: the header in memory and in the working file,
// with groups, flights and players appended in name order, a preview
// window that records what the preview asks of it, and the recording
// device with fixed metrics (8 across, 16 down) to draw on.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "base/app_context.h"
#include "records/misc_file.h"
#include "records/record_file.h"
#include "reports/report_lines.h"
#include "reports/report_preview.h"
#include "support/recording_device.h"
#include "support/working_file_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_record.h"

namespace vernmark::testing {

// What the preview did to its window.
class FakePreviewWindow : public PreviewWindow {
 public:
  struct Scroll {
    DeviceRect area;
    int dx = 0;
    int dy = 0;
  };

  explicit FakePreviewWindow(RecordingDevice& device) : device_(device) {}

  WindowHandle handle() override { return this; }
  void SetCaption(const std::string& text) override { caption = text; }
  bool ReadLineMetrics(LineMetrics& metrics) override { return device_.GetLineMetrics(metrics); }
  DeviceRect LineFrame() override { return frame; }
  void SetScrollRange(int id, int maximum) override { ranges[id] = maximum; }
  void SetScrollPosition(int id, int position) override { positions[id] = position; }
  void ScrollArea(const DeviceRect& area, int dx, int dy) override {
    scrolls.push_back({area, dx, dy});
  }
  void Invalidate(const DeviceRect& area) override { invalidated.push_back(area); }
  void UpdateNow() override { ++updates; }

  // The frame of the line area: the preview's lines area is then
  // {12, 25, 564, 277} (half a character and a third of a line inside),
  // room for 15 whole lines.
  DeviceRect frame{8, 20, 568, 282};
  std::string caption;
  std::map<int, int> ranges;
  std::map<int, int> positions;
  std::vector<Scroll> scrolls;
  std::vector<DeviceRect> invalidated;
  int updates = 0;

 private:
  RecordingDevice& device_;
};

class ReportTest : public WorkingFileTest {
 protected:
  void SetUp() override {
    WorkingFileTest::SetUp();
    SetHeader("Spring Cup", kHandicap);
  }

  void SetHeader(const std::string& name, std::uint16_t method) {
    StoreHeader(HeaderOf(name, method));
  }

  // The working file holds a new tournament of that name, with no groups,
  // flights or players.
  void NewTournament(const std::string& name = "Spring Cup", std::uint16_t method = kHandicap) {
    ASSERT_EQ(FileClose(App().workingFile), kOk);
    ASSERT_EQ(FileClearContents(App().workingFileName), kOk);
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    SetHeader(name, method);
    lastPlayerId_ = 0;
  }

  void AddGroup(std::uint16_t id, const std::string& name, const std::string& startingHole = "",
                const std::string& teeTime = "", const std::string& otherInfo = "") {
    Append(GroupOf(id, name, startingHole, teeTime, otherInfo));
  }
  void AddFlight(std::uint16_t id, const std::string& name, const std::string& otherInfo = "") {
    Append(FlightOf(id, name, otherInfo));
  }
  // A player with the next id.
  RecordNumber AddPlayer(PlayerFields wanted) {
    wanted.id = ++lastPlayerId_;
    return Append(PlayerOf(wanted));
  }
  // A card whose gross score is the total: 4s from hole 1 on, the rest on
  // the last of them.
  static HoleArray GrossOf(unsigned total) {
    HoleArray scores{};
    for (std::size_t hole = 0; hole < kHoleCount && total > 0; ++hole) {
      const unsigned score = hole + 1 == kHoleCount || total <= 8 ? total : 4;
      scores[hole] = static_cast<std::uint16_t>(score);
      total -= score;
    }
    return scores;
  }
  static HoleArray Holes(std::initializer_list<std::uint16_t> scores) {
    HoleArray holes{};
    std::size_t hole = 0;
    for (const std::uint16_t score : scores) holes[hole++] = score;
    return holes;
  }

  std::vector<std::uint16_t> ReportSelectedFlags() {
    const RecordCount count = WorkingRecordCount();
    std::vector<std::uint16_t> flags;
    for (RecordNumber r = 2; r <= count; ++r) {
      const TournamentRecord record = ReadWorking(r);
      if (record.kind() == kPlayerKind) flags.push_back(ConstPlayerRecord(record).reportSelected());
    }
    return flags;
  }

  // The DATA directory becomes a plain file, so the misc file cannot open.
  void BreakDataDirectory() {
    std::string path = App().dataDirectory;
    path.pop_back();
    std::filesystem::remove_all(path);
    WriteAllBytes(path, {});
  }

  void StoreMisc(std::int32_t number, MiscRecord record) {
    ASSERT_EQ(WriteMiscRecord(record, number), kOk);
  }
  MiscRecord ReadMisc(std::int32_t number) {
    MiscRecord record;
    EXPECT_EQ(ReadMiscRecord(record, number), kOk);
    return record;
  }

  // Every line of a work file.
  template <typename Line>
  static std::vector<Line> LinesOf(FileHandle workFile) {
    RecordCount count = 0;
    EXPECT_EQ(FileRecs(workFile, Line::kSize, count), kOk);
    std::vector<Line> lines(static_cast<std::size_t>(count));
    for (RecordNumber n = 1; n <= count; ++n) EXPECT_EQ(ReadLine(workFile, lines[n - 1], n), kOk);
    return lines;
  }

  // An empty report work file of its own, open for a build.
  FileHandle OpenWorkFile() {
    FileHandle handle = kNoFile;
    const std::string name = "report" + std::to_string(workFiles_.size()) + ".TMP";
    EXPECT_EQ(FileOpen(Temp(name), handle, kOpenReadWrite), kOk);
    workFiles_.push_back(handle);
    return handle;
  }
  void TearDown() override {
    for (FileHandle& handle : workFiles_) (void)FileClose(handle);
    CloseOpenPreviewFiles();
    CoreTest::TearDown();
  }
  virtual void CloseOpenPreviewFiles() {}

  // The names of the files in TEMP.
  std::vector<std::string> TempFiles() const { return ListNames(App().tempDirectory); }

  RecordingDevice device_;
  FakePreviewWindow window_{device_};
  std::uint16_t lastPlayerId_ = 0;
  std::vector<FileHandle> workFiles_;
};

// The preview of one report over the fixture's tournament.
template <typename Report>
class PreviewTest : public ReportTest {
 protected:
  void OpenAndBuild() {
    preview_.Open();
    preview_.Build();
  }
  void Paint() {
    device_.clear();
    preview_.Paint(device_, report_.state().bodyArea);
  }
  void PaintAll() {
    device_.clear();
    preview_.Paint(device_, {0, 0, 600, 400});
  }
  void CloseOpenPreviewFiles() override {
    if (!report_.state().workFileName.empty()) (void)FileClose(report_.state().workFile);
  }
  // The texts drawn in the line area, in order.
  std::vector<std::string> LineTexts() const {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : device_.drawn())
      if (drawn.clip == report_.state().bodyArea) texts.push_back(drawn.text);
    return texts;
  }
  std::vector<std::string> HeadingTexts() const {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : device_.drawn())
      if (drawn.clip == report_.state().headerArea) texts.push_back(drawn.text);
    return texts;
  }

  Report report_{CurrentTournament().header};
  ReportPreview preview_{report_, window_};
};

}  // namespace vernmark::testing
