// Whether a PDF document was written to its end: the test that a printed
// file passes before it replaces anything or goes to a print queue.
#pragma once

#include <string_view>

namespace vernmark {

// True when the bytes are a PDF document with its whole structure: the
// "%PDF-" header, a cross-reference table at the offset that the last
// "startxref" gives, every object the table lists starting where the table
// says, a trailer naming the document's root, and "%%EOF" at the end
// (blanks and line ends after it allowed). A document cut short anywhere,
// or with a hole in it, fails. The table is the classic one that Qt writes.
bool IsCompletePdf(std::string_view bytes);

}  // namespace vernmark
