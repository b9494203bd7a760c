#include "base/memory_reuse.h"

#include <malloc.h>

namespace vernmark {
namespace {

// Larger than two working files of the largest field the program is timed
// with (10,000 players: 3.2 MB each), small beside a desktop's memory.
constexpr int kKeptBytes = 64 * 1024 * 1024;

}  // namespace

void KeepFreedMemoryForReuse() {
  // Buffers below this size come from the heap, and the heap is not given
  // back while less than twice this much lies free at its top.
  (void)mallopt(M_MMAP_THRESHOLD, kKeptBytes);
  (void)mallopt(M_TRIM_THRESHOLD, 2 * kKeptBytes);
}

}  // namespace vernmark
