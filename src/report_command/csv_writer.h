// Rows of a CSV file (RFC 4180) written by libcsv: every field as
// csv_write gives it (in double quotes, a quote doubled), fields apart by
// commas and each row ended by a carriage return and a line feed. Cells
// arrive as Windows-1252 record texts and leave as UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vernmark {

// What --bom puts in front of a CSV file: the byte order mark in UTF-8, by
// which a spreadsheet on Windows knows the file's character set.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

class CsvWriter {
 public:
  void Row(const std::vector<std::string>& cells);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace vernmark
