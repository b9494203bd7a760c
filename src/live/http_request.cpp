/*
 * Reads HTTP/1.0 and 1.1 requests out of the bytes of one connection and picks apart the header
 * values the server goes by. Add gathers bytes and Parse goes as far as they reach: first the
 * whole head at once through ReadHead, then the body by its length. A complete request stays in
 * request() until Next cuts its bytes off the buffer and parses what follows, so requests sent
 * back to back come out one by one. A refusal is final for the reader. The free functions after
 * the reader keep no state.
 */
#include "live/http_request.h"

#include <algorithm>
#include <cctype>

namespace vernmark {
namespace {

constexpr std::size_t kMaxRequestLine = 2048;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool IsTokenChar(unsigned char c) {
  return std::isalnum(c) != 0 || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) !=
                                     std::string_view::npos;
}

bool IsToken(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

// Visible characters, blanks and tabs, and the bytes from 0x80: no
// controls, so no line break can hide in a value.
bool IsFieldValue(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 0x20 && byte != 0x7F);
  });
}

// Gives a view into the same text, not a copy, so the text must outlive it; blanks alone give an
// empty view.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX decoded; a % without two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: in "%4" the sign is copied as it stands, while "%41"
    // gives 4 * 16 + 1 = 65, an "A".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The comma-separated items of a field value, trimmed, empty ones left out.
std::vector<std::string_view> Items(std::string_view value) {
  std::vector<std::string_view> items;
  while (!value.empty()) {
    const std::size_t comma = value.find(',');
    const std::string_view item = Trimmed(value.substr(0, comma));
    if (!item.empty()) items.push_back(item);
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return items;
}

}  // namespace

std::optional<std::string_view> HttpRequest::Field(std::string_view name) const {
  for (const auto& [fieldName, value] : fields) {
    if (fieldName == name) return std::string_view(value);
  }
  return std::nullopt;
}

bool HttpRequest::KeepsAlive() const {
  bool close = false;
  bool keepAlive = false;
  for (const auto& [name, value] : fields) {
    if (name != "connection") continue;
    for (const std::string_view option : Items(value)) {
      const std::string lower = Lower(option);
      close = close || lower == "close";
      keepAlive = keepAlive || lower == "keep-alive";
    }
  }
  // close wins when both options are sent, in one field or in several.
  if (close) return false;
  return minorVersion >= 1 || keepAlive;
}

HttpRequestReader::State HttpRequestReader::Add(std::string_view bytes) {
  if (state_ == State::kRefused) return state_;
  buffer_.append(bytes);
  // Bytes that come while a finished request still waits are only stored; Next parses them.
  if (state_ == State::kComplete) return state_;
  return state_ = Parse();
}

// request() is replaced here, so whatever is still needed from the old request must be taken
// first. The new state can be kComplete at once when the next request has already arrived. Before
// kComplete the call changes nothing.
HttpRequestReader::State HttpRequestReader::Next() {
  if (state_ != State::kComplete) return state_;
  // The finished request's bytes are in front of the buffer.
  buffer_.erase(0, consumed_);
  consumed_ = 0;
  request_ = HttpRequest{};
  headRead_ = false;
  bodyLength_ = 0;
  return state_ = Parse();
}

// Drops the bytes and notes the status; the caller stores the state returned. From then on Add and
// Next leave the reader as it is.
HttpRequestReader::State HttpRequestReader::Refuse(int status) {
  refusal_ = status;
  buffer_.clear();
  return State::kRefused;
}

// Runs again whenever more bytes arrive, so it keeps its place in headRead_, consumed_ and
// bodyLength_. Without headRead_ a body that comes in pieces would have the head read, and its
// fields added, once more.
HttpRequestReader::State HttpRequestReader::Parse() {
  if (!headRead_) {
    // Blank lines before a request line are passed over.
    std::size_t skip = 0;
    while (buffer_.compare(skip, kLineEnd.size(), kLineEnd) == 0) skip += kLineEnd.size();
    if (skip > 0) buffer_.erase(0, skip);
    const std::size_t lineEnd = buffer_.find(kLineEnd);
    // The limit counts whether or not the line has ended, so a line without an end is refused once
    // the buffer passes 2048 bytes.
    if (lineEnd == std::string::npos ? buffer_.size() > kMaxRequestLine
                                     : lineEnd > kMaxRequestLine) {
      return Refuse(414);
    }
    const std::size_t headEnd = buffer_.find(kHeadEnd);
    if (headEnd == std::string::npos) {
      return buffer_.size() > kMaxRequestHead ? Refuse(431) : State::kNeedMore;
    }
    if (headEnd + kHeadEnd.size() > kMaxRequestHead) return Refuse(431);
    // The view keeps the line end of the last field and leaves out the blank line, so ReadHead
    // finds a line end after each line it cuts.
    if (!ReadHead(std::string_view(buffer_).substr(0, headEnd + kLineEnd.size()))) {
      return Refuse(refusal_);
    }
    headRead_ = true;
    consumed_ = headEnd + kHeadEnd.size();
  }
  if (buffer_.size() < consumed_ + bodyLength_) return State::kNeedMore;
  request_.body = buffer_.substr(consumed_, bodyLength_);
  consumed_ += bodyLength_;
  return State::kComplete;
}

// Fills request_ and bodyLength_ from a head whose lines all have their line end. On false,
// refusal_ holds the status: 400 unless a branch below sets another. For "GET /a%20b?x=1 HTTP/1.1"
// the blanks are at 3 and 14, the path becomes "/a b" and the query stays "x=1".
bool HttpRequestReader::ReadHead(std::string_view head) {
  refusal_ = 400;
  // The request line.
  std::size_t end = head.find(kLineEnd);
  const std::string_view line = head.substr(0, end);
  head.remove_prefix(end + kLineEnd.size());
  const std::size_t firstBlank = line.find(' ');
  const std::size_t secondBlank =
      firstBlank == std::string_view::npos ? firstBlank : line.find(' ', firstBlank + 1);
  if (secondBlank == std::string_view::npos) return false;
  const std::string_view method = line.substr(0, firstBlank);
  const std::string_view target = line.substr(firstBlank + 1, secondBlank - firstBlank - 1);
  const std::string_view version = line.substr(secondBlank + 1);
  if (!IsToken(method)) return false;
  // Only the origin form: a path from "/", visible characters only.
  if (target.empty() || target.front() != '/' ||
      !std::all_of(target.begin(), target.end(), [](char c) {
        return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F;
      })) {
    return false;
  }
  // The size is tested first, which puts the indexes 5 to 7 in range. A third blank in the request
  // line ends up in this part and fails here.
  if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.' ||
      !std::isdigit(static_cast<unsigned char>(version[5])) ||
      !std::isdigit(static_cast<unsigned char>(version[7]))) {
    return false;
  }
  if (version[5] != '1' || (version[7] != '0' && version[7] != '1')) {
    refusal_ = 505;
    return false;
  }
  request_.method = std::string(method);
  request_.minorVersion = version[7] - '0';
  // Split before decoding, so that an encoded question mark, %3F, stays part of the path.
  const std::size_t question = target.find('?');
  request_.path = PercentDecoded(target.substr(0, question));
  if (question != std::string_view::npos) request_.query = std::string(target.substr(question + 1));

  // The header fields, each on a line of its own.
  std::optional<std::string> length;
  int hosts = 0;
  while (!head.empty()) {
    end = head.find(kLineEnd);
    const std::string_view field = head.substr(0, end);
    head.remove_prefix(end + kLineEnd.size());
    const std::size_t colon = field.find(':');
    // A line folded onto the one before, or a blank before the colon,
    // could be read two ways: refused.
    if (colon == std::string_view::npos || !IsToken(field.substr(0, colon))) return false;
    const std::string_view value = Trimmed(field.substr(colon + 1));
    if (!IsFieldValue(value)) return false;
    // Checked before the field is added: 64 fit, the 65th is refused.
    if (request_.fields.size() == kMaxHeaderFields) {
      refusal_ = 431;
      return false;
    }
    std::string name = Lower(field.substr(0, colon));
    if (name == "content-length") {
      if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
          })) {
        return false;
      }
      // The length may be repeated only with the very same text; "5" and "05" count as different.
      if (length && *length != value) return false;
      length = std::string(value);
    }
    if (name == "transfer-encoding") {
      // No request of the pages sends its body in chunks; a body whose end
      // two readers could see in two places is never taken.
      refusal_ = 501;
      return false;
    }
    if (name == "host") ++hosts;
    request_.fields.emplace_back(std::move(name), std::string(value));
  }
  // HTTP/1.1 needs exactly one host field, 1.0 may leave it out, and two are refused in either.
  if (hosts > 1 || (hosts == 0 && request_.minorVersion == 1)) return false;
  if (length) {
    // Leading zeros go first, so that "0004096" passes as 4096 while 4097 is refused. At most nine
    // digits then reach stoul, which cannot overflow.
    const std::size_t firstDigit = length->find_first_not_of('0');
    const std::string digits = firstDigit == std::string::npos ? "0" : length->substr(firstDigit);
    if (digits.size() > 9 || std::stoul(digits) > kMaxRequestBody) {
      refusal_ = 413;
      return false;
    }
    bodyLength_ = std::stoul(digits);
  }
  return true;
}

// Item names are compared as sent and only the value is decoded; the first match wins. An item
// without "=" gives an empty text, which is not the same as nothing.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view item = query.substr(0, amp);
    const std::size_t equals = item.find('=');
    if (item.substr(0, equals) == name) {
      return PercentDecoded(equals == std::string_view::npos ? std::string_view()
                                                             : item.substr(equals + 1));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

// Nine digits are at most 999999999, which fits 32 bits, so stoul cannot throw. Signs and blanks
// are refused, leading zeros are not.
std::optional<std::size_t> WholeNumberText(std::string_view text) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    return std::nullopt;
  }
  return std::stoul(std::string(text));
}

// What is said of gzip by name goes before "*": "gzip;q=0, *" refuses it, "br, *" accepts it. An
// empty value refuses it.
bool AcceptsGzip(std::string_view acceptEncoding) {
  std::optional<bool> gzip;
  std::optional<bool> any;
  for (const std::string_view item : Items(acceptEncoding)) {
    const std::size_t semicolon = item.find(';');
    const std::string coding = Lower(Trimmed(item.substr(0, semicolon)));
    bool wanted = true;
    if (semicolon != std::string_view::npos) {
      // "q=0", "q=0.0" and the like refuse the coding.
      std::string parameter = Lower(Trimmed(item.substr(semicolon + 1)));
      parameter.erase(std::remove(parameter.begin(), parameter.end(), ' '), parameter.end());
      if (parameter.rfind("q=", 0) == 0) {
        const std::string q = parameter.substr(2);
        wanted = q.find_first_not_of("0.") != std::string::npos;
      }
    }
    if (coding == "gzip" || coding == "x-gzip") gzip = wanted;
    if (coding == "*") any = wanted;
  }
  return gzip.value_or(any.value_or(false));
}

// The W/ prefix is cut from both sides, so W/"a" matches "a".
bool TagMatches(std::string_view ifNoneMatch, std::string_view tag) {
  auto opaque = [](std::string_view t) {
    if (t.substr(0, 2) == "W/") t.remove_prefix(2);
    return t;
  };
  for (const std::string_view item : Items(ifNoneMatch)) {
    if (item == "*" || opaque(item) == opaque(tag)) return true;
  }
  return false;
}

// Parameters after the semicolon are cut off: "Text/HTML; charset=utf-8" gives "text/html".
std::string MediaType(std::string_view contentType) {
  return Lower(Trimmed(contentType.substr(0, contentType.find(';'))));
}

const char* StatusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 202: return "Accepted";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Unknown";
  }
}

}  // namespace vernmark
