#include "tournament/tournament_lifecycle.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "records/misc_file.h"
#include "records/system_calls.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

class LifecycleTest : public TournamentTest {
 protected:
  // Makes the tournament file of that number current, as the Load command
  // does.
  void Load(int number) { ASSERT_EQ(LoadTournament(Data(TournamentFileName(number))), kOk); }
  Bytes WorkingBytes() const { return ReadAllBytes(App().workingFileName); }
};

TEST_F(LifecycleTest, TheFirstSaveTakesTheLowestFreeNumberAndTheNextSavesChanges) {
  WriteTournamentFile(0, "Club Cup");
  WriteAllBytes(Data("VRNT0001.DAT"), {});  // an empty file holds no name
  TournamentRecord notAHeader = HeaderOf("Spring Open");
  notAHeader.bytes[HeaderRecord::kSignatureOffset + 3] =
      'X';  // the signature spoilt: never a duplicate
  WriteRecordFile(Data("VRNT0003.DAT"), {notAHeader});
  WriteWorkingRecord(PlayerOf(1, "Smith"), 2);
  Type("Spring Open", kHandicap);

  host_.Expect("Save Tournament", "New tournament \"Spring Open\" has been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0002.DAT"));
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), WorkingBytes());
  const TournamentRecord header = ReadRecord(Data("VRNT0002.DAT"), 1);
  EXPECT_EQ(header, CurrentTournament().header);  // the header in memory stays plain
  EXPECT_EQ(ConstHeaderRecord(header).tournamentName(), "Spring Open");
  EXPECT_EQ(ConstHeaderRecord(header).scoringMethod(), kHandicap);
  EXPECT_TRUE(HasTournamentSignature(header));
  EXPECT_EQ(display_.title, "Vernmark - Spring Open");
  EXPECT_EQ(display_.countsLine, "Players:  1     Groups:  0     Flights:  0");
  ASSERT_EQ(host_.boxes().size(), 1u);
  EXPECT_EQ(host_.boxes()[0].owner, &mainWindow_);
  EXPECT_EQ(host_.boxes()[0].style, kBoxIconInformation);

  // Its own file holds the same name and is left out of the check.
  WriteWorkingRecord(PlayerOf(2, "Jones"), 3);
  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0002.DAT"));
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), WorkingBytes());
  EXPECT_EQ(display_.countsLine, "Players:  2     Groups:  0     Flights:  0");
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(LifecycleTest, ARefusedSaveWritesNothingAndTheTournamentStaysNew) {
  struct Case {
    std::string name;
    std::uint16_t method;
    const char* message;
  };
  const Case cases[] = {
      {std::string(51, 'N'), kScratch, "Tournament Name must be 50 characters or less."},
      {"", kScratch, "Tournament Name must be entered."},
      {"Autumn Open", kNoMethod, "Scoring Method must be selected."},
      {"spring OPEN", kScratch, "Duplicate tournament name."},
  };
  WriteTournamentFile(0, "Spring Open");
  const Bytes saved = ReadAllBytes(Data("VRNT0000.DAT"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CurrentTournament().header.clear();
    Type(c.name, c.method);
    host_.Expect("Save Tournament", c.message);
    std::uint16_t isNew = 0;
    EXPECT_EQ(SaveTournament(isNew), kFailed);
    EXPECT_EQ(CurrentTournament().tournamentFileName, "");
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"VRNT0000.DAT"});
    EXPECT_EQ(ReadAllBytes(Data("VRNT0000.DAT")), saved);
    EXPECT_TRUE(WorkingBytes().empty());
    EXPECT_EQ(host_.waitDepth(), 0);
  }
}

TEST_F(LifecycleTest, ChangesAreWhatMakesTheWorkingFileDifferFromTheSavedOne) {
  WriteTournamentFile(4, "Spring Open", {PlayerOf(1, "Smith", 10)});
  Load(4);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::uint16_t changed;
  };
  const Step steps[] = {
      {"right after the load", [] {}, 0},
      {"a handicap edited", [&] { WriteWorkingRecord(PlayerOf(1, "Smith", 12), 2); }, 1},
      {"the handicap back to its saved value",
       [&] { WriteWorkingRecord(PlayerOf(1, "Smith", 10), 2); }, 0},
      {"a new name typed", [&] { Type("Spring Open II", kHandicap); }, 1},
      {"the old name typed again", [&] { Type("Spring Open", kHandicap); }, 0},
      {"another method chosen", [&] { Type("Spring Open", kScratch); }, 1},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(ChangesNotSaved(), step.changed) << step.what;
  }
}

TEST_F(LifecycleTest, TheSaveQuestionGoesOnOrStopsByTheAnswer) {
  struct Case {
    const char* what;
    int answer;
    std::string typedName;
    const char* refusal;  // the save's message, if it is refused
    bool goesOn;
    std::uint16_t changedAfter;
  };
  const Case cases[] = {
      {"Cancel", kIdCancel, "Spring Open", nullptr, false, 1},
      {"No", kIdNo, "Spring Open", nullptr, true, 1},
      {"Yes", kIdYes, "Spring Open", nullptr, true, 0},
      {"Yes and a refused save", kIdYes, "", "Tournament Name must be entered.", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteTournamentFile(0, "Spring Open", {PlayerOf(1, "Smith", 10)});
    Load(0);
    WriteWorkingRecord(PlayerOf(1, "Smith", 12), 2);
    Type(c.typedName, kHandicap);
    host_.Expect("Vernmark", "Do you wish to save your changes before exiting?", c.answer);
    if (c.refusal) host_.Expect("Save Tournament", c.refusal);
    EXPECT_EQ(ExitSaveCheck(), c.goesOn);
    EXPECT_EQ(ChangesNotSaved(), c.changedAfter);
    EXPECT_EQ(host_.boxes().front().style, kBoxIconQuestion | kBoxYesNoCancel);
    host_.clear();
  }
}

TEST_F(LifecycleTest, ANeverSavedTournamentIsDiscardedWithoutAQuestion) {
  WriteTournamentFile(0, "Club Cup", {PlayerOf(1, "Jones")});
  const auto enterDraft = [&] {
    Type("Draft", kScratch);
    WriteWorkingRecord(PlayerOf(1, "Smith"), 2);
    WriteWorkingRecord(PlayerOf(2, "Brown"), 3);
    CurrentTournament().remembered.flightId = 3;
    CurrentTournament().remembered.groupId = 4;
  };

  enterDraft();
  CreateTournamentCommand();
  EXPECT_TRUE(WorkingBytes().empty());
  EXPECT_EQ(CurrentTournament().header, NewTournamentHeader());
  EXPECT_EQ(CurrentTournament().tournamentFileName, "");
  EXPECT_EQ(display_.name, "");
  EXPECT_EQ(display_.method, kNoMethod);
  EXPECT_EQ(display_.title, "Vernmark - [new tournament]");
  EXPECT_EQ(display_.countsLine, "Players:  0     Groups:  0     Flights:  0");
  EXPECT_EQ(display_.focusRequests, 1);
  EXPECT_EQ(CurrentTournament().remembered.flightId + CurrentTournament().remembered.groupId, 0);

  enterDraft();
  LoadTournamentCommand([] { return 0; });  // 0 is a number, not a cancel
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0000.DAT"));
  EXPECT_EQ(WorkingBytes(), ReadAllBytes(Data("VRNT0000.DAT")));
  EXPECT_EQ(display_.name, "Club Cup");
  EXPECT_EQ(display_.method, kHandicap);
  EXPECT_EQ(display_.title, "Vernmark - Club Cup");
  EXPECT_EQ(display_.countsLine, "Players:  1     Groups:  0     Flights:  0");
  EXPECT_EQ(CurrentTournament().remembered.flightId + CurrentTournament().remembered.groupId, 0);
  EXPECT_TRUE(host_.boxes().empty());
}

TEST_F(LifecycleTest, LoadAsksAboutChangesOnlyOnceATournamentIsChosen) {
  WriteTournamentFile(0, "Spring Open", {PlayerOf(1, "Smith", 10)});
  // A blank record 1 is taken as it is: no name, no method.
  WriteRecordFile(Data("VRNT0007.DAT"), {TournamentRecord{}, PlayerOf(1, "A"), PlayerOf(2, "B")});
  Load(0);
  WriteWorkingRecord(PlayerOf(1, "Smith", 12), 2);

  int dialogRuns = 0;
  LoadTournamentCommand([&] {
    ++dialogRuns;
    return -1;
  });
  EXPECT_EQ(dialogRuns, 1);
  EXPECT_TRUE(host_.boxes().empty());
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0000.DAT"));
  EXPECT_EQ(ChangesNotSaved(), 1);

  host_.Expect("Vernmark", "Do you wish to save your changes to \"Spring Open\"?", kIdNo);
  LoadTournamentCommand([] { return 7; });
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0007.DAT"));
  EXPECT_EQ(CurrentTournament().header, TournamentRecord{});
  EXPECT_EQ(display_.name, "");
  EXPECT_EQ(display_.method, kNoMethod);
  EXPECT_EQ(display_.countsLine, "Players:  2     Groups:  0     Flights:  0");
  EXPECT_EQ(ConstPlayerRecord(ReadRecord(Data("VRNT0000.DAT"), 2)).handicap(), 10);
}

TEST_F(LifecycleTest, DeleteAsksOnlyForASavedTournament) {
  Type("Draft", kScratch);
  WriteWorkingRecord(PlayerOf(1, "Smith"), 2);
  DeleteTournamentCommand();
  EXPECT_TRUE(host_.boxes().empty());
  EXPECT_TRUE(WorkingBytes().empty());
  EXPECT_EQ(display_.name, "");

  WriteTournamentFile(2, "Spring Open", {PlayerOf(1, "Smith")});
  Load(2);
  host_.Expect("Vernmark", "Do you wish to delete all data for \"Spring Open\"?", kIdNo);
  DeleteTournamentCommand();
  EXPECT_EQ(host_.boxes().back().style, kBoxIconQuestion | kBoxYesNo);
  EXPECT_TRUE(PathIsThere(Data("VRNT0002.DAT")));
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0002.DAT"));
  EXPECT_EQ(WorkingBytes(), ReadAllBytes(Data("VRNT0002.DAT")));
  EXPECT_EQ(display_.name, "Spring Open");

  host_.Expect("Vernmark", "Do you wish to delete all data for \"Spring Open\"?", kIdYes);
  DeleteTournamentCommand();
  EXPECT_FALSE(PathIsThere(Data("VRNT0002.DAT")));
  EXPECT_EQ(CurrentTournament().tournamentFileName, "");
  EXPECT_TRUE(WorkingBytes().empty());
  EXPECT_EQ(display_.title, "Vernmark - [new tournament]");
}

TEST_F(LifecycleTest, AFailedSaveLeavesTheWorkingFileOpenForTheNextSave) {
  WriteTournamentFile(0, "Spring Open");
  Load(0);
  WriteWorkingRecord(PlayerOf(1, "Smith"), 2);
  // A directory in the tournament file's place cannot be replaced by a file.
  std::filesystem::remove(Data("VRNT0000.DAT"));
  std::filesystem::create_directory(Data("VRNT0000.DAT"));
  host_.Expect("System Error", "Cannot write to destination file.");
  SaveTournamentCommand();
  ASSERT_NE(App().workingFile, kNoFile);

  WriteWorkingRecord(PlayerOf(2, "Jones"), 3);  // edits still reach the working file
  std::filesystem::remove(Data("VRNT0000.DAT"));
  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0000.DAT")), WorkingBytes());
  EXPECT_EQ(display_.countsLine, "Players:  2     Groups:  0     Flights:  0");
}

TEST_F(LifecycleTest, AComparisonThatFailsCountsAsAChange) {
  WriteTournamentFile(0, "Spring Open", {PlayerOf(1, "Smith")});
  Load(0);
  sys::Faults::Reset();
  ASSERT_EQ(ChangesNotSaved(), 0);
  const int calls = sys::Faults::CallCount();
  host_.AnswerUnscripted(kIdOk);
  for (int n = 1; n <= calls; ++n) {
    sys::Faults::FailAtCall(n);
    const std::uint16_t changed = ChangesNotSaved();
    const std::string failed = sys::Faults::FailedCall();
    sys::Faults::Reset();
    SCOPED_TRACE("call " + std::to_string(n) + " (" + failed + ")");
    // A failed existence test is absorbed by the file layer.
    EXPECT_EQ(changed, failed == "PathExists" ? 0 : 1);
    if (App().workingFile == kNoFile) {
      ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
    }
  }
  host_.AnswerUnscripted(0);
}

TEST_F(LifecycleTest, TheTournamentCurrentAtTheEndIsReopenedIfItsFileIsStillThere) {
  WriteTournamentFile(7, "Club Cup");
  struct Case {
    const char* what;
    std::string current;
    bool deletedByHand;
    std::string reopened;
  };
  const Case cases[] = {
      {"a saved tournament", Data("VRNT0007.DAT"), false, Data("VRNT0007.DAT")},
      {"a new tournament", "", false, ""},
      {"a file deleted by hand", Data("VRNT0007.DAT"), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentTournament().tournamentFileName = c.current;
    ASSERT_EQ(TrackPreviousTournamentFile(), kOk);
    MiscRecord record;
    ASSERT_EQ(ReadMiscRecord(record, kPreviousTournamentRecord), kOk);
    EXPECT_EQ(record.text(), c.current.empty() ? "" : "VRNT0007.DAT");
    EXPECT_EQ(std::count(record.bytes.begin(), record.bytes.begin() + 18, 0), 18);

    if (c.deletedByHand) std::filesystem::remove(Data("VRNT0007.DAT"));
    CurrentTournament().tournamentFileName = "left from before";
    ASSERT_EQ(GetPreviousTournamentFile(), kOk);
    EXPECT_EQ(CurrentTournament().tournamentFileName, c.reopened);
  }
}

TEST_F(LifecycleTest, ClosingDeletesTheWorkingFileAndRemembersTheTournament) {
  WriteTournamentFile(3, "Spring Open");
  Load(3);
  // Closing does three things that are checked in turn: it gives up the handle, deletes the
  // working file and stores the name of the current tournament.
  ASSERT_EQ(CloseWorkingFileForExit(), kOk);
  EXPECT_EQ(App().workingFile, kNoFile);
  EXPECT_FALSE(PathIsThere(App().workingFileName));
  MiscRecord record;
  ASSERT_EQ(ReadMiscRecord(record, kPreviousTournamentRecord), kOk);
  EXPECT_EQ(record.text(), "VRNT0003.DAT");
}

TEST_F(LifecycleTest, CommandsTraceTheirStepsInOrder) {
  App().traceMode = true;
  Type("Spring Open", kScratch);
  struct Case {
    const char* what;
    std::function<void()> run;
    std::vector<std::string> lines;
  };
  // The cases run in this order on shared state. The save leaves no unsaved change, so the create
  // that follows compares the files and goes on without a question; the cancelled load then stops
  // right after its first line.
  const Case cases[] = {
      {"save",
       [&] {
         host_.Expect("Save Tournament", "New tournament \"Spring Open\" has been saved.");
         SaveTournamentCommand();
       },
       {"Clicked on SAVE TOURNAMENT ...", "SaveTournament()", "CheckForDuplicateTournamentName()"}},
      {"create",
       [] { CreateTournamentCommand(); },
       {"Clicked on CREATE TOURNAMENT ...", "ChangesNotSaved()", "ClearAndDisplayTournament()"}},
      {"load cancelled",
       [] { LoadTournamentCommand([] { return -1; }); },
       {"Clicked on LOAD TOURNAMENT ..."}},
      {"remember", [] { (void)TrackPreviousTournamentFile(); }, {"TrackPreviousTournamentFile()"}},
      {"recall", [] { (void)GetPreviousTournamentFile(); }, {"GetPreviousTournamentFile()"}},
  };
  for (const Case& c : cases) {
    // Starts each case with no trace file, so the lines read back belong to its command alone.
    std::filesystem::remove(App().traceFile);
    c.run();
    std::vector<std::string> lines;
    std::istringstream trace(ReadText(App().traceFile));
    for (std::string line; std::getline(trace, line);) {
      // getline() removes only the line feed, so the carriage return of a Windows line end has to
      // be taken off here.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("File", 0) != 0) lines.push_back(line);  // the file layer's own lines
    }
    EXPECT_EQ(lines, c.lines) << c.what;
  }
}

}  // namespace
}  // namespace vernmark::testing
