// The exchange sort of the records of one kind (and of the report lines),
// worked out in memory on their keys: the order the exchanges leave, equal
// keys included (the sort is not stable), found without reading and writing
// the file for every comparison and without making each exchange.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace vernmark {

// For each place i from the first: the item there is compared with every
// later one and exchanged with each whose key is smaller than the key of
// the item at i at that moment. Keys are numbers, smaller first. Returns,
// for each place, the index of the item that ends up there. Takes
// n log n steps, however many exchanges the sort makes.
std::vector<std::size_t> ExchangeSortOrder(std::vector<std::uint32_t> keys);

// The keys as numbers in the same order: 0 for the smallest, equal keys
// (neither less than the other) the same number.
template <typename Key, typename Less>
std::vector<std::uint32_t> KeyRanks(const std::vector<Key>& keys, Less less) {
  std::vector<std::size_t> byKey(keys.size());
  std::iota(byKey.begin(), byKey.end(), std::size_t{0});
  std::sort(byKey.begin(), byKey.end(),
            [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
  std::vector<std::uint32_t> ranks(keys.size());
  std::uint32_t rank = 0;
  for (std::size_t k = 0; k < byKey.size(); ++k) {
    if (k > 0 && less(keys[byKey[k - 1]], keys[byKey[k]])) ++rank;
    ranks[byKey[k]] = rank;
  }
  return ranks;
}

}  // namespace vernmark
