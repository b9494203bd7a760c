// Start-up and closing from the directories to the tournament shown, with
// the dialogs answered by the test.
#include "app/start_up.h"

#include <filesystem>

#include "backup/restore_journal.h"
#include "records/misc_file.h"
#include "support/core_fixture.h"
#include "support/form_display.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/system_password.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark::testing {
namespace {

class StartUpTest : public CoreTest {
 protected:
  // Runs start-up on the fixture's directory; counts the dialogs shown.
  bool Start(const std::string& commandLine = "", int instanceCount = 1,
             int cleanUpAnswer = kIdNo) {
    return StartIn(dir_.path(), commandLine, instanceCount, cleanUpAnswer);
  }
  bool StartIn(const std::string& moduleDirectory, const std::string& commandLine = "",
               int instanceCount = 1, int cleanUpAnswer = kIdNo) {
    StartUpRequest request;
    request.moduleDirectory = moduleDirectory;
    request.commandLine = commandLine;
    request.instanceCount = instanceCount;
    request.runningInstances = [this] { return runningInstances_; };
    StartUpDialogs dialogs;
    dialogs.enterPassword = [this] {
      ++passwordGates_;
      if (dialogs_gate_) {
        // The gate as the window runs it: shown only when it is not open.
        return OpenPasswordGate().state == PasswordGate::State::kOpen ? 0 : -1;
      }
      return passwordAnswer_;
    };
    dialogs.cleanUpTemporaryFiles = [this, cleanUpAnswer] {
      ++cleanUpQuestions_;
      return cleanUpAnswer;
    };
    return StartUp(request, dialogs);
  }

  // Saves the current tournament under a name, as the Save command would.
  void SaveAs(const std::string& name) {
    display_.name = name;
    display_.method = kScratch;
    host_.AnswerUnscripted(kIdOk);
    std::uint16_t isNew = 0;
    ASSERT_EQ(SaveTournament(isNew), kOk);
    host_.AnswerUnscripted(0);
  }

  static TournamentRecord ReadFirstRecordOf(const std::string& path) {
    TournamentRecord record;
    FileHandle handle = kNoFile;
    EXPECT_EQ(FileOpen(path, handle, kOpenRead), kOk);
    EXPECT_EQ(FileRead(handle, record.data(), kTournamentRecordSize, 1), kOk);
    EXPECT_EQ(FileClose(handle), kOk);
    return record;
  }

  FormDisplay display_;
  bool dialogs_gate_ = false;  // the gate reads misc record 1 itself
  int passwordAnswer_ = 0;
  int passwordGates_ = 0;
  int cleanUpQuestions_ = 0;
  int runningInstances_ = 1;
};

TEST_F(StartUpTest, ANewRunHasAnEmptyWorkingFileThatClosingDeletes) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(passwordGates_, 1);
  EXPECT_EQ(App().workingFileName, Temp("00000000.TMP"));
  EXPECT_TRUE(PathIsThere(App().workingFileName));
  EXPECT_TRUE(ReadAllBytes(App().workingFileName).empty());
  EXPECT_EQ(CurrentTournament().header, NewTournamentHeader());
  EXPECT_TRUE(CurrentTournament().tournamentFileName.empty());

  ASSERT_TRUE(CloseProgram());
  EXPECT_FALSE(PathIsThere(Temp("00000000.TMP")));
  EXPECT_EQ(ReadAllBytes(Data("VRNMISC.DAT")).size(), 3u * 128);
}

TEST_F(StartUpTest, TraceModeFramesTheRunInBeginAndEndLines) {
  WriteAllBytes(dir_.path() + "VRN.TRC", Bytes{'o', 'l', 'd'});
  host_.Expect("Trace Mode", "Trace mode started.\n\nFile = " + dir_.path() + "VRN.TRC");
  ASSERT_TRUE(Start("/trace"));
  ASSERT_TRUE(CloseProgram());
  const std::string trace = ReadText(dir_.path() + "VRN.TRC");
  EXPECT_EQ(trace.rfind("***** BEGIN TRACE FILE *****\r\n", 0), 0u);
  const std::string end = "***** END TRACE FILE *****\r\n";
  ASSERT_GE(trace.size(), end.size());
  EXPECT_EQ(trace.substr(trace.size() - end.size()), end);
  for (const char* milestone :
       {"Checking for system password ...", "Searching for temporary files ...",
        "No previous tournament.  Clearing screen for new tournament ..."}) {
    EXPECT_NE(trace.find(std::string(milestone) + "\r\n"), std::string::npos) << milestone;
  }
}

TEST_F(StartUpTest, TheTournamentOfTheLastRunIsReopened) {
  ASSERT_TRUE(Start());
  SaveAs("Club Championship");
  ASSERT_TRUE(CloseProgram());

  ASSERT_TRUE(Start());
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0000.DAT"));
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).tournamentName(), "Club Championship");
  EXPECT_EQ(display_.name, "Club Championship");
  EXPECT_EQ(display_.title, "Vernmark - Club Championship");
  ASSERT_TRUE(CloseProgram());

  // A remembered file deleted by hand gives a new tournament.
  std::filesystem::remove(Data("VRNT0000.DAT"));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(CurrentTournament().tournamentFileName.empty());
  EXPECT_EQ(ConstHeaderRecord(CurrentTournament().header).tournamentName(), "");
  ASSERT_TRUE(CloseProgram());
}

TEST_F(StartUpTest, OnlyTheFirstInstanceOffersToDeleteLeftOverFiles) {
  WriteAllBytes(Temp("00000000.TMP"), Bytes(318, 1));
  ASSERT_TRUE(Start("", 2));
  EXPECT_EQ(cleanUpQuestions_, 0);
  EXPECT_EQ(App().workingFileName, Temp("00000001.TMP"));
  EXPECT_EQ(display_.title, "<2> Vernmark - [new tournament]");
  ASSERT_TRUE(CloseProgram());

  ASSERT_TRUE(Start("", 1, kIdYes));
  EXPECT_EQ(cleanUpQuestions_, 1);
  EXPECT_EQ(App().workingFileName, Temp("00000000.TMP"));
  EXPECT_TRUE(ReadAllBytes(Temp("00000000.TMP")).empty());  // the old file went
  ASSERT_TRUE(CloseProgram());
}

TEST_F(StartUpTest, AnInstanceStartedWhileTheCleanUpQuestionIsOpenKeepsItsWorkingFile) {
  WriteAllBytes(Temp("00000000.TMP"), Bytes(318, 1));
  runningInstances_ = 2;  // by the time Yes is pressed, another instance runs
  ASSERT_TRUE(Start("", 1, kIdYes));
  EXPECT_EQ(cleanUpQuestions_, 1);
  EXPECT_EQ(ReadAllBytes(Temp("00000000.TMP")), Bytes(318, 1));
  EXPECT_EQ(App().workingFileName, Temp("00000001.TMP"));
  ASSERT_TRUE(CloseProgram());
}

TEST_F(StartUpTest, ALongHomeStillFindsTheLeftOverFiles) {
  const std::string home = dir_.path() + std::string(120, 'h') + "/";
  std::filesystem::create_directories(home + "TEMP");
  WriteAllBytes(home + "TEMP/00000000.TMP", Bytes(318, 1));
  ASSERT_TRUE(StartIn(home, "", 1, kIdYes));
  EXPECT_EQ(cleanUpQuestions_, 1);
  EXPECT_TRUE(ReadAllBytes(home + "TEMP/00000000.TMP").empty());  // the old one went
  ASSERT_TRUE(CloseProgram());
}

TEST_F(StartUpTest, ARememberedTournamentThatCannotBeLoadedGivesANewOne) {
  ASSERT_TRUE(Start());
  SaveAs("Club Championship");
  ASSERT_TRUE(CloseProgram());
  // The file is there, but nothing can be read from it.
  std::filesystem::remove(Data("VRNT0000.DAT"));
  std::filesystem::create_directory(Data("VRNT0000.DAT"));

  host_.Expect("System Error", "Cannot read source file.");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(CurrentTournament().tournamentFileName.empty());
  EXPECT_EQ(CurrentTournament().header, NewTournamentHeader());
  EXPECT_EQ(display_.title, "Vernmark - [new tournament]");
  EXPECT_TRUE(ReadAllBytes(App().workingFileName).empty());
  SaveAs("Spring Open");
  EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0001.DAT"));
  ASSERT_TRUE(CloseProgram());
}

TEST_F(StartUpTest, ADataDirectoryThatHoldsNoFileNeitherLocksNorEndsTheRun) {
  std::filesystem::remove_all(App().dataDirectory);
  WriteAllBytes(dir_.path() + "DATA", {});  // a file where DATA should be
  dialogs_gate_ = true;
  host_.Expect("System Error", "Cannot create new file.");
  ASSERT_TRUE(Start());
  EXPECT_EQ(passwordGates_, 1);
  EXPECT_TRUE(CurrentTournament().tournamentFileName.empty());
  EXPECT_TRUE(PathIsThere(App().workingFileName));
}

TEST_F(StartUpTest, ReplacementFilesOfAKilledInstanceGoWhenNoOtherInstanceRuns) {
  const std::string leftInData = Data(".VRNT0000.DAT.4711.0badcafe.copying");
  const std::string leftInTemp = Temp(".00000000.TMP.4711.0badcafe.copying");
  WriteAllBytes(leftInData, Bytes(318, 1));
  WriteAllBytes(leftInTemp, Bytes(318, 1));
  ASSERT_TRUE(Start("", 2));  // another instance runs: they may be its own
  EXPECT_TRUE(PathIsThere(leftInData));
  EXPECT_TRUE(PathIsThere(leftInTemp));
  ASSERT_TRUE(CloseProgram());
  ASSERT_TRUE(Start("", 1));
  EXPECT_FALSE(PathIsThere(leftInData));
  EXPECT_FALSE(PathIsThere(leftInTemp));
  EXPECT_EQ(cleanUpQuestions_, 0);  // they are no working files to ask about
  ASSERT_TRUE(CloseProgram());
}

TEST_F(StartUpTest, WithoutLeaveToAskTheSessionEndNeitherAsksNorDiscards) {
  ASSERT_TRUE(Start());
  SaveAs("Club Championship");
  // Nothing unsaved: the program closes as usual.
  ASSERT_TRUE(CloseProgramWithoutAsking());
  EXPECT_FALSE(PathIsThere(Temp("00000000.TMP")));

  ASSERT_TRUE(Start());
  display_.name = "Club Championship II";
  EXPECT_FALSE(CloseProgramWithoutAsking());
  EXPECT_TRUE(host_.boxes().empty());
  EXPECT_TRUE(PathIsThere(App().workingFileName));
  MiscRecord remembered;
  ASSERT_EQ(ReadMiscRecord(remembered, kPreviousTournamentRecord), kOk);
  EXPECT_EQ(remembered.text(), "VRNT0000.DAT");
  EXPECT_EQ(ConstHeaderRecord(ReadFirstRecordOf(Data("VRNT0000.DAT"))).tournamentName(),
            "Club Championship");
}

TEST_F(StartUpTest, ACancelledPasswordGateEndsTheRunBeforeAnyFile) {
  passwordAnswer_ = -1;
  EXPECT_FALSE(Start());
  EXPECT_TRUE(ListNames(App().tempDirectory).empty());
}

// A restore killed before its first rename is completed before start-up
// reads DATA: the tournament the restored misc file remembers is opened.
TEST_F(StartUpTest, AKilledRestoreIsCompletedBeforeDataIsRead) {
  ASSERT_TRUE(Start());
  SaveAs("Spring Open");
  ASSERT_TRUE(CloseProgram());
  const std::string restore = Data(".VERNMARK.restore-999999999/");
  std::filesystem::create_directories(restore);
  std::filesystem::create_directories(Data(".VERNMARK.replaced-999999999"));
  for (const char* name : {"VRNMISC.DAT", "VRNT0000.DAT"})
    std::filesystem::rename(Data(name), restore + name);
  ASSERT_TRUE(WriteRestoreJournal(
      restore, {".VERNMARK.replaced-999999999", {{"VRNMISC.DAT", false}, {"VRNT0000.DAT", false}}}));

  host_.Expect("Restore Data",
               "The restore that was interrupted has been completed: the DATA directory holds "
               "the restored files.");
  ASSERT_TRUE(Start());
  EXPECT_EQ(display_.name, "Spring Open");
  EXPECT_EQ(ListNames(App().dataDirectory),
            (std::vector<std::string>{"VRNMISC.DAT", "VRNT0000.DAT"}));
  ASSERT_TRUE(CloseProgram());
}

}  // namespace
}  // namespace vernmark::testing
