#include "base/record_bytes.h"

#include <algorithm>
#include <cstring>

namespace vernmark {

std::uint16_t ReadWord(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

void WriteWord(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint32_t ReadLong(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(ReadWord(at)) |
         (static_cast<std::uint32_t>(ReadWord(at + 2)) << 16);
}

void WriteLong(std::uint8_t* at, std::uint32_t value) {
  WriteWord(at, static_cast<std::uint16_t>(value & 0xFFFF));
  WriteWord(at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::string_view TextFieldView(const std::uint8_t* at, std::size_t size) {
  if (size == 0) return {};
  const auto* text = reinterpret_cast<const char*>(at);
  const void* end = std::memchr(text, 0, size - 1);
  return {text, end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : size - 1};
}

std::string ReadTextField(const std::uint8_t* at, std::size_t size) {
  return std::string(TextFieldView(at, size));
}

void WriteTextField(std::uint8_t* at, std::size_t size, std::string_view text) {
  std::memset(at, 0, size);
  const std::size_t length = std::min(text.find('\0'), std::min(text.size(), size - 1));
  std::memcpy(at, text.data(), length);
}

}  // namespace vernmark
