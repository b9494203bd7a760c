#include "tournament/exchange_sort.h"

namespace vernmark {
namespace {

// How many of a row of places are marked, before a given place, and which
// place is the k-th unmarked one: a Fenwick tree over the places.
class PlaceCounts {
 public:
  explicit PlaceCounts(std::size_t places = 0) { Reset(places); }

  // No place marked, of places places.
  void Reset(std::size_t places) {
    counts_.assign(places + 1, 0);
    marked_ = 0;
  }

  void Mark(std::size_t place) {
    for (std::size_t node = place + 1; node < counts_.size(); node += node & (~node + 1))
      ++counts_[node];
    ++marked_;
  }

  // The marked places before `place`.
  std::size_t MarkedBefore(std::size_t place) const {
    std::size_t count = 0;
    for (std::size_t node = place; node > 0; node -= node & (~node + 1)) count += counts_[node];
    return count;
  }

  std::size_t marked() const { return marked_; }

  // The place of the k-th (from 0) place that is not marked.
  std::size_t UnmarkedAt(std::size_t k) const {
    std::size_t node = 0;
    std::size_t step = 1;
    while (step * 2 < counts_.size()) step *= 2;
    for (; step > 0; step /= 2) {
      const std::size_t next = node + step;
      if (next < counts_.size() && step - counts_[next] <= k) {
        node = next;
        k -= step - counts_[next];
      }
    }
    return node;
  }

 private:
  std::vector<std::size_t> counts_;
  std::size_t marked_ = 0;
};

// What working out the order of one key's items needs, kept from key to
// key so that it is not made anew for each.
struct EqualKeysWork {
  std::vector<std::size_t> joinedAt;  // the place in the circle each joined at
  std::vector<std::size_t> circle;
  PlaceCounts taken;
};

// Where the exchanges leave the items of one key among themselves.
//
// Take the items whose key is this one or smaller: the larger keys never
// change how these move, so look at them alone. A pass of the sort
// (place i compared with every later one) moves the item at i to the next
// place with a smaller key, that one's item to the next smaller again, and
// so on, and the smallest of them comes to i. An item of this key (the
// largest of the items looked at) therefore moves only while no smaller key
// lies before it, and then from the front of the run of this key's items
// ahead of the first smaller key to the back of that run; each pass takes
// away one smaller key, so the run grows by the items behind it. The run
// is a queue: each smaller key turns it by one (front to back), and the
// items of the key join it at the back in their order. Once no smaller key
// is left, the queue's order is the order they end in.
//
// The queue is kept as a circle with a front: turning moves the front on,
// joining places the item just before the front. `places` are the items'
// places in order, `smaller` marks the places of every smaller key. Appends
// the places in the order they end in to order.
void AppendEqualKeysOrder(const std::vector<std::size_t>& places, const PlaceCounts& smaller,
                          EqualKeysWork& work, std::vector<std::size_t>& order) {
  const std::size_t count = places.size();
  std::vector<std::size_t>& joinedAt = work.joinedAt;
  joinedAt.resize(count);
  std::size_t front = 0;
  for (std::size_t j = 0; j < count; ++j) {
    if (j > 0) {
      const std::size_t turns =
          smaller.MarkedBefore(places[j]) - smaller.MarkedBefore(places[j - 1]);
      front = (front + turns) % j;
    }
    joinedAt[j] = front;
    front = (front + 1) % (j + 1);
  }
  if (count > 0) {
    const std::size_t turns = smaller.marked() - smaller.MarkedBefore(places[count - 1]);
    front = (front + turns) % count;
  }
  // Each joining shifts what lies at and after its place on: going from the
  // last to join back, an item takes the free slot its place names.
  std::vector<std::size_t>& circle = work.circle;
  circle.resize(count);
  work.taken.Reset(count);
  for (std::size_t j = count; j-- > 0;) {
    const std::size_t slot = work.taken.UnmarkedAt(joinedAt[j]);
    circle[slot] = places[j];
    work.taken.Mark(slot);
  }
  for (std::size_t k = 0; k < count; ++k) order.push_back(circle[(front + k) % count]);
}

}  // namespace

std::vector<std::size_t> ExchangeSortOrder(std::vector<std::uint32_t> keys) {
  const std::size_t count = keys.size();
  std::vector<std::size_t> byKey(count);
  std::iota(byKey.begin(), byKey.end(), std::size_t{0});
  std::stable_sort(byKey.begin(), byKey.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<std::size_t> order;
  order.reserve(count);
  PlaceCounts smaller(count);
  std::vector<std::size_t> places;
  EqualKeysWork work;
  for (std::size_t first = 0; first < count;) {
    std::size_t end = first + 1;
    while (end < count && keys[byKey[end]] == keys[byKey[first]]) ++end;
    if (end - first == 1) {
      // A key of its own: its item has nowhere else to go.
      order.push_back(byKey[first]);
    } else {
      places.assign(byKey.begin() + static_cast<std::ptrdiff_t>(first),
                    byKey.begin() + static_cast<std::ptrdiff_t>(end));
      AppendEqualKeysOrder(places, smaller, work, order);
    }
    for (std::size_t k = first; k < end; ++k) smaller.Mark(byKey[k]);
    first = end;
  }
  return order;
}

}  // namespace vernmark
