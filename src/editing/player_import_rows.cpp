#include "editing/player_import_rows.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "base/messages.h"
#include "editing/text_record_editor.h"
#include "editing/unstorable_text.h"
#include "platform/blanks.h"
#include "platform/unsigned_entry.h"
#include "platform/utf8.h"
#include "platform/windows1252.h"
#include "scoring/playing_handicap.h"

namespace vernmark {
namespace {

// The header names, blanks removed and in small letters, with their columns.
struct HeaderName {
  std::string_view key;
  ImportColumn column;
};
constexpr HeaderName kHeaderNames[] = {
    {"firstname", kFirstNameColumn},
    {"lastname", kLastNameColumn},
    {"gender", kGenderColumn},
    {"handicap", kHandicapColumn},
    {"handicapindex", kHandicapIndexColumn},
    {"index", kHandicapIndexColumn},
    {"hi", kHandicapIndexColumn},
    {"whsindex", kHandicapIndexColumn},
    {"group", kGroupColumn},
    {"flight", kFlightColumn},
    {"memberno", kMemberNumberColumn},
    {"membernumber", kMemberNumberColumn},
    {"membershipno", kMemberNumberColumn},
    {"memberid", kMemberNumberColumn},
    {"member", kMemberNumberColumn},
};

constexpr std::array<const char*, kImportColumnCount> kColumnLabels = {
    "First Name",     "Last Name", "Gender", "Handicap",
    "Handicap Index", "Group",     "Flight", "Member No",
};

constexpr const char* kGenderReason =
    "Gender must be M, F, Male, Female, Men, Women, Gents, Ladies, G, L or W, or empty.";

char SmallAsciiLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A header cell as it is compared: no blanks, A to Z as a to z.
std::string HeaderKey(std::string_view cell) {
  std::string key;
  for (char c : cell) {
    if (!IsBlank(c)) key += SmallAsciiLetter(c);
  }
  return key;
}

// The column a header cell names, or nullopt for a name the import does
// not know.
std::optional<ImportColumn> ColumnNamed(std::string_view cell) {
  const std::string key = HeaderKey(cell);
  for (const HeaderName& name : kHeaderNames) {
    if (name.key == key) return name.column;
  }
  return std::nullopt;
}

// The C0 controls (line breaks and tabs among them) and DEL, which no edit
// field lets the user type.
bool IsControlByte(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F;
}

// The five bytes the code page leaves undefined stand for C1 controls,
// which are no characters of Windows-1252 text.
bool IsUndefinedByte(unsigned char byte) {
  const char32_t c = Windows1252ToCodePoint(byte);
  return c >= 0x80 && c <= 0x9F;
}

enum class CellFault { kNone, kUnencodable, kControlCharacter };

// The cell in Windows-1252; a fault when it holds a character that the
// tournament file cannot store (the first such is refused) or one that no
// edit field takes.
CellFault CellText(const std::string& cell, CsvEncoding encoding, std::string& text,
                   char32_t& refused) {
  if (encoding == CsvEncoding::kUtf8) {
    Windows1252Text converted = Utf8ToWindows1252(cell);
    if (!converted.complete()) {
      refused = converted.unencodable.front();
      return CellFault::kUnencodable;
    }
    text = std::move(converted.bytes);
  } else {
    text = cell;
  }
  for (char c : text) {
    if (IsUndefinedByte(static_cast<unsigned char>(c))) {
      refused = Windows1252ToCodePoint(static_cast<unsigned char>(c));
      return CellFault::kUnencodable;
    }
  }
  for (char c : text) {
    if (IsControlByte(static_cast<unsigned char>(c))) return CellFault::kControlCharacter;
  }
  return CellFault::kNone;
}

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A cell as a reason quotes it, in UTF-8: control characters as '?', and a
// long text cut short.
std::string ShownCellText(const std::string& cell, CsvEncoding encoding) {
  constexpr std::size_t kLongestShown = 50;
  const std::u32string characters =
      encoding == CsvEncoding::kUtf8 ? DecodeUtf8(cell) : DecodeWindows1252(cell);
  std::string shown;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i == kLongestShown) return shown + "...";
    AppendUtf8(shown, IsControlCharacter(characters[i]) ? U'?' : characters[i]);
  }
  return shown;
}

std::string CellAt(const CsvRecord& record, const ImportColumns& columns, ImportColumn column) {
  const int cell = columns.cell[column];
  if (cell == kNoColumn || cell >= static_cast<int>(record.cells.size())) return {};
  return record.cells[static_cast<std::size_t>(cell)];
}

// The row's player as the player list names it ("Last, First"), taken from
// the cells as they are; empty for a row without names.
std::string ShownRowPlayer(const CsvRecord& record, const ImportColumns& columns,
                           CsvEncoding encoding) {
  const std::string first = ShownCellText(CellAt(record, columns, kFirstNameColumn), encoding);
  const std::string last = ShownCellText(CellAt(record, columns, kLastNameColumn), encoding);
  if (!first.empty() && !last.empty()) return last + ", " + first;
  return first + last;
}

// A column's label as a reason names it: with the row's player when the
// row names one.
std::string OfRowPlayer(const std::string& label, const std::string& player) {
  return player.empty() ? label : label + " of \"" + player + "\"";
}

std::string CellFaultReason(CellFault fault, ImportColumn column, char32_t refused,
                            const std::string& player) {
  const std::string label = ImportColumnLabel(column);
  if (fault == CellFault::kUnencodable) {
    return OfRowPlayer(label, player) + " holds " + ShownCharacter(refused) +
           ", which the tournament file cannot store.";
  }
  return label + " holds a line break or another control character.";
}

bool SameAsciiWord(std::string_view text, std::string_view smallWord) {
  if (text.size() != smallWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (SmallAsciiLetter(text[i]) != smallWord[i]) return false;
  }
  return true;
}

// The words a gender cell may hold (in any letter case), by radio button.
constexpr std::string_view kMaleWords[] = {"m", "male", "men", "g", "gents"};
constexpr std::string_view kFemaleWords[] = {"f", "female", "women", "w", "l", "ladies"};

bool IsOneOf(std::string_view text, std::span<const std::string_view> smallWords) {
  for (std::string_view word : smallWords) {
    if (SameAsciiWord(text, word)) return true;
  }
  return false;
}

// The radio button the gender stands for; false when it is no gender.
bool ReadGender(std::string_view cell, int& button) {
  const std::string_view gender = TrimBlanks(cell);
  if (gender.empty()) {
    button = kNoGenderButton;  // no choice: the new player keeps the editor's male
  } else if (IsOneOf(gender, kMaleWords)) {
    button = kPlayerMaleButton;
  } else if (IsOneOf(gender, kFemaleWords)) {
    button = kPlayerFemaleButton;
  } else {
    return false;
  }
  return true;
}

}  // namespace

const char* ImportColumnLabel(ImportColumn column) {
  return kColumnLabels[column];
}

ImportColumns MatchImportHeader(const CsvRecord& header) {
  ImportColumns columns;
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const std::optional<ImportColumn> column = ColumnNamed(header.cells[i]);
    if (column && columns.cell[*column] == kNoColumn) {
      columns.cell[*column] = static_cast<int>(i);
    }
  }
  return columns;
}

std::vector<std::string> UnusedImportColumns(const CsvFile& file, const ImportColumns& columns) {
  std::vector<std::string> unused;
  if (file.records.empty()) return unused;
  const CsvRecord& header = file.records.front();
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const int cell = static_cast<int>(i);
    if (std::find(columns.cell.begin(), columns.cell.end(), cell) != columns.cell.end()) continue;
    const std::string number = std::to_string(i + 1);
    const std::string name = ShownCellText(std::string(TrimBlanks(header.cells[i])), file.encoding);
    if (name.empty()) {
      const bool holdsSomething =
          std::any_of(file.records.begin() + 1, file.records.end(), [i](const CsvRecord& row) {
            return i < row.cells.size() && !TrimBlanks(row.cells[i]).empty();
          });
      if (holdsSomething) unused.push_back("column " + number + " (no name)");
    } else if (ColumnNamed(header.cells[i])) {
      unused.push_back("\"" + name + "\" (column " + number + ")");
    } else {
      unused.push_back("\"" + name + "\"");
    }
  }
  return unused;
}

bool IsBlankRecord(const CsvRecord& record) {
  for (const std::string& cell : record.cells) {
    if (!TrimBlanks(cell).empty()) return false;
  }
  return true;
}

std::optional<std::string> CheckImportRow(const CsvRecord& record, const ImportColumns& columns,
                                          CsvEncoding encoding, ImportRow& row) {
  row = ImportRow{};
  row.rowNumber = record.rowNumber;
  std::array<std::string, kImportColumnCount> texts;
  for (std::size_t column = 0; column < kImportColumnCount; ++column) {
    const int cell = columns.cell[column];
    if (cell == kNoColumn || cell >= static_cast<int>(record.cells.size())) continue;
    char32_t refused = 0;
    const CellFault fault = CellText(record.cells[cell], encoding, texts[column], refused);
    if (fault != CellFault::kNone) {
      return CellFaultReason(fault, static_cast<ImportColumn>(column), refused,
                             ShownRowPlayer(record, columns, encoding));
    }
  }

  row.form.firstName = texts[kFirstNameColumn];
  row.form.lastName = texts[kLastNameColumn];
  if (auto complaint = PlayerNamesComplaint(row.form)) return std::move(complaint->text);
  if (!ReadGender(texts[kGenderColumn], row.form.genderButton)) {
    return kGenderReason;
  }
  if (!ParseUnsignedEntry(texts[kHandicapColumn])) {
    return "Handicap must be a whole number from 0 to 65535, or empty.";
  }
  row.form.handicap = texts[kHandicapColumn];
  if (!ParseHandicapIndex(texts[kHandicapIndexColumn]).valid) {
    return OfRowPlayer(ImportColumnLabel(kHandicapIndexColumn),
                       ShownRowPlayer(record, columns, encoding)) +
           " must be a number such as 12.4 or +1.2, from +10.0 to 54.0, or empty.";
  }
  row.form.handicapIndex = texts[kHandicapIndexColumn];
  row.form.memberNumber = std::string(TrimBlanks(texts[kMemberNumberColumn]));
  if (auto complaint = PlayerMemberNumberComplaint(row.form)) return std::move(complaint->text);

  row.groupName = texts[kGroupColumn];
  if (!row.groupName.empty()) {
    if (auto complaint = TextRecordFormComplaint(kGroupEditor, TextRecordForm{row.groupName})) {
      return std::move(complaint->text);
    }
  }
  row.flightName = texts[kFlightColumn];
  if (!row.flightName.empty()) {
    if (auto complaint = TextRecordFormComplaint(kFlightEditor, TextRecordForm{row.flightName})) {
      return std::move(complaint->text);
    }
  }
  return std::nullopt;
}

}  // namespace vernmark
