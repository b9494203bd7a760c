#include "reports/player_list_layout.h"

#include <algorithm>
#include <cstdint>

namespace vernmark {
namespace {

constexpr std::array<std::uint16_t, kListFieldCount> kHeadingLengths{6, 5, 13, 8, 10, 6, 10};

void RaiseInUse(PlayerListWidths& widths, std::size_t field) {
  if (widths[field] != 0) widths[field] = std::max(widths[field], kHeadingLengths[field]);
}

}  // namespace

PlayerListTextWidths MeasurePlayerListColumns(const ColumnTexts& texts,
                                              const TextMeasure& measure) {
  static constexpr std::array<const char*, kListFieldCount> kHeadings{
      "PLAYER", "GROUP", "STARTING HOLE", "TEE TIME", "OTHER INFO", "FLIGHT", "OTHER INFO"};
  PlayerListTextWidths measured{};
  for (std::size_t f = 0; f < kListFieldCount; ++f) {
    measured[f] = texts.Widest(f, kHeadings[f], measure);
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
  const int gap = 4 * charWidth;
  // The room a column takes up to the next one.
  auto span = [&](std::size_t field) {
    return ColumnSpan(widths[field], charWidth, measured[field]) + gap;
  };
  PlayerListPositions p;
  auto& x = p.x;
  x[kListPlayerName] = area.left + 1;
  int next = x[kListPlayerName] + span(kListPlayerName);
  // Takes the next place for a column that is present.
  auto place = [&](std::size_t field) {
    x[field] = next;
    next += span(field);
  };

  if (options.sortOrder != kListByGroup && widths[kListGroupName] != 0) {
    place(kListGroupName);
    for (std::size_t f = kListStartingHole; f <= kListGroupOtherInfo; ++f) {
      if (options.includeGroupDetail && widths[f] != 0) {
        place(f);
      } else {
        x[f] = x[f - 1];
      }
    }
  } else {
    for (std::size_t f = kListGroupName; f <= kListGroupOtherInfo; ++f) x[f] = x[kListPlayerName];
  }

  if (options.sortOrder != kListByFlight && widths[kListFlightName] != 0) {
    place(kListFlightName);
    if (options.includeFlightDetail && widths[kListFlightOtherInfo] != 0) {
      place(kListFlightOtherInfo);
    } else {
      x[kListFlightOtherInfo] = x[kListFlightName];
    }
  } else {
    x[kListFlightName] = x[kListFlightOtherInfo] = x[kListGroupOtherInfo];
  }
  p.end = next;
  return p;
}

}  // namespace vernmark
