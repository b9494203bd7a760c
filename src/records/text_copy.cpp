#include "records/text_copy.h"

namespace vernmark {

void CopyString(std::string& destination, std::string_view source) {
  destination.assign(source.substr(0, source.find('\0')));
}

void CopyStringMax(std::string& destination, std::string_view source, std::size_t n) {
  CopyString(destination, source.substr(0, n));
}

void TruncateString(std::string& text, std::size_t n) {
  if (text.size() > n) text.resize(n);
}

}  // namespace vernmark
