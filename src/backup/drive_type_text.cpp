#include "backup/drive_type_text.h"

#include <array>
#include <cstdio>

#include "platform/windows1252.h"

namespace vernmark {
namespace {

constexpr char kOneQuarter = '\xBC';  // Windows-1252
constexpr char kOneHalf = '\xBD';

// The four diskettes by their capacity in bytes.
constexpr std::uint64_t k360KB = 368640;
constexpr std::uint64_t k1200KB = 1228800;
constexpr std::uint64_t k720KB = 737280;
constexpr std::uint64_t k1440KB = 1474560;

constexpr std::size_t kTypeTextBuffer = 50;

std::string DisketteText(std::uint64_t capacity) {
  std::array<char, kTypeTextBuffer> text{};
  switch (capacity) {
    case k360KB:
      std::snprintf(text.data(), text.size(), "5%c inch, low density", kOneQuarter);
      break;
    case k1200KB:
      std::snprintf(text.data(), text.size(), "5%c inch, high density", kOneQuarter);
      break;
    case k720KB:
      std::snprintf(text.data(), text.size(), "3%c inch, low density", kOneHalf);
      break;
    case k1440KB:
      std::snprintf(text.data(), text.size(), "3%c inch, high density", kOneHalf);
      break;
    default:
      break;
  }
  return text.data();
}

}  // namespace

bool IsDiskette(const DriveMedium& medium) {
  return !medium.isDirectory && !DisketteText(medium.capacity).empty();
}

std::string CapacityText(std::uint64_t bytes) {
  if (bytes == 0) return {};
  static constexpr std::array<const char*, 5> kUnits = {"KB", "MB", "GB", "TB", "PB"};
  double value = static_cast<double>(bytes) / 1024.0;
  std::size_t unit = 0;
  // 1023.95 would show as 1024.0 of the smaller unit.
  while (value >= 1023.95 && unit + 1 < kUnits.size()) {
    value /= 1024.0;
    ++unit;
  }
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f %s", value, kUnits[unit]);
  return text.data();
}

std::string DriveTypeText(const DriveMedium& medium) {
  if (medium.isDirectory) return Utf8ToWindows1252(medium.root).bytes;
  const std::string diskette = DisketteText(medium.capacity);
  if (!diskette.empty()) return diskette;
  std::string text = Utf8ToWindows1252(medium.label).bytes;
  const std::string size = CapacityText(medium.capacity);
  if (!text.empty() && !size.empty()) text += ", ";
  return text + size;
}

}  // namespace vernmark
