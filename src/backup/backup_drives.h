// The drives that Backup Data and Restore Data offer: at most two, listed
// as drive A and drive B. They are the file systems on removable devices
// that the system has mounted, in mount order, unless VERNMARK_DRIVE_A or
// VERNMARK_DRIVE_B names a directory to stand for a drive instead.
//
// A drive's backup lives in the folder VERNMARK at its root; backup and
// restore never touch anything outside that folder, so a stick may hold the
// user's other files beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vernmark {

constexpr const char* kDriveAVariable = "VERNMARK_DRIVE_A";
constexpr const char* kDriveBVariable = "VERNMARK_DRIVE_B";
constexpr const char* kBackupFolderName = "VERNMARK";

// One medium as the system reports it, or a directory named by a variable.
struct DriveMedium {
  std::string root;            // the directory at the medium's root, as the system names it
  std::string label;           // volume label (UTF-8), empty when it has none
  std::uint64_t capacity = 0;  // bytes of the device, 0 when unknown
  bool isDirectory = false;    // named by a variable: listed by its path
};

struct BackupDrive {
  char letter = 'A';  // 'A' or 'B'
  DriveMedium medium;
  bool isChosenFolder = false;  // added with Folder...: no letter, listed by its path
};

// What a drive is, for the words of the dialogs and messages: a diskette
// (a medium of one of the four diskette sizes), a folder (chosen with
// Folder..., or named by a variable), or any other drive (a USB stick, a
// memory card).
enum class DriveKind { kDiskette, kDrive, kFolder };
DriveKind KindOfDrive(const BackupDrive& drive);

// Where the mounted removable media come from; tests give their own.
class RemovableMediaSource {
 public:
  virtual ~RemovableMediaSource() = default;
  // The mounted file systems on removable devices, in mount order, each
  // device once.
  virtual std::vector<DriveMedium> MountedRemovableMedia() const = 0;
};

// The drives to list. When driveA or driveB (the values of the two
// variables; null or empty when unset) is given, exactly the directories
// given, under their letters; otherwise the first two media of the system
// as A and B.
std::vector<BackupDrive> ListBackupDrives(const RemovableMediaSource& system, const char* driveA,
                                          const char* driveB);
// The same with the system's media and the process's variables.
std::vector<BackupDrive> ListBackupDrives();

// Where ListBackupDrives() takes the system's media from: the given source
// (not owned), or the system's own again with nullptr. For tests.
void UseRemovableMediaSource(const RemovableMediaSource* source);

// The drive's backup folder: its root + "VERNMARK/".
std::string BackupFolder(const BackupDrive& drive);

}  // namespace vernmark
