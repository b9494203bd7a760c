// Saved tournaments survive bad values, failed steps and a second
// instance: one row for each way they used to be lost or overwritten.
#include <filesystem>

#include "base/messages.h"
#include "records/misc_file.h"
#include "records/system_calls.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

class FailureRecoveryTest : public TournamentTest {
 protected:
  void Load(int number) { ASSERT_EQ(LoadTournament(Data(TournamentFileName(number))), kOk); }
  Bytes WorkingBytes() const { return ReadAllBytes(App().workingFileName); }
  void Remember(const std::string& text) {
    MiscRecord record = PreviousTournamentRecord(text);
    ASSERT_EQ(WriteMiscRecord(record, kPreviousTournamentRecord), kOk);
  }
  // The number (from 1) of the occurrence-th call of that name in a run of
  // the operation; 0 when there is none.
  static int CallNumberOf(const std::string& name, const std::function<void()>& run,
                          int occurrence = 1) {
    int found = 0;
    int seen = 0;
    std::function<void()> watch;
    watch = [&] {
      if (++seen == occurrence) {
        found = sys::Faults::CallCount() + 1;
        return;
      }
      sys::Faults::RunBeforeCall(name, watch);
    };
    sys::Faults::Reset();
    sys::Faults::RunBeforeCall(name, watch);
    run();
    sys::Faults::Reset();
    return found;
  }
};

TEST_F(FailureRecoveryTest, OnlyATournamentFilesOwnNameIsRememberedFromTheMiscFile) {
  WriteTournamentFile(3, "Spring Open");
  std::filesystem::create_directories(dir_.path() + "elsewhere");
  WriteAllBytes(dir_.path() + "elsewhere/file", Bytes(318, 1));
  std::string stars;
  for (int i = 0; i < 23; ++i) stars += "*?";
  struct Case {
    std::string text;
    std::string reopened;
  };
  const Case cases[] = {
      {"VRNT0003.DAT", Data("VRNT0003.DAT")},
      {"vrnt0003.dat", Data("VRNT0003.DAT")},  // any letter case, the file as it is named
      {"VRNT*.DAT", ""},
      {"VRNT????.DAT", ""},
      {"../elsewhere/file", ""},
      {"VRNT0003.DAT/../VRNT0003.DAT", ""},
      {"VRNT03.DAT", ""},
      {"VRNT0003.TMP", ""},
      {" VRNT0003.DAT", ""},
      {stars, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Remember(c.text);
    ASSERT_EQ(GetPreviousTournamentFile(), kOk);
    EXPECT_EQ(CurrentTournament().tournamentFileName, c.reopened);
  }

  // Delete Tournament after a pattern was remembered deletes nothing.
  Remember("VRNT*.DAT");
  ASSERT_EQ(GetPreviousTournamentFile(), kOk);
  DeleteTournamentCommand();
  EXPECT_TRUE(host_.boxes().empty());
  EXPECT_TRUE(PathIsThere(Data("VRNT0003.DAT")));
  EXPECT_EQ(ReadAllBytes(dir_.path() + "elsewhere/file"), Bytes(318, 1));
}

TEST_F(FailureRecoveryTest, WithNoMiscFileNothingIsRememberedEvenWhenNoneCanBeMade) {
  // Nothing is read, so nothing has to be created in a data directory that
  // may take no file.
  CurrentTournament().tournamentFileName = "left from before";
  ASSERT_EQ(GetPreviousTournamentFile(), kOk);
  EXPECT_EQ(CurrentTournament().tournamentFileName, "");
  EXPECT_TRUE(DataFiles().empty());
  EXPECT_TRUE(host_.boxes().empty());
}

TEST_F(FailureRecoveryTest, ADataDirectoryThatCannotBeSearchedGivesNoNumber) {
  WriteTournamentFile(0, "Club Cup");
  const Bytes saved = ReadAllBytes(Data("VRNT0000.DAT"));
  WriteWorkingRecord(PlayerOf(1, "Smith"), 2);
  Type("Spring Open", kScratch);
  // The listing of DATA that tells the free numbers fails: no number is
  // free then.
  std::uint16_t isNew = 0;
  const int lookUp = CallNumberOf("ListDirectory", [] {
    std::string path;
    (void)FindFreeTournamentFile(nullptr, kCaptionSaveTournament, path);
  });
  ASSERT_EQ(lookUp, 1);
  const int inSave = CallNumberOf("ListDirectory", [&] {
    host_.AnswerUnscripted(kIdOk);
    (void)SaveTournament(isNew);
    host_.AnswerUnscripted(0);
  });
  std::filesystem::remove(Data("VRNT0001.DAT"));
  host_.clear();
  CurrentTournament().tournamentFileName.clear();
  host_.Expect("System Error", "Cannot access file.");
  sys::Faults::FailAtCall(inSave);
  EXPECT_EQ(SaveTournament(isNew), kFailed);
  sys::Faults::Reset();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0000.DAT")), saved);
  EXPECT_EQ(DataFiles(), std::vector<std::string>{"VRNT0000.DAT"});
  EXPECT_EQ(CurrentTournament().tournamentFileName, "");
}

TEST_F(FailureRecoveryTest, ANumberAnotherInstanceTakesFirstIsNeverOverwritten) {
  WriteTournamentFile(0, "Club Cup");
  WriteWorkingRecord(PlayerOf(1, "Smith"), 2);
  Type("Spring Open", kScratch);
  WriteTournamentFile(1, "Other Cup");
  const Bytes others = ReadAllBytes(Data("VRNT0001.DAT"));
  std::filesystem::remove(Data("VRNT0001.DAT"));
  // Just before this instance puts its file in place, another instance saves its
  // own new tournament as VRNT0001.DAT.
  sys::Faults::RunBeforeCall("LinkNewName", [this] { WriteTournamentFile(1, "Other Cup"); });
  host_.Expect("Save Tournament", "New tournament \"Spring Open\" has been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), others);
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0002.DAT"));
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), WorkingBytes());

  // The same for Copy Tournament; a taken number whose file holds the copy's
  // name is a duplicate after all.
  sys::Faults::RunBeforeCall("LinkNewName", [this] { WriteTournamentFile(3, "Copy Cup"); });
  int dialog = 0;
  host_.Expect("Copy Tournament", "Duplicate tournament name.");
  EXPECT_EQ(CopyTournament(&dialog, CurrentTournament().header, "Copy Cup"), kFailed);
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"VRNT0000.DAT", "VRNT0001.DAT", "VRNT0002.DAT",
                                                   "VRNT0003.DAT"}));
  EXPECT_EQ(ConstHeaderRecord(ReadRecord(Data("VRNT0003.DAT"), 1)).tournamentName(), "Copy Cup");
}

TEST_F(FailureRecoveryTest, AFailedLoadLeavesOneTournamentInNameHeaderWindowAndWorkingFile) {
  WriteTournamentFile(0, "Spring Open", {PlayerOf(1, "Smith")});
  WriteTournamentFile(5, "Club Cup", {PlayerOf(1, "Jones"), PlayerOf(2, "Brown")});
  const Bytes spring = ReadAllBytes(Data("VRNT0000.DAT"));
  const Bytes club = ReadAllBytes(Data("VRNT0005.DAT"));
  struct Step {
    const char* what;
    std::string callName;
    int occurrence;  // which call of that name in the load fails
    const char* message;
    std::string name;
    std::string file;
    bool workingIsClub;  // else it is Spring Open's, or empty for a new one
    bool newTournament;
  };
  const Step steps[] = {
      {"the copy's read", "ReadFile", 1, "Cannot read source file.", "Spring Open",
       Data("VRNT0000.DAT"), false, false},
      {"the copy's rename", "RenameFile", 1, "Cannot write to destination file.", "Spring Open",
       Data("VRNT0000.DAT"), false, false},
      {"the header's read", "ReadFile", 3, "Cannot read file.", "", "", false, true},
      {"the count", "ReadFile", 4, "Cannot read file.", "Club Cup", Data("VRNT0005.DAT"), true,
       false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Load(0);
    const int call = CallNumberOf(
        step.callName, [this] { (void)LoadTournament(Data("VRNT0005.DAT")); }, step.occurrence);
    ASSERT_GT(call, 0);
    Load(0);
    host_.Expect("System Error", step.message);
    sys::Faults::FailAtCall(call);
    EXPECT_EQ(LoadTournament(Data("VRNT0005.DAT")), kFailed);
    sys::Faults::Reset();
    EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).tournamentName(), step.name);
    EXPECT_EQ(display_.name, step.name);
    EXPECT_EQ(display_.title,
              "Vernmark - " + (step.newTournament ? std::string("[new tournament]") : step.name));
    EXPECT_EQ(CurrentTournament().tournamentFileName, step.file);
    EXPECT_EQ(WorkingBytes(), step.newTournament ? Bytes{} : step.workingIsClub ? club : spring);

    // The next save stores the tournament shown, into its own file.
    if (step.newTournament) Type("Autumn Open", kScratch);
    host_.AnswerUnscripted(kIdOk);
    std::uint16_t isNew = 0;
    ASSERT_EQ(SaveTournament(isNew), kOk);
    host_.AnswerUnscripted(0);
    EXPECT_EQ(ReadAllBytes(CurrentTournament().tournamentFileName), WorkingBytes());
    if (!step.workingIsClub) {
      EXPECT_EQ(ReadAllBytes(Data("VRNT0005.DAT")), club);
    }
    if (step.newTournament) std::filesystem::remove(CurrentTournament().tournamentFileName);
    WriteTournamentFile(0, "Spring Open", {PlayerOf(1, "Smith")});
    WriteTournamentFile(5, "Club Cup", {PlayerOf(1, "Jones"), PlayerOf(2, "Brown")});
  }
}

TEST_F(FailureRecoveryTest, AWorkingFileLeftClosedIsOpenedByTheNextOperation) {
  WriteTournamentFile(0, "Spring Open", {PlayerOf(1, "Smith")});
  Load(0);
  WriteWorkingRecord(PlayerOf(2, "Jones"), 3);
  WriteWorkingRecord(PlayerOf(3, "Brown"), 4);
  // The save's copy succeeds, its reopening fails: the fourth open, after
  // those of the look at the saved file, the copy's source and the
  // replacement file.
  const int reopen = CallNumberOf(
      "OpenFile",
      [] {
        std::uint16_t isNew = 0;
        (void)SaveTournament(isNew);
      },
      4);
  host_.clear();
  WriteWorkingRecord(PlayerOf(3, "Brown", 5), 4);
  host_.Expect("System Error", "Cannot open file.");
  sys::Faults::FailAtCall(reopen);
  SaveTournamentCommand();
  EXPECT_EQ(sys::Faults::FailedCall(), "OpenFile");
  sys::Faults::Reset();
  ASSERT_EQ(App().workingFile, kNoFile);

  ASSERT_EQ(CountRecords(), kOk);  // opens it again
  EXPECT_EQ(Counts().players, 3);
  ASSERT_EQ(FileClose(App().workingFile), kOk);
  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0000.DAT")), WorkingBytes());

  // Exit with Yes after the working file was left closed saves the edits.
  WriteWorkingRecord(PlayerOf(4, "Green"), 5);
  ASSERT_EQ(FileClose(App().workingFile), kOk);
  host_.Expect("Vernmark", "Do you wish to save your changes before exiting?", kIdYes);
  EXPECT_TRUE(ExitSaveCheck());
  EXPECT_EQ(ReadAllBytes(Data("VRNT0000.DAT")), WorkingBytes());
  EXPECT_EQ(WorkingBytes().size(), 5u * kTournamentRecordSize);
}

TEST_F(FailureRecoveryTest, AnExchangeOfTheSortThatFailsIsUndone) {
  // Record by record the exchange writes Adams to record 2, then Smith to
  // record 3, and the second write fails; the quick form writes the two as
  // one run, and that write fails.
  for (const bool quick : {false, true}) {
    for (const bool cutShort : {false, true}) {
      SCOPED_TRACE(std::string(quick ? "quick: " : "record by record: ") +
                   (cutShort ? "the write cut short" : "the write failing"));
      SetQuickFormsEnabled(quick);
      ASSERT_EQ(FileClose(App().workingFile), kOk);
      WriteRecordFile(App().workingFileName,
                      {HeaderOf("Spring Open"), PlayerOf(1, "Smith"), PlayerOf(2, "Adams")});
      const Bytes before = WorkingBytes();
      const int failing = CallNumberOf(
          "WriteFile", [] { (void)SortPlayers(); }, quick ? 1 : 2);
      ASSERT_GT(failing, 0);
      ASSERT_EQ(FileClose(App().workingFile), kOk);
      WriteAllBytes(App().workingFileName, before);
      host_.Expect("System Error", "Cannot write to file.");
      if (cutShort) {
        sys::Faults::ShortWriteAtCall(failing);
      } else {
        sys::Faults::FailAtCall(failing);
      }
      EXPECT_EQ(SortPlayers(), kFailed);  // opens the working file again first
      sys::Faults::Reset();
      EXPECT_EQ(WorkingBytes(), before);
    }
  }
}

TEST_F(FailureRecoveryTest, ACreateWhoseReopeningFailsIsANewTournament) {
  WriteTournamentFile(0, "Spring Open", {PlayerOf(1, "Smith")});
  const Bytes saved = ReadAllBytes(Data("VRNT0000.DAT"));
  Load(0);
  const int calls = CallNumberOf("OpenFile", [] { (void)ClearAndDisplayTournament(); });
  Load(0);
  host_.Expect("System Error", "Cannot open file.");
  sys::Faults::FailAtCall(calls);
  EXPECT_EQ(ClearAndDisplayTournament(), kFailed);
  sys::Faults::Reset();
  // The working file is empty: the old header over it would save an empty
  // tournament over the saved one.
  EXPECT_EQ(CurrentTournament().tournamentFileName, "");
  EXPECT_EQ(CurrentTournament().header, NewTournamentHeader());
  EXPECT_EQ(display_.title, "Vernmark - [new tournament]");
  Type("Spring Open", kHandicap);
  host_.Expect("Save Tournament", "Duplicate tournament name.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0000.DAT")), saved);
}

}  // namespace
}  // namespace vernmark::testing
