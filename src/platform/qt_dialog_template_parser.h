// Reads a dialog template from its text form (the .dlg files of the
// program's resources).
#pragma once

#include <QString>
#include <optional>

#include "platform/qt_dialog_template.h"

namespace vernmark {

// Returns nothing and sets error ("line N: ...") when the text is not a
// well-formed template. The format is described in the .cpp file.
std::optional<DialogTemplate> ParseDialogTemplate(const QString& text, QString* error = nullptr);

}  // namespace vernmark
