// Dialog units: templates place controls in units of the dialog font, so a
// dialog keeps its proportions whatever font the desktop uses. One unit
// across is a quarter of the font's average character width, one unit down
// an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/qt_dialog_template.h"

namespace vernmark {

struct DialogBaseUnits {
  double charWidth = 0;   // average width of the letters A-Z and a-z, pixels
  double charHeight = 0;  // ascent plus descent, pixels
};

DialogBaseUnits DialogBaseUnitsOf(const QFont& font);

// The templates' texts were laid out for the narrow dialog fonts of old; a
// wider desktop font would cut them. The width unit grows, for the whole
// dialog, until a text of textPixels fits into widthUnits.
DialogBaseUnits WidenToFit(const DialogBaseUnits& base, int widthUnits, int textPixels);

// Converts place and size separately, each rounded to the nearest pixel.
QRect DialogUnitsToPixels(const QRect& units, const DialogBaseUnits& base);

// The font a template asks for. The faces of the old dialog manager,
// "System" and "MS Sans Serif", stand for the desktop's own dialog font (the
// application font) at its own size; any other face is used as named.
QFont DialogFont(const DialogTemplate& dialog);

}  // namespace vernmark
