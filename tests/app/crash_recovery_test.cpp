// An instance of the program that did not end normally leaves its working
// file in TEMP, with every card entered since the last save. The next first
// instance
// offers to recover it before it offers to clean TEMP up.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/start_up.h"
#include "live/score_queue.h"
#include "records/system_calls.h"
#include "support/core_fixture.h"
#include "support/form_display.h"
#include "support/working_file_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark::testing {
namespace {

class CrashRecoveryTest : public CoreTest {
 protected:
  // Start-up alone (or as a later instance); the recovery answers are taken in
  // turn, and every question is kept.
  bool Start(std::vector<int> recoveryAnswers = {}, int instanceCount = 1,
             int cleanUpAnswer = kIdNo) {
    StartUpRequest request;
    request.moduleDirectory = dir_.path();
    request.instanceCount = instanceCount;
    request.runningInstances = [this] { return runningInstances_; };
    StartUpDialogs dialogs;
    dialogs.enterPassword = [] { return 0; };
    dialogs.recoverTournament = [this, recoveryAnswers](const RecoveryQuestion& question) {
      questions_.push_back(question.tournamentLine);
      lastChanged_.push_back(question.lastChangedLine);
      const std::size_t asked = questions_.size() - 1;
      return asked < recoveryAnswers.size() ? recoveryAnswers[asked] : kIdNo;
    };
    dialogs.cleanUpTemporaryFiles = [this, cleanUpAnswer] {
      ++cleanUpQuestions_;
      return cleanUpAnswer;
    };
    return StartUp(request, dialogs);
  }

  void AddPlayer(std::uint16_t id, const std::string& lastName, std::uint16_t strokes = 0) {
    HoleArray scores{};
    scores.fill(strokes);
    TournamentRecord record = PlayerOf({.last = lastName, .gender = 0, .scores = scores, .id = id});
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize,
                        static_cast<RecordNumber>(id + 1)),
              kOk);
  }

  // Group 1 with the entry code AAAABBBB as record 2, and Smith (id 1) in
  // it as record 3.
  void AddGroupWithPlayer() {
    TournamentRecord group = GroupOf(1, "Early");
    GroupRecord(group).setEntryCode("AAAABBBB");
    ASSERT_EQ(FileWrite(App().workingFile, group.data(), kTournamentRecordSize, 2), kOk);
    TournamentRecord player = PlayerOf({.last = "Smith", .gender = 0, .groupId = 1, .id = 1});
    ASSERT_EQ(FileWrite(App().workingFile, player.data(), kTournamentRecordSize, 3), kOk);
  }

  void SaveAs(const std::string& name) {
    display_.name = name;
    display_.method = kScratch;
    host_.AnswerUnscripted(kIdOk);
    SaveTournamentCommand();
    host_.AnswerUnscripted(0);
    host_.clear();
  }

  // The run ends as a killed instance's does: nothing closed, nothing deleted.
  void Crash() {
    ::close(App().workingFile);
    App().workingFile = kNoFile;
    ResetRunState();
    InstallDisplay(&display_);
    App().dataDirectory = dir_.path() + "DATA/";
    App().tempDirectory = dir_.path() + "TEMP/";
    display_.name.clear();
    display_.method = 0;
    display_.title.clear();
    display_.countsLine.clear();
  }

  std::uint16_t StrokesOnHoleOne(const std::string& path, RecordNumber n) {
    TournamentRecord record;
    FileHandle handle = kNoFile;
    EXPECT_EQ(FileOpen(path, handle, kOpenRead), kOk);
    EXPECT_EQ(FileRead(handle, record.data(), kTournamentRecordSize, n), kOk);
    EXPECT_EQ(FileClose(handle), kOk);
    return ConstPlayerRecord(record).scores()[0];
  }

  FormDisplay display_;
  std::vector<std::string> questions_;
  std::vector<std::string> lastChanged_;
  int cleanUpQuestions_ = 0;
  int runningInstances_ = 1;
};

// The cards entered after the last save by an instance killed with SIGKILL come
// back with Yes: the tournament is current under its name and file, its
// changes unsaved, and Save keeps them.
TEST_F(CrashRecoveryTest, TheCardsOfAKilledInstanceAreRecoveredAndSaved) {
  int entered[2];
  ASSERT_EQ(::pipe(entered), 0);
  const pid_t instance = ::fork();
  ASSERT_GE(instance, 0);
  if (instance == 0) {
    ::close(entered[0]);
    if (!Start()) ::_exit(1);
    AddPlayer(1, "Smith");
    AddPlayer(2, "Jones");
    SaveAs("Spring Open");
    AddPlayer(1, "Smith", 4);  // the afternoon's cards
    AddPlayer(2, "Jones", 5);
    if (::write(entered[1], "k", 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(entered[1]);
  char done = 0;
  ASSERT_EQ(::read(entered[0], &done, 1), 1);
  ::close(entered[0]);
  ::kill(instance, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(instance, &status, 0), instance);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string saved = Data("VRNT0000.DAT");
  ASSERT_EQ(StrokesOnHoleOne(saved, 2), 0);

  ASSERT_TRUE(Start({kIdYes}));
  EXPECT_EQ(questions_, std::vector<std::string>{
                            "\"Spring Open\", saved as VRNT0000.DAT, with changes that were not saved"});
  EXPECT_EQ(lastChanged_[0].rfind("Last changed on ", 0), 0u) << lastChanged_[0];
  EXPECT_EQ(cleanUpQuestions_, 0);
  EXPECT_EQ(App().workingFileName, Temp("00000000.TMP"));
  EXPECT_EQ(CurrentTournament().tournamentFileName, saved);
  EXPECT_EQ(display_.name, "Spring Open");
  EXPECT_EQ(display_.method, kScratch);
  EXPECT_EQ(display_.title, "Vernmark - Spring Open");
  EXPECT_EQ(display_.countsLine, "Players:  2     Groups:  0     Flights:  0");
  EXPECT_EQ(ChangesNotSaved(), 1);  // Exit asks

  host_.Expect("Save Tournament", "Changes to \"Spring Open\" have been saved.");
  SaveTournamentCommand();
  EXPECT_EQ(StrokesOnHoleOne(saved, 2), 4);
  EXPECT_EQ(StrokesOnHoleOne(saved, 3), 5);
  ASSERT_TRUE(CloseProgram());
  EXPECT_TRUE(ListNames(App().tempDirectory).empty());  // the owner file went too
}

// No goes on with the clean-up question; a tournament never saved comes
// back as a new one; the files are asked about the last changed first.
TEST_F(CrashRecoveryTest, EachFileIsOfferedInTurnAndNoLeadsToTheCleanUpQuestion) {
  ASSERT_TRUE(Start());
  AddPlayer(1, "Older");
  Crash();
  std::filesystem::last_write_time(Temp("00000000.TMP"), std::filesystem::file_time_type::clock::now() -
                                                              std::chrono::hours(1));
  ASSERT_TRUE(Start({}, 2));  // a later instance: it asks nothing
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(cleanUpQuestions_, 0);
  AddPlayer(1, "Newer");
  SaveAs("Autumn Open");
  AddPlayer(2, "Later");
  Crash();

  ASSERT_TRUE(Start({kIdNo, kIdYes}));
  EXPECT_EQ(questions_,
            (std::vector<std::string>{
                "\"Autumn Open\", saved as VRNT0000.DAT, with changes that were not saved",
                "A new tournament that was never saved"}));
  EXPECT_EQ(cleanUpQuestions_, 0);
  EXPECT_EQ(App().workingFileName, Temp("00000000.TMP"));
  EXPECT_TRUE(CurrentTournament().tournamentFileName.empty());
  EXPECT_EQ(display_.title, "Vernmark - [new tournament]");
  EXPECT_EQ(display_.countsLine, "Players:  1     Groups:  0     Flights:  0");
  EXPECT_TRUE(PathIsThere(Temp("00000001.TMP")));  // the one declined stays
  SaveAs("Spring Open");
  EXPECT_EQ(StrokesOnHoleOne(Data("VRNT0001.DAT"), 2), 0);
  Crash();

  // The one just saved holds nothing unsaved. No to the other: the
  // clean-up question, and Yes to it leaves TEMP empty but for the new
  // working file.
  questions_.clear();
  ASSERT_TRUE(Start({kIdNo}, 1, kIdYes));
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_EQ(cleanUpQuestions_, 1);
  EXPECT_EQ(ListNames(App().tempDirectory),
            (std::vector<std::string>{"00000000.OWN", "00000000.TMP"}));
  EXPECT_TRUE(ReadAllBytes(App().workingFileName).empty());
}

// Nothing is offered that holds nothing unsaved: a working file as saved,
// an empty new one, a report work file; nor the working file of an instance
// that started while the password gate was open and is running still.
TEST_F(CrashRecoveryTest, OnlyWorkingFilesWithUnsavedChangesOfEndedInstancesAreOffered) {
  ASSERT_TRUE(Start());
  AddPlayer(1, "Smith");
  SaveAs("Spring Open");
  Crash();  // right after the save
  ASSERT_TRUE(Start({}, 2));
  Crash();  // a new tournament with nothing in it
  WriteAllBytes(Temp("00000002.TMP"), Bytes(216, 0x41));  // a report's lines
  ASSERT_TRUE(Start());
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(cleanUpQuestions_, 1);
  Crash();

  ASSERT_TRUE(Start({}, 2));
  AddPlayer(1, "Running");  // this instance goes on running
  const std::string running = App().workingFileName;
  (void)FileClose(App().workingFile);
  ResetRunState();
  InstallDisplay(&display_);
  runningInstances_ = 2;
  ASSERT_TRUE(Start({kIdYes}));
  EXPECT_TRUE(questions_.empty());
  EXPECT_NE(App().workingFileName, running);
}

// Scores from phones that a killed instance had queued: its working file is
// offered even when it equals its saved file, and Yes stores them into it.
// Ending the session without leave to ask keeps a queue for the recovery;
// No and the clean-up remove it with its working file, so that the next
// instance under that number never takes it; a tournament never saved gets
// its scores back by the identity its owner file keeps.
TEST_F(CrashRecoveryTest, ScoresQueuedByAKilledInstanceGoIntoItsRecoveredTournament) {
  int queued[2];
  ASSERT_EQ(::pipe(queued), 0);
  const pid_t instance = ::fork();
  ASSERT_GE(instance, 0);
  if (instance == 0) {
    ::close(queued[0]);
    if (!Start()) ::_exit(1);
    AddGroupWithPlayer();
    SaveAs("Spring Open");
    if (QueueScore({"AAAABBBB", 1, 1, 4}) != kOk) ::_exit(1);  // under a dialog
    if (::write(queued[1], "q", 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(queued[1]);
  char done = 0;
  ASSERT_EQ(::read(queued[0], &done, 1), 1);
  ::close(queued[0]);
  ::kill(instance, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(instance, &status, 0), instance);
  ASSERT_TRUE(WIFSIGNALED(status));

  ASSERT_TRUE(Start({kIdYes}));
  EXPECT_EQ(questions_, std::vector<std::string>{"\"Spring Open\", saved as VRNT0000.DAT, with 1 "
                                                 "phone score not stored yet"});
  EXPECT_EQ(StrokesOnHoleOne(App().workingFileName, 3), 4);
  EXPECT_FALSE(sys::PathExists(ScoreQueueFileName()));
  EXPECT_EQ(ChangesNotSaved(), 1);
  ASSERT_EQ(QueueScore({"AAAABBBB", 1, 2, 5}), kOk);
  EXPECT_FALSE(CloseProgramWithoutAsking());
  EXPECT_TRUE(sys::PathExists(ScoreQueueFileName()));
  Crash();

  questions_.clear();
  ASSERT_TRUE(Start({kIdNo}, 1, kIdYes));
  EXPECT_EQ(questions_, std::vector<std::string>{"\"Spring Open\", saved as VRNT0000.DAT, with "
                                                 "changes that were not saved and 1 phone score "
                                                 "not stored yet"});
  EXPECT_EQ(App().workingFileName, Temp("00000000.TMP"));
  EXPECT_EQ(ListNames(App().tempDirectory),
            (std::vector<std::string>{"00000000.OWN", "00000000.TMP"}));

  AddGroupWithPlayer();  // a new tournament, never saved
  ASSERT_EQ(QueueScore({"AAAABBBB", 1, 1, 6}), kOk);
  Crash();
  questions_.clear();
  ASSERT_TRUE(Start({kIdYes}));
  EXPECT_EQ(questions_,
            std::vector<std::string>{
                "A new tournament that was never saved, with 1 phone score not stored yet"});
  EXPECT_EQ(StrokesOnHoleOne(App().workingFileName, 3), 6);
  EXPECT_FALSE(sys::PathExists(ScoreQueueFileName()));
}

}  // namespace
}  // namespace vernmark::testing
