#include "reports/player_list_layout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/column_layout.h"

namespace vernmark {
namespace {

constexpr std::array<const char*, kListFieldCount> kHeadings{
    "PLAYER", "GROUP", "STARTING HOLE", "TEE TIME", "OTHER INFO", "FLIGHT", "OTHER INFO"};
constexpr std::array<std::uint16_t, kListFieldCount> kHeadingLengths{6, 5, 13, 8, 10, 6, 10};
constexpr int kGapCharacters = 4;

void RaiseInUse(PlayerListWidths& widths, std::size_t field) {
  if (widths[field] != 0) widths[field] = std::max(widths[field], kHeadingLengths[field]);
}

// The columns present, left to right.
std::vector<std::size_t> PresentColumns(const PlayerListOptions& options,
                                        const PlayerListWidths& widths) {
  std::vector<std::size_t> present{kListPlayerName};
  if (options.sortOrder != kListByGroup && widths[kListGroupName] != 0) {
    present.push_back(kListGroupName);
    for (std::size_t f = kListStartingHole; f <= kListGroupOtherInfo; ++f) {
      if (options.includeGroupDetail && widths[f] != 0) present.push_back(f);
    }
  }
  if (options.sortOrder != kListByFlight && widths[kListFlightName] != 0) {
    present.push_back(kListFlightName);
    if (options.includeFlightDetail && widths[kListFlightOtherInfo] != 0)
      present.push_back(kListFlightOtherInfo);
  }
  return present;
}

}  // namespace

PlayerListTextWidths MeasurePlayerListColumns(const ColumnTexts& texts,
                                              const TextMeasure& measure) {
  PlayerListTextWidths measured;
  for (std::size_t f = 0; f < kListFieldCount; ++f) {
    measured.column[f] = texts.Widest(f, kHeadings[f], measure);
    measured.heading[f] = measure(kHeadings[f]);
  }
  return measured;
}

void PlayerListMinimumWidths(const PlayerListOptions& options, PlayerListWidths& widths) {
  widths[kListPlayerName] = std::max(widths[kListPlayerName], kHeadingLengths[kListPlayerName]);
  RaiseInUse(widths, kListGroupName);
  if (options.includeGroupDetail) {
    RaiseInUse(widths, kListStartingHole);
    RaiseInUse(widths, kListTeeTime);
    RaiseInUse(widths, kListGroupOtherInfo);
  }
  RaiseInUse(widths, kListFlightName);
  if (options.includeFlightDetail) RaiseInUse(widths, kListFlightOtherInfo);
}

PlayerListPositions PlayerListColumns(const PlayerListOptions& options, const DeviceRect& area,
                                      int charWidth, const PlayerListWidths& widths,
                                      const PlayerListTextWidths& measured) {
  const int gap = kGapCharacters * charWidth;
  const std::vector<std::size_t> present = PresentColumns(options, widths);
  std::vector<ColumnSizing> sizings;
  for (const std::size_t f : present) {
    ColumnSizing sizing;
    sizing.width = ColumnSpan(widths[f], charWidth, measured.column[f]);
    sizing.minimum =
        std::min(sizing.width,
                 measured.heading[f] > 0 ? measured.heading[f] : kHeadingLengths[f] * charWidth);
    sizing.givesWay = f == kListPlayerName ? kGivesWayFirst : kGivesWayNext;
    if (f == kListPlayerName) sizing.keeps = kNameKeepsCharacters * charWidth;
    sizings.push_back(sizing);
  }
  const int left = area.left + 1;
  const ColumnPlacement placement = PlaceColumns(sizings, left, gap, area.right - left);

  PlayerListPositions p;
  bool gaveWay = false;
  // An absent column has the x of the column before it.
  std::size_t next = 0;
  for (std::size_t f = 0; f < kListFieldCount; ++f) {
    if (next < present.size() && present[next] == f) {
      const PlacedColumn& place = placement.columns[next];
      p.x[f] = place.x;
      if (place.shortened) p.shortenedTo[f] = place.width;
      gaveWay = gaveWay || place.shortened;
      ++next;
    } else {
      p.x[f] = f == 0 ? left : p.x[f - 1];
    }
  }
  // A gap after the last column, as far as the area's edge when the
  // columns were fitted into it.
  p.end = placement.end + gap;
  if (gaveWay && placement.end <= area.right) p.end = std::min(p.end, area.right);
  return p;
}

}  // namespace vernmark
