// The player list's lines: every player alphabetically, or in one block per
// group or flight under a centred heading with the group's or flight's
// details, in the working file's order (which the editors keep by name).
#pragma once

#include <array>
#include <cstdint>

#include "base/file_handle.h"
#include "records/misc_file.h"
#include "reports/column_texts.h"
#include "reports/report_lines.h"

namespace vernmark {

enum PlayerListOrder : std::uint16_t {
  kListAlphabetically = 1,
  kListByGroup = 2,
  kListByFlight = 3,
};

// The longest text of each of the seven fields over all lines, in
// characters (heading, detail and blank lines included).
using PlayerListWidths = std::array<std::uint16_t, kListFieldCount>;

struct PlayerListBuild {
  PlayerListWidths widths{};
  // By group: the players without a group; by flight: without a flight.
  // They appear in no block.
  unsigned unassigned = 0;
  // The texts of the player lines, by column, to be measured on the
  // device (the centred lines run across the report, in no column).
  ColumnTexts texts{kListFieldCount};
};

// Writes the lines from the working file into the open, empty work file.
// kFailed after the file layer's message.
Status BuildPlayerList(const PlayerListOptions& options, FileHandle workFile,
                       PlayerListBuild& build);

}  // namespace vernmark
