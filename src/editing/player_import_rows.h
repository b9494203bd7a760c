// The rows of a player import: which column holds what (from the header
// row), and each row turned into what the player editor would have been
// given, checked as the editors check it, or the reason it is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/player_editor.h"
#include "editing/player_import_file.h"

namespace vernmark {

// The columns an import knows, in the order their cells are checked.
enum ImportColumn : std::size_t {
  kFirstNameColumn,
  kLastNameColumn,
  kGenderColumn,
  kHandicapColumn,
  kGroupColumn,
  kFlightColumn,
  kImportColumnCount,
};

// "First Name", "Last Name", "Gender", "Handicap", "Group" or "Flight".
const char* ImportColumnLabel(ImportColumn column);

constexpr int kNoColumn = -1;

// The cell index of each known column, kNoColumn when the file has none.
struct ImportColumns {
  std::array<int, kImportColumnCount> cell;
  ImportColumns() { cell.fill(kNoColumn); }
  bool has(ImportColumn column) const { return cell[column] != kNoColumn; }
};

// Finds the columns by their names in the header row, ignoring letter case,
// blanks and the order ("FIRST NAME", "firstname" and "First Name" are the
// same). A name met twice counts where it is first met; unknown names are
// ignored.
ImportColumns MatchImportHeader(const CsvRecord& header);

// A row that passed every check: the player editor's form (names, gender
// button, handicap text) and the names of the group and flight it names,
// all in Windows-1252; an empty name means none.
struct ImportRow {
  std::int32_t rowNumber = 0;
  PlayerForm form;
  std::string groupName;
  std::string flightName;
};

struct SkippedRow {
  std::int32_t rowNumber = 0;
  std::string reason;  // Windows-1252, as the preview shows it
};

// True when every cell of the record is empty: a row left blank in the
// spreadsheet, which is neither imported nor skipped.
bool IsBlankRecord(const CsvRecord& record);

// Checks a row and stops at the first complaint, which is the reason the
// row is skipped: a cell holding a character the tournament file cannot
// store or a control character, then the player editor's checks of the
// names, the gender (M, F, Male or Female in any case, or empty), the
// handicap (a whole number from 0 to 65535, or empty) and the group and
// flight editors' checks of the names they name. A missing column reads as
// an empty cell.
std::optional<std::string> CheckImportRow(const CsvRecord& record, const ImportColumns& columns,
                                          CsvEncoding encoding, ImportRow& row);

}  // namespace vernmark
