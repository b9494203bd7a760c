#include "backup/drive_backup_folder.h"

#include "backup/backup_refusals.h"
#include "base/messages.h"

namespace vernmark {
namespace {

std::string WithSeparator(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

// The first entry that is a symbolic link and that the test takes.
template <typename Test>
const FolderEntry* FirstLink(const std::vector<FolderEntry>& entries, Test takes) {
  for (const FolderEntry& entry : entries)
    if (entry.isLink && takes(entry.name)) return &entry;
  return nullptr;
}

}  // namespace

Status LookAtBackupFolder(WindowHandle dialog, std::uint16_t caption, const BackupDrive& drive,
                          DriveFolder& found) {
  found = DriveFolder{};
  found.root = WithSeparator(drive.medium.root);
  found.folder = BackupFolder(drive);
  switch (LookAtPath(found.root + kBackupFolderName)) {
    case PathKind::kMissing:
      return kOk;
    case PathKind::kSymbolicLink:
      RefuseSymbolicLink(dialog, caption, KindOfDrive(drive), kBackupFolderName);
      return kFailed;
    case PathKind::kUnknown:
      ShowUnreadableFolder(found.root);
      return kFailed;
    case PathKind::kDirectory:
      break;
    default:
      found.state = FolderState::kNotAFolder;
      return kOk;
  }
  found.state = FolderState::kFolder;
  if (!ListFolderOrShow(found.folder, found.entries)) return kFailed;
  if (const FolderEntry* link = FirstLink(found.entries, [](const std::string&) { return true; })) {
    RefuseSymbolicLink(dialog, caption, KindOfDrive(drive),
                       std::string(kBackupFolderName) + "/" + link->name);
    return kFailed;
  }
  return kOk;
}

Status LocateBackup(WindowHandle dialog, const BackupDrive& drive, BackupSource& source) {
  source = BackupSource{};
  source.kind = KindOfDrive(drive);
  DriveFolder found;
  if (LookAtBackupFolder(dialog, kCaptionRestoreData, drive, found) != kOk) return kFailed;
  if (found.state == FolderState::kFolder) {
    source.folder = found.folder;
    source.shown = std::string(kBackupFolderName) + "/";
    source.files = PickDataFiles(found.entries);
    return kOk;
  }
  // A backup of the earlier program: the data files at the root.
  std::vector<FolderEntry> rootEntries;
  if (!ListFolderOrShow(found.root, rootEntries)) return kFailed;
  if (const FolderEntry* link = FirstLink(rootEntries, IsDataFileName)) {
    RefuseSymbolicLink(dialog, kCaptionRestoreData, source.kind, link->name);
    return kFailed;
  }
  source.folder = found.root;
  source.files = PickDataFiles(rootEntries);
  return kOk;
}

}  // namespace vernmark
