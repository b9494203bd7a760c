// The string operations used throughout the program on Windows-1252 texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vernmark {

// Copies the whole source text.
void CopyString(std::string& destination, std::string_view source);
// Copies at most the first n characters of the source.
void CopyStringMax(std::string& destination, std::string_view source, std::size_t n);
// Removes characters from the end until the text holds at most n.
void TruncateString(std::string& text, std::size_t n);

}  // namespace vernmark
