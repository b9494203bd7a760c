#include "tournament/exchange_sort.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "tournament/name_order.h"

namespace vernmark::testing {
namespace {

// The exchange sort as the file has it, on the keys themselves.
std::vector<std::size_t> ExchangeOneByOne(std::vector<std::uint32_t> keys) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    for (std::size_t j = i + 1; j < keys.size(); ++j) {
      if (keys[j] < keys[i]) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  return order;
}

TEST(ExchangeSort, MakesTheSameExchangesAsTheSortOneByOne) {
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    const std::size_t count = random() % 70;
    const std::uint32_t distinct = 1 + random() % 12;  // many equal keys
    std::vector<std::uint32_t> keys(count);
    for (std::uint32_t& key : keys) key = random() % distinct;
    if (round % 3 == 0) std::sort(keys.begin(), keys.end());
    if (round % 3 == 0 && count > 0) keys.back() = 0;  // one new record at the end
    ASSERT_EQ(ExchangeSortOrder(keys), ExchangeOneByOne(keys)) << "round " << round;
  }
}

// Fields up to 2,000 with from one name for all to a name each, in random
// order (an import), sorted with one new record at the end (an add), and
// in reverse: every item, equal keys included, ends where the exchanges
// leave it.
TEST(ExchangeSort, LeavesLargeFieldsWhereTheSortOneByOneDoes) {
  enum class Arrangement { kRandom, kSortedThenNew, kReversed };
  const std::uint32_t seed = 20;
  std::mt19937 random(seed);
  for (const std::size_t count : {0, 1, 2, 3, 7, 64, 301, 1000, 2000}) {
    for (const std::size_t distinct : {std::size_t{1}, std::size_t{2}, std::size_t{5},
                                       count / 8 + 1, count / 2 + 1, count + 1}) {
      for (const Arrangement arrangement :
           {Arrangement::kRandom, Arrangement::kSortedThenNew, Arrangement::kReversed}) {
        std::vector<std::uint32_t> keys(count);
        for (std::uint32_t& key : keys) key = static_cast<std::uint32_t>(random() % distinct);
        if (arrangement == Arrangement::kSortedThenNew) std::sort(keys.begin(), keys.end());
        if (arrangement == Arrangement::kReversed) std::sort(keys.rbegin(), keys.rend());
        if (arrangement == Arrangement::kSortedThenNew && count > 0)
          keys.back() = static_cast<std::uint32_t>(random() % distinct);
        ASSERT_EQ(ExchangeSortOrder(keys), ExchangeOneByOne(keys))
            << "seed " << seed << ", " << count << " keys of " << distinct << ", arrangement "
            << static_cast<int>(arrangement);
      }
    }
  }
}

// The one-out-of-order form on keys: the order, or nothing when it refuses.
std::optional<std::vector<std::size_t>> OneOutOfOrder(const std::vector<std::uint32_t>& keys) {
  std::vector<std::size_t> order;
  const bool found = ExchangeSortOrderOfOneOutOfOrder(
      keys.size(),
      [&](std::size_t a, std::size_t b) { return keys[a] < keys[b] ? -1 : keys[a] > keys[b]; },
      order);
  if (!found) return std::nullopt;
  return order;
}

// Keys in order with one record added at the end or one changed in place,
// anywhere, to a key smaller, equal or larger, among runs of equal keys:
// every item ends where the exchanges leave it.
TEST(ExchangeSort, OneKeyOutOfOrderEndsWhereTheSortOneByOneLeavesIt) {
  std::mt19937 random(36);
  for (int round = 0; round < 3000; ++round) {
    const std::size_t count = 1 + random() % 40;
    const std::uint32_t distinct = 1 + random() % 8;
    std::vector<std::uint32_t> keys(count);
    for (std::uint32_t& key : keys) key = random() % distinct;
    std::sort(keys.begin(), keys.end());
    const std::size_t changed = round % 2 == 0 ? count - 1 : random() % count;
    keys[changed] = random() % (distinct + 1);
    const auto order = OneOutOfOrder(keys);
    ASSERT_TRUE(order.has_value()) << "round " << round;
    ASSERT_EQ(*order, ExchangeOneByOne(keys)) << "round " << round;
  }
}

TEST(ExchangeSort, TheOneOutOfOrderFormRefusesMoreThanOneAndLeavesKeysInOrderAlone) {
  const struct {
    std::vector<std::uint32_t> keys;
    bool found;
  } cases[] = {
      {{}, true},
      {{4}, true},
      {{1, 1, 2, 2, 2, 5}, true},
      {{2, 1, 1, 0}, false},     // two out of order: a descent, then another
      {{1, 3, 2, 4, 0}, false},  // likewise, apart
      {{3, 4, 1, 2}, false},     // one descent, but no single item explains it
      {{1, 2, 5, 3, 4}, true},   // 5 belongs last
      {{1, 2, 0, 3, 4}, true},   // 0 belongs first
  };
  for (const auto& c : cases) {
    const auto order = OneOutOfOrder(c.keys);
    EXPECT_EQ(order.has_value(), c.found) << ::testing::PrintToString(c.keys);
    if (order) {
      EXPECT_EQ(*order, ExchangeOneByOne(c.keys)) << ::testing::PrintToString(c.keys);
    }
  }
}

TEST(ExchangeSort, RanksFollowTheNameComparison) {
  const std::vector<std::string> names = {"Blue", "alpha", "Alpha", "_Open", "BLUE", ""};
  const std::vector<std::uint32_t> ranks = KeyRanks(
      names, [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
  EXPECT_EQ(ranks, (std::vector<std::uint32_t>{3, 2, 2, 1, 3, 0}));
  // Flights Blue, alpha, Alpha, _Open, BLUE: _Open first, the equal Alpha
  // and alpha in the order the exchanges leave them, then Blue and BLUE.
  EXPECT_EQ(ExchangeSortOrder({3, 2, 2, 1, 3}), (std::vector<std::size_t>{3, 2, 1, 0, 4}));
}

}  // namespace
}  // namespace vernmark::testing
