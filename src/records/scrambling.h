// Every record is stored with each byte offset by a fixed constant (modulo
// 256), so that the files do not show their texts in plain.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vernmark {

// The offset added to every byte of a stored record. Files written with one
// value can only be read with the same value.
constexpr std::uint8_t kScrambleOffset = 0x5A;

// Plain bytes to stored form, in place.
void ScrambleRecord(std::uint8_t* buffer, std::size_t length);
// Stored bytes back to plain form, in place.
void UnscrambleRecord(std::uint8_t* buffer, std::size_t length);

}  // namespace vernmark
