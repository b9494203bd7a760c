// The string operations of the program on Windows-1252 texts.
#pragma once

#include <cstddef>
#include <string>

namespace vernmark {

// Removes characters from the end until the text holds at most n.
void TruncateString(std::string& text, std::size_t n);

}  // namespace vernmark
