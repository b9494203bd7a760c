#include "live/json_text.h"

#include <cstdio>

#include "platform/windows1252.h"

namespace vernmark {

std::string JsonString(std::string_view windows1252) {
  const std::string utf8 = Windows1252ToUtf8(windows1252);
  std::string out = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      // Controls, and the characters that could end a script element.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string HtmlText(std::string_view windows1252) {
  const std::string utf8 = Windows1252ToUtf8(windows1252);
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace vernmark
