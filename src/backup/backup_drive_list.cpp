/*
 * Turns each drive into one line of the list. Entries keep the order of the vector, so a selected
 * index also finds its drive there.
 */
#include "backup/backup_drive_list.h"

#include <cstdio>

#include "backup/drive_type_text.h"

namespace vernmark {

std::string BackupDriveListEntry(const BackupDrive& drive) {
  const std::string type = DriveTypeText(drive.medium);
  const char* const format = drive.isChosenFolder  ? " Folder:  (%s)"
                             : drive.letter == 'B' ? " Drive B:  (%s)"
                                                   : " Drive A:  (%s)";
  // This first call only measures the text.
  const int length = std::snprintf(nullptr, 0, format, type.c_str());
  if (length <= 0) return {};
  std::string entry(static_cast<std::size_t>(length), '\0');
  // The extra 1 is for the terminating null; without it the closing bracket would be cut off.
  std::snprintf(entry.data(), entry.size() + 1, format, type.c_str());
  return entry;
}

void FillBackupDriveList(ListView& list, const std::vector<BackupDrive>& drives) {
  std::vector<std::string> entries;
  entries.reserve(drives.size());
  for (const BackupDrive& drive : drives) entries.push_back(BackupDriveListEntry(drive));
  (void)list.AppendAll(entries);
}

}  // namespace vernmark
