// A text shortened to the width it has on a device: the characters that
// fit and "..." after them, so that a long name never runs into the text
// beside it.
#pragma once

#include <string>

#include "drawing/report_device.h"

namespace vernmark {

// What is put after a shortened text.
inline constexpr const char* kShortenedMark = "...";

// The text itself when it is at most width wide on the device; otherwise
// its longest beginning that, without the blanks and commas it ends with,
// is at most width wide with "..." after it. "..." alone when not even one
// character fits beside it.
std::string TextToFit(ReportDevice& device, const std::string& text, int width);

}  // namespace vernmark
