#include "editing/random_source.h"

namespace vernmark {

std::size_t SeededRandomSource::Below(std::size_t bound) {
  std::uniform_int_distribution<std::size_t> pick(0, bound - 1);
  return pick(engine_);
}

std::unique_ptr<RandomSource> SystemRandomSource() {
  std::random_device device;
  const std::uint64_t seed = (std::uint64_t{device()} << 32) ^ device();
  return std::make_unique<SeededRandomSource>(seed);
}

}  // namespace vernmark
