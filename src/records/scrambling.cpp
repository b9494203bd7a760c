/*
 * Shifts record bytes in place; the cast drops the carry, so 0xF0 becomes 0x4A, and 0x4A less 0x5A
 * wraps back to 0xF0.
 */
#include "records/scrambling.h"

namespace vernmark {

void ScrambleRecord(std::uint8_t* buffer, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i)
    buffer[i] = static_cast<std::uint8_t>(buffer[i] + kScrambleOffset);
}

void UnscrambleRecord(std::uint8_t* buffer, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i)
    buffer[i] = static_cast<std::uint8_t>(buffer[i] - kScrambleOffset);
}

}  // namespace vernmark
