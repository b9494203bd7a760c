// The requests of the live results server: HTTP/1.1 (and 1.0) read from a
// connection's bytes as they come, with safe limits on the request line,
// the header fields and the body, and the few header values the server
// goes by. No Qt: the server hands its bytes in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vernmark {

constexpr std::size_t kMaxRequestHead = 8192;   // request line and header fields
constexpr std::size_t kMaxHeaderFields = 64;
constexpr std::size_t kMaxRequestBody = 4096;

struct HttpRequest {
  std::string method;  // as sent, a token ("GET", "POST", ...)
  std::string path;    // percent-decoded, without the query
  std::string query;   // as sent, after "?"
  int minorVersion = 1;  // HTTP/1.0 or HTTP/1.1
  std::vector<std::pair<std::string, std::string>> fields;  // names in lower case
  std::string body;

  // The first field of that name (lower case), or nothing.
  std::optional<std::string_view> Field(std::string_view name) const;
  // Whether the connection stays open after the answer: HTTP/1.1 unless
  // "Connection: close", HTTP/1.0 only with "Connection: keep-alive".
  bool KeepsAlive() const;
};

// Reads one request after another from the bytes of one connection.
class HttpRequestReader {
 public:
  enum class State {
    kNeedMore,  // the request is not complete yet
    kComplete,  // request() holds it; Next() goes on to the next one
    kRefused,   // the bytes break the rules or a limit: refusal() is the status
  };

  // Takes bytes as they arrive; the next request's bytes may follow.
  State Add(std::string_view bytes);
  // After kComplete: reads on from the bytes left over.
  State Next();

  State state() const { return state_; }
  const HttpRequest& request() const { return request_; }
  int refusal() const { return refusal_; }
  // Whether a request has begun (some of its bytes have come).
  bool Started() const { return !buffer_.empty() || state_ != State::kNeedMore; }

 private:
  State Parse();
  State Refuse(int status);
  bool ReadHead(std::string_view head);

  std::string buffer_;
  HttpRequest request_;
  State state_ = State::kNeedMore;
  int refusal_ = 0;
  bool headRead_ = false;
  std::size_t consumed_ = 0;  // the bytes of the request read so far
  std::size_t bodyLength_ = 0;
};

// The value of `name` in a query ("code=AB%20C&x=1"), percent-decoded, or
// nothing when the query has no such item.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name);
// A whole number of at most 9 digits, or nothing.
std::optional<std::size_t> WholeNumberText(std::string_view text);

// Whether an Accept-Encoding value accepts gzip.
bool AcceptsGzip(std::string_view acceptEncoding);
// Whether an If-None-Match value names the tag (weak comparison) or is "*".
bool TagMatches(std::string_view ifNoneMatch, std::string_view tag);
// The media type of a Content-Type value in lower case ("application/json").
std::string MediaType(std::string_view contentType);
// The text of a status code ("Not Found").
const char* StatusText(int status);

}  // namespace vernmark
