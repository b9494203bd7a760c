#include "tournament/exchange_sort.h"

namespace vernmark {

std::vector<std::size_t> ExchangeSortOrder(std::vector<std::uint32_t> keys) {
  const std::size_t count = keys.size();
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t i = 0; i + 1 < count; ++i) {
    std::uint32_t holder = keys[i];
    for (std::size_t j = i + 1; j < count; ++j) {
      if (keys[j] >= holder) continue;
      // The two change places; the one now at i is compared from here on.
      std::swap(keys[i], keys[j]);
      std::swap(order[i], order[j]);
      holder = keys[i];
    }
  }
  return order;
}

}  // namespace vernmark
