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

// The same order for items that are all in order but one: a record added
// after a kind in name order, or one renamed in place among them. One pass
// compares each item with the one before it and finds the one place where
// an item is smaller; a binary search among the items in order finds where
// the item out of order goes; the items between are moved as the exchanges
// move them, without comparing them again. compare(a, b) compares items a
// and b by index: below 0, 0 or above 0. Returns false, with order left as
// it was, when more than one item is out of order: ExchangeSortOrder then
// gives it.
//
// Where the exchanges leave them: an item that belongs later moves to just
// before the first later item not smaller than it, the items it passes one
// place forward each. An item that belongs earlier goes to the place of the
// first item larger than it, and from there to its old place each run of
// equal items moves its first item to the first place of the next run, the
// last run's first item to the old place: among equal names after the new
// place, the first comes to stand last.
template <typename Compare>
bool ExchangeSortOrderOfOneOutOfOrder(std::size_t count, Compare compare,
                                      std::vector<std::size_t>& order) {
  // Whether each item is larger than the one before it (a run of equal
  // items starts there); the first item out of order.
  std::vector<bool> startsRun(count, true);
  std::size_t descent = 0;  // 0 for none
  for (std::size_t i = 1; i < count; ++i) {
    const int sign = compare(i, i - 1);
    startsRun[i] = sign > 0;
    if (sign >= 0) continue;
    if (descent != 0) return false;
    descent = i;
  }
  // Whether the items without item q are in order: only its two neighbours
  // come to meet.
  auto inOrderWithout = [&](std::size_t q) {
    return q == 0 || q + 1 >= count || compare(q + 1, q - 1) >= 0;
  };
  const bool movesForward = descent != 0 && inOrderWithout(descent);
  if (descent != 0 && !movesForward && !inOrderWithout(descent - 1)) return false;
  order.resize(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (descent == 0) return true;
  if (movesForward) {
    const std::size_t q = descent;
    // The first item before q that is larger than it: it starts a run.
    std::size_t low = 0;
    std::size_t high = q - 1;
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (compare(q, middle) < 0) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    order[low] = q;
    std::size_t carried = low;
    for (std::size_t i = low + 1; i < q; ++i) {
      if (!startsRun[i]) continue;
      order[i] = carried;
      carried = i;
    }
    order[q] = carried;
    return true;
  }
  const std::size_t q = descent - 1;
  // The first item after q that is not smaller than it, or the end.
  std::size_t low = q + 2;
  std::size_t high = count;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (compare(middle, q) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  for (std::size_t i = q; i + 1 < low; ++i) order[i] = i + 1;
  order[low - 1] = q;
  return true;
}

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
