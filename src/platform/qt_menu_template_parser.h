// Reads a menu template from its text form (the .menu files of the
// program's resources).
#pragma once

#include <QString>
#include <optional>

#include "platform/qt_dialog_template.h"

namespace vernmark {

// Returns nothing and sets error ("line N: ...") when the text is not a
// well-formed menu. The format is described in the .cpp file.
std::optional<MenuTemplate> ParseMenuTemplate(const QString& text, QString* error = nullptr);

}  // namespace vernmark
