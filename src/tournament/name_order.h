// How players, flights and groups are named and put in order.
#pragma once

#include <string>
#include <string_view>

#include "tournament/tournament_record.h"

namespace vernmark {

// Byte by byte with A to Z folded to a to z and every other byte taken by
// its unsigned value; a text that ends first comes first. Returns <0, 0, >0.
int CompareNames(std::string_view left, std::string_view right);

// "Last, First", or whichever of the two names is present.
std::string PlayerDisplayName(ConstPlayerRecord player);
// The same name appended to text, read from the record in place (the
// chooser writes the names of a whole field into one text).
void AppendPlayerDisplayName(ConstPlayerRecord player, std::string& text);

}  // namespace vernmark
