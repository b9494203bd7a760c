#include "platform/qt_windows1252.h"

#include <QList>

#include "platform/windows1252.h"

namespace vernmark {
namespace {

std::u32string CodePointsOf(const QString& text) {
  const QList<uint> ucs4 = text.toUcs4();
  return std::u32string(ucs4.begin(), ucs4.end());
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
  const std::u32string codePoints = DecodeWindows1252(bytes);
  return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

std::string ToWindows1252(const QString& text) {
  return EncodeWindows1252(CodePointsOf(text)).bytes;
}

}  // namespace vernmark
