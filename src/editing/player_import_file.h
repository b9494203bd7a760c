// The spreadsheet file of a player import: its bytes, their character
// encoding (UTF-8 with or without a byte order mark, else Windows-1252), the
// separator its header row uses (comma or semicolon) and its records as
// cells, parsed by libcsv.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vernmark {

enum class CsvEncoding {
  kUtf8,         // a byte order mark, or bytes that are all well-formed UTF-8
  kWindows1252,  // anything else
};

// One record of the file: its number (the header row is row 1; empty lines
// are not counted) and its cells, as bytes in the file's encoding.
struct CsvRecord {
  std::int32_t rowNumber = 0;
  std::vector<std::string> cells;
};

struct CsvFile {
  CsvEncoding encoding = CsvEncoding::kUtf8;
  char delimiter = ',';
  std::vector<CsvRecord> records;  // the header row first
};

// Reads a whole file. False when it cannot be opened or read; error then
// says why (the system's text, "Permission denied").
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error);

// UTF-8 when the bytes start with its byte order mark or are well-formed
// UTF-8 throughout (plain ASCII among them), else Windows-1252.
CsvEncoding DetectEncoding(std::string_view bytes);

// The bytes without a leading UTF-8 byte order mark.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// The separator of the header row (the bytes up to the first line end that
// is not inside quotes): a semicolon when it holds more semicolons than
// commas outside quotes, else a comma.
char DetectDelimiter(std::string_view bytes);

// Splits the bytes (without a byte order mark) into records. Quoted cells
// may hold separators, line ends and doubled quotes; blanks around an
// unquoted cell are dropped; empty lines are no records. False only when
// the parser runs out of memory (error says so).
bool ParseCsv(std::string_view bytes, char delimiter, std::vector<CsvRecord>& records,
              std::string& error);

// All of the above on the bytes of a file.
bool ReadCsvBytes(std::string_view bytes, CsvFile& file, std::string& error);

}  // namespace vernmark
