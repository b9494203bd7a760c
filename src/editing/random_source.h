// Where a draw's chance comes from. The program draws from the system's
// random source; a test hands in a seeded one, so that its draws repeat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace vernmark {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A number from 0 to bound - 1, each as likely; bound is at least 1.
  virtual std::size_t Below(std::size_t bound) = 0;
};

// The Mersenne Twister from a seed.
class SeededRandomSource : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
  std::size_t Below(std::size_t bound) override;

 private:
  std::mt19937_64 engine_;
};

// A source seeded from the system's random device: a new draw every time.
std::unique_ptr<RandomSource> SystemRandomSource();

// Puts the items in an order of chance (Fisher and Yates).
template <typename T>
void Shuffle(std::vector<T>& items, RandomSource& random) {
  for (std::size_t i = items.size(); i > 1; --i) {
    const std::size_t j = random.Below(i);
    std::swap(items[i - 1], items[j]);
  }
}

}  // namespace vernmark
