// Two temporary directories stand for drives A and B. Each holds files of
// the user's own beside where the backup goes (its root's VRNT0001.DAT and
// VRNMISC.DAT among them, as a stick of an older backup might), and every
// test ends by checking that nothing outside the VERNMARK folders changed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "backup/backup_drives.h"
#include "backup/backup_writer.h"
#include "backup/interrupted_work.h"
#include "records/scrambling.h"
#include "support/core_fixture.h"
#include "support/working_file_fixture.h"
#include "tournament/tournament_record.h"

namespace vernmark::testing {

// A system without removable media.
class NoRemovableMedia : public RemovableMediaSource {
 public:
  std::vector<DriveMedium> MountedRemovableMedia() const override { return {}; }
};

// A system whose removable media are the given directories.
class MediaAt : public RemovableMediaSource {
 public:
  explicit MediaAt(std::vector<std::string> roots) : roots_(std::move(roots)) {}
  std::vector<DriveMedium> MountedRemovableMedia() const override {
    std::vector<DriveMedium> media;
    for (const std::string& root : roots_) media.push_back(DriveMedium{root, "", 8u << 30, false});
    return media;
  }

 private:
  std::vector<std::string> roots_;
};

class BackupTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    for (const TempDir* drive : {&driveA_, &driveB_}) {
      WriteAllBytes(drive->path() + "letter.doc", Bytes{'u', 's', 'e', 'r'});
      WriteAllBytes(drive->path() + "VRNT0001.DAT", Bytes(318, 0x11));
      WriteAllBytes(drive->path() + "VRNMISC.DAT", Bytes(128, 0x22));
      std::filesystem::create_directory(drive->path() + "photos");
      WriteAllBytes(drive->path() + "photos/VRNT0002.DAT", Bytes{1, 2, 3});
    }
    outside_ = OutsideBackupFolders();
  }
  void TearDown() override {
    EXPECT_EQ(OutsideBackupFolders(), outside_) << "a file outside VERNMARK changed";
    UseRemovableMediaSource(nullptr);
    AllowFolderExchange(true);
    CoreTest::TearDown();
  }

  // Start-up's putting right of interrupted work, alone, with the two
  // drives as the system's media.
  void PutRightAtStart() const {
    const MediaAt media({driveA_.path(), driveB_.path()});
    UseRemovableMediaSource(&media);
    PutRightInterruptedWorkAtStart(nullptr, true);
    UseRemovableMediaSource(nullptr);
  }

  // Whether a path (from some folder) holds a work folder or mark of a
  // backup or restore: a part of it starts with ".VERNMARK.".
  static bool IsWorkPath(const std::string& path) {
    return path.rfind(".VERNMARK.", 0) == 0 || path.find("/.VERNMARK.") != std::string::npos;
  }

  // A drive of the kind at the directory: a 3.5-inch diskette unless told
  // otherwise, so that the messages are the program's own.
  static BackupDrive DriveAt(char letter, const TempDir& directory,
                             DriveKind kind = DriveKind::kDiskette) {
    return DriveAtPath(letter, directory.path(), kind);
  }
  static BackupDrive DriveAtPath(char letter, const std::string& root,
                                 DriveKind kind = DriveKind::kDiskette) {
    BackupDrive drive;
    drive.letter = letter;
    drive.medium.root = root;
    drive.medium.isDirectory = kind == DriveKind::kFolder;
    drive.medium.capacity = kind == DriveKind::kDiskette ? 1474560 : 8u << 30;
    return drive;
  }
  std::vector<BackupDrive> BothDrives() const {
    return {DriveAt('A', driveA_), DriveAt('B', driveB_)};
  }
  std::string FolderA(const std::string& name = "") const {
    return driveA_.path() + "VERNMARK/" + name;
  }
  void MakeFolderA() const { std::filesystem::create_directories(FolderA()); }

  // A data file of recognisable bytes.
  static Bytes Content(std::uint8_t fill, std::size_t size = 318) { return Bytes(size, fill); }
  void WriteData(const std::string& name, std::uint8_t fill) const {
    WriteAllBytes(Data(name), Content(fill, name == "VRNMISC.DAT" ? 128 : 318));
  }

  // A tournament file as a restore accepts it, in stored form: a header
  // as record 1 and then records of the fill.
  static Bytes TournamentFile(std::uint8_t fill, std::size_t records = 2) {
    TournamentRecord header = RecordOfKind(kHeaderKind);
    header.bytes[HeaderRecord::kTournamentNameOffset] = fill;  // a one-character name of its own
    Bytes file(header.bytes.begin(), header.bytes.end());
    file.resize(records * kTournamentRecordSize, fill);
    ScrambleRecord(file.data(), kTournamentRecordSize);
    return file;
  }
  static Bytes MiscFile(std::uint8_t fill) { return Bytes(128, fill); }

  // Every path under a folder (ending in a separator) by its path from
  // there, with its bytes ("/" for a directory, "->" for a link); empty
  // for a folder that is not there.
  static std::map<std::string, Bytes> Snapshot(const std::string& folder) {
    std::map<std::string, Bytes> found;
    std::error_code error;
    auto entry = std::filesystem::recursive_directory_iterator(folder, error);
    for (; !error && entry != std::filesystem::recursive_directory_iterator(); ++entry) {
      const std::string path = entry->path().string();
      const std::string name = path.substr(folder.size());
      if (entry->is_symlink())
        found[name] = Bytes{'-', '>'};
      else
        found[name] = entry->is_directory() ? Bytes{'/'} : ReadAllBytes(path);
    }
    return found;
  }

  std::vector<unsigned> Styles() const {
    std::vector<unsigned> styles;
    for (const RecordedBox& box : host_.boxes()) styles.push_back(box.style);
    return styles;
  }

  TempDir driveA_;
  TempDir driveB_;

 private:
  // Every path on both drives outside their VERNMARK folders, with its
  // bytes ("/" for a directory).
  std::map<std::string, Bytes> OutsideBackupFolders() const {
    std::map<std::string, Bytes> found;
    for (const TempDir* drive : {&driveA_, &driveB_}) {
      auto entry = std::filesystem::recursive_directory_iterator(drive->path());
      for (; entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::string path = entry->path().string();
        if (entry->path().filename() == "VERNMARK" && entry.depth() == 0) {
          entry.disable_recursion_pending();
          continue;
        }
        found[path] = entry->is_directory() ? Bytes{'/'} : ReadAllBytes(path);
      }
    }
    return found;
  }
  std::map<std::string, Bytes> outside_;
};

}  // namespace vernmark::testing
