#include "tournament/exchange_sort.h"

#include <gtest/gtest.h>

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
    for (const std::size_t distinct : {std::size_t{1}, std::size_t{2}, std::size_t{5}, count / 8 + 1,
                                       count / 2 + 1, count + 1}) {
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
