#include "editing/player_import_rows.h"

#include <string_view>

#include "editing/flight_editor.h"
#include "editing/group_editor.h"
#include "editing/unsigned_entry.h"
#include "platform/windows1252.h"

namespace vernmark {
namespace {

// The header names, blanks removed and in small letters, by column.
constexpr std::array<std::string_view, kImportColumnCount> kHeaderKeys = {
    "firstname", "lastname", "gender", "handicap", "group", "flight",
};

constexpr std::array<const char*, kImportColumnCount> kColumnLabels = {
    "First Name", "Last Name", "Gender", "Handicap", "Group", "Flight",
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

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

std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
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
// tournament file cannot store or one that no edit field takes.
CellFault CellText(const std::string& cell, CsvEncoding encoding, std::string& text) {
  if (encoding == CsvEncoding::kUtf8) {
    Windows1252Text converted = Utf8ToWindows1252(cell);
    if (!converted.complete()) return CellFault::kUnencodable;
    text = std::move(converted.bytes);
  } else {
    text = cell;
  }
  for (char c : text) {
    if (IsUndefinedByte(static_cast<unsigned char>(c))) return CellFault::kUnencodable;
  }
  for (char c : text) {
    if (IsControlByte(static_cast<unsigned char>(c))) return CellFault::kControlCharacter;
  }
  return CellFault::kNone;
}

std::string CellFaultReason(CellFault fault, ImportColumn column) {
  const std::string label = ImportColumnLabel(column);
  if (fault == CellFault::kUnencodable) {
    return label + " holds a character that the tournament file cannot store.";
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

// The radio button the gender stands for; false when it is no gender.
bool ReadGender(std::string_view cell, int& button) {
  const std::string_view gender = WithoutBlanks(cell);
  if (gender.empty()) {
    button = kNoGenderButton;  // no choice: the new player keeps the editor's male
  } else if (SameAsciiWord(gender, "m") || SameAsciiWord(gender, "male")) {
    button = kPlayerMaleButton;
  } else if (SameAsciiWord(gender, "f") || SameAsciiWord(gender, "female")) {
    button = kPlayerFemaleButton;
  } else {
    return false;
  }
  return true;
}

// The editor reads a handicap that is no number, or above 65535, as 0; a
// file's such handicap is refused instead of being stored as 0 unseen.
bool IsHandicapEntry(std::string_view cell) {
  if (ReadUnsignedEntry(cell) != 0) return true;
  for (char c : cell) {
    if (!IsBlank(c) && c != '0') return false;  // only an empty cell or a 0 reads as 0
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
    const std::string key = HeaderKey(header.cells[i]);
    for (std::size_t column = 0; column < kImportColumnCount; ++column) {
      if (key == kHeaderKeys[column] && columns.cell[column] == kNoColumn) {
        columns.cell[column] = static_cast<int>(i);
      }
    }
  }
  return columns;
}

bool IsBlankRecord(const CsvRecord& record) {
  for (const std::string& cell : record.cells) {
    if (!WithoutBlanks(cell).empty()) return false;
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
    const CellFault fault = CellText(record.cells[cell], encoding, texts[column]);
    if (fault != CellFault::kNone) {
      return CellFaultReason(fault, static_cast<ImportColumn>(column));
    }
  }

  row.form.firstName = texts[kFirstNameColumn];
  row.form.lastName = texts[kLastNameColumn];
  if (auto complaint = PlayerNamesComplaint(row.form)) return std::move(complaint->text);
  if (!ReadGender(texts[kGenderColumn], row.form.genderButton)) {
    return "Gender must be M, F, Male or Female, or empty.";
  }
  if (!IsHandicapEntry(texts[kHandicapColumn])) {
    return "Handicap must be a whole number from 0 to 65535, or empty.";
  }
  row.form.handicap = texts[kHandicapColumn];

  row.groupName = texts[kGroupColumn];
  if (!row.groupName.empty()) {
    if (auto complaint = GroupFormComplaint(GroupForm{row.groupName, "", "", ""})) {
      return std::move(complaint->text);
    }
  }
  row.flightName = texts[kFlightColumn];
  if (!row.flightName.empty()) {
    if (auto complaint = FlightFormComplaint(FlightForm{row.flightName, ""})) {
      return std::move(complaint->text);
    }
  }
  return std::nullopt;
}

}  // namespace vernmark
