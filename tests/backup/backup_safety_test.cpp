// What backup and restore refuse before they change anything: symbolic
// links on the drive, folders that cannot be read, names that differ only
// in letter case, files of a backup that are not whole; and the backup of
// the earlier program at a drive's root, which is restored from there.
#include <filesystem>

#include "backup/backup_commands.h"
#include "backup_fixture.h"

namespace vernmark::testing {
namespace {

namespace fs = std::filesystem;

const char* const kBackedUp =
    "Your data has been backed up successfully. Remove the diskette from the floppy drive.";
const char* const kRestored =
    "Your data has been restored successfully from the diskette. Remove the diskette from the "
    "floppy drive.";
const char* const kNothingWritten = " Nothing has been written or deleted.";
const char* const kNothingRestored = " Nothing has been restored.";

class BackupSafetyTest : public BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    WriteAllBytes(Data("VRNMISC.DAT"), MiscFile(0xA0));
    WriteAllBytes(Data("VRNT0001.DAT"), TournamentFile(0xA1));
    WriteAllBytes(Data("VRNT0002.DAT"), TournamentFile(0xA2));
    MakeFolderA();
    WriteAllBytes(FolderA("VRNMISC.DAT"), MiscFile(0xB0));
    WriteAllBytes(FolderA("VRNT0001.DAT"), TournamentFile(0xB1));
    WriteAllBytes(FolderA("VRNT0003.DAT"), TournamentFile(0xB3));
  }

  DialogOutcome BackUp(const std::vector<BackupDrive>& drives) {
    return BackUpDataOnOk(nullptr, drives, 0, {});
  }
  DialogOutcome Restore(const std::vector<BackupDrive>& drives) {
    return RestoreDataOnOk(nullptr, drives, 0);
  }

  // Runs the command expecting exactly one box, the refusal, and checks
  // that neither DATA nor the drive changed.
  void ExpectRefused(bool backup, const std::string& drive, const std::string& caption,
                     const std::string& text) {
    const auto data = Snapshot(App().dataDirectory);
    const auto stick = Snapshot(drive);
    host_.clear();
    host_.Expect(caption, text);
    const std::vector<BackupDrive> drives = {DriveAtPath('A', drive)};
    EXPECT_EQ(backup ? BackUp(drives) : Restore(drives), DialogOutcome::kStaysOpen);
    EXPECT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(Snapshot(App().dataDirectory), data);
    EXPECT_EQ(Snapshot(drive), stick);
  }
};

TEST_F(BackupSafetyTest, ASymbolicLinkOnTheDriveIsNeverFollowed) {
  // A VERNMARK that leads to DATA: Yes would have deleted every tournament.
  TempDir stick;
  fs::create_directory_symlink(fs::path(App().dataDirectory), stick.path() + "VERNMARK");
  const std::string folderLink =
      "VERNMARK on the diskette is a symbolic link, which Vernmark does "
      "not follow.";
  ExpectRefused(true, stick.path(), "Backup Data", folderLink + kNothingWritten);
  ExpectRefused(false, stick.path(), "Restore Data", folderLink + kNothingRestored);

  // A file in the folder that leads elsewhere, hidden or not.
  for (const char* name : {"VRNT0004.DAT", ".keep"}) {
    SCOPED_TRACE(name);
    fs::create_symlink(Data("VRNT0001.DAT"), FolderA(name));
    const std::string fileLink = std::string("VERNMARK/") + name +
                                 " on the diskette is a symbolic link, which Vernmark does not "
                                 "follow.";
    ExpectRefused(true, driveA_.path(), "Backup Data", fileLink + kNothingWritten);
    ExpectRefused(false, driveA_.path(), "Restore Data", fileLink + kNothingRestored);
    fs::remove(FolderA(name));
  }

  // A data file at the root of a drive without VERNMARK: the restore would
  // read it. Other links at the root are the user's own.
  TempDir oldStick;
  WriteAllBytes(oldStick.path() + "VRNT0007.DAT", TournamentFile(0xC7));
  fs::create_symlink("/etc/passwd", oldStick.path() + "notes");
  fs::create_symlink(Data("VRNT0002.DAT"), oldStick.path() + "vrnt0009.dat");
  ExpectRefused(false, oldStick.path(), "Restore Data",
                std::string("vrnt0009.dat on the diskette is a symbolic link, which Vernmark does "
                            "not follow.") +
                    kNothingRestored);
}

// A listing that fails is found by failing each listing of a run in turn.
TEST_F(BackupSafetyTest, AFolderThatCannotBeListedIsAFailureWithItsMessage) {
  struct Case {
    bool backup;
    std::vector<std::string> folders;  // the folders listed before anything is written
  };
  const Case cases[] = {
      {true, {FolderA(), App().dataDirectory}},
      {false, {FolderA(), App().dataDirectory}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backup ? "backup" : "restore");
    const auto data = Snapshot(App().dataDirectory);
    const auto folder = Snapshot(FolderA());
    std::size_t listing = 0;
    for (int n = 1; listing < c.folders.size(); ++n) {
      ASSERT_LT(n, 100) << "fewer listings than expected";
      sys::Faults::FailAtCall(n);
      host_.clear();
      host_.AnswerUnscripted(kIdYes);
      const DialogOutcome outcome = c.backup ? BackUp(BothDrives()) : Restore(BothDrives());
      const std::string failed = sys::Faults::FailedCall();
      sys::Faults::Reset();
      if (outcome == DialogOutcome::kEnds) {
        // A listing that fails while interrupted work is looked for is
        // quiet: the command's own listings tell. Back to the start.
        for (const auto& [place, files] : {std::pair{App().dataDirectory, data},
                                           std::pair{FolderA(), folder}}) {
          fs::remove_all(place);
          fs::create_directories(place);
          for (const auto& [name, bytes] : files) WriteAllBytes(place + name, bytes);
        }
        continue;
      }
      if (failed != "ListDirectory") continue;
      SCOPED_TRACE(c.folders[listing]);
      EXPECT_EQ(outcome, DialogOutcome::kStaysOpen);
      ASSERT_EQ(host_.boxes().size(), 1u) << "no question, no success";
      EXPECT_EQ(host_.boxes()[0].caption, "System Error");
      EXPECT_EQ(host_.boxes()[0].text, "Cannot read directory " + c.folders[listing] + ".");
      EXPECT_EQ(Snapshot(App().dataDirectory), data);
      EXPECT_EQ(Snapshot(FolderA()), folder);
      ++listing;
    }
  }
}

TEST_F(BackupSafetyTest, NamesThatDifferOnlyInLetterCaseAreNeverCopiedOntoOneName) {
  // Two in DATA refuse the backup.
  WriteAllBytes(Data("vrnt0001.dat"), TournamentFile(0xAA));
  ExpectRefused(true, driveA_.path(), "Backup Data",
                std::string("The DATA directory holds VRNT0001.DAT and vrnt0001.dat, whose names "
                            "differ only in letter case. Rename or remove one of them.") +
                    kNothingWritten);
  fs::remove(Data("vrnt0001.dat"));

  struct Case {
    std::string onDrive;  // beside the folder's VRNMISC.DAT, VRNT0001.DAT and VRNT0003.DAT
    std::string inData;   // beside DATA's VRNMISC.DAT, VRNT0001.DAT and VRNT0002.DAT
    std::string text;
  };
  const Case cases[] = {
      {"vrnt0003.dat", "",
       "The backup on the diskette holds VERNMARK/VRNT0003.DAT and VERNMARK/vrnt0003.dat, whose "
       "names differ only in letter case. Rename or remove one of them."},
      {"VrnMisc.Dat", "",
       "The backup on the diskette holds VERNMARK/VRNMISC.DAT and VERNMARK/VrnMisc.Dat, whose "
       "names differ only in letter case. Rename or remove one of them."},
      {"", "vrnt0003.dat",
       "The DATA directory holds vrnt0003.dat and the backup VERNMARK/VRNT0003.DAT, whose names "
       "differ only in letter case. Rename or remove the one in DATA."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (!c.onDrive.empty()) WriteAllBytes(FolderA(c.onDrive), TournamentFile(0xCC));
    if (!c.inData.empty()) WriteAllBytes(Data(c.inData), TournamentFile(0xDD));
    ExpectRefused(false, driveA_.path(), "Restore Data", c.text + kNothingRestored);
    if (!c.onDrive.empty()) fs::remove(FolderA(c.onDrive));
    if (!c.inData.empty()) fs::remove(Data(c.inData));
  }
}

TEST_F(BackupSafetyTest, ARestoreWithAFileThatIsNotWholeReplacesNothing) {
  TournamentRecord player;
  player.setKind(kPlayerKind);
  SetTournamentSignature(player);
  Bytes playerFirst(player.bytes.begin(), player.bytes.end());
  playerFirst.resize(2 * 318, 0);
  ScrambleRecord(playerFirst.data(), playerFirst.size());
  Bytes cut = TournamentFile(0xB9, 40);
  cut.resize(1000);  // a copy cut short
  Bytes unscrambled = TournamentFile(0xB9);
  UnscrambleRecord(unscrambled.data(), 318);

  struct Case {
    std::string name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"VRNT0009.DAT", cut},
      {"VRNT0009.DAT", playerFirst},
      {"VRNT0009.DAT", unscrambled},
      {"VRNT0009.DAT", {}},
      {"VRNMISC.DAT", Bytes(100, 0xB0)},
      {"VRNMISC.DAT", Bytes(5 * 128, 0xB0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " of " + std::to_string(c.bytes.size()) + " bytes");
    const Bytes before = ReadAllBytes(FolderA(c.name));
    WriteAllBytes(FolderA(c.name), c.bytes);
    const bool misc = c.name == "VRNMISC.DAT";
    ExpectRefused(false, driveA_.path(), "Restore Data",
                  "VERNMARK/" + c.name + " on the diskette is not a whole Vernmark " +
                      (misc ? "settings" : "tournament") + " file." + kNothingRestored);
    if (misc)
      WriteAllBytes(FolderA(c.name), before);
    else
      fs::remove(FolderA(c.name));
  }
  // Whole files of up to four misc records and of any number of
  // tournament records are restored: an empty misc file too, as the
  // program makes it at its first start and a backup then copies it.
  WriteAllBytes(FolderA("VRNT0009.DAT"), TournamentFile(0xB9, 1));
  for (const Bytes& misc : {Bytes(4 * 128, 0xB0), Bytes{}}) {
    WriteAllBytes(FolderA("VRNMISC.DAT"), misc);
    host_.clear();
    host_.Expect("Restore Data", kRestored);
    EXPECT_EQ(Restore(BothDrives()), DialogOutcome::kEnds);
    EXPECT_EQ(ReadAllBytes(Data("VRNMISC.DAT")), misc);
    EXPECT_EQ(ReadAllBytes(Data("VRNT0009.DAT")), TournamentFile(0xB9, 1));
  }
}

TEST_F(BackupSafetyTest, ABackupAtTheRootOfADriveWithoutVernmarkIsRestoredFromThere) {
  TempDir oldStick;
  WriteAllBytes(oldStick.path() + "VRNMISC.DAT", MiscFile(0xC0));
  WriteAllBytes(oldStick.path() + "vrnt0002.dat", TournamentFile(0xC2));
  WriteAllBytes(oldStick.path() + "VRNT0004.DAT", TournamentFile(0xC4));
  WriteAllBytes(oldStick.path() + "report.txt", Bytes{'r'});
  fs::create_directory(oldStick.path() + "VRNT0005.DAT");  // a directory, no data file
  const auto stick = Snapshot(oldStick.path());

  host_.Expect("Restore Data", kRestored);
  EXPECT_EQ(Restore({DriveAtPath('A', oldStick.path())}), DialogOutcome::kEnds);
  EXPECT_EQ(Snapshot(App().dataDirectory),
            (std::map<std::string, Bytes>{{"VRNMISC.DAT", MiscFile(0xC0)},
                                          {"VRNT0001.DAT", TournamentFile(0xA1)},
                                          {"VRNT0002.DAT", TournamentFile(0xC2)},
                                          {"VRNT0004.DAT", TournamentFile(0xC4)}}));
  EXPECT_EQ(Snapshot(oldStick.path()), stick);

  // A backup onto that drive still goes into VERNMARK only.
  host_.Expect("Backup Data", kBackedUp);
  EXPECT_EQ(BackUp({DriveAtPath('A', oldStick.path())}), DialogOutcome::kEnds);
  auto expected = stick;
  expected["VERNMARK"] = Bytes{'/'};
  for (const char* name : {"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0002.DAT", "VRNT0004.DAT"})
    expected[std::string("VERNMARK/") + name] = ReadAllBytes(Data(name));
  EXPECT_EQ(Snapshot(oldStick.path()), expected);
}

}  // namespace
}  // namespace vernmark::testing
