// The 18 hole fields (edits 1022 to 1039, hole 1 first) that the course and
// par dialog, the selected holes dialog and score entry share: what each
// field shows for a hole value and what a field's text means.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tournament/tournament_record.h"

namespace vernmark {

constexpr int kHole1Field = 1022;  // hole n is field 1021 + n
constexpr int kHole18Field = 1039;

using HoleTexts = std::array<std::string, kHoleCount>;

// True for the ids of the 18 hole fields.
bool IsHoleFieldId(int controlId);

// Each hole's value as an unsigned decimal number, empty for 0.
HoleTexts HoleFieldTexts(const HoleArray& values);

// Reads one hole field's text into the value of its hole: an unsigned whole
// number up to 65535, and 0 for an empty field or any other text. An id
// that is not a hole field changes nothing.
void ReadHoleField(int controlId, std::string_view text, HoleArray& values);

// Reads all 18 fields the same way.
HoleArray ReadHoleFields(const HoleTexts& texts);

}  // namespace vernmark
