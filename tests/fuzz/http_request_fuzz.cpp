// Bytes of any kind from a phone's connection, read as the live results
// server reads them: in pieces whose sizes the first bytes choose, one
// request after another, each with the header values the server goes by.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "live/http_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vernmark;
  if (size < 2) return 0;
  const std::size_t piece = 1 + data[0] % 64;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  HttpRequestReader reader;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    HttpRequestReader::State state = reader.Add(bytes.substr(at, piece));
    while (state == HttpRequestReader::State::kComplete) {
      const HttpRequest& request = reader.request();
      if (request.body.size() > kMaxRequestBody || request.path.empty()) std::abort();
      (void)request.KeepsAlive();
      (void)QueryValue(request.query, "code");
      (void)WholeNumberText(QueryValue(request.query, "from").value_or(""));
      (void)AcceptsGzip(request.Field("accept-encoding").value_or(""));
      (void)TagMatches(request.Field("if-none-match").value_or(""), "W/\"ab\"");
      (void)MediaType(request.Field("content-type").value_or(""));
      state = reader.Next();
    }
    if (state == HttpRequestReader::State::kRefused) {
      const int status = reader.refusal();
      if (status != 400 && status != 413 && status != 414 && status != 431 && status != 501 &&
          status != 505) {
        std::abort();
      }
      break;
    }
  }
  return 0;
}
