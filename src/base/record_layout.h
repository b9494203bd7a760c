// The layouts of the program's fixed-size records as data: each field as
// where it lies and how many bytes it takes, and a check, made while the
// program is built, that a layout's fields lie inside their record and
// that no two of them share a byte. A field added over another one, or past
// the record's end, does not build.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace vernmark {

// Where a field lies in its record and how many bytes it takes.
struct FieldPlace {
  std::size_t offset;
  std::size_t size;
};

// A field of Size bytes at its offset. It stands for its offset wherever
// one is asked for (record.bytes[PlayerRecord::kCheckedOffset]).
template <std::size_t Size>
struct RecordField {
  static constexpr std::size_t kSize = Size;
  std::size_t offset;

  constexpr operator std::size_t() const { return offset; }
  constexpr FieldPlace place() const { return {offset, Size}; }
};

using ByteField = RecordField<1>;
using WordField = RecordField<2>;
using LongField = RecordField<4>;

// A record's layout: the places of the fields given, in that order.
template <std::size_t... Sizes>
constexpr std::array<FieldPlace, sizeof...(Sizes)> LayoutOf(RecordField<Sizes>... fields) {
  return {fields.place()...};
}

// True when every field lies within a record of recordSize bytes and no
// two fields share a byte.
constexpr bool IsSoundLayout(std::span<const FieldPlace> fields, std::size_t recordSize) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldPlace& field = fields[i];
    if (field.size == 0 || field.offset + field.size > recordSize) return false;
    for (std::size_t j = i + 1; j < fields.size(); ++j) {
      const FieldPlace& other = fields[j];
      if (field.offset < other.offset + other.size && other.offset < field.offset + field.size) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace vernmark
