#include "base/messages.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace vernmark {
namespace {

constexpr std::array<const char*, 17> kCaptions = {
    "Save Tournament",
    "Edit Flights",
    "Edit Players",
    "Edit Selected Holes",
    "Edit Scores",
    "Print Tournament Scores",
    "Vernmark",
    "Load Tournament",
    "Edit Course / Par",
    "Edit Groups",
    "Copy Tournament",
    "Backup Data",
    "Restore Data",
    "Print Player List",
    "Debug Mode",
    "Trace Mode",
    "Print Individual Player",
};

}  // namespace

std::string CaptionText(std::uint16_t code) {
  if (code < 1 || code > kCaptions.size()) return {};
  return std::string(kCaptions[code - 1]).substr(0, kMaxCaptionLength);
}

std::string FormatMessageTextV(const char* format, va_list args) {
  std::array<char, kMaxMessageLength + 1> buffer{};
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  buffer[kMaxMessageLength] = '\0';
  return buffer.data();
}

std::string FormatMessageText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatMessageTextV(format, args);
  va_end(args);
  return text;
}

int ShowMessage(WindowHandle owner, std::uint16_t captionCode, unsigned style, const char* format,
                ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatMessageTextV(format, args);
  va_end(args);
  return CurrentHost().MessageBox(owner, text, CaptionText(captionCode), style);
}

void ShowSystemError(const std::string& text) {
  CurrentHost().MessageBox(nullptr, text, "System Error", kBoxIconStop);
}

void ShowMemoryError(const std::string& text) {
  CurrentHost().MessageBox(nullptr, text, "System Memory Error", kBoxIconStop);
}

}  // namespace vernmark
