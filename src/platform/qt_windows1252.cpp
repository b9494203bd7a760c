#include "platform/qt_windows1252.h"

#include <QList>

#include "platform/windows1252.h"

namespace vernmark {
namespace {

std::u32string CodePointsOf(const QString& text) {
  const QList<uint> ucs4 = text.toUcs4();
  return std::u32string(ucs4.begin(), ucs4.end());
}

// Windows-1252 differs from Latin-1 only in the bytes 0x80 to 0x9F; texts
// without them (most names) convert the quick way, which matters for lists
// of thousands of entries.
bool SameAsLatin1(std::string_view bytes) {
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value <= 0x9F) return false;
  }
  return true;
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
  if (SameAsLatin1(bytes))
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const std::u32string codePoints = DecodeWindows1252(bytes);
  return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

std::string ToWindows1252(const QString& text) {
  return EncodeWindows1252(CodePointsOf(text)).bytes;
}

}  // namespace vernmark
