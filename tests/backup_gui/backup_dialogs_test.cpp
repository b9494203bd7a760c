// The two dialogs on their templates, with directories named by
// VERNMARK_DRIVE_A and VERNMARK_DRIVE_B as the drives.
#include "backup/qt_backup_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <cstdlib>

#include "backup/chosen_folders.h"
#include "backup_fixture.h"
#include "platform/qt_key_filter.h"
#include "support/modal_helper.h"

namespace vernmark::testing {
namespace {

// Runs the backup and restore dialogs with their real Qt widgets and checks what they list, say
// and write. A test first scripts the expected message boxes on host_ and queues a callback with
// OnNextModal, then calls the dialog's run function, which returns once the callback has pressed a
// button that closes the dialog. The callback therefore has to be queued before the run and has to
// end by closing the dialog. The drive variables, the removable media source and the folders
// chosen in a run live outside the dialogs, so they carry over from one dialog to the next.
class BackupDialogsTest : public BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    ::setenv(kDriveAVariable, driveA_.path().c_str(), 1);
    ::setenv(kDriveBVariable, driveB_.path().c_str(), 1);
  }
  // The variables belong to the process, not the fixture; left set, they would name these
  // directories as drives to whatever runs next.
  void TearDown() override {
    ::unsetenv(kDriveAVariable);
    ::unsetenv(kDriveBVariable);
    BackupTest::TearDown();
  }
  // A system with no removable drive and no variables.
  void WithoutDrives() {
    ::unsetenv(kDriveAVariable);
    ::unsetenv(kDriveBVariable);
    // The source is handed over by address and is needed after this function returns, so noMedia_
    // is a member and not a local.
    UseRemovableMediaSource(&noMedia_);
  }
  static std::vector<QString> Entries(QComboBox* list) {
    std::vector<QString> entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i));
    return entries;
  }
  // isHidden() tells whether the line itself was hidden; isVisible() would also be false while the
  // dialog is not on screen. A missing label gives false too.
  static bool NoDriveLineShown(QWidget* dialog) {
    auto* line = ControlAs<QLabel>(dialog, 1142);
    return line != nullptr && !line->isHidden();
  }
  // Picks the folder in the next folder dialog; Folder... opens it.
  static void ChooseFolderWith(QWidget* dialog, const std::string& folder) {
    // Queued before the press, because the file dialog opens and closes within that click; callers
    // look at the list straight afterwards.
    OnNextModal([folder](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      if (!files) {
        ADD_FAILURE() << "the modal widget is not a file dialog";
        return;
      }
      files->setDirectory(QString::fromStdString(folder));
      // QFileDialog declares accept() protected, so it is called by name as a slot.
      QMetaObject::invokeMethod(files, "accept");  // as its Choose button does
    });
    Press(dialog, 1143);
  }

  NoRemovableMedia noMedia_;
  static QComboBox* DriveList(QWidget* dialog) {
    QCoreApplication::processEvents();  // the list is filled once the dialog is on screen
    return ControlAs<QComboBox>(dialog, 1141);
  }
  // By control id: 1 starts the backup or restore, 2 cancels, 19 asks for help and 1143 opens the
  // folder dialog.
  static void Press(QWidget* dialog, int id) { ClickControl(dialog, id); }
};

TEST_F(BackupDialogsTest, BackupListsBothDrivesWithTheFirstSelectedAndBacksUpToTheChosenOne) {
  WriteAllBytes(Data("VRNT0001.DAT"), Content(0xA1));
  host_.Expect("Backup Data", "Your data has been backed up successfully to the folder.");
  std::vector<QString> entries;
  // An empty selection reads as -1, so -2 still here would mean that the callback never got as far
  // as the list.
  int current = -2;
  OnNextModal([&](QWidget* dialog) {
    QComboBox* list = DriveList(dialog);
    // A failed ASSERT leaves only the callback; the checks after the run are still made.
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i));
    current = list->currentIndex();
    QTest::keyClick(list, Qt::Key_F1);
    QCoreApplication::processEvents();
    // Moves off the preselected drive A, so that a backup found on B proves the selection is used.
    list->setCurrentIndex(1);
    Press(dialog, 1);
  });
  DialogKeyFilter keys;
  // Must be in place before the run, as F1 is pressed inside it. Qt drops the filter when keys is
  // destroyed, so nothing removes it here.
  qApp->installEventFilter(&keys);
  EXPECT_EQ(RunBackUpDialog(nullptr), 0);
  EXPECT_EQ(entries, (std::vector<QString>{
                         QString(" Drive A:  (%1)").arg(QString::fromStdString(driveA_.path())),
                         QString(" Drive B:  (%1)").arg(QString::fromStdString(driveB_.path()))}));
  EXPECT_EQ(current, 0);
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests().front().context, 1001u);
  EXPECT_EQ(ListNames(driveB_.path() + "VERNMARK"), std::vector<std::string>{"VRNT0001.DAT"});
  // The drive selected at first must stay untouched, without even an empty folder.
  EXPECT_FALSE(PathIsThere(FolderA()));
}

TEST_F(BackupDialogsTest, RestoreWithoutDataStaysOpenUntilCancel) {
  MakeFolderA();  // the backup is its folder, not the root's files
  host_.Expect("Restore Data", "The folder does not contain any data for Vernmark.");
  OnNextModal([&](QWidget* dialog) {
    ASSERT_NE(DriveList(dialog), nullptr);
    EXPECT_EQ(DriveList(dialog)->currentIndex(), 0);
    Press(dialog, 1);
    // After the message the dialog must still be open, or the help and Cancel presses below would
    // have nothing to act on.
    EXPECT_TRUE(dialog->isVisible());
    Press(dialog, 19);
    Press(dialog, 2);
  });
  EXPECT_EQ(RunRestoreDialog(nullptr), 0);
  ASSERT_EQ(host_.helpRequests().size(), 1u);
  EXPECT_EQ(host_.helpRequests().front().context, 1035u);
}

// The text at the top speaks of the selected entry: the program's own for
// a diskette, "drive" for a USB stick, "folder" for a folder.
TEST_F(BackupDialogsTest, BothDialogsShowTheirTextsAndIcon) {
  ::unsetenv(kDriveAVariable);
  ::unsetenv(kDriveBVariable);
  // A diskette, a stick, and a folder chosen earlier in the run.
  const MediaAt media({driveA_.path(), driveB_.path()});
  class WithDiskette : public RemovableMediaSource {
   public:
    explicit WithDiskette(const MediaAt& media) : media_(media) {}
    std::vector<DriveMedium> MountedRemovableMedia() const override {
      std::vector<DriveMedium> found = media_.MountedRemovableMedia();
      // 2880 sectors of 512 bytes, the size of a 1.44 MB diskette. Only the first medium is
      // changed, so the second keeps the wording for a drive.
      found[0].capacity = 1474560;
      return found;
    }

   private:
    // Only a reference: media is declared before system and so outlives it.
    const MediaAt& media_;
  } system(media);
  UseRemovableMediaSource(&system);
  TempDir folder;
  std::vector<BackupDrive> drives;
  // The local list is not used again; the call matters because the folder is remembered, and both
  // dialogs then show it as their third entry.
  AddChosenFolder(drives, folder.path());
  struct Case {
    int (*run)(QWidget*);
    QString caption;
    std::vector<QString> texts;  // with the diskette, the stick, the folder selected
  };
  const Case cases[] = {
      {RunBackUpDialog,
       "Backup Data",
       {"To create a backup copy of your data, select a floppy drive from the list below; insert "
        "a diskette; and then click on the OK button.",
        "To create a backup copy of your data, select a drive from the list below and then click "
        "on the OK button.",
        "To create a backup copy of your data, select a folder from the list below and then "
        "click on the OK button."}},
      {RunRestoreDialog,
       "Restore Data",
       {"To restore your data from diskette, select a floppy drive from the list below; insert a "
        "diskette; and then click on the OK button.",
        "To restore your data from a drive, select the drive from the list below and then click "
        "on the OK button.",
        "To restore your data from a folder, select the folder from the list below and then "
        "click on the OK button."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    OnNextModal([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), c.caption);
      bool iconShown = false;
      // The icon is looked for among the labels by its pixmap, not by a control id.
      for (QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->pixmap().isNull()) iconShown = true;
      EXPECT_TRUE(iconShown);
      QComboBox* list = DriveList(dialog);
      ASSERT_NE(list, nullptr);
      // Stops here on another count, since the loop below uses the same index for the list and for
      // the three texts.
      ASSERT_EQ(list->count(), 3);
      auto* text = ControlAs<QLabel>(dialog, 1144);
      ASSERT_NE(text, nullptr);
      for (int entry = 0; entry < 3; ++entry) {
        list->setCurrentIndex(entry);
        EXPECT_EQ(text->text(), c.texts[static_cast<std::size_t>(entry)]);
        // The whole text fits its place.
        EXPECT_LE(text->heightForWidth(text->width()), text->height());
      }
      Press(dialog, 2);
    });
    EXPECT_EQ(c.run(nullptr), 0);
  }
  // The remembered folder outlives the dialogs and could otherwise turn up in a later test that
  // expects an empty list.
  ForgetChosenFolders();
}

TEST_F(BackupDialogsTest, WithoutADriveBothSaySoAndFolderAddsAFolderForTheRestOfTheRun) {
  WithoutDrives();
  WriteAllBytes(Data("VRNT0001.DAT"), TournamentFile(0xA1));
  // path() ends with a slash, which is dropped here: "/tmp/x/" becomes "/tmp/x", the form the
  // entry shows. Choosing it again with the slash must not add a second entry.
  const std::string folder = driveB_.path().substr(0, driveB_.path().size() - 1);
  const QString folderEntry = QString(" Folder:  (%1)").arg(QString::fromStdString(folder));
  // In the order of the two OK presses: the first with an empty list, the second with the folder
  // added.
  host_.Expect("Backup Data", "Select a drive or a folder from the list.")
      .Expect("Backup Data", "Your data has been backed up successfully to the folder.");
  OnNextModal([&](QWidget* dialog) {
    QComboBox* list = DriveList(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(NoDriveLineShown(dialog));
    EXPECT_EQ(ControlAs<QLabel>(dialog, 1142)->text(),
              "No removable drive was found: plug one in and open this box again, or add a "
              "folder with Folder...");
    Press(dialog, 1);  // nothing to choose yet
    ChooseFolderWith(dialog, folder);
    ChooseFolderWith(dialog, folder + "/");  // the same folder again
    EXPECT_EQ(Entries(list), std::vector<QString>{folderEntry});
    EXPECT_FALSE(NoDriveLineShown(dialog));  // a folder is there to choose now
    // The added folder is selected at once, so OK can follow without a choice in the list.
    EXPECT_EQ(list->currentIndex(), 0);
    Press(dialog, 1);
  });
  EXPECT_EQ(RunBackUpDialog(nullptr), 0);
  EXPECT_EQ(ListNames(driveB_.path() + "VERNMARK"), std::vector<std::string>{"VRNT0001.DAT"});

  // The restore in the same run offers the folder; a drive found then comes
  // first and the line goes.
  ::setenv(kDriveAVariable, driveA_.path().c_str(), 1);
  host_.Expect("Restore Data", "Your data has been restored successfully from the folder.");
  OnNextModal([&](QWidget* dialog) {
    QComboBox* list = DriveList(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(NoDriveLineShown(dialog));
    EXPECT_EQ(
        Entries(list),
        (std::vector<QString>{
            QString(" Drive A:  (%1)").arg(QString::fromStdString(driveA_.path())), folderEntry}));
    // Drive A now takes index 0 and holds no backup; the folder written by the first half of the
    // test has moved to index 1.
    list->setCurrentIndex(1);
    Press(dialog, 1);
  });
  EXPECT_EQ(RunRestoreDialog(nullptr), 0);
}

}  // namespace
}  // namespace vernmark::testing
