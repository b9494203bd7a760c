/*
 * Builds the list of drives to offer and derives each one's kind and backup folder path.
 * Directories named by the two variables shut out the system's media altogether; without them the
 * media come from the source set through UseRemovableMediaSource, or from the system when none is
 * set.
 */
#include "backup/backup_drives.h"

#include <cstdlib>

#include "backup/drive_type_text.h"
#include "backup/removable_media.h"

namespace vernmark {
namespace {

bool Given(const char* value) {
  return value != nullptr && *value != '\0';
}

BackupDrive DirectoryDrive(char letter, const char* directory) {
  BackupDrive drive;
  drive.letter = letter;
  drive.medium.root = directory;
  drive.medium.isDirectory = true;
  return drive;
}

std::string WithSeparator(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

// Returns a reference so that UseRemovableMediaSource can assign through it; the source is not
// owned and must outlive its use.
const RemovableMediaSource*& MediaSourceInUse() {
  static const RemovableMediaSource* source = nullptr;
  return source;
}

}  // namespace

std::vector<BackupDrive> ListBackupDrives(const RemovableMediaSource& system, const char* driveA,
                                          const char* driveB) {
  std::vector<BackupDrive> drives;
  // One variable is enough to skip the system's media: with only driveB given the list has a
  // single entry, at index 0 but with letter B.
  if (Given(driveA) || Given(driveB)) {
    if (Given(driveA)) drives.push_back(DirectoryDrive('A', driveA));
    if (Given(driveB)) drives.push_back(DirectoryDrive('B', driveB));
    return drives;
  }
  char letter = 'A';
  for (DriveMedium& medium : system.MountedRemovableMedia()) {
    // After two media letter is 'C', so a third is dropped.
    if (letter > 'B') break;
    drives.push_back(BackupDrive{letter++, std::move(medium)});
  }
  return drives;
}

std::vector<BackupDrive> ListBackupDrives() {
  const char* const driveA = std::getenv(kDriveAVariable);
  const char* const driveB = std::getenv(kDriveBVariable);
  if (MediaSourceInUse() != nullptr) return ListBackupDrives(*MediaSourceInUse(), driveA, driveB);
  return ListBackupDrives(SystemRemovableMedia(), driveA, driveB);
}

void UseRemovableMediaSource(const RemovableMediaSource* source) {
  MediaSourceInUse() = source;
}

DriveKind KindOfDrive(const BackupDrive& drive) {
  if (drive.isChosenFolder || drive.medium.isDirectory) return DriveKind::kFolder;
  return IsDiskette(drive.medium) ? DriveKind::kDiskette : DriveKind::kDrive;
}

std::string BackupFolder(const BackupDrive& drive) {
  return WithSeparator(drive.medium.root) + kBackupFolderName + "/";
}

}  // namespace vernmark
