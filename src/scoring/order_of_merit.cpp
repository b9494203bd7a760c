#include "scoring/order_of_merit.h"

#include <algorithm>
#include <numeric>

#include "scoring/event_standings.h"
#include "tournament/name_order.h"
#include "tournament/player_matching.h"

namespace vernmark {
namespace {

MeritPoints Reduced(__int128 numerator, __int128 denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  __int128 a = numerator < 0 ? -numerator : numerator;
  __int128 b = denominator;
  while (b != 0) {
    const __int128 rest = a % b;
    a = b;
    b = rest;
  }
  const __int128 divisor = a == 0 ? 1 : a;
  numerator /= divisor;
  denominator /= divisor;
  // A sum of shares of very many different sizes could leave the 64 bits;
  // it is then kept to the nearest millionth, which no printed figure
  // tells apart.
  constexpr __int128 kLimit = static_cast<__int128>(1) << 62;
  if (denominator >= kLimit || numerator >= kLimit || numerator <= -kLimit) {
    constexpr std::int64_t kMillion = 1000000;
    const __int128 scaled = (numerator * kMillion * 2 + denominator) / (2 * denominator);
    return Reduced(scaled, kMillion);
  }
  return {static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)};
}

// The competition's players with a place: each one's record in its
// latest round, place and how many share it.
struct Finisher {
  const TournamentRecord* record = nullptr;
  std::uint32_t place = 0;
  std::size_t sharedBy = 1;
};

std::vector<Finisher> FinishersOf(const MeritCompetition& competition) {
  EventOptions options;
  options.countback = false;
  const EventStandings standings = StandEvent(competition.rounds, options);
  std::vector<Finisher> finishers;
  for (const EventEntry& entry : standings.entries) {
    if (entry.rank == 0) continue;
    Finisher finisher;
    for (std::size_t r = entry.rounds.size(); r-- > 0;) {
      if (entry.rounds[r].record) {
        finisher.record = &competition.rounds[r].records[*entry.rounds[r].record];
        break;
      }
    }
    finisher.place = entry.rank;
    finishers.push_back(finisher);
  }
  // The entries of one place lie together.
  for (std::size_t i = 0; i < finishers.size();) {
    std::size_t end = i;
    while (end < finishers.size() && finishers[end].place == finishers[i].place) ++end;
    for (std::size_t k = i; k < end; ++k) finishers[k].sharedBy = end - i;
    i = end;
  }
  return finishers;
}

}  // namespace

MeritPoints& MeritPoints::operator+=(const MeritPoints& other) {
  *this = Reduced(static_cast<__int128>(numerator) * other.denominator +
                      static_cast<__int128>(other.numerator) * denominator,
                  static_cast<__int128>(denominator) * other.denominator);
  return *this;
}

bool operator<(const MeritPoints& a, const MeritPoints& b) {
  return static_cast<__int128>(a.numerator) * b.denominator <
         static_cast<__int128>(b.numerator) * a.denominator;
}

MeritPoints SharedPlacePoints(const std::vector<std::int32_t>& points, std::uint32_t place,
                              std::size_t sharedBy) {
  if (place == 0 || sharedBy == 0) return {};
  __int128 sum = 0;
  for (std::size_t k = 0; k < sharedBy; ++k) {
    const std::size_t index = place - 1 + k;
    if (index < points.size()) sum += points[index];
  }
  return Reduced(sum, static_cast<__int128>(sharedBy));
}

std::string MeritPointsText(const MeritPoints& points) {
  if (points.denominator == 1) return std::to_string(points.numerator);
  const bool negative = points.numerator < 0;
  const __int128 magnitude = negative ? -static_cast<__int128>(points.numerator) : points.numerator;
  const __int128 tenths = (magnitude * 20 + points.denominator) / (2 * points.denominator);
  const std::string whole = std::to_string(static_cast<std::int64_t>(tenths / 10));
  return (negative ? "-" : "") + whole + "." + std::to_string(static_cast<int>(tenths % 10));
}

const std::vector<std::int32_t>& DefaultMeritPoints() {
  static const std::vector<std::int32_t> points{25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
  return points;
}

std::vector<MeritEntry> OrderOfMerit(const std::vector<MeritCompetition>& competitions,
                                     const std::vector<std::int32_t>& points,
                                     std::optional<std::size_t> best) {
  PlayerMatcher matcher;
  std::vector<MeritEntry> entries;
  std::vector<std::vector<MeritPoints>> results;
  for (const MeritCompetition& competition : competitions) {
    matcher.StartTournament();
    for (const Finisher& finisher : FinishersOf(competition)) {
      const ConstPlayerRecord player(*finisher.record);
      const std::size_t p = matcher.Match(player);
      if (p == entries.size()) {
        entries.emplace_back();
        results.emplace_back();
      }
      entries[p].name = PlayerDisplayName(player);
      ++entries[p].events;
      results[p].push_back(SharedPlacePoints(points, finisher.place, finisher.sharedBy));
    }
  }
  for (std::size_t p = 0; p < entries.size(); ++p) {
    std::vector<MeritPoints>& counted = results[p];
    std::sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return b < a; });
    if (best && counted.size() > *best) counted.resize(*best);
    for (const MeritPoints& result : counted) entries[p].points += result;
  }
  std::stable_sort(entries.begin(), entries.end(), [](const MeritEntry& a, const MeritEntry& b) {
    if (!(a.points == b.points)) return b.points < a.points;
    return CompareNames(a.name, b.name) < 0;
  });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool shared = i > 0 && entries[i - 1].points == entries[i].points;
    entries[i].rank = shared ? entries[i - 1].rank : static_cast<std::uint32_t>(i + 1);
  }
  return entries;
}

}  // namespace vernmark
