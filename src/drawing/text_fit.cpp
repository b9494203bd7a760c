#include "drawing/text_fit.h"

namespace vernmark {
namespace {

// The first `length` characters without the blanks and commas they end
// with, and the mark.
std::string Shortened(const std::string& text, std::size_t length) {
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == ',')) --length;
  return text.substr(0, length) + kShortenedMark;
}

}  // namespace

std::string TextToFit(ReportDevice& device, const std::string& text, int width) {
  if (device.TextWidth(text) <= width) return text;
  // The longest beginning that fits, found by halving: a beginning is never
  // narrower than a shorter one.
  std::size_t fits = 0;
  std::size_t tooLong = text.size();
  while (tooLong - fits > 1) {
    const std::size_t middle = fits + (tooLong - fits) / 2;
    if (device.TextWidth(Shortened(text, middle)) <= width) {
      fits = middle;
    } else {
      tooLong = middle;
    }
  }
  return Shortened(text, fits);
}

}  // namespace vernmark
