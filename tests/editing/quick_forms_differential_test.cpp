// The quick forms change nothing: random sequences of the chooser's edits
// (new records, renames to equal names and to names that differ only in
// letter case, deletions, ids freed and given again, flights and groups
// chosen for players, some steps from a working file an earlier failure
// left closed) run record by record on one working file and in the quick
// forms on another, and after every step the two files are the same byte
// for byte, as are the lists, the selections and the counts.
#include <filesystem>
#include <random>

#include "editing/player_editor.h"
#include "editing/text_record_editor.h"
#include "editing_fixture.h"
#include "tournament/current_tournament.h"

namespace vernmark::testing {
namespace {

// Names with equal keys ("Smith", "smith", "SMITH"), a trailing blank, a
// byte above 127 and one that sorts before every letter.
const char* const kNames[] = {"Smith", "smith", "SMITH", "Smith ",   "Adams", "adams",
                              "Brown", "_Open", "Zed",   "\xC4ngel", "Baird", ""};

// One step, drawn once and played on both working files.
struct Step {
  SelectionMode mode = kSelectPlayers;
  enum Action { kNew, kEdit, kDelete, kCount } action = kNew;
  int index = 0;  // the entry selected, modulo the list's length
  std::string first;
  std::string last;      // a player's; a flight's or group's name
  int flightChoice = 0;  // 0 keeps the editor's choice, else entry choice - 1 (modulo)
  int groupChoice = 0;
  bool cancelled = false;
  bool closedFirst = false;  // the working file starts closed, as a failure can leave it
};

Step DrawStep(std::mt19937& random) {
  Step step;
  const SelectionMode modes[] = {kSelectPlayers, kSelectPlayers, kSelectPlayers, kSelectFlights,
                                 kSelectGroups};
  step.mode = modes[random() % std::size(modes)];
  const unsigned action = random() % 20;
  step.action = action < 9    ? Step::kNew
                : action < 15 ? Step::kEdit
                : action < 19 ? Step::kDelete
                              : Step::kCount;
  step.index = static_cast<int>(random() % 64);
  step.first = kNames[random() % std::size(kNames)];
  step.last = kNames[random() % std::size(kNames)];
  if (step.mode != kSelectPlayers && step.last.empty()) step.last = "Blue";
  if (step.mode == kSelectPlayers && step.first.empty() && step.last.empty()) step.last = "Jones";
  step.flightChoice = static_cast<int>(random() % 5);
  step.groupChoice = static_cast<int>(random() % 5);
  step.cancelled = random() % 12 == 0;
  step.closedFirst = random() % 8 == 0;
  return step;
}

// The editors as the user fills them in for the step, through the editors'
// own code.
class StepEditors : public EditorRunner {
 public:
  int RunEditor(EditorDialog editor, WindowHandle owner, std::uint16_t ordinal,
                TournamentRecord& record) override {
    if (step.cancelled) return kEditorCancelled;
    switch (editor) {
      case EditorDialog::kEditPlayerDialog: {
        FakeList flights;
        FakeList groups;
        PlayerForm form =
            OpenPlayerEditor(ordinal, record, CurrentTournament().remembered, flights, groups);
        form.firstName = step.first;
        form.lastName = step.last;
        Choose(flights, step.flightChoice);
        Choose(groups, step.groupChoice);
        return PlayerEditorOk(owner, ordinal, form, flights, groups, record,
                              CurrentTournament().remembered)
                       .endDialog
                   ? kEditorOk
                   : kEditorCancelled;
      }
      case EditorDialog::kEditFlightDialog: {
        TextRecordForm form = LoadTextRecordForm(kFlightEditor, record);
        form[kNameField] = step.last;
        return TextRecordEditorOk(kFlightEditor, owner, form, record).endDialog ? kEditorOk
                                                                                : kEditorCancelled;
      }
      default: {
        TextRecordForm form = LoadTextRecordForm(kGroupEditor, record);
        form[kNameField] = step.last;
        return TextRecordEditorOk(kGroupEditor, owner, form, record).endDialog ? kEditorOk
                                                                               : kEditorCancelled;
      }
    }
  }

  Step step;

 private:
  static void Choose(FakeList& list, int choice) {
    if (choice == 0 || list.entries.empty()) return;
    list.Select((choice - 1) % static_cast<int>(list.entries.size()));
  }
};

// What one side holds between steps: its working file and the state of the
// run that the edits use.
struct Side {
  std::string fileName;
  FileHandle file = kNoFile;
  std::uint16_t rememberedFlight = 0;
  std::uint16_t rememberedGroup = 0;
};

// What a step shows, to be compared between the sides.
struct Seen {
  std::vector<std::string> entries;
  int selected = kNoSelection;
  int result = 0;
  RecordCounts counts;
  std::vector<std::string> boxes;
};

class QuickFormsDifferentialTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    host_.AnswerUnscripted(kIdYes);
    (void)FileClose(App().workingFile);
    const Bytes start = ReadAllBytes(App().workingFileName);
    sides_[0].fileName = Temp("00000001.TMP");
    sides_[1].fileName = Temp("00000002.TMP");
    for (Side& side : sides_) {
      WriteAllBytes(side.fileName, start);
      ASSERT_EQ(FileOpen(side.fileName, side.file, kOpenReadWrite), kOk);
    }
  }
  void TearDown() override {
    for (Side& side : sides_) (void)FileClose(side.file);
    App().workingFile = kNoFile;
    EditingTest::TearDown();
  }

  // Plays the step on one side: record by record (side 0) or in the quick
  // forms where the modes allow them (side 1).
  Seen Play(int which, const Step& step) {
    Side& side = sides_[which];
    AppContext& app = App();
    app.workingFileName = side.fileName;
    app.workingFile = side.file;
    CurrentTournament().remembered.flightId = side.rememberedFlight;
    CurrentTournament().remembered.groupId = side.rememberedGroup;
    if (step.closedFirst) {
      EXPECT_EQ(FileClose(app.workingFile), kOk);
    }
    SetQuickFormsEnabled(which == 1);
    host_.clear();
    Seen seen = PlayHere(step);
    side.file = app.workingFile;
    side.rememberedFlight = CurrentTournament().remembered.flightId;
    side.rememberedGroup = CurrentTournament().remembered.groupId;
    SetQuickFormsEnabled(true);
    return seen;
  }

  // Plays the step on the working file in the context.
  Seen PlayHere(const Step& step) {
    Seen seen;
    FakeList list;
    editors_.step = step;
    SelectionController chooser(step.mode, &mainWindow_, list, editors_,
                                CurrentTournament().header);
    chooser.Open();
    if (!list.entries.empty()) list.Select(step.index % static_cast<int>(list.entries.size()));
    switch (step.action) {
      case Step::kNew:
        chooser.New();
        break;
      case Step::kEdit:
        chooser.Edit();
        break;
      case Step::kDelete:
        chooser.Delete();
        break;
      case Step::kCount:
        EXPECT_EQ(CountRecords(), kOk);
        seen.counts = Counts();
        break;
    }
    seen.entries = list.entries;
    seen.selected = list.selected;
    seen.result = chooser.Result();
    seen.boxes = host_.texts();
    return seen;
  }

  Side sides_[2];
  StepEditors editors_;
  int mainWindow_ = 0;
};

TEST_F(QuickFormsDifferentialTest, RandomEditsLeaveTheSameFilesInBothForms) {
  for (const unsigned seed : {1u, 2u}) {
    std::mt19937 random(seed);
    for (int n = 0; n < 150; ++n) {
      const Step step = DrawStep(random);
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(n));
      const Seen slow = Play(0, step);
      const Seen quick = Play(1, step);
      ASSERT_EQ(ReadAllBytes(sides_[1].fileName), ReadAllBytes(sides_[0].fileName));
      ASSERT_EQ(quick.entries, slow.entries);
      EXPECT_NE(sides_[0].file, kNoFile);
      EXPECT_NE(sides_[1].file, kNoFile);
      EXPECT_EQ(quick.selected, slow.selected);
      EXPECT_EQ(quick.result, slow.result);
      EXPECT_EQ(quick.boxes, slow.boxes);
      for (const std::string& box : quick.boxes) EXPECT_EQ(box.find("Cannot"), std::string::npos);
      EXPECT_EQ(quick.counts.players, slow.counts.players);
      EXPECT_EQ(quick.counts.flights, slow.counts.flights);
      EXPECT_EQ(quick.counts.groups, slow.counts.groups);
      EXPECT_EQ(sides_[1].rememberedFlight, sides_[0].rememberedFlight);
      EXPECT_EQ(sides_[1].rememberedGroup, sides_[0].rememberedGroup);
    }
  }
  // The runs grew fields of their own: each kind holds records.
  EXPECT_GT(ReadAllBytes(sides_[0].fileName).size(), 20u * kTournamentRecordSize);
}

// Records that arrive unsorted (a restored file, an import) are sorted by
// the same exchanges in both forms, equal names included.
TEST_F(QuickFormsDifferentialTest, AnUnsortedFileIsSortedAlikeInBothForms) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<TournamentRecord> records(1);
    records[0].setKind(kHeaderKind);
    const int count = 2 + static_cast<int>(random() % 30);
    for (int i = 0; i < count; ++i) {
      TournamentRecord record;
      const char kinds[] = {kPlayerKind, kPlayerKind, kFlightKind, kGroupKind, kBlankKind};
      record.setKind(kinds[random() % std::size(kinds)]);
      if (record.kind() == kPlayerKind) {
        PlayerRecord(record).setId(static_cast<std::uint16_t>(i + 1));
        PlayerRecord(record).setFirstName(kNames[random() % std::size(kNames)]);
        PlayerRecord(record).setLastName(kNames[random() % std::size(kNames)]);
      } else if (record.kind() != kBlankKind) {
        FlightRecord(record).setId(static_cast<std::uint16_t>(i + 1));
        FlightRecord(record).setName(kNames[random() % std::size(kNames)]);
      }
      records.push_back(record);
    }
    Bytes results[2];
    for (int which = 0; which < 2; ++which) {
      (void)FileClose(sides_[which].file);
      (void)FileClearContents(sides_[which].fileName);
      ASSERT_EQ(FileOpen(sides_[which].fileName, sides_[which].file, kOpenReadWrite), kOk);
      App().workingFileName = sides_[which].fileName;
      App().workingFile = sides_[which].file;
      for (std::size_t r = 0; r < records.size(); ++r) {
        TournamentRecord stored = records[r];
        ASSERT_EQ(FileWrite(App().workingFile, stored.data(), kTournamentRecordSize,
                            static_cast<RecordNumber>(r + 1)),
                  kOk);
      }
      SetQuickFormsEnabled(which == 1);
      EXPECT_EQ(SortPlayers(), kOk);
      EXPECT_EQ(SortFlights(), kOk);
      EXPECT_EQ(SortGroups(), kOk);
      SetQuickFormsEnabled(true);
      results[which] = ReadAllBytes(sides_[which].fileName);
    }
    ASSERT_EQ(results[1], results[0]);
  }
}

// In debug and trace mode every edit runs record by record whatever the
// quick forms would do: the boxes and the trace lines are the same with the
// quick forms allowed and with them turned off.
TEST_F(QuickFormsDifferentialTest, DebugAndTraceModeShowEveryRecordOperation) {
  std::vector<Step> steps;
  for (const char* name : {"Smith", "adams", "Brown", "smith"}) {
    Step step;
    step.last = name;
    step.flightChoice = 1;
    steps.push_back(step);
  }
  Step flight;
  flight.mode = kSelectFlights;
  flight.last = "Blue";
  steps.insert(steps.begin(), flight);
  Step rename = steps[2];
  rename.action = Step::kEdit;
  rename.last = "Zed";
  steps.push_back(rename);
  Step remove = rename;
  remove.action = Step::kDelete;
  steps.push_back(remove);
  Step count = rename;
  count.action = Step::kCount;
  steps.push_back(count);

  const Bytes start = ReadAllBytes(sides_[0].fileName);
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug mode" : "trace mode");
    std::string traces[2];
    std::vector<std::string> boxes[2];
    for (const bool allowed : {true, false}) {
      (void)FileClose(sides_[0].file);
      WriteAllBytes(sides_[0].fileName, start);
      std::filesystem::remove(App().traceFile);
      App().workingFileName = sides_[0].fileName;
      ASSERT_EQ(FileOpen(sides_[0].fileName, App().workingFile, kOpenReadWrite), kOk);
      CurrentTournament().remembered.flightId = 0;
      CurrentTournament().remembered.groupId = 0;
      App().debugMode = debug;
      App().traceMode = !debug;
      SetQuickFormsEnabled(allowed);
      host_.clear();
      for (const Step& step : steps) {
        editors_.step = step;
        PlayHere(step);
      }
      boxes[allowed] = host_.texts();
      App().debugMode = false;
      App().traceMode = false;
      SetQuickFormsEnabled(true);
      sides_[0].file = App().workingFile;
      traces[allowed] = debug ? "" : ReadText(App().traceFile);
    }
    EXPECT_EQ(traces[1], traces[0]);
    EXPECT_EQ(boxes[1], boxes[0]);
    std::string shown = traces[0];
    for (const std::string& box : boxes[0]) shown += box;
    EXPECT_NE(shown.find("FileRead()"), std::string::npos);
  }
}

}  // namespace
}  // namespace vernmark::testing
