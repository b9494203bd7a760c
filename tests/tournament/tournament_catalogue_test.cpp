#include "tournament/tournament_catalogue.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_identity.h"

#include <filesystem>

#include "base/messages.h"
#include "records/system_calls.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament_fixture.h"

namespace vernmark::testing {
namespace {

using Listed = std::vector<std::pair<int, std::string>>;

Listed ListedTournaments() {
  Listed listed;
  for (const SavedTournament& t : ListSavedTournaments()) listed.emplace_back(t.number, t.name);
  return listed;
}

class CatalogueTest : public TournamentTest {
 protected:
  int dialog_ = 0;  // stands for the dialog's handle
};

TEST_F(CatalogueTest, TheLoadListHoldsEveryTournamentFileInFileOrder) {
  WriteTournamentFile(7, "Club Cup");
  WriteTournamentFile(3, "Spring Open");
  WriteTournamentFile(0, "Winter Cup");
  WriteAllBytes(Data("VRNT0005.DAT"), {});  // shows as an empty line
  WriteAllBytes(Data("VRNTAB.DAT"), {});    // no number to load it by
  WriteAllBytes(Data("vrnt0004.dat"), {});  // VRNT0004.DAT would not find it
  EXPECT_EQ(ListedTournaments(),
            (Listed{{0, "Winter Cup"}, {3, "Spring Open"}, {5, ""}, {7, "Club Cup"}}));
}

// A data directory whose listing fails is a failure with its message, never
// a directory without tournaments: the Load list stays empty after it, and
// no name passes the duplicate check unseen.
TEST_F(CatalogueTest, ADataDirectoryThatCannotBeListedIsAFailure) {
  WriteTournamentFile(3, "Spring Open");
  host_.Expect("System Error", "Cannot access file.");
  sys::Faults::Reset();
  sys::Faults::FailAtCall(1);
  EXPECT_TRUE(ListedTournaments().empty());
  EXPECT_EQ(sys::Faults::FailedCall(), "ListDirectory");
  host_.Expect("System Error", "Cannot access file.");
  sys::Faults::Reset();
  sys::Faults::FailAtCall(1);
  EXPECT_EQ(CheckForDuplicateTournamentName(&dialog_, kCaptionCopyTournament, "", "Spring Open"),
            kFailed);
  sys::Faults::Reset();
}

TEST_F(CatalogueTest, TheLoadDialogSaysWhyNothingCanBeLoaded) {
  host_.Expect("Load Tournament", "There are no existing tournaments to load.")
      .Expect("Load Tournament", "Select a tournament from the list.");
  ShowNoTournamentSelected(&dialog_, true);
  ShowNoTournamentSelected(&dialog_, false);
  EXPECT_EQ(host_.boxes()[1].owner, &dialog_);
  EXPECT_EQ(host_.boxes()[1].style, kBoxIconStop);
}

TEST_F(CatalogueTest, OnlyAnotherProperHeaderWithTheNameInAnyLetterCaseIsADuplicate) {
  WriteTournamentFile(3, "Spring Open");
  WriteTournamentFile(4, "Caf\xE9");
  TournamentRecord flight;
  flight.setKind(kFlightKind);
  SetTournamentSignature(flight);
  HeaderRecord(flight).setTournamentName("Club Cup");
  WriteRecordFile(Data("VRNT0006.DAT"), {flight});
  WriteAllBytes(Data("VRNT0005.DAT"), {});

  struct Case {
    std::string name;
    int ownNumber;
    bool duplicate;
  };
  const Case cases[] = {
      {"spring OPEN", 9, true}, {"Spring Open", 3, false},  // its own file
      {"CAF\xC9", 9, false},                                // only A to Z are folded
      {"Club Cup", 9, false},                               // record 1 is not a header
      {"", 9, false},                                       // the empty file names nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.duplicate) host_.Expect("Copy Tournament", "Duplicate tournament name.");
    EXPECT_EQ(CheckForDuplicateTournamentName(&dialog_, kCaptionCopyTournament,
                                              Data(TournamentFileName(c.ownNumber)), c.name),
              c.duplicate ? kFailed : kOk);
  }
}

TEST_F(CatalogueTest, ACopyTakesTheLowestFreeNumberAndLeavesTheCurrentTournament) {
  for (int n : {0, 2, 3}) WriteTournamentFile(n, "Tournament " + std::to_string(n));
  WriteTournamentFile(1, "Spring Open", {PlayerOf(1, "Smith")});
  ASSERT_EQ(LoadTournament(Data("VRNT0001.DAT")), kOk);
  WriteWorkingRecord(PlayerOf(2, "Jones"), 3);  // not saved, but copied
  const TournamentRecord header = CurrentTournament().header;
  const Bytes saved = ReadAllBytes(Data("VRNT0001.DAT"));
  const std::string titleBefore = display_.title;
  const std::string countsBefore = display_.countsLine;

  host_.Expect("Copy Tournament", "New tournament \"Spring Open 2\" has been created.");
  EXPECT_EQ(CopyTournament(&dialog_, CurrentTournament().header, "Spring Open 2"), kOk);
  const std::string copy = Data("VRNT0004.DAT");
  ASSERT_TRUE(PathIsThere(copy));
  EXPECT_EQ(ReadAllBytes(copy).size(), ReadAllBytes(App().workingFileName).size());
  // The copy is another tournament, with an identity of its own.
  const std::uint64_t copyIdentity = ConstHeaderRecord(ReadRecord(copy, 1)).identity();
  EXPECT_NE(copyIdentity, 0u);
  EXPECT_NE(copyIdentity, CurrentTournamentIdentity());
  TournamentRecord expectedHeader = header;
  HeaderRecord(expectedHeader).setTournamentName("Spring Open 2");
  HeaderRecord(expectedHeader).setIdentity(copyIdentity);
  EXPECT_EQ(ReadRecord(copy, 1), expectedHeader);
  EXPECT_EQ(ReadRecord(copy, 2), PlayerOf(1, "Smith"));
  EXPECT_EQ(ReadRecord(copy, 3), PlayerOf(2, "Jones"));

  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0001.DAT"));
  EXPECT_EQ(CurrentTournament().header, header);
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), saved);
  EXPECT_EQ(display_.name, "Spring Open");
  EXPECT_EQ(display_.title, titleBefore);
  EXPECT_EQ(display_.countsLine, countsBefore);
  EXPECT_EQ(host_.boxes().back().owner, &dialog_);
  EXPECT_EQ(host_.waitDepth(), 0);
}

TEST_F(CatalogueTest, ARefusedCopyWritesNothing) {
  WriteTournamentFile(0, "Spring Open");
  ASSERT_EQ(LoadTournament(Data("VRNT0000.DAT")), kOk);
  struct Case {
    std::string newName;
    const char* message;
  };
  const Case cases[] = {
      {std::string(51, 'N'), "New tournament name must be 50 characters or less."},
      {"", "New tournament name must be entered."},
      {"SPRING OPEN", "Duplicate tournament name."},  // the current tournament's own name
  };
  for (const Case& c : cases) {
    host_.Expect("Copy Tournament", c.message);
    EXPECT_EQ(CopyTournament(&dialog_, CurrentTournament().header, c.newName), kFailed);
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"VRNT0000.DAT"}) << c.message;
  }
}

TEST_F(CatalogueTest, ANeverSavedTournamentCanBeCopiedUnderItsOwnName) {
  Type("Draft", kScratch);
  ReadFormIntoHeader();
  EXPECT_EQ(CopySourceText(CurrentTournament().header), "Draft");
  host_.Expect("Copy Tournament", "New tournament \"Draft\" has been created.");
  EXPECT_EQ(CopyTournament(&dialog_, CurrentTournament().header, "Draft"), kOk);
  EXPECT_TRUE(PathIsThere(Data("VRNT0000.DAT")));
  EXPECT_EQ(CurrentTournament().tournamentFileName, "");
}

TEST_F(CatalogueTest, CopyOpensItsDialogOnlyWithAScoringMethodChosen) {
  int dialogRuns = 0;
  const auto runDialog = [&] { ++dialogRuns; };
  EXPECT_EQ(CopySourceText(CurrentTournament().header), "the current tournament");
  host_.Expect("Copy Tournament", "Scoring Method must be selected.");
  CopyTournamentCommand(runDialog);
  EXPECT_EQ(dialogRuns, 0);
  Type("", kCallawayRules);  // the name is not needed
  CopyTournamentCommand(runDialog);
  EXPECT_EQ(dialogRuns, 1);
}

// The free number comes from one listing of DATA and is the number for
// which FileExists finds nothing of that exact name: a directory of that
// name takes it, other letter case, a hidden file and a broken link do not.
TEST_F(CatalogueTest, TheFreeNumberIsTheFirstOneWhoseNameFindsNothing) {
  auto firstAbsent = [] {
    for (int number = 0;; ++number) {
      if (FileExists(TournamentFilePath(number)) == 0) return TournamentFilePath(number);
    }
  };
  WriteTournamentFile(0, "Club Cup");
  std::filesystem::create_directory(Data("VRNT0001.DAT"));
  WriteAllBytes(Data("vrnt0002.dat"), {});
  WriteAllBytes(Data(".VRNT0002.DAT"), {});
  std::filesystem::create_symlink(Data("gone"), Data("VRNT0002.DAT"));
  std::string path;
  ASSERT_EQ(FindFreeTournamentFile(&dialog_, kCaptionSaveTournament, path), kOk);
  EXPECT_EQ(path, Data("VRNT0002.DAT"));
  EXPECT_EQ(path, firstAbsent());

  std::filesystem::remove(Data("VRNT0002.DAT"));
  std::filesystem::create_symlink(Data("VRNT0000.DAT"), Data("VRNT0002.DAT"));
  ASSERT_EQ(FindFreeTournamentFile(&dialog_, kCaptionSaveTournament, path), kOk);
  EXPECT_EQ(path, Data("VRNT0003.DAT"));
  EXPECT_EQ(path, firstAbsent());
}

// In trace mode the catalogue reads each saved tournament record by record:
// the lines of a first save, a copy and the Load list are the same with the
// quick forms allowed and off.
TEST_F(CatalogueTest, TraceModeShowsEveryFileTheCatalogueReads) {
  for (int number : {0, 1, 3}) WriteTournamentFile(number, "Cup " + std::to_string(number));
  WriteWorkingRecord(PlayerOf(1, "Smith"), 2);
  std::string traces[2];
  for (const bool allowed : {true, false}) {
    std::filesystem::remove(App().traceFile);
    App().traceMode = true;
    SetQuickFormsEnabled(allowed);
    Type("Spring Open", kScratch);
    CurrentTournament().tournamentFileName.clear();
    host_.AnswerUnscripted(kIdOk);
    SaveTournamentCommand();
    (void)CopyTournament(&dialog_, CurrentTournament().header, "Spring Copy");
    const Listed listed = ListedTournaments();
    host_.AnswerUnscripted(0);
    App().traceMode = false;
    SetQuickFormsEnabled(true);
    EXPECT_EQ(listed.size(), 5u);
    traces[allowed] = ReadText(App().traceFile);
    std::filesystem::remove(Data("VRNT0002.DAT"));
    std::filesystem::remove(Data("VRNT0004.DAT"));
  }
  EXPECT_EQ(traces[1], traces[0]);
  EXPECT_NE(traces[0].find("CheckForDuplicateTournamentName()"), std::string::npos);
}

}  // namespace
}  // namespace vernmark::testing
