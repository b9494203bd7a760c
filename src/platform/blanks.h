// The blanks around what is typed into a field, read from a file's cell or
// given on the command line: spaces, tabs and the line breaks a pasted
// text brings along (ASCII's white space). Every reader of such a text
// takes the same blanks off, so that no field refuses what another takes.
#pragma once

#include <string_view>

namespace vernmark {

// A space, a tab, a line feed, a carriage return, a vertical tab or a form
// feed; never a byte of the code page's upper half.
bool IsBlank(char c);

// The text without the blanks before and after it.
std::string_view TrimBlanks(std::string_view text);

}  // namespace vernmark
