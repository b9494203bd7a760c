/*
 * Turns the raw bytes of a spreadsheet file into numbered records of cells. The bytes are read
 * whole into memory, then the encoding and separator are worked out from them, and only then does
 * libcsv split them. Its callbacks collect cells in a shared ParseState and close a record at each
 * row end. Cells keep the file's own encoding; nothing here converts them. Failures come back as
 * false with a text in error.
 */
#include "editing/player_import_file.h"

#include <csv.h>

#include <cerrno>
#include <cstring>

#include "platform/utf8.h"
#include "records/system_calls.h"

namespace vernmark {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kReadOnly = 0;

std::string SystemErrorText() {
  return errno != 0 ? std::strerror(errno) : "unknown error";
}

// Decodes and encodes again: a malformed sequence does not come back as the same bytes, so any
// difference means the text is not UTF-8.
bool IsWellFormedUtf8(std::string_view bytes) {
  std::string again;
  again.reserve(bytes.size());
  for (char32_t c : DecodeUtf8(bytes)) AppendUtf8(again, c);
  return again == bytes;
}

bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

// What the parser's callbacks build: the records so far and the cells of
// the record being read.
struct ParseState {
  std::vector<CsvRecord>* records;
  std::vector<std::string> cells;
};

void OnCell(void* text, std::size_t length, void* data) {
  auto& state = *static_cast<ParseState*>(data);
  // An empty cell still takes its place, so the cells after it keep the index of their header
  // column.
  if (length == 0) {
    state.cells.emplace_back();
  } else {
    state.cells.emplace_back(static_cast<const char*>(text), length);
  }
}

void OnRecordEnd(int, void* data) {
  auto& state = *static_cast<ParseState*>(data);
  CsvRecord record;
  // Counts records, not text lines: a quoted cell with a line break inside does not advance the
  // number.
  record.rowNumber = static_cast<std::int32_t>(state.records->size() + 1);
  record.cells = std::move(state.cells);
  state.records->push_back(std::move(record));
  // A moved-from vector has no guaranteed content, so it is emptied before the next record's cells
  // arrive.
  state.cells.clear();
}

// A libcsv parser that frees its buffer when it goes.
class Parser {
 public:
  explicit Parser(char delimiter) {
    started_ = csv_init(&parser_, 0) == 0;
    if (started_) csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  }
  ~Parser() {
    if (started_) csv_free(&parser_);
  }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  bool started() const { return started_; }
  csv_parser* get() { return &parser_; }

 private:
  csv_parser parser_{};
  bool started_ = false;
};

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error) {
  bytes.clear();
  errno = 0;
  const int fd = sys::OpenFile(path, kReadOnly);
  if (fd < 0) {
    error = SystemErrorText();
    return false;
  }
  std::string chunk(kReadChunk, '\0');
  for (;;) {
    errno = 0;
    const std::int64_t got = sys::ReadFile(fd, chunk.data(), chunk.size());
    if (got < 0) {
      // Taken before closing, which may change errno.
      error = SystemErrorText();
      sys::CloseFile(fd);
      return false;
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
    if (static_cast<std::size_t>(got) < chunk.size()) break;
  }
  sys::CloseFile(fd);  // read only: nothing is lost if closing fails
  return true;
}

CsvEncoding DetectEncoding(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return CsvEncoding::kUtf8;
  return IsWellFormedUtf8(bytes) ? CsvEncoding::kUtf8 : CsvEncoding::kWindows1252;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

char DetectDelimiter(std::string_view bytes) {
  std::size_t commas = 0;
  std::size_t semicolons = 0;
  bool quoted = false;
  for (char c : bytes) {
    if (c == '"') quoted = !quoted;  // a doubled quote toggles twice
    if (quoted) continue;
    if (IsLineEnd(c)) break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  // A tie gives the comma, as for a single column (0 to 0). The header "Last, First";Group;Flight
  // counts 0 commas and 2 semicolons, so it gives the semicolon.
  return semicolons > commas ? ';' : ',';
}

bool ParseCsv(std::string_view bytes, char delimiter, std::vector<CsvRecord>& records,
              std::string& error) {
  records.clear();
  Parser parser(delimiter);
  if (!parser.started()) {
    error = csv_strerror(CSV_ENOMEM);
    return false;
  }
  ParseState state{&records, {}};
  const std::size_t parsed =
      csv_parse(parser.get(), bytes.data(), bytes.size(), OnCell, OnRecordEnd, &state);
  // csv_fini delivers the last record when the file does not end in a line end. It is not called
  // after a parse that stopped short.
  if (parsed != bytes.size() || csv_fini(parser.get(), OnCell, OnRecordEnd, &state) != 0) {
    error = csv_strerror(csv_error(parser.get()));
    records.clear();
    return false;
  }
  return true;
}

bool ReadCsvBytes(std::string_view bytes, CsvFile& file, std::string& error) {
  file.encoding = DetectEncoding(bytes);
  // A mark left in place would become part of the first header cell, which would then match no
  // column name.
  const std::string_view text = WithoutByteOrderMark(bytes);
  file.delimiter = DetectDelimiter(text);
  return ParseCsv(text, file.delimiter, file.records, error);
}

}  // namespace vernmark
