// The drive list: which drives are offered under which letter, what their
// entries say, and how the system's removable media are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backup/backup_drive_list.h"
#include "backup/backup_drives.h"
#include "backup/drive_type_text.h"
#include "backup/removable_media.h"
#include "support/temp_dir.h"

namespace vernmark::testing {
namespace {

namespace fs = std::filesystem;

// Returns the same media in the same order on every call, so the letter a drive gets depends only
// on the list given to the constructor and on the two drive arguments, not on what is plugged into
// the machine.
class GivenMedia : public RemovableMediaSource {
 public:
  explicit GivenMedia(std::vector<DriveMedium> media) : media_(std::move(media)) {}
  std::vector<DriveMedium> MountedRemovableMedia() const override { return media_; }

 private:
  std::vector<DriveMedium> media_;
};

// Keeps what is appended and refuses nothing. It holds no selection: Select is ignored and
// SelectedIndex answers kNoSelection, so tests using it can judge the entry texts but not which
// one is highlighted.
class EntryList : public ListView {
 public:
  void Clear() override { entries.clear(); }
  bool Append(const std::string& entry) override {
    entries.push_back(entry);
    return true;
  }
  int SelectedIndex() const override { return kNoSelection; }
  void Select(int) override {}
  std::vector<std::string> entries;
};

// The closing false marks an ordinary medium, described by capacity, label and size. A medium with
// true there is described by its root path instead, as the last row of the DriveTypeText table
// shows.
DriveMedium Stick(std::string root, std::string label, std::uint64_t capacity) {
  return DriveMedium{std::move(root), std::move(label), capacity, false};
}

std::vector<std::string> Entries(const std::vector<BackupDrive>& drives) {
  EntryList list;
  FillBackupDriveList(list, drives);
  return list.entries;
}

TEST(DriveTypeText, DiskettesByCapacityAndOtherMediaByLabelAndSize) {
  struct Case {
    DriveMedium medium;
    std::string text;
  };
  // Diskettes are recognised by exact byte count, and a label on one is ignored: 1474560 gives the
  // 3½ inch text even with FLOPPY, while 1474561 is an ordinary medium of 1.4 MB. Sizes count in
  // 1024s, so 16008609792 / 1073741824 gives 14.9 GB. The texts are single-byte, so a UTF-8 label
  // is converted (C3 9C becomes DC). The split literals keep the B and E of BER from being read as
  // further hex digits.
  const Case cases[] = {
      {Stick("/media/a", "", 368640), "5\xBC inch, low density"},
      {Stick("/media/a", "", 1228800), "5\xBC inch, high density"},
      {Stick("/media/a", "", 737280), "3\xBD inch, low density"},
      {Stick("/media/a", "FLOPPY", 1474560), "3\xBD inch, high density"},
      {Stick("/media/a", "KINGSTON", 16008609792ull), "KINGSTON, 14.9 GB"},
      {Stick("/media/a", "", 2000000000ull), "1.9 GB"},
      {Stick("/media/a", "CARD", 1474561), "CARD, 1.4 MB"},
      {Stick("/media/a", "CARD", 1073741823ull), "CARD, 1.0 GB"},  // not "1024.0 MB"
      {Stick("/media/a",
             "\xC3\x9C"
             "BER",
             0),
       "\xDC"
       "BER"},  // UTF-8 label, no size
      {Stick("/media/a", "", 0), ""},
      {DriveMedium{"/srv/backups/club", "", 0, true}, "/srv/backups/club"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DriveTypeText(c.medium), c.text);
  }
}

TEST(DriveList, TheVariablesReplaceTheSystemsMediaAndKeepTheirLetters) {
  // Three media for two letters: the third must not appear in the entries of any row.
  const GivenMedia system({Stick("/media/u/ONE", "ONE", 1474560), Stick("/media/u/TWO", "TWO", 0),
                           Stick("/media/u/THREE", "THREE", 0)});
  struct Case {
    const char* driveA;
    const char* driveB;
    std::vector<std::string> entries;
    std::vector<std::string> folders;
  };
  // Null and empty variables both leave the system's media in use. One variable that is set drops
  // them all, and its drive keeps its own letter: with only the second set there is a Drive B and
  // no Drive A. The entry shows the path as written, with or without its final slash, while the
  // backup folder has exactly one slash before VERNMARK.
  const Case cases[] = {
      {nullptr,
       nullptr,
       {" Drive A:  (3\xBD inch, high density)", " Drive B:  (TWO)"},  // at most two, A first
       {"/media/u/ONE/VERNMARK/", "/media/u/TWO/VERNMARK/"}},
      {"", "", {" Drive A:  (3\xBD inch, high density)", " Drive B:  (TWO)"}, {}},
      {nullptr, "/tmp/stick/", {" Drive B:  (/tmp/stick/)"}, {"/tmp/stick/VERNMARK/"}},
      {"/srv/share",
       "/tmp/b",
       {" Drive A:  (/srv/share)", " Drive B:  (/tmp/b)"},
       {"/srv/share/VERNMARK/", "/tmp/b/VERNMARK/"}},
  };
  for (const Case& c : cases) {
    // The trace reads the first entry, so each row needs at least one. The case that yields no
    // drives is therefore checked after the loop.
    SCOPED_TRACE(c.entries.front());
    const std::vector<BackupDrive> drives = ListBackupDrives(system, c.driveA, c.driveB);
    EXPECT_EQ(Entries(drives), c.entries);
    // Runs over the expected folders, not the drives, so the row with empty variables, which names
    // no folders, checks its entries only.
    for (std::size_t i = 0; i < c.folders.size(); ++i)
      EXPECT_EQ(BackupFolder(drives[i]), c.folders[i]);
  }
  EXPECT_TRUE(ListBackupDrives(GivenMedia({}), nullptr, nullptr).empty());
}

// A small /proc, /sys and /dev of our own.
class SystemTree {
 public:
  // Only the two directories are made here. The mount table does not exist until SetMounts writes
  // it, so a test must call that before reading the media.
  SystemTree() {
    paths.mountInfo = dir_.path() + "mountinfo";
    paths.blockDevices = dir_.path() + "sys/dev/block";
    paths.diskLabels = dir_.path() + "dev/disk/by-label";
    fs::create_directories(paths.blockDevices);
    fs::create_directories(paths.diskLabels);
  }
  // A disk with its removable flag, and optionally a partition of it; the
  // device number names the partition when there is one.
  void AddDevice(const std::string& numbers, const std::string& disk, bool removable,
                 std::uint64_t sectors, const std::string& partition = "") {
    const fs::path diskDir = dir_.path() + "sys/devices/bus/block/" + disk;
    fs::create_directories(diskDir);
    // The flag is written for the disk alone. For a partition, the reader has to go from the
    // partition's directory up to its disk to find it.
    Write(diskDir / "removable", removable ? "1\n" : "0\n");
    fs::path device = diskDir;
    if (!partition.empty()) {
      device = diskDir / partition;
      fs::create_directories(device);
      Write(device / "partition", "1\n");
    }
    // The size belongs to the partition when there is one, otherwise to the disk, and counts
    // sectors of 512 bytes: 2880 sectors are 1474560 bytes, a high density 3½ inch diskette.
    Write(device / "size", std::to_string(sectors) + "\n");
    // Named by major:minor number as in /sys/dev/block, which is how a line of the mount table
    // leads to its device.
    fs::create_directory_symlink(device, fs::path(paths.blockDevices) / numbers);
  }
  // A memory card slot: the kernel flags its disk as fixed and names the
  // card's type.
  void AddCard(const std::string& numbers, const std::string& disk, const std::string& type,
               const std::string& partition) {
    // Passes false for the removable flag, so a card can be accepted only on the strength of the
    // type file written below.
    AddDevice(numbers, disk, false, 62333952, partition);
    const fs::path card = dir_.path() + "sys/devices/bus/block/" + disk + "/device";
    fs::create_directories(card);
    Write(card / "type", type + "\n");
  }
  void AddLabel(const std::string& name, const std::string& device) {
    // The link is relative, as udev makes it, and dangles because no device node is created in
    // this tree. The device name has to come from the link's own text.
    fs::create_symlink("../../" + device, fs::path(paths.diskLabels) / name);
  }
  void SetMounts(const std::string& text) { Write(paths.mountInfo, text); }

  SystemFilePaths paths;

 private:
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // code under test opens the file.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
  TempDir dir_;
};

TEST(RemovableMedia, MountsOfRemovableDisksAndCardsInMountOrderEachDeviceOnce) {
  SystemTree tree;
  tree.AddDevice("254:0", "vda", false, 41943040);
  tree.AddDevice("8:17", "sdb", true, 31266816, "sdb1");
  tree.AddDevice("2:0", "fd0", true, 2880);
  tree.AddDevice("8:33", "sdc", true, 1000, "sdc1");     // bound only as a subdirectory
  tree.AddCard("179:1", "mmcblk0", "MMC", "mmcblk0p1");  // built into the machine
  tree.AddCard("179:9", "mmcblk1", "SD", "mmcblk1p1");
  // The same space is written in two ways: \x20 in the label link's name and \040 in the mount
  // table. Both have to be decoded to give KING STON.
  tree.AddLabel("KING\\x20STON", "sdb1");
  tree.AddLabel("ROOTFS", "vda");
  // The third field is the device number, the fourth the mounted directory within the file system,
  // the fifth the mount point. Dropped are the fixed disk 254:0, proc, which has no block device,
  // 8:33 because it mounts /photos rather than /, the second mount of 8:17, the MMC type, and the
  // line that does not parse. That leaves 8:17, 2:0 and 179:9, in that order.
  tree.SetMounts(
      "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
      "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
      "61 28 8:17 / /media/user/KING\\040STON rw,nosuid shared:1 - vfat /dev/sdb1 rw\n"
      "62 28 8:33 /photos /srv/photos rw - ext4 /dev/sdc1 rw\n"
      "63 28 2:0 / /media/floppy rw - vfat /dev/fd0 rw\n"
      "64 28 8:17 / /mnt/again rw - vfat /dev/sdb1 rw\n"
      "65 28 179:1 / /home rw - ext4 /dev/mmcblk0p1 rw\n"
      "66 28 179:9 / /media/user/CARD rw - exfat /dev/mmcblk1p1 rw\n"
      "garbage line\n");

  const std::vector<DriveMedium> media = SystemRemovableMedia(tree.paths).MountedRemovableMedia();
  // Stops the test on a wrong count, since the lines below index the first three elements.
  ASSERT_EQ(media.size(), 3u);
  EXPECT_EQ(media[0].root, "/media/user/KING STON");
  EXPECT_EQ(media[0].label, "KING STON");
  EXPECT_EQ(media[0].capacity, 31266816ull * 512);
  EXPECT_EQ(media[1].root, "/media/floppy");
  EXPECT_EQ(media[1].label, "");
  EXPECT_EQ(DriveTypeText(media[1]), "3\xBD inch, high density");
  EXPECT_EQ(media[2].root, "/media/user/CARD");
  // The card is found but gets no letter: it comes third in mount order, and only A and B are
  // given out.
  EXPECT_EQ(Entries(ListBackupDrives(SystemRemovableMedia(tree.paths), nullptr, nullptr)),
            (std::vector<std::string>{" Drive A:  (KING STON, 14.9 GB)",
                                      " Drive B:  (3\xBD inch, high density)"}));
}

// A mount table that cannot be opened yields an empty list rather than an error.
TEST(RemovableMedia, AMissingMountTableListsNothing) {
  SystemFilePaths paths;
  paths.mountInfo = "/nonexistent/mountinfo";
  EXPECT_TRUE(SystemRemovableMedia(paths).MountedRemovableMedia().empty());
}

}  // namespace
}  // namespace vernmark::testing
