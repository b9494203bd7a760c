#include "report_command/csv_writer.h"

#include <csv.h>

#include "platform/windows1252.h"

namespace vernmark {
namespace {

// One field as libcsv quotes it.
std::string QuotedField(const std::string& utf8) {
  // At most two bytes per byte of the text, and the two quotes.
  std::string field(2 * utf8.size() + 2, '\0');
  const std::size_t written = csv_write(field.data(), field.size(), utf8.data(), utf8.size());
  field.resize(written);
  return field;
}

}  // namespace

void CsvWriter::Row(const std::vector<std::string>& cells) {
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) bytes_ += ',';
    bytes_ += QuotedField(Windows1252ToUtf8(cells[k]));
  }
  bytes_ += "\r\n";
}

}  // namespace vernmark
