// Record texts (Windows-1252 bytes) to and from the QStrings of the screen.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vernmark {

// Every byte gives one character; a zero byte gives U+0000, so cut a
// zero-terminated field at its terminator first.
QString FromWindows1252(std::string_view bytes);

// Characters that the code page cannot hold become '?'.
std::string ToWindows1252(const QString& text);

}  // namespace vernmark
