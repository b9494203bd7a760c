// OK in Backup Data and Restore Data: the messages with their captions and
// icons, whether the dialog ends, and what lands where.
#include <filesystem>

#include "backup/backup_commands.h"
#include "backup_fixture.h"
#include "platform/list_view.h"

namespace vernmark::testing {
namespace {

namespace fs = std::filesystem;

// Styles() gives the style of each recorded message box, and the tests compare it with these
// values. The question is the one that can be answered with Yes, No or Cancel.
constexpr unsigned kStop = 0x10;
constexpr unsigned kInformation = 0x40;
constexpr unsigned kQuestion = 0x23;

// These are the texts for a diskette. They are compared character for character, so even the two
// spaces after "data." in the question matter. The wording for other kinds of drive is in
// TheMessagesSpeakOfTheKindOfDrive.
const char* const kSelectDrive = "Select a floppy drive from the list.";
const char* const kHoldsData =
    "The diskette already contains data.  Do you wish to delete these files?";
const char* const kBackedUp =
    "Your data has been backed up successfully. Remove the diskette from the floppy drive.";
const char* const kRestored =
    "Your data has been restored successfully from the diskette. Remove the diskette from the "
    "floppy drive.";
const char* const kNothingOnDrive = "The diskette does not contain any data for Vernmark.";

class BackupCommandTest : public BackupTest {
 protected:
  DialogOutcome BackUp(int selected = 0) {
    // The callback stands in for the repainting of the owner, so a test can count how often a
    // backup asks for it.
    return BackUpDataOnOk(&dialog_, BothDrives(), selected, [this] { ++repaints_; });
  }
  DialogOutcome Restore(int selected = 0) {
    return RestoreDataOnOk(&dialog_, BothDrives(), selected);
  }

  // Only the address is used, as the owner that the message boxes must name; the value plays no
  // part.
  int dialog_ = 0;
  int repaints_ = 0;
};

TEST_F(BackupCommandTest, WithoutASelectedDriveBothRefuseInTheirOwnCaptionAndStayOpen) {
  // An index of 2 is refused just like no selection, so the commands have to check the range
  // before they look up a drive.
  for (int selected : {kNoSelection, 2}) {
    host_.Expect("Backup Data", kSelectDrive).Expect("Restore Data", kSelectDrive);
    EXPECT_EQ(BackUp(selected), DialogOutcome::kStaysOpen);
    EXPECT_EQ(Restore(selected), DialogOutcome::kStaysOpen);
  }
  // No drive at all, so no floppy drive either.
  host_.Expect("Backup Data", "Select a drive or a folder from the list.");
  // With an empty list even index 0 is out of range, and the message changes because there is no
  // floppy drive to speak of.
  EXPECT_EQ(BackUpDataOnOk(&dialog_, {}, 0, {}), DialogOutcome::kStaysOpen);
  // Two selections with two commands each give four boxes, and the empty list gives the fifth.
  EXPECT_EQ(Styles(), (std::vector<unsigned>(5, kStop)));
  EXPECT_EQ(host_.boxes().front().owner, &dialog_);
  EXPECT_FALSE(PathIsThere(FolderA()));
}

TEST_F(BackupCommandTest, AnEmptyDataDirectoryHasNothingToBackUpAndEndsTheDialogLeavingTheDrive) {
  host_.Expect("Backup Data", "No data to back up.");
  EXPECT_EQ(BackUp(), DialogOutcome::kEnds);
  EXPECT_EQ(Styles(), std::vector<unsigned>{kInformation});
  EXPECT_FALSE(PathIsThere(FolderA()));

  // An old backup is not deleted when there is nothing to put in its place.
  MakeFolderA();
  WriteAllBytes(FolderA("VRNT0001.DAT"), Content(0x51));
  // The question comes before the search for data, so Yes alone must not delete anything: the old
  // files may go only when new ones are there to replace them.
  host_.Expect("Backup Data", kHoldsData, kIdYes).Expect("Backup Data", "No data to back up.");
  EXPECT_EQ(BackUp(), DialogOutcome::kEnds);
  EXPECT_EQ(ListNames(FolderA()), std::vector<std::string>{"VRNT0001.DAT"});
  // The root of drive A holds five names, the backup folder among them, so a work folder left
  // behind would make six.
  EXPECT_EQ(ListNames(driveA_.path()).size(), 5u);  // nothing hidden left beside it
}

TEST_F(BackupCommandTest, TheMiscFileAndThreeTournamentsGoToTheFolderMiscFirst) {
  WriteData("VRNMISC.DAT", 0xA0);
  WriteData("VRNT0001.DAT", 0xA1);
  WriteData("VRNT0002.DAT", 0xA2);
  WriteData("VRNT0007.DAT", 0xA7);
  WriteAllBytes(Data("VRNT0001.BAK"), Content(0xEE));  // not a data file
  WriteAllBytes(Data("NOTES.TXT"), Content(0xEE));
  // The trace names each source file as it is copied, which makes the order of copying visible;
  // the finished folder could not show it.
  App().traceMode = true;
  host_.Expect("Backup Data", kBackedUp);
  EXPECT_EQ(BackUp(), DialogOutcome::kEnds);
  EXPECT_EQ(Styles(), std::vector<unsigned>{kInformation});
  EXPECT_EQ(repaints_, 1);
  // Each start of the wait state must have been matched by an end, or the depth would stay above
  // 0.
  EXPECT_EQ(host_.waitDepth(), 0);

  EXPECT_EQ(ListNames(FolderA()), (std::vector<std::string>{"VRNMISC.DAT", "VRNT0001.DAT",
                                                            "VRNT0002.DAT", "VRNT0007.DAT"}));
  for (const char* name : {"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0002.DAT", "VRNT0007.DAT"})
    EXPECT_EQ(ReadAllBytes(FolderA(name)), ReadAllBytes(Data(name))) << name;
  const std::string trace = ReadText(App().traceFile);
  const std::size_t misc = trace.find("Source File = " + Data("VRNMISC.DAT"));
  const std::size_t first = trace.find("Source File = " + Data("VRNT0001.DAT"));
  const std::size_t last = trace.find("Source File = " + Data("VRNT0007.DAT"));
  // find() gives npos, the largest size_t, for a missing text. A missing first or second name
  // therefore fails one of the two comparisons, but a missing last one would pass, hence the
  // separate check against npos.
  EXPECT_LT(misc, first);
  EXPECT_LT(first, last);
  EXPECT_NE(last, std::string::npos);
}

TEST_F(BackupCommandTest, WithOnlyDriveBTheOneEntryIsBAndTheBackupGoesThere) {
  WriteData("VRNT0003.DAT", 0xA3);
  // Without a folder for A the list has B as its only entry. The selection counts positions in
  // this list, so B is chosen with 0.
  const std::vector<BackupDrive> drives =
      ListBackupDrives(NoRemovableMedia(), nullptr, driveB_.path().c_str());
  ASSERT_EQ(drives.size(), 1u);
  EXPECT_EQ(drives[0].letter, 'B');
  // Drive B is given as a folder here, so the text says "the folder" and asks nobody to remove
  // anything.
  host_.Expect("Backup Data", "Your data has been backed up successfully to the folder.");
  EXPECT_EQ(BackUpDataOnOk(&dialog_, drives, 0, {}), DialogOutcome::kEnds);
  EXPECT_EQ(ListNames(driveB_.path() + "VERNMARK"), std::vector<std::string>{"VRNT0003.DAT"});
  EXPECT_FALSE(PathIsThere(FolderA()));
}

TEST_F(BackupCommandTest, AFolderWithOnlyASubdirectoryIsAskedAboutAndYesKeepsTheSubdirectory) {
  WriteData("VRNT0001.DAT", 0xA1);
  // The subdirectory holds a file with the same name as the one being backed up, so the test would
  // notice if the backup reached down into it.
  fs::create_directories(FolderA("old"));
  WriteAllBytes(FolderA("old/VRNT0001.DAT"), Content(0x33));
  host_.Expect("Backup Data", kHoldsData, kIdYes).Expect("Backup Data", kBackedUp);
  EXPECT_EQ(BackUp(), DialogOutcome::kEnds);
  EXPECT_EQ(Styles(), (std::vector<unsigned>{kQuestion, kInformation}));
  // Capitals sort before small letters, so "old" comes last.
  EXPECT_EQ(ListNames(FolderA()), (std::vector<std::string>{"VRNT0001.DAT", "old"}));
  EXPECT_EQ(ReadAllBytes(FolderA("old/VRNT0001.DAT")), Content(0x33));
}

TEST_F(BackupCommandTest, TheAnswerDecidesWhatTheFolderKeeps) {
  struct Case {
    int answer;
    DialogOutcome outcome;
    std::vector<std::string> names;
    std::uint8_t tournamentFill;  // what VRNT0001.DAT in the folder holds afterwards
  };
  // The data directory has VRNT0001.DAT filled with 0xA1, the folder an older one with 0x51 and
  // two more files. Yes clears out the files and leaves just the new 0xA1. No replaces the file of
  // the same name and keeps the other two. Cancel changes nothing, so 0x51 remains and the dialog
  // stays open.
  const Case cases[] = {
      {kIdYes, DialogOutcome::kEnds, {"VRNT0001.DAT"}, 0xA1},
      {kIdNo, DialogOutcome::kEnds, {"VRNT0001.DAT", "VRNT0009.DAT", "readme.txt"}, 0xA1},
      {kIdCancel, DialogOutcome::kStaysOpen, {"VRNT0001.DAT", "VRNT0009.DAT", "readme.txt"}, 0x51},
  };
  WriteData("VRNT0001.DAT", 0xA1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each answer starts from the same old folder, since the case before may have emptied or
    // overwritten it.
    fs::remove_all(FolderA());
    MakeFolderA();
    WriteAllBytes(FolderA("VRNT0001.DAT"), Content(0x51));
    WriteAllBytes(FolderA("VRNT0009.DAT"), Content(0x59));
    WriteAllBytes(FolderA("readme.txt"), Bytes{'r'});
    host_.clear();
    host_.Expect("Backup Data", kHoldsData, c.answer);
    // Cancel ends the command at the question, so no second message may be scripted for it, and no
    // repaint is counted below.
    if (c.answer != kIdCancel) host_.Expect("Backup Data", kBackedUp);
    repaints_ = 0;
    EXPECT_EQ(BackUp(), c.outcome);
    EXPECT_EQ(repaints_, c.answer == kIdCancel ? 0 : 1);
    EXPECT_EQ(ListNames(FolderA()), c.names);
    EXPECT_EQ(ReadAllBytes(FolderA("VRNT0001.DAT")), Content(c.tournamentFill));
  }
}

TEST_F(BackupCommandTest, AFolderThatCannotBeMadeIsReportedAndNothingIsCreatedAroundIt) {
  WriteData("VRNT0001.DAT", 0xA1);
  // The root of the drive is itself missing, as when a stick has been pulled out. Only the
  // VERNMARK folder may be created, never the directories above it, or the backup would land on
  // the wrong disk.
  const std::string missingRoot = driveA_.path() + "unplugged/";
  BackupDrive gone = DriveAt('A', driveA_);
  gone.medium.root = missingRoot;
  host_.Expect("System Error", "Cannot create VERNMARK directory.");
  EXPECT_EQ(BackUpDataOnOk(&dialog_, {gone}, 0, {}), DialogOutcome::kStaysOpen);
  EXPECT_FALSE(PathIsThere(missingRoot));

  // FolderA() ends in a slash, which is cut off here to get a plain file path. A file of that name
  // prevents the folder from being made.
  WriteAllBytes(FolderA().substr(0, FolderA().size() - 1), Bytes{'x'});  // a file of that name
  host_.Expect("System Error", "Cannot create VERNMARK directory.");
  EXPECT_EQ(BackUp(), DialogOutcome::kStaysOpen);
}

TEST_F(BackupCommandTest, RestoreFromADriveWithoutDataSaysSoAndStaysOpen) {
  WriteData("VRNT0004.DAT", 0xA4);
  TempDir emptyStick;
  // The name has the right beginning but the wrong ending, so it does not count as data.
  WriteAllBytes(emptyStick.path() + "VRNT0001.TXT", Content(0x11));
  for (bool withFolder : {false, true}) {
    SCOPED_TRACE(withFolder);
    std::vector<BackupDrive> drives = {DriveAt('A', emptyStick)};
    if (withFolder) {
      // A folder without data; the root's VRNT0001.DAT and VRNMISC.DAT are
      // not the backup then.
      MakeFolderA();
      // The name alone fits a tournament file, so the search must also look at the kind of entry.
      fs::create_directories(FolderA("VRNT0008.DAT"));  // a directory is no data file
      drives = BothDrives();
    }
    host_.clear();
    host_.Expect("Restore Data", kNothingOnDrive);
    EXPECT_EQ(RestoreDataOnOk(&dialog_, drives, 0), DialogOutcome::kStaysOpen);
    EXPECT_EQ(Styles(), std::vector<unsigned>{kInformation});
    // A refused restore leaves the saved data as it was.
    EXPECT_EQ(ListNames(App().dataDirectory), std::vector<std::string>{"VRNT0004.DAT"});
  }
}

TEST_F(BackupCommandTest, RestoreReplacesTheFilesOfTheBackupAndLeavesTheOthers) {
  WriteData("VRNT0001.DAT", 0xA1);
  WriteData("VRNT0005.DAT", 0xA5);
  // An unusual mode is set beforehand so that the check below can tell whether the replaced file
  // keeps the permissions of the one it replaces.
  fs::permissions(Data("VRNT0001.DAT"), fs::perms(0640));
  MakeFolderA();
  WriteAllBytes(FolderA("VRNT0001.DAT"), TournamentFile(0xB1));
  // The restore has to find the name in small letters and still write it as VRNMISC.DAT, or the
  // data directory would hold a name that differs from the usual one.
  WriteAllBytes(FolderA("vrnmisc.dat"), MiscFile(0xB0));  // letter case as a stick may keep it
  host_.Expect("Restore Data", kRestored);
  EXPECT_EQ(Restore(), DialogOutcome::kEnds);
  EXPECT_EQ(Styles(), std::vector<unsigned>{kInformation});
  EXPECT_EQ(host_.waitDepth(), 0);
  EXPECT_EQ(ListNames(App().dataDirectory),
            (std::vector<std::string>{"VRNMISC.DAT", "VRNT0001.DAT", "VRNT0005.DAT"}));
  EXPECT_EQ(ReadAllBytes(Data("VRNT0001.DAT")), TournamentFile(0xB1));
  EXPECT_EQ(fs::status(Data("VRNT0001.DAT")).permissions(), fs::perms(0640));  // as it was
  // VRNT0005.DAT is not in the backup, so it must survive; a restore does not empty the data
  // directory first.
  EXPECT_EQ(ReadAllBytes(Data("VRNT0005.DAT")), Content(0xA5));
  EXPECT_EQ(ReadAllBytes(Data("VRNMISC.DAT")), MiscFile(0xB0));
  // The backup is only read: both files are still there, the small letters included.
  EXPECT_EQ(ListNames(FolderA()), (std::vector<std::string>{"VRNT0001.DAT", "vrnmisc.dat"}));
}

// A diskette keeps the program's texts; a USB stick is "the drive" and a
// folder "the folder", in every message that speaks of it.
TEST_F(BackupCommandTest, TheMessagesSpeakOfTheKindOfDrive) {
  struct Case {
    DriveKind kind;
    std::string holdsData, backedUp, restored, nothingThere, link;
  };
  const Case cases[] = {
      {DriveKind::kDiskette, kHoldsData, kBackedUp, kRestored, kNothingOnDrive,
       "VERNMARK on the diskette is a symbolic link, which Vernmark does not follow. Nothing has "
       "been restored."},
      {DriveKind::kDrive,
       "The drive already contains data.  Do you wish to delete these files?",
       "Your data has been backed up successfully. Remove the drive.",
       "Your data has been restored successfully from the drive. Remove the drive.",
       "The drive does not contain any data for Vernmark.",
       "VERNMARK on the drive is a symbolic link, which Vernmark does not follow. Nothing has "
       "been restored."},
      {DriveKind::kFolder,
       "The folder already contains data.  Do you wish to delete these files?",
       "Your data has been backed up successfully to the folder.",
       "Your data has been restored successfully from the folder.",
       "The folder does not contain any data for Vernmark.",
       "VERNMARK in the folder is a symbolic link, which Vernmark does not follow. Nothing has "
       "been restored."},
  };
  // One data file serves all the cases. Each backup copies it and the restore after it brings the
  // same bytes back, so the next case finds it unchanged.
  WriteAllBytes(Data("VRNT0001.DAT"), TournamentFile(0xA1));
  for (const Case& c : cases) {
    TempDir stick;
    const std::vector<BackupDrive> drives = {DriveAt('A', stick, c.kind)};
    // The stick is new and has no VERNMARK folder yet, which gives the message that nothing is
    // there.
    host_.Expect("Restore Data", c.nothingThere);
    EXPECT_EQ(RestoreDataOnOk(&dialog_, drives, 0), DialogOutcome::kStaysOpen);
    fs::create_directories(stick.path() + "VERNMARK");
    // Any file in the folder brings up the question, even one that is not a data file.
    WriteAllBytes(stick.path() + "VERNMARK/notes.txt", Bytes{'n'});
    host_.Expect("Backup Data", c.holdsData, kIdYes).Expect("Backup Data", c.backedUp);
    EXPECT_EQ(BackUpDataOnOk(&dialog_, drives, 0, {}), DialogOutcome::kEnds);
    // This restore reads what the backup just before it wrote, so the order of the steps matters.
    host_.Expect("Restore Data", c.restored);
    EXPECT_EQ(RestoreDataOnOk(&dialog_, drives, 0), DialogOutcome::kEnds);
    // The real folder has to go first, because the link takes its name.
    fs::remove_all(stick.path() + "VERNMARK");
    // The link leads to the data directory, which does hold a tournament file. Following it would
    // find something to restore, so the refusal can only come from recognising the link itself.
    fs::create_directory_symlink(App().dataDirectory, stick.path() + "VERNMARK");
    host_.Expect("Restore Data", c.link);
    EXPECT_EQ(RestoreDataOnOk(&dialog_, drives, 0), DialogOutcome::kStaysOpen);
  }
}

}  // namespace
}  // namespace vernmark::testing
