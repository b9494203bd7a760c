/*
 * Converts between dialog units and pixels, working from the measured size of a font. The base
 * units stay fractional, and rounding happens only in the final conversion, so errors do not add
 * up.
 */
#include "platform/qt_dialog_units.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace vernmark {
namespace {

int Scale(int value, double unit, int parts) {
  return static_cast<int>(std::lround(value * unit / parts));
}

bool IsDialogManagerFace(const QString& face) {
  return face.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
         face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

}  // namespace

DialogBaseUnits DialogBaseUnitsOf(const QFont& font) {
  const QFontMetricsF metrics(font);
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {metrics.horizontalAdvance(alphabet) / alphabet.size(),
          metrics.ascent() + metrics.descent()};
}

DialogBaseUnits WidenToFit(const DialogBaseUnits& base, int widthUnits, int textPixels) {
  if (widthUnits <= 0) return base;
  DialogBaseUnits widened = base;
  // Solves widthUnits * charWidth / 4 >= textPixels for the character width: 60 pixels of text in
  // 40 units need 4 * 60 / 40 = 6.0, so a base of 5.5 grows to 6.0 and one of 7 stays.
  widened.charWidth = std::max(base.charWidth, 4.0 * textPixels / widthUnits);
  return widened;
}

QRect DialogUnitsToPixels(const QRect& units, const DialogBaseUnits& base) {
  return QRect(Scale(units.x(), base.charWidth, 4), Scale(units.y(), base.charHeight, 8),
               Scale(units.width(), base.charWidth, 4), Scale(units.height(), base.charHeight, 8));
}

QFont DialogFont(const DialogTemplate& dialog) {
  // The template's point size is ignored on this path.
  if (IsDialogManagerFace(dialog.fontFace) || dialog.fontFace.isEmpty())
    return QApplication::font();
  QFont font(dialog.fontFace);
  font.setPointSize(dialog.fontPoints > 0 ? dialog.fontPoints : 8);
  return font;
}

}  // namespace vernmark
