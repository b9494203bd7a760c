#include "live/board_answer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace vernmark {
namespace {

// Where the board's own fields end: the text before "entries".
constexpr std::string_view kEntriesField = "\"entries\":[";

std::string HexOf(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

BoardAnswer MakeBoardAnswer(const LiveBoard& board) {
  BoardAnswer answer;
  answer.json = BoardJson(board, &answer.entryStarts);
  answer.gzip = Gzip(answer.json);
  // The same board gives the same tag, whenever and however often it is built.
  answer.tag = "W/\"" + HexOf(std::hash<std::string>{}(answer.json)) + "-" +
               HexOf(answer.json.size()) + "\"";
  return answer;
}

std::string BoardPartJson(const BoardAnswer& answer, std::size_t from, std::size_t count) {
  const std::size_t total = answer.total();
  const std::size_t first = std::min(from, total);
  const std::size_t last = first + std::min(count, total - first);  // one past
  const std::size_t head = answer.json.find(kEntriesField);
  std::string json = answer.json.substr(0, head);
  json += "\"total\":" + std::to_string(total) + ",";
  json += kEntriesField;
  if (first < last) {
    // Entry `last - 1` ends where the comma before entry `last` lies, or at
    // the closing bracket.
    const std::size_t begin = answer.entryStarts[first];
    const std::size_t end = last < total ? answer.entryStarts[last] - 1 : answer.entryStarts[total];
    json.append(answer.json, begin, end - begin);
  }
  return json + "]}";
}

std::string BoardPartTag(const BoardAnswer& answer, std::size_t from, std::size_t count) {
  // The board's tag without its closing quote, and the part.
  std::string tag = answer.tag.substr(0, answer.tag.size() - 1);
  return tag + "-" + std::to_string(from) + "-" + std::to_string(count) + "\"";
}

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  // 15 bits of window and 16 for the gzip header and trailer.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    return {};
  }
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return result == Z_STREAM_END ? out : std::string();
}

}  // namespace vernmark
