// JSON and HTML texts of record texts (Windows-1252 bytes).
#pragma once

#include <string>
#include <string_view>

namespace vernmark {

// A JSON string in UTF-8, quotes included.
std::string JsonString(std::string_view windows1252);
// Text for HTML content and attribute values in UTF-8.
std::string HtmlText(std::string_view windows1252);

}  // namespace vernmark
