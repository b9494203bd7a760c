#include "tournament/exchange_sort.h"

#include <limits>

namespace vernmark {
namespace {

// The smallest key of every run of places, so that the next place from a
// given one whose key is below a bound is found without looking at every
// place in between.
class SmallestKeys {
 public:
  explicit SmallestKeys(const std::vector<std::uint32_t>& keys) {
    while (leaves_ < keys.size()) leaves_ *= 2;
    smallest_.assign(2 * leaves_, kNone);
    for (std::size_t i = 0; i < keys.size(); ++i) smallest_[leaves_ + i] = keys[i];
    for (std::size_t node = leaves_ - 1; node > 0; --node) Recompute(node);
  }

  void Set(std::size_t place, std::uint32_t key) {
    std::size_t node = leaves_ + place;
    smallest_[node] = key;
    for (node /= 2; node > 0; node /= 2) Recompute(node);
  }

  // The first place from `from` on whose key is below bound; npos if none.
  std::size_t FirstBelow(std::size_t from, std::uint32_t bound) const {
    return Descend(1, 0, leaves_, from, bound);
  }

  static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

 private:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  void Recompute(std::size_t node) {
    smallest_[node] = std::min(smallest_[2 * node], smallest_[2 * node + 1]);
  }

  std::size_t Descend(std::size_t node, std::size_t low, std::size_t high, std::size_t from,
                      std::uint32_t bound) const {
    if (high <= from || smallest_[node] >= bound) return npos;
    if (high - low == 1) return low;
    const std::size_t middle = (low + high) / 2;
    const std::size_t left = Descend(2 * node, low, middle, from, bound);
    return left != npos ? left : Descend(2 * node + 1, middle, high, from, bound);
  }

  std::size_t leaves_ = 1;
  std::vector<std::uint32_t> smallest_;
};

}  // namespace

std::vector<std::size_t> ExchangeSortOrder(std::vector<std::uint32_t> keys) {
  const std::size_t count = keys.size();
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  SmallestKeys later(keys);
  for (std::size_t i = 0; i + 1 < count; ++i) {
    // The places after i whose key is smaller than the one at i at that
    // moment, in order: each exchange brings the smaller key to i.
    for (std::size_t j = later.FirstBelow(i + 1, keys[i]); j != SmallestKeys::npos;
         j = later.FirstBelow(j + 1, keys[i])) {
      std::swap(keys[i], keys[j]);
      std::swap(order[i], order[j]);
      later.Set(j, keys[j]);
    }
  }
  return order;
}

}  // namespace vernmark
