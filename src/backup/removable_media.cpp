#include "backup/removable_media.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace vernmark {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSectorSize = 512;  // the unit of a block device's "size"

bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

// Undoes the escapes of a mountinfo field: a blank is "\040", a tab "\011",
// a line end "\012" and a backslash "\134".
std::string UnescapeOctal(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
        IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
      text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                (field[i + 3] - '0'));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t end = line.find(' ', start);
    const std::size_t stop = end == std::string_view::npos ? line.size() : end;
    if (stop > start) fields.push_back(line.substr(start, stop - start));
    start = stop + 1;
  }
  return fields;
}

bool ParseDevice(std::string_view field, unsigned& major, unsigned& minor) {
  const std::size_t colon = field.find(':');
  if (colon == std::string_view::npos) return false;
  const char* begin = field.data();
  const char* middle = begin + colon;
  const char* end = begin + field.size();
  const auto first = std::from_chars(begin, middle, major);
  const auto second = std::from_chars(middle + 1, end, minor);
  return first.ec == std::errc() && first.ptr == middle && second.ec == std::errc() &&
         second.ptr == end;
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FirstLine(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::uint64_t Capacity(const fs::path& device) {
  const std::string sectors = FirstLine(device / "size");
  std::uint64_t count = 0;
  const auto result = std::from_chars(sectors.data(), sectors.data() + sectors.size(), count);
  return result.ec == std::errc() ? count * kSectorSize : 0;
}

// A partition's removable flag is its disk's: the directory above it. A
// memory card in a card slot counts as removable too, although the kernel
// flags its disk as fixed; a soldered-in memory chip (type "MMC") does not.
bool IsRemovable(const fs::path& device) {
  std::error_code error;
  const fs::path disk = fs::exists(device / "partition", error) ? device.parent_path() : device;
  return FirstLine(disk / "removable") == "1" || FirstLine(disk / "device" / "type") == "SD";
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    const std::vector<std::string_view> fields = SplitFields(text.substr(start, stop - start));
    start = stop + 1;
    MountEntry entry;
    if (fields.size() < 5 || !ParseDevice(fields[2], entry.major, entry.minor)) continue;
    entry.root = UnescapeOctal(fields[3]);
    entry.mountPoint = UnescapeOctal(fields[4]);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string DecodeLabelName(std::string_view name) {
  std::string label;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
        HexValue(name[i + 2]) >= 0 && HexValue(name[i + 3]) >= 0) {
      label += static_cast<char>(HexValue(name[i + 2]) * 16 + HexValue(name[i + 3]));
      i += 3;
    } else {
      label += name[i];
    }
  }
  return label;
}

namespace {

// The label whose by-label link names the device, empty when none does.
std::string LabelOf(const std::string& labelDirectory, const std::string& deviceName) {
  std::error_code error;
  fs::directory_iterator entry(labelDirectory, error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    std::error_code linkError;
    const fs::path target = fs::read_symlink(entry->path(), linkError);
    if (!linkError && target.filename() == deviceName)
      return DecodeLabelName(entry->path().filename().string());
  }
  return {};
}

}  // namespace

std::vector<DriveMedium> SystemRemovableMedia::MountedRemovableMedia() const {
  std::vector<DriveMedium> media;
  std::set<std::pair<unsigned, unsigned>> listed;
  for (const MountEntry& mount : ParseMountInfo(ReadWholeFile(paths_.mountInfo))) {
    if (mount.root != "/") continue;
    std::error_code error;
    const fs::path device =
        fs::canonical(fs::path(paths_.blockDevices) /
                          (std::to_string(mount.major) + ":" + std::to_string(mount.minor)),
                      error);
    if (error || !IsRemovable(device)) continue;
    if (!listed.insert({mount.major, mount.minor}).second) continue;
    DriveMedium medium;
    medium.root = mount.mountPoint;
    medium.label = LabelOf(paths_.diskLabels, device.filename().string());
    medium.capacity = Capacity(device);
    media.push_back(std::move(medium));
  }
  return media;
}

}  // namespace vernmark
