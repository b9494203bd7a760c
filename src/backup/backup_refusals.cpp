#include "backup/backup_refusals.h"

#include "backup/drive_texts.h"
#include "base/messages.h"
#include "platform/windows1252.h"

namespace vernmark {
namespace {

constexpr unsigned kStopBox = kBoxIconStop | kBoxOk;

constexpr const char* kNothingWritten = "Nothing has been written or deleted.";
constexpr const char* kNothingRestored = "Nothing has been restored.";

const char* NothingDone(std::uint16_t caption) {
  return caption == kCaptionRestoreData ? kNothingRestored : kNothingWritten;
}

// File names are the file system's UTF-8; boxes show Windows-1252.
std::string Shown(const std::string& path) {
  return Utf8ToWindows1252(path).bytes;
}

}  // namespace

void RefuseSymbolicLink(WindowHandle dialog, std::uint16_t caption, DriveKind kind,
                        const std::string& shown) {
  ShowMessage(dialog, caption, kStopBox,
              "%s %s is a symbolic link, which Vernmark does not follow. %s", Shown(shown).c_str(),
              OnTheDrive(kind), NothingDone(caption));
}

void RefuseCaseTwins(WindowHandle dialog, std::uint16_t caption, const char* place,
                     const std::string& first, const std::string& second) {
  ShowMessage(dialog, caption, kStopBox,
              "%s holds %s and %s, whose names differ only in letter case. Rename or remove one "
              "of them. %s",
              place, Shown(first).c_str(), Shown(second).c_str(), NothingDone(caption));
}

void RefuseCaseClash(WindowHandle dialog, const std::string& inData, const std::string& inBackup) {
  ShowMessage(dialog, kCaptionRestoreData, kStopBox,
              "The DATA directory holds %s and the backup %s, whose names differ only in letter "
              "case. Rename or remove the one in DATA. %s",
              Shown(inData).c_str(), Shown(inBackup).c_str(), kNothingRestored);
}

void RefuseDamagedFile(WindowHandle dialog, DriveKind kind, const std::string& shown,
                       bool isMiscFile) {
  ShowMessage(dialog, kCaptionRestoreData, kStopBox, "%s %s is not a whole Vernmark %s file. %s",
              Shown(shown).c_str(), OnTheDrive(kind), isMiscFile ? "settings" : "tournament",
              kNothingRestored);
}

void ShowUnreadableFolder(const std::string& folder) {
  ShowSystemError(FormatMessageText("Cannot read directory %s.", Shown(folder).c_str()));
}

}  // namespace vernmark
