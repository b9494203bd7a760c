#include "platform/qt_windows1252_validator.h"

#include "platform/windows1252.h"

namespace vernmark {
namespace {

// The byte of one UTF-16 unit, or nothing for one the code page cannot hold
// (surrogate halves included: no character outside the BMP fits).
std::optional<unsigned char> ByteOf(QChar unit) {
  return CodePointToWindows1252(unit.unicode());
}

}  // namespace

Windows1252Validator::Windows1252Validator(LetterCase letterCase, QObject* parent)
    : QValidator(parent), letterCase_(letterCase) {}

QValidator::State Windows1252Validator::validate(QString& input, int& position) const {
  QString kept;
  kept.reserve(input.size());
  int keptBeforeCursor = 0;
  for (qsizetype i = 0; i < input.size(); ++i) {
    auto byte = ByteOf(input[i]);
    if (!byte) continue;
    if (letterCase_ == LetterCase::kUpperCase) byte = UpperCaseWindows1252(*byte);
    kept += QChar(static_cast<char16_t>(Windows1252ToCodePoint(*byte)));
    if (i < position) ++keptBeforeCursor;
  }
  input = kept;
  position = keptBeforeCursor;
  return Acceptable;
}

}  // namespace vernmark
