#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "live/phone_score.h"
#include "live/score_queue.h"
#include "live/wrong_code_limit.h"
#include "records/scrambling.h"
#include "records/system_calls.h"
#include "tournament/current_tournament.h"
#include "tournament/tournament_identity.h"
#include "reports/report_fixture.h"
#include "scoring/score_entry_editor.h"
#include "support/form_display.h"
#include "tournament/tournament_catalogue.h"
#include "tournament/tournament_lifecycle.h"
#include "tournament/entity_records.h"
#include "tournament/queued_changes.h"

namespace vernmark::testing {
namespace {

class PhoneScoreTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    AddGroup(1, "Early");  // record 2
    AddGroup(2, "Late");   // record 3
    SetCode(2, "AAAABBBB");
    SetCode(3, "CCCCDDDD");
    AddPlayer({"Ames", "Bo", kMale, {}, 0, 1});   // id 1, record 4
    AddPlayer({"Lee", "Ng", kFemale, {}, 0, 2});  // id 2, record 5
    UseScoreQueue(CurrentTournament().header);
    TakeTournamentIdentity(0);  // shared by a forked instance
  }
  void SetCode(RecordNumber n, const std::string& code) {
    TournamentRecord record = ReadWorking(n);
    GroupRecord(record).setEntryCode(code);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, n), kOk);
  }
  HoleArray ScoresOf(RecordNumber n) { return ConstPlayerRecord(ReadWorking(n)).scores(); }

  // The organiser's score entry: the dialog opens on the player's card, the
  // holes are typed, and OK writes the card as the chooser does.
  void EnterScores(RecordNumber n, std::initializer_list<std::pair<int, int>> typed) {
    TournamentRecord record = ReadWorking(n);
    ScoreEntryEditor entry(ConstHeaderRecord(CurrentTournament().header), record);
    ScoreEntryForm form = entry.Form();
    for (const auto& [hole, strokes] : typed) form.scores[hole - 1] = std::to_string(strokes);
    entry.StoreFields(form.scores);
    ASSERT_EQ(WriteEntityRecord(n, record), kOk);
  }

  // Stores a score as the program does, into the tournament of the test.
  static PhoneScoreOutcome StoreIntoTournament(const PhoneScore& score) {
    return StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), score);
  }

  // A queue file as written plainly, 16-byte records.
  static void WriteQueue(const std::vector<std::array<std::uint8_t, 16>>& records) {
    Bytes bytes;
    for (std::array<std::uint8_t, 16> record : records) {
      ScrambleRecord(record.data(), record.size());
      bytes.insert(bytes.end(), record.begin(), record.end());
    }
    WriteAllBytes(ScoreQueueFileName(), bytes);
  }
  static std::array<std::uint8_t, 16> ScoreRecord(const char* code, std::uint16_t player,
                                                  std::uint16_t hole, std::uint16_t strokes) {
    using Q = ScoreQueueRecord;
    std::array<std::uint8_t, 16> record{};
    record[Q::kStateOffset] = Q::kWaiting;
    WriteTextField(record.data() + Q::kCodeOffset, Q::kCodeOffset.kSize, code);
    WriteWord(record.data() + Q::kPlayerOffset, player);
    WriteWord(record.data() + Q::kHoleOffset, hole);
    WriteWord(record.data() + Q::kStrokesOffset, strokes);
    return record;
  }
};

// A host whose next box comes while a phone sends a score.
class HostWithScoreUnderBox : public ScriptedHost {
 public:
  std::function<void()> duringNextBox;
  int MessageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                 unsigned style) override {
    if (duringNextBox) std::exchange(duringNextBox, nullptr)();
    return ScriptedHost::MessageBox(owner, text, caption, style);
  }
};

TEST_F(PhoneScoreTest, StoresOnlyTheCodesOwnPlayersOnUncheckedCards) {
  struct Case {
    PhoneScore score;
    PhoneScoreOutcome outcome;
  };
  const Case cases[] = {
      {{"aaaa-bbbb", 1, 3, 5}, PhoneScoreOutcome::kStored},
      {{"AAAABBBB", 1, 18, 0}, PhoneScoreOutcome::kStored},
      {{"AAAABBBB", 2, 3, 5}, PhoneScoreOutcome::kNotInGroup},  // Lee plays in Late
      {{"AAAABBBB", 9, 3, 5}, PhoneScoreOutcome::kNotInGroup},
      {{"AAAABBBX", 1, 3, 5}, PhoneScoreOutcome::kWrongCode},
      {{"", 1, 3, 5}, PhoneScoreOutcome::kWrongCode},
      {{"AAAABBBB", 1, 0, 5}, PhoneScoreOutcome::kMalformed},
      {{"AAAABBBB", 1, 19, 5}, PhoneScoreOutcome::kMalformed},
      {{"AAAABBBB", 1, 3, 100}, PhoneScoreOutcome::kMalformed},
      {{"AAAABBBB", 1, 3, -1}, PhoneScoreOutcome::kMalformed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), c.score), c.outcome)
        << c.score.code << " " << c.score.hole;
  }
  EXPECT_EQ(ScoresOf(4), Holes({0, 0, 5}));
  EXPECT_EQ(ScoresOf(5), HoleArray{});

  TournamentRecord lee = ReadWorking(5);
  PlayerRecord(lee).setChecked(true);
  ASSERT_EQ(FileWrite(App().workingFile, lee.data(), kTournamentRecordSize, 5), kOk);
  EXPECT_EQ(StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), {"CCCCDDDD", 2, 1, 4}),
            PhoneScoreOutcome::kChecked);
  EXPECT_EQ(ScoresOf(5), HoleArray{});
  EXPECT_EQ(ReadWorking(5).bytes[PlayerRecord::kCheckedOffset], 1);
}

TEST_F(PhoneScoreTest, TheGroupCardListsTheGroupsPlayers) {
  ASSERT_EQ(StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), {"CCCCDDDD", 2, 2, 6}),
            PhoneScoreOutcome::kStored);
  GroupCard card;
  EXPECT_EQ(FindGroupCard(ConstHeaderRecord(CurrentTournament().header), "nope", card),
            PhoneScoreOutcome::kWrongCode);
  ASSERT_EQ(FindGroupCard(ConstHeaderRecord(CurrentTournament().header), "ccccdddd", card),
            PhoneScoreOutcome::kStored);
  EXPECT_EQ(GroupCardJson(ConstHeaderRecord(CurrentTournament().header), card, "CCCCDDDD"),
            "{\"group\":\"Late\",\"code\":\"CCCCDDDD\",\"par\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "0,0],\"players\":[{\"id\":2,\"player\":\"Lee, Ng\",\"scores\":[0,6,0,0,0,0,0,0,0,0,"
            "0,0,0,0,0,0,0,0],\"checked\":false}]}");
}

TEST_F(PhoneScoreTest, QueuedScoresSurviveAndAreAppliedOnceInOrder) {
  ASSERT_EQ(QueueScore({"AAAABBBB", 1, 1, 4}), kOk);
  ASSERT_EQ(QueueScore({"AAAABBBB", 1, 1, 5}), kOk);  // a correction: the later one wins
  ASSERT_EQ(QueueScore({"CCCCDDDD", 2, 7, 3}), kOk);
  ASSERT_EQ(QueueScore({"CCCCDDDD", 2, 8, 3}), kOk);
  // What a program killed now leaves: every score on disk.
  std::vector<PhoneScore> waiting;
  ASSERT_EQ(QueuedScores(waiting), kOk);
  ASSERT_EQ(waiting.size(), 4u);
  EXPECT_EQ(waiting[1].strokes, 5);

  // The third score's store fails: the first two are marked applied, the
  // rest wait for the next time.
  int calls = 0;
  auto failingThird = [&](const PhoneScore& s) {
    return ++calls == 3 ? PhoneScoreOutcome::kFailed
                        : StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), s);
  };
  EXPECT_EQ(ApplyQueuedScores(failingThird, nullptr), kFailed);
  ASSERT_EQ(QueuedScores(waiting), kOk);
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0].hole, 7);

  std::vector<int> applied;
  EXPECT_EQ(ApplyQueuedScores(StoreIntoTournament,
                              [&](const PhoneScore& s, PhoneScoreOutcome) {
                                applied.push_back(s.hole);
                              }),
            kOk);
  EXPECT_EQ(applied, (std::vector<int>{7, 8}));
  EXPECT_EQ(ScoresOf(4), Holes({5}));
  EXPECT_EQ(ScoresOf(5), Holes({0, 0, 0, 0, 0, 0, 3, 3}));
  EXPECT_FALSE(sys::PathExists(ScoreQueueFileName()));
}

TEST_F(PhoneScoreTest, AProgramKilledAfterQueueingLosesNoScore) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    (void)QueueScore({"AAAABBBB", 1, 9, 7});
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ApplyQueuedScores(StoreIntoTournament, nullptr), kOk);
  EXPECT_EQ(ScoresOf(4)[8], 7);
}

TEST(ScoreIdTest, IsOneToThirtySixLettersDigitsOrHyphens) {
  for (const char* id : {"a", "7f3a-09", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"}) {
    EXPECT_TRUE(IsScoreId(id)) << id;
  }
  for (const char* id : {"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789a", "a b", "a_b", "\xE9t\xE9", "a/b"}) {
    EXPECT_FALSE(IsScoreId(id)) << id;
  }
}

// The ids of the scores phones sent, stored or queued, stay with the queue
// for as long as the tournament is open, through a program killed with
// SIGKILL; a queue whose scores are done with stays while it keeps ids, and
// a score after an id's records is stored as before.
TEST_F(PhoneScoreTest, ScoreIdsStayWithTheQueueWhileTheTournamentIsOpen) {
  const std::string longId = "0123456789abcdef0123456789ABCDEF-xyz";  // three records
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    (void)KeepScoreId(1, "stored-1");
    (void)QueueScore({"AAAABBBB", 1, 9, 7, longId}, 1);
    (void)QueueScore({"CCCCDDDD", 2, 2, 5}, 2);  // a score sent without an id
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(ScoreIdKnown(1, "stored-1"));
  EXPECT_TRUE(ScoreIdKnown(1, longId));
  EXPECT_FALSE(ScoreIdKnown(2, longId));  // the id is the group's
  EXPECT_FALSE(ScoreIdKnown(1, longId.substr(0, 12)));
  EXPECT_FALSE(ScoreIdKnown(1, "stored-2"));
  EXPECT_EQ(WaitingScoreCount(App().workingFileName, CurrentTournamentIdentity()), 2);

  EXPECT_EQ(ApplyQueuedScores(StoreIntoTournament, nullptr), kOk);
  EXPECT_EQ(ScoresOf(4)[8], 7);
  EXPECT_EQ(ScoresOf(5)[1], 5);
  EXPECT_TRUE(sys::PathExists(ScoreQueueFileName()));
  EXPECT_EQ(WaitingScoreCount(App().workingFileName, CurrentTournamentIdentity()), 0);
  EXPECT_TRUE(ScoreIdKnown(1, longId));
  // Nothing waits: the queue is not opened again.
  const std::uint64_t changes = FileChangeCount();
  EXPECT_EQ(ApplyQueuedScores(StoreIntoTournament, nullptr), kOk);
  EXPECT_EQ(FileChangeCount(), changes);

  // Another tournament's queue tells nothing of its ids; the tournament
  // closed, they go with it.
  const std::uint64_t identity = CurrentTournamentIdentity();
  TakeTournamentIdentity(identity + 1);
  EXPECT_FALSE(ScoreIdKnown(1, "stored-1"));
  TakeTournamentIdentity(identity);
  DropQueuedChanges();
  EXPECT_FALSE(ScoreIdKnown(1, "stored-1"));
}

// A phone's score is written as score entry writes the record it edited:
// the same boxes in debug mode and the same trace lines.
TEST_F(PhoneScoreTest, WritesAsScoreEntryWritesWithItsBoxesAndTraceLines) {
  host_.AnswerUnscripted(kIdOk);
  const TournamentRecord before = ReadWorking(4);
  TournamentRecord edited = before;
  PlayerRecord(edited).setScores(Holes({0, 0, 6}));
  std::string traces[2];
  std::vector<std::string> boxes[2];
  for (const bool phone : {false, true}) {
    for (const bool debug : {false, true}) {
      TournamentRecord restore = before;
      ASSERT_EQ(FileWrite(App().workingFile, restore.data(), kTournamentRecordSize, 4), kOk);
      std::filesystem::remove(App().traceFile);
      host_.clear();
      App().debugMode = debug;
      App().traceMode = !debug;
      if (phone) {
        EXPECT_EQ(
            StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), {"AAAABBBB", 1, 3, 6}),
            PhoneScoreOutcome::kStored);
      } else {
        RecordNumber n = 4;
        ASSERT_EQ(NewRecordSlot(n), kOk);
        ASSERT_EQ(WriteEntityRecord(n, edited), kOk);
      }
      App().debugMode = false;
      App().traceMode = false;
      if (debug) boxes[phone] = host_.texts();
      if (!debug) traces[phone] = ReadText(App().traceFile);
      EXPECT_EQ(ScoresOf(4), Holes({0, 0, 6}));
    }
  }
  EXPECT_EQ(traces[1], traces[0]);
  EXPECT_EQ(boxes[1], boxes[0]);
  EXPECT_NE(traces[0].find("FileWrite()"), std::string::npos);
  ASSERT_FALSE(boxes[0].empty());
}

TEST(WrongCodeLimitTest, AHundredWrongCodesFromAllAddressesRefuseWrongCodesForTheMinute) {
  WrongCodeLimit limit;
  const auto start = WrongCodeLimit::Clock::time_point{} + std::chrono::hours(1);
  // A hundred addresses, one guess each: none of them is refused by itself.
  for (int i = 0; i < 99; ++i) {
    limit.NoteWrongCode("10.0.1." + std::to_string(i), start + std::chrono::milliseconds(i));
  }
  EXPECT_FALSE(limit.AllRefused(start + std::chrono::seconds(1)));
  limit.NoteWrongCode("10.0.2.1", start + std::chrono::seconds(1));
  EXPECT_TRUE(limit.AllRefused(start + std::chrono::seconds(59)));
  EXPECT_FALSE(limit.Refused("10.0.2.1", start + std::chrono::seconds(59)));
  // The minute is over: wrong codes are answered as such again.
  EXPECT_FALSE(limit.AllRefused(start + std::chrono::seconds(60)));
}

// Scores queued under the Load dialog, and one sent while the save question
// is open, belong to the tournament open then: they go into it before the
// question counts its changes, and never into the tournament loaded next,
// not even into a copy with the same groups and codes.
TEST_F(PhoneScoreTest, QueuedScoresGoIntoTheirOwnTournamentBeforeAnotherIsLoaded) {
  HostWithScoreUnderBox host;
  FormDisplay display;
  display.name = "Spring Cup";
  display.method = kHandicap;
  std::uint16_t isNew = 0;
  ASSERT_EQ(SaveTournament(isNew), kOk);  // VRNT0000
  host.Expect("Copy Tournament", "New tournament \"Autumn Cup\" has been created.");
  ASSERT_EQ(CopyTournament(&mainWindow_, CurrentTournament().header, "Autumn Cup"),
            kOk);  // VRNT0001

  ASSERT_EQ(QueueScore({"AAAABBBB", 1, 2, 6}), kOk);
  host.duringNextBox = [] { ASSERT_EQ(QueueScore({"AAAABBBB", 1, 3, 5}), kOk); };
  host.Expect("Vernmark", "Do you wish to save your changes to \"Spring Cup\"?", kIdYes)
      .Expect("Vernmark", "Do you wish to save your changes to \"Spring Cup\"?", kIdYes);
  LoadTournamentCommand([] { return 1; });

  EXPECT_EQ(display.name, "Autumn Cup");
  EXPECT_EQ(ScoresOf(4), HoleArray{});
  EXPECT_FALSE(sys::PathExists(ScoreQueueFileName()));
  ASSERT_EQ(LoadTournament(Data("VRNT0000.DAT")), kOk);
  EXPECT_EQ(ScoresOf(4), Holes({0, 6, 5}));
}

// A queue beside the working file that names another tournament, or none
// (the layout before queues named theirs), is never applied; the next
// queued score starts a queue of the current tournament in its place.
TEST_F(PhoneScoreTest, AQueueOfAnotherTournamentIsNeverApplied) {
  std::array<std::uint8_t, 16> another{};
  another[ScoreQueueRecord::kStateOffset] = ScoreQueueRecord::kTournament;
  WriteIdentity(another.data() + ScoreQueueRecord::kIdentityOffset,
                CurrentTournamentIdentity() + 1);
  const std::vector<std::vector<std::array<std::uint8_t, 16>>> queues = {
      {another, ScoreRecord("AAAABBBB", 1, 4, 9)},
      {ScoreRecord("AAAABBBB", 1, 4, 9)},
  };
  for (const auto& queue : queues) {
    SCOPED_TRACE(queue.size());
    WriteQueue(queue);
    std::vector<PhoneScore> waiting;
    ASSERT_EQ(QueuedScores(waiting), kOk);
    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(WaitingScoreCount(App().workingFileName, CurrentTournamentIdentity()), 0);
    EXPECT_EQ(ApplyQueuedScores(StoreIntoTournament, nullptr), kOk);
    EXPECT_EQ(ScoresOf(4), HoleArray{});
    EXPECT_TRUE(sys::PathExists(ScoreQueueFileName()));

    ASSERT_EQ(QueueScore({"AAAABBBB", 1, 5, 3}), kOk);
    ASSERT_EQ(QueuedScores(waiting), kOk);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(ApplyQueuedScores(StoreIntoTournament, nullptr), kOk);
    EXPECT_EQ(ScoresOf(4), Holes({0, 0, 0, 0, 3}));
    ASSERT_EQ(StorePhoneScore(ConstHeaderRecord(CurrentTournament().header), {"AAAABBBB", 1, 5, 0}),
              PhoneScoreOutcome::kStored);
  }
}

// A score queued under a dialog is dropped as overridden when the organiser
// changes its hole in score entry after it came; the organiser's correction
// stays. Scores for holes left as they were, and one that comes after the
// correction, are stored. The mark is on disk at once, for a program killed
// before the queue is applied.
TEST_F(PhoneScoreTest, TheOrganisersCorrectionInTheWindowOverridesAnEarlierQueuedScore) {
  ASSERT_EQ(QueueScore({"AAAABBBB", 1, 2, 6}), kOk);
  ASSERT_EQ(QueueScore({"AAAABBBB", 1, 5, 4}), kOk);
  ASSERT_EQ(QueueScore({"CCCCDDDD", 2, 2, 5}), kOk);
  EnterScores(4, {{2, 3}});  // Ames: hole 2 corrected to 3
  EnterScores(5, {});        // Lee: opened and OK, nothing changed
  EXPECT_EQ(WaitingScoreCount(App().workingFileName, CurrentTournamentIdentity()), 2);
  ASSERT_EQ(QueueScore({"AAAABBBB", 1, 7, 4}), kOk);  // after the correction

  std::vector<std::pair<int, PhoneScoreOutcome>> outcomes;
  EXPECT_EQ(ApplyQueuedScores(StoreIntoTournament,
                              [&](const PhoneScore& s, PhoneScoreOutcome outcome) {
                                outcomes.emplace_back(s.player * 100 + s.hole, outcome);
                              }),
            kOk);
  EXPECT_EQ(outcomes, (std::vector<std::pair<int, PhoneScoreOutcome>>{
                          {102, PhoneScoreOutcome::kOverridden},
                          {105, PhoneScoreOutcome::kStored},
                          {202, PhoneScoreOutcome::kStored},
                          {107, PhoneScoreOutcome::kStored}}));
  EXPECT_EQ(ScoresOf(4), Holes({0, 3, 0, 0, 4, 0, 4}));
  EXPECT_EQ(ScoresOf(5), Holes({0, 5}));
}

TEST(WrongCodeLimitTest, TenWrongCodesWithinAMinuteRefuseTheRestOfThatMinute) {
  WrongCodeLimit limit;
  const auto start = WrongCodeLimit::Clock::time_point{} + std::chrono::hours(1);
  // Nine wrong codes at seconds 0 to 8, one short of the limit.
  for (int i = 0; i < 9; ++i) limit.NoteWrongCode("10.0.0.5", start + std::chrono::seconds(i));
  EXPECT_FALSE(limit.Refused("10.0.0.5", start + std::chrono::seconds(30)));
  limit.NoteWrongCode("10.0.0.5", start + std::chrono::seconds(30));
  EXPECT_TRUE(limit.Refused("10.0.0.5", start + std::chrono::seconds(59)));
  EXPECT_FALSE(limit.Refused("10.0.0.6", start + std::chrono::seconds(59)));
  // Free again 30 seconds after the tenth code, so the refusal does not last a full minute from
  // that code.
  EXPECT_FALSE(limit.Refused("10.0.0.5", start + std::chrono::seconds(60)));
  // Ten spread over more than a minute never refuse.
  for (int i = 0; i < 10; ++i) limit.NoteWrongCode("10.0.0.7", start + std::chrono::seconds(i * 7));
  // Nine of these fall at seconds 0 to 56 and the tenth at 63, so no minute holds ten.
  EXPECT_FALSE(limit.Refused("10.0.0.7", start + std::chrono::seconds(63)));
}

}  // namespace
}  // namespace vernmark::testing
