#pragma once

#include <cstdint>

namespace vernmark {

// A 16-bit handle of an open record file; kNoFile while none is open.
using FileHandle = std::int16_t;
constexpr FileHandle kNoFile = -1;

// The access a record file is opened with.
enum FileOpenMode : int {
  kOpenRead = 0,
  kOpenWrite = 1,
  kOpenReadWrite = 2,
};

// Status of every operation: 0 success, 1 failure (its message was shown).
// The compiler warns about a status that is dropped: a caller either acts
// on it or says with a cast to void that the failure was already told.
enum [[nodiscard]] Status : std::uint16_t {
  kOk = 0,
  kFailed = 1,
};

}  // namespace vernmark
