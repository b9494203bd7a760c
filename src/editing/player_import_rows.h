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
  kHandicapIndexColumn,
  kGroupColumn,
  kFlightColumn,
  kMemberNumberColumn,
  kImportColumnCount,
};

// "First Name", "Last Name", "Gender", "Handicap", "Handicap Index",
// "Group", "Flight" or "Member No".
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
// same). The Handicap Index column may also be named "Index", "HI" or "WHS
// Index"; the member number's is named "Member No", "Member Number",
// "Membership No", "Member ID" or "Member". A column met twice counts where
// it is first met; unknown names are ignored.
ImportColumns MatchImportHeader(const CsvRecord& header);

// The columns of the header row that the import does not use, as the
// preview names them (UTF-8): a name in quotes, with its column number when
// it repeats the name of a column that is used; a column without a name
// only when some row holds something in it.
std::vector<std::string> UnusedImportColumns(const CsvFile& file, const ImportColumns& columns);

// A row that passed every check: the player editor's form (names, gender
// button, handicap and Handicap Index texts) and the names of the group
// and flight it names, all in Windows-1252; an empty name means none.
struct ImportRow {
  std::int32_t rowNumber = 0;
  PlayerForm form;
  std::string groupName;
  std::string flightName;
};

struct SkippedRow {
  std::int32_t rowNumber = 0;
  std::string reason;      // UTF-8, as the preview shows it
  bool duplicate = false;  // its player is in the tournament or an earlier row
};

// True when every cell of the record is empty or blank: a row left blank in the
// spreadsheet, which is neither imported nor skipped.
bool IsBlankRecord(const CsvRecord& record);

// Checks a row and stops at the first complaint, which is the reason the
// row is skipped (UTF-8): a cell holding a character the tournament file
// cannot store (the reason names it and the row's player) or a control
// character, then the player editor's checks of the names, the gender (in
// any case M, Male, Men, G or Gents for a man, F, Female, Women, W, L or
// Ladies for a woman, or empty), the handicap (a whole number from 0 to
// 65535, or empty, as the player editor takes it), the Handicap Index (as
// the player editor takes it: "12.4", "12,4", "+1.2" from +10.0 to 54.0,
// or empty; the reason names the row's player), the player editor's check
// of the member number (at most 20 characters, blanks around it dropped)
// and the group and flight editors' checks of the names they name. A
// missing column reads as an empty cell.
std::optional<std::string> CheckImportRow(const CsvRecord& record, const ImportColumns& columns,
                                          CsvEncoding encoding, ImportRow& row);

}  // namespace vernmark
