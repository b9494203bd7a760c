// Import Players: the players of a spreadsheet (CSV) file become players of
// the open tournament, each exactly as if typed into the player editor.
// Preparing reads and checks the whole file and works out every record the
// import will write without writing anything; the preview tells the user;
// applying then writes the records through the editors' own steps and
// sorts each kind that got new records once, which leaves the working file
// as entering the same rows one by one in the editors would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_handle.h"
#include "editing/player_import_file.h"
#include "editing/player_import_rows.h"
#include "platform/host.h"
#include "tournament/current_tournament.h"

namespace vernmark {

constexpr unsigned kPlayerImportHelpContext = 1050;

// A group or flight the import creates, with the id it will have.
struct NewNamedRecord {
  std::string name;  // Windows-1252
  std::uint16_t id = 0;
};

// One imported row: the group and flight it creates first (in that order),
// then the player, with every id settled.
struct ImportStep {
  std::int32_t rowNumber = 0;
  std::optional<NewNamedRecord> newGroup;
  std::optional<NewNamedRecord> newFlight;
  PlayerForm form;
  std::uint16_t playerId = 0;
  std::uint16_t groupId = 0;   // 0 = no group
  std::uint16_t flightId = 0;  // 0 = no flight
};

struct PlayerImportPlan {
  std::vector<ImportStep> steps;  // in row order
  std::int32_t newGroups = 0;
  std::int32_t newFlights = 0;
  std::vector<SkippedRow> skipped;         // in row order
  std::vector<std::string> unusedColumns;  // as UnusedImportColumns names them
};

// What the import needs to know of the working file, read in one pass: its
// groups and flights in record order and the ids in use for each kind.
struct NamedEntity {
  std::string name;
  std::uint16_t id = 0;
};
struct PlayerNames {
  std::string firstName;
  std::string lastName;
  std::string memberNumber;  // empty: none
};
struct FieldSnapshot {
  std::vector<NamedEntity> groups;
  std::vector<NamedEntity> flights;
  std::vector<std::uint16_t> playerIds;
  std::vector<PlayerNames> players;
};

// Reads the working file's groups, flights, player ids and player names.
// kFailed after the file layer's message.
Status ReadFieldSnapshot(FieldSnapshot& snapshot);

// Works out the import of the file's rows into a field. Each row that
// passes CheckImportRow becomes a step, unless its player is a duplicate: a
// player of the field or of an earlier imported row with the same member
// number, when both have one, else with the same first name and the same
// last name, each compared by the name comparison of the sorts. A group or
// flight named in a step is the first one of the field (or of the rows
// before) whose name compares equal so, else a new one; new records take
// the smallest ids still free, as they would one after the other. A row for
// which no id is left is skipped.
PlayerImportPlan PlanPlayerImport(const CsvFile& file, const ImportColumns& columns,
                                  const FieldSnapshot& field);

// How many skipped rows the preview lists by number and reason.
constexpr std::size_t kPreviewSkippedRows = 10;

// The preview in UTF-8, since it quotes the file: a first line "N players
// will be imported, M new groups and K new flights created." (each count
// with its noun in the singular for 1), then, when the file has them, "The
// columns ... are not used.", then, when rows are skipped, "R rows will be
// skipped (D duplicates):" with a line "Row n: reason" for each of the first
// skipped rows below it and, when there are more, how many more.
std::string PlayerImportPreview(const PlayerImportPlan& plan);

// Reads the file and plans its import into the working file. A file that
// cannot be read or names no First Name and Last Name columns gives one
// message ("Import Players", owned by owner); a failure of the file layer
// gives its own. kOk with the plan otherwise.
Status PreparePlayerImport(WindowHandle owner, const std::string& path, PlayerImportPlan& plan);

// Writes the plan: for each step its new group and flight, each through its
// editor's OK, then the player as the player editor's OK stores it (a new
// player's flight and group are remembered in remembered), each appended
// to the working file; then one sort of each kind that got a record. A
// failure stops at once after the file layer's message, with every record
// present exactly once. wrote tells whether any record was written.
Status ApplyPlayerImport(WindowHandle owner, const PlayerImportPlan& plan,
                         RememberedChoices& remembered, bool& wrote);

}  // namespace vernmark
