/*
 * Cuts a text in place; the size test keeps resize from padding a shorter one with null
 * characters.
 */
#include "records/text_copy.h"

namespace vernmark {

void TruncateString(std::string& text, std::size_t n) {
  if (text.size() > n) text.resize(n);
}

}  // namespace vernmark
