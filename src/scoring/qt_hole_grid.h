// The 18 hole fields (edits 1022 to 1039) of the course and par dialog, the
// selected holes dialog and score entry, as texts the core reads and shows.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "scoring/hole_fields.h"

namespace vernmark {

// Shows each hole's text in its field.
void ShowHoleTexts(const QWidget* dialog, const HoleTexts& texts);

// What the 18 fields hold, hole 1 first.
HoleTexts HoleTextsOf(const QWidget* dialog);

// Calls edited with a field's id and text each time the user changes the
// field (a keystroke, a paste); texts put into the fields by
// the program do not count.
void OnHoleFieldEdited(const QWidget* dialog,
                       std::function<void(int controlId, const std::string& text)> edited);

}  // namespace vernmark
