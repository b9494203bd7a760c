// The removable media of a Linux system: the mounts of /proc/self/mountinfo
// whose block device (found under /sys/dev/block by its major and minor
// number, a partition through the disk that holds it) carries the
// removable flag or is an SD card. Labels come from the names under
// /dev/disk/by-label.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backup/backup_drives.h"

namespace vernmark {

// Where the system keeps what the list is read from; tests point these at
// a tree of their own.
struct SystemFilePaths {
  std::string mountInfo = "/proc/self/mountinfo";
  std::string blockDevices = "/sys/dev/block";  // entries "major:minor"
  std::string diskLabels = "/dev/disk/by-label";
};

// One line of mountinfo: the device, the directory of the mounted file
// system that appears at the mount point, and the mount point.
struct MountEntry {
  unsigned major = 0;
  unsigned minor = 0;
  std::string root;        // "/" unless a subdirectory is bound elsewhere
  std::string mountPoint;  // with the kernel's octal escapes undone
};

// The well-formed lines of a mountinfo text, in order.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// A label name as udev writes it under by-label ("KING\x20STON"), decoded.
std::string DecodeLabelName(std::string_view name);

class SystemRemovableMedia : public RemovableMediaSource {
 public:
  explicit SystemRemovableMedia(SystemFilePaths paths = {}) : paths_(std::move(paths)) {}
  // Mounts of a whole file system (not a bound subdirectory) on a device
  // whose disk is removable; a device mounted twice is listed at its first
  // mount point.
  std::vector<DriveMedium> MountedRemovableMedia() const override;

 private:
  SystemFilePaths paths_;
};

}  // namespace vernmark
