// Restore and the open tournament: its changes are offered for saving as
// before a load, and afterwards it is loaded again from the restored data
// (or a new one starts when that no longer holds it), so that nothing
// written afterwards, Exit's save question included, puts the old
// tournament back over the restored one.
#include "backup/backup_commands.h"
#include "backup_fixture.h"
#include "records/data_paths.h"
#include "support/form_display.h"
#include "support/working_file_fixture.h"
#include "tournament/current_tournament.h"
#include "tournament/entity_records.h"
#include "tournament/tournament_lifecycle.h"

namespace vernmark::testing {
namespace {

const char* const kRestored =
    "Your data has been restored successfully from the diskette. Remove the diskette from the "
    "floppy drive.";
const char* const kSaveQuestion = "Do you wish to save your changes to \"Spring Open\"?";

class RestoreReloadTest : public BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    App().mainWindow = &mainWindow_;
    App().workingFileName = Temp("00000000.TMP");
    ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
  }

  // A tournament file of that name with one player of that handicap.
  static void WriteTournament(const std::string& path, const std::string& name,
                              std::uint16_t handicap) {
    TournamentRecord header = HeaderOf(name);
    TournamentRecord player =
        PlayerOf({.last = "Smith", .gender = 0, .handicap = handicap, .id = 1});
    ASSERT_EQ(FileClearContents(path), kOk);
    FileHandle handle = kNoFile;
    ASSERT_EQ(FileOpen(path, handle, kOpenReadWrite), kOk);
    ASSERT_EQ(FileWrite(handle, header.data(), kTournamentRecordSize, 1), kOk);
    ASSERT_EQ(FileWrite(handle, player.data(), kTournamentRecordSize, 2), kOk);
    ASSERT_EQ(FileClose(handle), kOk);
  }
  static std::uint16_t HandicapInWorkingFile() {
    TournamentRecord record;
    EXPECT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, 2), kOk);
    return ConstPlayerRecord(record).handicap();
  }
  // "Spring Open" saved with Smith's handicap 10, open, and changed to 12
  // without a save; the backup holds the tournament of that file's name.
  void OpenChangedTournament(const std::string& inBackup) {
    WriteTournament(Data("VRNT0001.DAT"), "Spring Open", 10);
    MakeFolderA();
    WriteTournament(FolderA("VRNT0001.DAT"), inBackup, 20);
    ASSERT_EQ(LoadTournament(Data("VRNT0001.DAT")), kOk);
    TournamentRecord record;
    ASSERT_EQ(FileRead(App().workingFile, record.data(), kTournamentRecordSize, 2), kOk);
    PlayerRecord(record).setHandicap(12);
    ASSERT_EQ(FileWrite(App().workingFile, record.data(), kTournamentRecordSize, 2), kOk);
  }
  DialogOutcome Restore() { return RestoreDataOnOk(&dialog_, BothDrives(), 0); }

  int dialog_ = 0;
  int mainWindow_ = 0;
  FormDisplay display_;
};

TEST_F(RestoreReloadTest, TheOpenTournamentIsLoadedAgainFromTheRestoredFile) {
  const Bytes backup = [this] {
    OpenChangedTournament("Spring Open");
    return ReadAllBytes(FolderA("VRNT0001.DAT"));
  }();
  // Yes saves the changes first; No gives them up: either way the restored
  // tournament is the one open and saved, and Exit has nothing to ask.
  for (int answer : {kIdYes, kIdNo}) {
    SCOPED_TRACE(answer == kIdYes ? "Yes" : "No");
    OpenChangedTournament("Spring Open");
    host_.Expect("Vernmark", kSaveQuestion, answer).Expect("Restore Data", kRestored);
    EXPECT_EQ(Restore(), DialogOutcome::kEnds);
    EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), backup);
    EXPECT_EQ(CurrentTournament().tournamentFileName, Data("VRNT0001.DAT"));
    EXPECT_EQ(display_.name, "Spring Open");
    EXPECT_EQ(HandicapInWorkingFile(), 20);
    EXPECT_TRUE(ExitSaveCheck());  // no box: nothing differs from the restored file
    EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), backup);
  }
  // Cancel restores nothing and keeps the changes.
  OpenChangedTournament("Spring Open");
  const Bytes saved = ReadAllBytes(Data("VRNT0001.DAT"));
  host_.Expect("Vernmark", kSaveQuestion, kIdCancel);
  EXPECT_EQ(Restore(), DialogOutcome::kStaysOpen);
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), saved);
  EXPECT_EQ(HandicapInWorkingFile(), 12);
}

TEST_F(RestoreReloadTest, WhenTheRestoredFileHoldsAnotherTournamentANewOneStarts) {
  OpenChangedTournament("Club Cup");
  const Bytes backup = ReadAllBytes(FolderA("VRNT0001.DAT"));
  host_.Expect("Vernmark", kSaveQuestion, kIdNo).Expect("Restore Data", kRestored);
  EXPECT_EQ(Restore(), DialogOutcome::kEnds);
  EXPECT_EQ(CurrentTournament().tournamentFileName, "");
  EXPECT_EQ(display_.name, "");
  RecordCount records = 1;
  ASSERT_EQ(FileRecs(App().workingFile, kTournamentRecordSize, records), kOk);
  EXPECT_EQ(records, 0u);
  EXPECT_TRUE(ExitSaveCheck());
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), backup);
}

TEST_F(RestoreReloadTest, ATournamentNeverSavedStaysOpenAsItIs) {
  MakeFolderA();
  WriteTournament(FolderA("VRNT0001.DAT"), "Spring Open", 20);
  ASSERT_EQ(FileClose(App().workingFile), kOk);
  WriteTournament(App().workingFileName, "Autumn Cup", 7);
  ASSERT_EQ(FileOpen(App().workingFileName, App().workingFile, kOpenReadWrite), kOk);
  display_.name = "Autumn Cup";
  host_.Expect("Restore Data", kRestored);
  EXPECT_EQ(Restore(), DialogOutcome::kEnds);
  EXPECT_EQ(CurrentTournament().tournamentFileName, "");
  EXPECT_EQ(display_.name, "Autumn Cup");
  EXPECT_EQ(HandicapInWorkingFile(), 7);
}

}  // namespace
}  // namespace vernmark::testing
