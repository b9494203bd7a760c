#include "scoring/hole_fields.h"

#include <cstddef>

#include "platform/unsigned_entry.h"

namespace vernmark {

bool IsHoleFieldId(int controlId) {
  return controlId >= kHole1Field && controlId <= kHole18Field;
}

HoleTexts HoleFieldTexts(const HoleArray& values) {
  HoleTexts texts;
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    texts[hole] = UnsignedEntryText(values[hole]);
  return texts;
}

void ReadHoleField(int controlId, std::string_view text, HoleArray& values) {
  if (!IsHoleFieldId(controlId)) return;
  values[static_cast<std::size_t>(controlId - kHole1Field)] = ReadUnsignedEntry(text);
}

HoleArray ReadHoleFields(const HoleTexts& texts) {
  HoleArray values{};
  for (std::size_t hole = 0; hole < kHoleCount; ++hole)
    values[hole] = ReadUnsignedEntry(texts[hole]);
  return values;
}

}  // namespace vernmark
