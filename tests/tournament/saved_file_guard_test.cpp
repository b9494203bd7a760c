// What a save and the changes test find in the tournament file when
// another instance has changed it: a save replaces only the tournament
// it loaded, the changes test never creates a file, and a file larger than
// any tournament file is never loaded.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tournament/tournament_catalogue.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_file_size.h"
#include "tournament/tournament_identity.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

class SavedFileGuardTest : public TournamentTest {
 protected:
  void Load(int number) { ASSERT_EQ(LoadTournament(Data(TournamentFileName(number))), kOk); }
  Bytes WorkingBytes() const { return ReadAllBytes(App().workingFileName); }
  std::uint64_t IdentityIn(int number) const {
    return ConstHeaderRecord(ReadRecord(Data(TournamentFileName(number)), 1)).identity();
  }

  // Runs the steps in a forked instance of the program with its own working
  // file, answering every box with Yes, and waits for it.
  void InOtherInstance(const std::function<void()>& steps) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      host_.AnswerUnscripted(kIdYes);
      ::close(App().workingFile);
      App() = AppContext{.mainWindow = App().mainWindow,
                         .moduleDirectory = App().moduleDirectory,
                         .dataDirectory = App().dataDirectory,
                         .tempDirectory = App().tempDirectory,
                         .workingFileName = Temp("00000001.TMP")};
      if (FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite) != kOk) ::_exit(1);
      steps();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
};

// Instances A and B have T open; B deletes it and saves a new tournament U,
// which takes the freed number; A's save then leaves U alone.
TEST_F(SavedFileGuardTest, ASaveNeverReplacesTheTournamentAnotherInstanceSavedUnderItsNumber) {
  WriteTournamentFile(0, "Club Cup");
  WriteTournamentFile(1, "Spring Open", {PlayerOf(1, "Smith")});
  Load(1);  // instance A
  InOtherInstance([this] {
    ASSERT_EQ(LoadTournament(Data("VRNT0001.DAT")), kOk);
    DeleteTournamentCommand();
    WriteWorkingRecord(PlayerOf(1, "Umber"), 2);
    Type("Autumn Open", kScratch);
    SaveTournamentCommand();
  });
  const Bytes autumn = ReadAllBytes(Data("VRNT0001.DAT"));
  ASSERT_EQ(ConstHeaderRecord(ReadRecord(Data("VRNT0001.DAT"), 1)).tournamentName(),
            "Autumn Open");

  WriteWorkingRecord(PlayerOf(1, "Smith", 4), 2);
  host_.Expect("Save Tournament",
               "The saved file of \"Spring Open\" now holds another tournament, \"Autumn Open\", "
               "which has been left as it is.  \"Spring Open\" has been saved as a new "
               "tournament.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), autumn);
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0002.DAT"));
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), WorkingBytes());
  EXPECT_EQ(display_.title, "Vernmark - Spring Open");

  // From now on its own file is the new one.
  WriteWorkingRecord(PlayerOf(1, "Smith", 5), 2);
  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), WorkingBytes());
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), autumn);
}

// The same with a tournament of the same name: only the identities tell
// them apart. A keeps saving under its new number beside B's tournament.
TEST_F(SavedFileGuardTest, ASaveTellsATournamentOfTheSameNameByItsIdentity) {
  WriteTournamentFile(0, "Club Cup");
  WriteWorkingRecord(PlayerOf(1, "Smith"), 2);
  Type("Spring Open", kScratch);
  host_.Expect("Save Tournament", "New tournament \"Spring Open\" has been saved.");
  SaveTournamentCommand();  // instance A, VRNT0001
  const std::uint64_t identity = IdentityIn(1);
  ASSERT_NE(identity, 0u);
  InOtherInstance([this] {
    ASSERT_EQ(LoadTournament(Data("VRNT0001.DAT")), kOk);
    DeleteTournamentCommand();
    WriteWorkingRecord(PlayerOf(1, "Umber"), 2);
    Type("Spring Open", kScratch);
    SaveTournamentCommand();
  });
  const Bytes other = ReadAllBytes(Data("VRNT0001.DAT"));
  ASSERT_EQ(ConstHeaderRecord(ReadRecord(Data("VRNT0001.DAT"), 1)).tournamentName(), "Spring Open");
  ASSERT_NE(IdentityIn(1), identity);

  WriteWorkingRecord(PlayerOf(1, "Smith", 4), 2);
  host_.Expect("Save Tournament",
               "The saved file of \"Spring Open\" now holds another tournament, \"Spring Open\", "
               "which has been left as it is.  \"Spring Open\" has been saved as a new "
               "tournament.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), other);
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0002.DAT"));
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), WorkingBytes());
  EXPECT_EQ(IdentityIn(2), identity);

  WriteWorkingRecord(PlayerOf(1, "Smith", 5), 2);
  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0002.DAT")), WorkingBytes());
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), other);
}

// A file written before identities holds 0 there and loads unchanged; its
// first save gives it the identity, and no later save (of either instance)
// changes it. An instance that loaded it without one and saves after
// another instance gave it one takes that one.
TEST_F(SavedFileGuardTest, AFileWithoutAnIdentityGetsOneAtItsFirstSaveAndKeepsIt) {
  WriteTournamentFile(1, "Spring Open", {PlayerOf(1, "Smith")});
  ASSERT_EQ(IdentityIn(1), 0u);
  Load(1);
  EXPECT_EQ(ChangesNotSaved(), 0);
  InOtherInstance([this] {
    ASSERT_EQ(LoadTournament(Data("VRNT0001.DAT")), kOk);
    WriteWorkingRecord(PlayerOf(1, "Smith", 7), 2);
    SaveTournamentCommand();
  });
  const std::uint64_t given = IdentityIn(1);
  ASSERT_NE(given, 0u);
  EXPECT_NE(given, CurrentTournamentIdentity());

  WriteWorkingRecord(PlayerOf(1, "Smith", 4), 2);
  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), WorkingBytes());
  EXPECT_EQ(IdentityIn(1), given);
  EXPECT_EQ(CurrentTournamentIdentity(), given);

  InOtherInstance([this] {
    ASSERT_EQ(LoadTournament(Data("VRNT0001.DAT")), kOk);
    WriteWorkingRecord(PlayerOf(1, "Smith", 8), 2);
    SaveTournamentCommand();
  });
  EXPECT_EQ(IdentityIn(1), given);
  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(IdentityIn(1), given);
  EXPECT_EQ(DataFiles(), std::vector<std::string>{"VRNT0001.DAT"});
}

// Another instance saving the same tournament (renamed in letter case only)
// leaves it the same tournament: the last save wins, as it always has.
TEST_F(SavedFileGuardTest, TheSameTournamentSavedByAnotherInstanceIsReplacedByTheLastSave) {
  WriteTournamentFile(1, "Spring Open", {PlayerOf(1, "Smith")});
  Load(1);
  InOtherInstance([this] {
    ASSERT_EQ(LoadTournament(Data("VRNT0001.DAT")), kOk);
    WriteWorkingRecord(PlayerOf(1, "Smith", 7), 2);
    Type("SPRING OPEN", kHandicap);
    SaveTournamentCommand();
  });
  WriteWorkingRecord(PlayerOf(1, "Smith", 4), 2);
  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), WorkingBytes());
  EXPECT_EQ(DataFiles(), std::vector<std::string>{"VRNT0001.DAT"});
}

// After another instance deleted the open tournament: the exit check finds a
// change without creating a file, and the save writes the tournament anew
// under its own number, or under a free one when a first save of another
// instance took that number meanwhile.
TEST_F(SavedFileGuardTest, ADeletedTournamentFileIsNeverCreatedByTheChangesTest) {
  WriteTournamentFile(3, "Spring Open", {PlayerOf(1, "Smith")});
  Load(3);
  std::filesystem::remove(Data("VRNT0003.DAT"));
  EXPECT_EQ(ChangesNotSaved(), 1);
  host_.Expect("Vernmark", "Do you wish to save your changes before exiting?", kIdCancel);
  EXPECT_FALSE(ExitSaveCheck());
  EXPECT_TRUE(DataFiles().empty());

  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(ReadAllBytes(Data("VRNT0003.DAT")), WorkingBytes());

  std::filesystem::remove(Data("VRNT0003.DAT"));
  sys::Faults::RunBeforeCall("LinkNewName", [this] { WriteTournamentFile(3, "Club Cup"); });
  host_.Expect("Save Tournament",
               "The saved file of \"Spring Open\" has been deleted.  \"Spring Open\" has been "
               "saved as a new tournament.");
  SaveTournamentCommand();
  EXPECT_EQ(ConstHeaderRecord(ReadRecord(Data("VRNT0003.DAT"), 1)).tournamentName(), "Club Cup");
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0004.DAT"));
  EXPECT_EQ(ReadAllBytes(Data("VRNT0004.DAT")), WorkingBytes());
}

// 1 header and 65,535 records of each of the three kinds is the largest
// tournament; a file of one record more is refused before it is copied,
// and the tournament before stays current.
TEST_F(SavedFileGuardTest, AFileLargerThanAnyTournamentIsNotLoaded) {
  EXPECT_TRUE(TournamentFileSizeFits(196606LL * 318));
  EXPECT_FALSE(TournamentFileSizeFits(196607LL * 318));

  WriteTournamentFile(0, "Spring Open", {PlayerOf(1, "Smith")});
  Load(0);
  const Bytes before = WorkingBytes();
  WriteTournamentFile(1, "Huge Open");
  std::filesystem::resize_file(Data("VRNT0001.DAT"), 196607LL * 318);  // sparse
  host_.Expect("System Error", "Cannot read source file.");
  LoadTournamentCommand([] { return 1; });
  EXPECT_EQ(WorkingBytes(), before);
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0000.DAT"));
  EXPECT_EQ(display_.name, "Spring Open");
}

}  // namespace
}  // namespace vernmark::testing
